#pragma once

#include "formats/json.h"

#include <map>

namespace engine {

/// Turns hand-written scene data into a plain tree: templates, parameters, overrides, repeats and included files are
/// all worked out, by the rules in docs/engine.md. Throws an `Error` that names the file.
class SceneData {
public:
    /// The member in which each expanded object remembers the files that it came from.
    static constexpr const char* sourceKey = "@source";

    /// `file` is a path under data/, without ".json".
    formats::Json expandFile(const std::string& file);
    formats::Json expand(formats::Json object, const std::string& source);

private:
    const formats::Json& load(const std::string& file);
    formats::Json instantiate(const std::string& file, const formats::Json& arguments);
    void expandOwnMembers(formats::Json& object, const std::string& source);
    formats::Json expandChildren(formats::Json entries, const std::string& source);
    void includeFiles(formats::Json& value);

    std::map<std::string, std::shared_ptr<const formats::Json>> files;
    int depth = 0;
};

}  // namespace engine
