#pragma once

#include "formats/fields.h"

/// The MS-NRBF object format of the save files. Every record in the graph needs a `storedAs` name.
///
/// An empty `std::optional` or `std::shared_ptr` is a null; a `std::vector` is a growable list and a `formats::Array`
/// an array; a record held by several shared pointers is stored once and comes back shared.
namespace formats {

std::string writeBinary(const void* value, const Type& type);

/// Reads untrusted bytes. Members go by name: a missing one keeps its value, an extra one is ignored. Throws `Error`
/// for a cut or malformed stream and for any class other than the one a field holds, leaving `value` half read.
void readBinary(std::string_view bytes, void* value, const Type& type);

/// The root is a record, a list or a lone string.
template <class T>
std::string toBinary(const T& value) {
    return writeBinary(&value, typeOf<T>());
}

template <class T>
T fromBinary(std::string_view bytes) {
    T value{};
    readBinary(bytes, &value, typeOf<T>());
    return value;
}

}  // namespace formats
