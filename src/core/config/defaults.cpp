/*
 * Gathers the JSON files under "config" into one map from remote key to text. Most files become
 * one entry each, while the members of "values" become entries of their own. A later entry with
 * the same key replaces an earlier one.
 */
#include "core/config/defaults.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"

#include <nlohmann/json.hpp>

namespace zestora {

namespace {

constexpr std::string_view singleValues = "values";

formats::Json parseFile(const std::string& file) {
    try {
        return formats::parseJson(engine::readData(file).value_or(""));
    } catch (const formats::Error& error) {
        // Puts the file's name in front, as the parser's message cannot tell which file was
        // broken.
        throw engine::Error(file + ": " + error.what());
    }
}

std::string asText(const formats::Json& value) {
    // A string is stored without its JSON quotes; other values keep their JSON form.
    return value.is_string() ? value.get<std::string>() : formats::writeJsonText(value);
}

}  // namespace

std::map<std::string, std::string> loadRemoteDefaults() {
    std::map<std::string, std::string> defaults;
    for (const std::string& file : engine::listData("config")) {
        // With no slash, rfind() gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        const std::string name = file.substr(file.rfind('/') + 1);
        const formats::Json content = parseFile(file + ".json");
        if (name == singleValues) {
            for (const auto& entry : content.items()) {
                defaults[entry.key()] = asText(entry.value());
            }
        } else {
            defaults[name] = asText(content);
        }
    }
    return defaults;
}

}  // namespace zestora
