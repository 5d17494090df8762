#pragma once

#include "formats/fields.h"

#include <nlohmann/json_fwd.hpp>

namespace formats {

/// Include <nlohmann/json.hpp> to look inside one; most code only needs `fromJson` and `toJson`.
using Json = nlohmann::ordered_json;

struct JsonOptions {
    /// For our own data: an unknown member is an error. Otherwise, as for remote records, it is ignored.
    bool strict = false;
    Resolver* resolver = nullptr;
};

/// Parses a text, which may hold comments. Throws `Error`.
Json parseJson(std::string_view text);

/// Reads into an existing value. Member names are case-sensitive, a missing member keeps its value and a list is
/// replaced whole. Enumerations go by name or number. Throws `Error`, naming the member's path.
void readJson(const Json& json, void* value, const Type& type, const JsonOptions& options = {});
void readJsonText(std::string_view text, void* value, const Type& type, const JsonOptions& options = {});

/// One line of JSON. Enumerations are written as numbers, date-times as ISO texts and time spans as seconds.
std::string writeJsonText(const void* value, const Type& type);
/// One line; bytes that are not UTF-8 are replaced.
std::string writeJsonText(const Json& json);

template <class T>
T fromJson(std::string_view text, const JsonOptions& options = {}) {
    T value{};
    readJsonText(text, &value, typeOf<T>(), options);
    return value;
}

template <class T>
std::string toJson(const T& value) {
    return writeJsonText(&value, typeOf<T>());
}

}  // namespace formats
