/*
 * Names the numbers and class names found in a stream and ties some of them to the engine's own
 * field kinds. The enumerations are one byte wide, so that they can be read directly as they lie.
 * Such a read can yield a number with no name here, so readers must check it.
 */
#pragma once

#include "formats/type.h"

#include <bit>
#include <cstdint>

/// The constants of MS-NRBF, under their standard names.
namespace formats::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Counts from 0 without gaps, in the stream's order. The parser takes `PrimitiveArray` as the
// upper bound, so it has to stay last.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// `Jagged` is the upper bound for the parser, and higher shapes are refused.
enum class ArrayShape : std::uint8_t { Single, Jagged };

inline constexpr std::int32_t majorVersion = 1;
inline constexpr std::int32_t minorVersion = 0;

// How a growable list and an enumeration value look as classes.
inline constexpr std::string_view listClass = "System.Collections.Generic.List`1";
// The array behind a list, which may be longer than the list. `listSize` tells how many of its
// items count.
inline constexpr std::string_view listItems = "_items";
inline constexpr std::string_view listSize = "_size";
inline constexpr std::string_view listVersion = "_version";
inline constexpr std::string_view enumMember = "value__";

struct Primitive {
    Kind kind;
    PrimitiveType code;
    std::string_view className;
};

// Has fewer entries than `PrimitiveType`. A UInt16, say, can be parsed and skipped, but no field
// kind here accepts it.
inline constexpr Primitive primitives[] = {
    {Kind::Bool, PrimitiveType::Boolean, "System.Boolean"},
    {Kind::Int, PrimitiveType::Int32, "System.Int32"},
    {Kind::Long, PrimitiveType::Int64, "System.Int64"},
    {Kind::Float, PrimitiveType::Single, "System.Single"},
    {Kind::Double, PrimitiveType::Double, "System.Double"},
    {Kind::DateTime, PrimitiveType::DateTime, "System.DateTime"},
    {Kind::TimeSpan, PrimitiveType::TimeSpan, "System.TimeSpan"},
};

/// Null for a type that is stored as an object.
inline const Primitive* primitiveOf(const Type& type) {
    for (const Primitive& primitive : primitives) {
        if (primitive.kind == type.kind) {
            return &primitive;
        }
    }
    // Reached for lists, records, texts and enumerations, among others.
    return nullptr;
}

}  // namespace formats::nrbf
