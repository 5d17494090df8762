/*
 * Builds the description of an enumeration from the text that `FORMATS_ENUM` captures, and looks
 * its values up by number or name.
 */
#include "formats/fields.h"

#include "formats/text.h"

#include <algorithm>

namespace formats {

Type detail::enumType(std::string_view name, std::string_view valueNames, const std::vector<int>& values) {
    Type type{Kind::Enum, std::string(name)};
    for (auto at = type.name.find("::"); at != std::string::npos; at = type.name.find("::")) {
        type.name.replace(at, 2, "+");
    }
    const std::vector<std::string> names = split(valueNames, ',');
    // Names and values pair up by position; `at` throws if there are fewer names than values.
    for (std::size_t i = 0; i < values.size(); ++i) {
        type.enumerators.push_back({std::string(trimmed(names.at(i))), values[i]});
    }
    return type;
}

std::string enumName(const Type& type, int value) {
    // Where two names share a value, the one listed first is returned.
    const auto found = std::ranges::find(type.enumerators, value, &Enumerator::value);
    return found == type.enumerators.end() ? std::to_string(value) : found->name;
}

std::optional<int> enumValue(const Type& type, std::string_view name) {
    const auto found = std::ranges::find(type.enumerators, name, &Enumerator::name);
    return found == type.enumerators.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace formats
