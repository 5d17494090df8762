#pragma once

#include "formats/fields.h"

#include <map>

/// Records as XML: the root element is the record's `storedAs` name (its last part, for "Outer+Inner"), each field is a
/// child element, and a list holds one element per entry, named for the entry's type (`int`, `string`, `LevelData`).
namespace formats {

/// Fields that hold none are left out.
std::string writeXml(const void* value, const Type& type);

/// A missing element keeps its value and an unknown one is ignored. Throws `Error` for malformed XML, another root,
/// or a text that is not a value of its field.
void readXml(std::string_view text, void* value, const Type& type);

/// For every element of that name, at any depth and in document order: its children's texts by their names.
/// Throws `Error` for malformed XML.
std::vector<std::map<std::string, std::string>> readXmlRows(std::string_view text, const std::string& element);

template <class T>
std::string toXml(const T& value) {
    return writeXml(&value, typeOf<T>());
}

template <class T>
T fromXml(std::string_view text) {
    T value{};
    readXml(text, &value, typeOf<T>());
    return value;
}

}  // namespace formats
