/*
 * Turns a level into short XML by writing it out in full and then removing each field that equals
 * the one in a default level. What remains is printed field by field, with the customers' lines
 * indented one step further.
 */
#include "levels/level_file.h"

#include "formats/xml.h"

#include <pugixml.hpp>

#include <sstream>

namespace levels {

namespace {

constexpr std::string_view linesElement = "currentLevelItemNeeded";

/// `usual` is the same record with nothing set. A slot is always spelt out.
void removeDefaults(pugi::xml_node record, pugi::xml_node usual) {
    // Walks the default record, not the one being trimmed, so removing a field does not disturb
    // the loop.
    for (const pugi::xml_node& usualField : usual.children()) {
        const std::string_view name = usualField.name();
        const pugi::xml_node field = record.child(usualField.name());
        if (name == linesElement) {
            for (const pugi::xml_node& line : field.children()) {
                // The default level holds a single line, which serves as the pattern for each
                // customer.
                removeDefaults(line, usualField.first_child());
            }
        } else if (usualField.first_child().type() == pugi::node_element) {
            // A nested record is trimmed from the inside and goes altogether once nothing is left
            // in it.
            removeDefaults(field, usualField);
            if (!field.first_child()) {
                record.remove_child(field);
            }
        } else if (usualField.text() && name != "itemID" &&
                   field.text().get() == std::string_view(usualField.text().get())) {
            record.remove_child(field);
        }
    }
}

void printOnOneLine(std::ostream& out, std::string_view indent, const pugi::xml_node& node) {
    out << indent;
    // The raw format adds no line breaks or indentation, which keeps a customer on one line.
    node.print(out, "", pugi::format_raw);
    out << '\n';
}

}  // namespace

std::string levelFileText(const zestora::Level& level) {
    pugi::xml_document document;
    document.load_string(formats::toXml(level).c_str());
    pugi::xml_document usual;
    // One default line is put in because an empty list would offer nothing to compare the
    // customers with.
    usual.load_string(formats::toXml(zestora::Level{.currentLevelItemNeeded = {zestora::LevelData()}}).c_str());
    removeDefaults(document.document_element(), usual.document_element());

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Level>\n";
    for (const pugi::xml_node& field : document.document_element().children()) {
        if (field.name() != linesElement) {
            printOnOneLine(out, "  ", field);
            continue;
        }
        out << "  <" << linesElement << ">\n";
        for (const pugi::xml_node& line : field.children()) {
            printOnOneLine(out, "    ", line);
        }
        out << "  </" << linesElement << ">\n";
    }
    out << "</Level>\n";
    return out.str();
}

}  // namespace levels
