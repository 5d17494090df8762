#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

/// Thrown for input that is not what its format or its record asks for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a reader passes to values that are written as a name and must look that name up. See `Kind::Named`.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// The names that one entry of a list stands for; lets a list say "all children of X" in one entry.
    virtual std::vector<std::string> expand(std::string_view name) { return {std::string(name)}; }
};

enum class Kind {
    Bool,
    Int,   ///< 32 bits
    Long,  ///< 64 bits
    Float,
    Double,
    String,
    DateTime,
    TimeSpan,
    Enum,      ///< 32 bits
    List,      ///< `std::vector` or `formats::Array`
    Optional,  ///< `std::optional`: tells "none" from "empty"
    Shared,    ///< `std::shared_ptr`: may be none, and keeps its identity in the binary format
    Record,    ///< has `static void describe(Fields<T>&)`
    Floats,    ///< a few adjacent floats, such as a vector; see `FloatCount`
    Named,     ///< has `void readName(std::string_view, Resolver*)`: a picture, a colour, a reference
};

struct Type;

struct Field {
    std::string_view name;
    const Type& (*type)();
    std::function<void*(void* record)> in;
};

struct Enumerator {
    std::string name;
    int value;
};

/// The run-time description of a C++ type, which lets each file format be written once for all records.
/// Made by `typeOf` in fields.h; members that do not apply to the kind are empty.
struct Type {
    Kind kind = Kind::Record;
    std::string name;  ///< of a record or an enumeration, as stored files spell it

    std::vector<Field> fields;
    std::vector<Enumerator> enumerators;
    std::size_t floatCount = 0;

    /// Null for records that cannot be copied.
    void (*assign)(void* to, const void* from) = nullptr;

    // Lists, and optional and shared values seen as lists of at most one element.
    const Type& (*element)() = nullptr;
    std::size_t (*size)(const void* value) = nullptr;
    void (*resize)(void* value, std::size_t count) = nullptr;  ///< new elements have their defaults
    void* (*at)(void* value, std::size_t index) = nullptr;
    bool isArray = false;

    std::shared_ptr<void> (*share)(const void* value) = nullptr;
    void (*adopt)(void* value, const std::shared_ptr<void>& target) = nullptr;

    void (*readName)(void* value, std::string_view name, Resolver* resolver) = nullptr;
    /// Set for named values that point into a scene, and must be pointed elsewhere when it is copied.
    void (*relink)(void* value, Resolver& resolver) = nullptr;
};

}  // namespace formats
