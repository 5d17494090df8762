/*
 * Reads and lists files under data/, turning a missing or malformed JSON file into an error that
 * names it.
 */
#include "engine/base/resources.h"

#include "engine/base/failure.h"
#include "formats/files.h"

#include <fmt/core.h>

namespace engine {

std::optional<std::string> readData(std::string_view file) {
    return formats::readFile(dataPath(file));
}

std::vector<std::string> listData(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names = formats::findFiles(dataPath(folder), extension);
    for (std::string& name : names) {
        // With the folder "levels", a found "a.json" becomes "levels/a". This relies on each found
        // name ending in `extension`.
        name = fmt::format("{}/{}", folder, name.substr(0, name.size() - extension.size()));
    }
    return names;
}

void loadData(std::string_view file, void* value, const formats::Type& type) {
    const std::optional<std::string> text = readData(file);
    if (!text) {
        throw Error(fmt::format("data/{} is missing", file));
    }
    try {
        formats::readJsonText(*text, value, type, {.strict = true});
    } catch (const std::exception& error) {
        // The parser's own message is kept and prefixed with the file, since the text alone does
        // not tell where it came from.
        throw Error(fmt::format("data/{}: {}", file, error.what()));
    }
}

}  // namespace engine
