/*
 * Command line tool that writes the level files of the kitchens named as arguments, or of all
 * kitchens when none is named.
 */
#include "levels/writer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

int writeLevels(int argc, char** argv) {
    CLI::App parser{"Writes the level files from the plans in tools/levels/plans/."};
    std::vector<std::string> names;
    std::string folder;
    parser.add_option("kitchens", names, "All six by default");
    parser.add_option("--into", folder, "A folder to write to in place of data/");
    // On a bad argument or a request for help this macro returns from the function with the
    // parser's exit code, so nothing is written.
    CLI11_PARSE(parser, argc, argv);

    if (names.empty()) {
        for (const drive::Kitchen& kitchen : drive::kitchens) {
            names.emplace_back(kitchen.name);
        }
    }
    for (const std::string& name : names) {
        levels::writeKitchen(drive::kitchenNamed(name), folder);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return writeLevels(argc, argv);
    } catch (const std::exception& error) {
        // An unknown mood or combo, for instance, ends up here as a message and exit code 1.
        fmt::print(stderr, "zestora-levels: {}\n", error.what());
        return 1;
    }
}
