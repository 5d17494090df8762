#pragma once

#include "formats/binary_records.h"

#include <map>

/// An MS-NRBF stream taken apart, with no regard yet to the records it is meant for. Texts point into the stream.
namespace formats::nrbf {

/// Far beyond any real save, and small enough that hostile bytes cannot exhaust the memory or the stack.
inline constexpr std::size_t maxValues = 1'000'000;
inline constexpr int maxDepth = 32;

struct Value {
    enum class Form : std::uint8_t { Null, Primitive, Reference };

    Form form = Form::Null;
    PrimitiveType primitive{};
    std::int64_t bits = 0;  ///< a primitive's bytes, or the id referred to
};

struct Class {
    struct Member {
        std::string_view name;
        BinaryType type{};
        PrimitiveType primitive{};
    };

    std::string_view name;
    std::vector<Member> members;
};

struct Object {
    enum class Form { String, Instance, Array };

    Form form = Form::String;
    std::string_view text;
    std::shared_ptr<const Class> instanceOf;
    std::vector<Value> values;  ///< an instance's members, an array's elements
};

struct Graph {
    std::int32_t rootId = 0;
    std::map<std::int64_t, Object> objects;
};

/// Throws `Error` unless the stream is complete and every reference in it resolves.
Graph parseGraph(std::string_view bytes);

inline void require(bool holds, const char* complaint) {
    if (!holds) {
        throw Error(complaint);
    }
}

}  // namespace formats::nrbf
