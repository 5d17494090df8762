// The build's helper for art/. See docs/art.md.
//
//   zestora-art index ART_FOLDER INDEX_FILE NAME...   lists the pictures of the named SVG files
//   zestora-art scale FILE.svg                        prints the zoom at which to render a file
//   zestora-art cut FILE.svg OUTPUT < RENDERED.png    writes OUTPUT.png, or for a sheet OUTPUT/<id>.png

#include "engine/draw/bitmap.h"

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <span>
#include <sstream>

namespace {

// One picture within an SVG file, measured in the file's own units. cutOut() turns these into
// pixels of the rendered image; the index lists them unscaled, next to the scale.
struct Cell {
    std::string suffix;  ///< "/id", or empty for a file that is one picture
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::vector<double> pivot;
    std::vector<double> border;
};

struct Sheet {
    double scale = 1;
    std::vector<Cell> cells;
};

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

// The numbers passed in serve twice: they are the result when the attribute is absent, and their
// count is how many it must hold when present. Numbers beyond that count are ignored.
std::vector<double> readNumbers(pugi::xml_attribute attribute, std::vector<double> numbers, const std::string& place) {
    if (attribute) {
        std::istringstream text(attribute.value());
        for (double& number : numbers) {
            text >> number;
        }
        // A failed read leaves the stream failed, so one check after the loop covers them all.
        require(!text.fail(), place + ": " + attribute.name() + " has too few numbers");
    }
    return numbers;
}

Cell readCell(pugi::xml_node node, const std::string& suffix, const std::string& file) {
    // A missing attribute reads as 0. That is a valid x or y, but a width or height of 0 is
    // refused below.
    const auto number = [node](const char* name) { return node.attribute(name).as_double(); };
    const std::string place = file + suffix;
    Cell cell{suffix, number("x"), number("y"), number("width"), number("height")};
    require(cell.width > 0 && cell.height > 0, place + ": no width or height");
    // The suffix ends up in a file name and in an index line whose fields are parted by spaces,
    // where a space would shift every field after it.
    require(suffix.find_first_of(" .\\") == std::string::npos, place + ": not a plain name");
    cell.pivot = readNumbers(node.attribute("data-pivot"), {cell.width / 2, cell.height / 2}, place);
    cell.border = readNumbers(node.attribute("data-border"), {0, 0, 0, 0}, place);
    return cell;
}

Sheet readSheet(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    require(parsed, file + ": " + parsed.description());
    const pugi::xml_node root = document.child("svg");
    Sheet sheet{root.attribute("data-scale").as_double(1)};
    // Only direct children with an id become cells. An svg nested without one is taken as part of
    // the drawing.
    for (pugi::xml_node node : root.children("svg")) {
        if (node.attribute("id")) {
            sheet.cells.push_back(readCell(node, std::string("/") + node.attribute("id").value(), file));
        }
    }
    // Without cells the root itself is the picture. Its empty suffix leaves the file's name as the
    // picture's name.
    if (sheet.cells.empty()) {
        sheet.cells.push_back(readCell(root, "", file));
    }
    return sheet;
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings out errors that would otherwise wait in the buffer until after the
    // check.
    stream << bytes << std::flush;
    require(stream.good(), "cannot write " + file.string());
}

/// A line a picture: name, width, height, scale, pivot from the top left, and the four borders.
std::string listPictures(const std::string& folder, std::span<const std::string> names) {
    std::ostringstream index;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        const Sheet sheet = readSheet(std::string(folder).append(1, '/').append(name).append(".svg"));
        for (const Cell& cell : sheet.cells) {
            // A clash can come from two files: cell "map" in the sheet "menu" and the single
            // picture "menu/map" would share a name.
            require(seen.insert(name + cell.suffix).second, "two pictures are named " + name + cell.suffix);
            // A picture of 40 by 20 at scale 2, with no pivot or border given, yields "name 40 20
            // 2 20 10 0 0 0 0".
            index << name << cell.suffix << ' ' << cell.width << ' ' << cell.height << ' ' << sheet.scale;
            for (const auto& numbers : {cell.pivot, cell.border}) {
                for (double number : numbers) {
                    index << ' ' << number;
                }
            }
            index << '\n';
        }
    }
    return index.str();
}

engine::Bitmap cutOut(const engine::Bitmap& rendered, const Cell& cell, double scale) {
    const auto texel = [scale](double px) { return static_cast<int>(std::lround(px * scale)); };
    const int left = texel(cell.x);
    const int top = texel(cell.y);
    // Edges are rounded, not sizes, so that neighbouring cells meet without gap or overlap. At
    // scale 1.5, cells of width 1 at x = 1 and x = 2 cover pixels 2 to 3 and 3 to 5. The maximum
    // keeps a very thin cell at one pixel.
    engine::Bitmap picture(std::max(texel(cell.x + cell.width) - left, 1),
                           std::max(texel(cell.y + cell.height) - top, 1));
    // Copies only where cell and rendering overlap. With top = -3 the copy starts at row 3 of the
    // picture, which is row 0 of the rendering.
    for (int y = std::max(0, -top); y < std::min(picture.height, rendered.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(picture.width, rendered.width - left); ++x) {
            picture.at(x, y) = rendered.at(left + x, top + y);
        }
    }
    return picture;
}

void cutSheet(const Sheet& sheet, std::istream& png, const std::string& output) {
    std::ostringstream bytes;
    bytes << png.rdbuf();
    // The rendering must have been made at the sheet's scale, the one the scale command prints, or
    // the cells are cut in the wrong places.
    const engine::Bitmap rendered = engine::Bitmap::decode(bytes.str());
    for (const Cell& cell : sheet.cells) {
        write(output + cell.suffix + ".png", cutOut(rendered, cell, sheet.scale).toPng());
    }
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == "index") {
        write(arguments[2], listPictures(arguments[1], std::span(arguments).subspan(3)));
    } else if (arguments.size() == 2 && arguments[0] == "scale") {
        std::cout << readSheet(arguments[1]).scale << '\n';
    } else if (arguments.size() == 3 && arguments[0] == "cut") {
        cutSheet(readSheet(arguments[1]), std::cin, arguments[2]);
    } else {
        throw std::runtime_error("expected index, scale or cut, with their arguments");
    }
}

}  // namespace

int main(int count, char** arguments) {
    // Has to come before any input or output; it spares the large read from standard input the
    // cost of keeping in step with C's streams.
    std::ios::sync_with_stdio(false);
    try {
        run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zestora-art: error: " << error.what() << '\n';
        return 1;
    }
}
