#pragma once

#include "formats/json.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The full path of a hand-written file under data/, and of one that the build made under assets/.
std::string dataPath(std::string_view file);
std::string assetPath(std::string_view file);

/// The text of a file under data/; none when there is no such file.
std::optional<std::string> readData(std::string_view file);

/// The files under a folder of data/, at any depth, sorted, as "folder/name" without the `extension`.
std::vector<std::string> listData(std::string_view folder, std::string_view extension = ".json");

/// Reads a JSON file under data/ strictly. Throws an `Error` that names the file.
void loadData(std::string_view file, void* value, const formats::Type& type);

template <class T>
T loadData(std::string_view file) {
    T value{};
    loadData(file, &value, formats::typeOf<T>());
    return value;
}

}  // namespace engine
