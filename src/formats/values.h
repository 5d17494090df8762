#pragma once

#include "formats/fields.h"

#include <algorithm>
#include <cstring>

/// Untyped access to described values, shared by the readers and writers of this folder.
namespace formats::detail {

inline int loadEnum(const void* value) {
    std::int32_t number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
}

inline void storeEnum(void* value, std::int32_t number) {
    std::memcpy(value, &number, sizeof number);
}

// A type's accessors serve readers too and so take mutable pointers; writers only look through them.
inline const void* fieldOf(const void* record, const Field& field) {
    return field.in(const_cast<void*>(record));
}

inline const void* elementOf(const void* value, const Type& type, std::size_t index = 0) {
    return type.at(const_cast<void*>(value), index);
}

inline const Field* findField(const Type& type, std::string_view name) {
    const auto found = std::ranges::find(type.fields, name, &Field::name);
    return found == type.fields.end() ? nullptr : &*found;
}

inline bool isNullable(const Type& type) {
    return type.kind == Kind::Optional || type.kind == Kind::Shared;
}

/// What an optional or shared value holds; any other type as it is.
inline const Type& heldType(const Type& type) {
    return isNullable(type) ? heldType(type.element()) : type;
}

/// Makes an optional or shared value hold something, and returns that.
inline void* engage(void* value, const Type& type) {
    type.resize(value, 1);
    return type.at(value, 0);
}

/// Adds a default element to a list, and returns it.
inline void* append(void* list, const Type& type) {
    const std::size_t index = type.size(list);
    type.resize(list, index + 1);
    return type.at(list, index);
}

}  // namespace formats::detail
