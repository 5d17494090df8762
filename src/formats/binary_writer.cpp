/*
 * Turns a value and its `Type` description into one byte string: a header, the objects and an end
 * mark. `Writer::write` queues the root and `putObject` handles the object at the front; numbers,
 * strings and enumeration values met on the way go inline, while records and lists become an id
 * whose object joins the back of the queue. The helpers ahead of the class derive class names and
 * member declarations from the types alone. Those declarations must agree in order and width with
 * what `putValue` writes later, because inline numbers carry no tag of their own.
 */
#include "formats/binary.h"
#include "formats/binary_records.h"
#include "formats/values.h"

#include <map>
#include <queue>

namespace formats {
namespace {

using namespace detail;
using namespace nrbf;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t noHeaders = -1;
const std::string ourLibrary = "Zestora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Class records of system types carry no library id, so this name gets into the output only inside
// the class names of growable lists.
const std::string systemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

bool isArray(const Type& type) {
    return type.kind == Kind::List && type.isArray;
}

/// Whether the class is one of the game's, or an array of such, rather than the class library's.
bool isOurs(const Type& declared) {
    const Type& type = heldType(declared);
    // Nested arrays are peeled off one at a time. A growable list counts as the class library's
    // even when it holds the game's records, since its own class is `listClass`.
    return isArray(type) ? isOurs(type.element()) : type.kind == Kind::Record || type.kind == Kind::Enum;
}

std::string className(const Type& declared) {
    if (const Primitive* primitive = primitiveOf(declared)) {
        return std::string(primitive->className);
    }
    const Type& type = heldType(declared);
    if (type.kind == Kind::String) {
        return "System.String";
    }
    if (isArray(type)) {
        return className(type.element()) + "[]";
    }
    if (type.kind == Kind::List) {
        // The element's class is followed by its library, so a list of strings ends in
        // "[[System.String, mscorlib, ...]]". For a list of lists the inner name brings its own
        // brackets and library.
        const std::string& library = isOurs(type.element()) ? ourLibrary : systemLibrary;
        return std::string(listClass) + "[[" + className(type.element()) + ", " + library + "]]";
    }
    if (type.name.empty()) {
        // Reached by a type without a name of its own. If it has fields, it is a record lacking a
        // `storedAs` name, and its first field is quoted to help find it.
        throw Error(type.fields.empty()
                        ? "a field's type has no binary form"
                        : "the record with " + std::string(type.fields[0].name) + " has no stored name");
    }
    return type.name;
}

/// What a class record says about one of its members, or an array about its elements.
struct Declaration {
    BinaryType type;
    PrimitiveType primitive{};
    std::string className;
};

Declaration declareArrayOf(const Type& element) {
    if (const Primitive* primitive = primitiveOf(element)) {
        return {BinaryType::PrimitiveArray, primitive->code};
    }
    if (heldType(element).kind == Kind::String) {
        return {BinaryType::StringArray};
    }
    // The brackets are added to the element's full name, so an array of string arrays is declared
    // as "System.String[][]".
    return {isOurs(element) ? BinaryType::Class : BinaryType::SystemClass, {}, className(element) + "[]"};
}

Declaration declare(const Type& declared) {
    if (const Primitive* primitive = primitiveOf(declared)) {
        return {BinaryType::Primitive, primitive->code};
    }
    const Type& type = heldType(declared);
    if (type.kind == Kind::String) {
        return {BinaryType::String};
    }
    if (isArray(type)) {
        return declareArrayOf(type.element());
    }
    return {isOurs(type) ? BinaryType::Class : BinaryType::SystemClass, {}, className(type)};
}

using Members = std::vector<std::pair<std::string_view, Declaration>>;

// The order is binding: `putObject` writes a list's array reference, size and version, or a
// record's fields, in this same sequence and without names.
Members membersOf(const Type& type) {
    const Declaration number{BinaryType::Primitive, PrimitiveType::Int32};
    if (type.kind == Kind::Enum) {
        return {{enumMember, number}};
    }
    if (type.kind == Kind::List) {
        return {{listItems, declareArrayOf(type.element())}, {listSize, number}, {listVersion, number}};
    }
    Members members;
    for (const Field& field : type.fields) {
        members.emplace_back(field.name, declare(field.type()));
    }
    return members;
}

/// Writes the graph breadth first: a member that is a record or a list is a reference to an object further on.
class Writer {
public:
    // Good for one call per writer, since the bytes are moved out and the ids and class
    // descriptions stay behind. Ids are given out in the order values are met: for a root record
    // holding a string and then another record, the root is 1, the library 2, the string 3 and the
    // queued record 4.
    std::string write(const void* root, const Type& type) {
        put(RecordType::SerializedStreamHeader, rootId, noHeaders, majorVersion, minorVersion);
        if (type.kind == Kind::String) {
            put(RecordType::BinaryObjectString, rootId, as<std::string>(root));
        } else {
            // Must precede the objects, whose class records refer to `libraryId`.
            put(RecordType::BinaryLibrary, libraryId, ourLibrary);
            // `putObject` pushes to the queue while it still uses the front element. The
            // underlying deque keeps references valid on a push, and the pop comes only
            // afterwards.
            for (waiting.push({rootId, root, &type, isArray(type)}); !waiting.empty(); waiting.pop()) {
                putObject(waiting.front());
            }
        }
        put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    struct Object {
        std::int32_t id;
        const void* value;
        const Type* type;
        bool asArray;  ///< an array, or the one inside a growable list
    };

    // Writes the parts from left to right. The C++ type of an argument decides how many bytes it
    // takes, so counts must be cast to `std::int32_t` before they get here.
    template <class... Parts>
    void put(const Parts&... parts) {
        (putPart(parts), ...);
    }

    template <class Part>
    void putPart(const Part& part) {
        if constexpr (std::is_convertible_v<Part, std::string_view>) {
            std::size_t length = part.size();
            // The length goes out in groups of seven bits, lowest first, with the top bit set
            // while more follow. A length of 300 becomes the bytes AC 02, and an empty string is
            // the single byte 00.
            for (; length >= 0x80; length >>= 7) {
                bytes += static_cast<char>(length | 0x80);
            }
            bytes += static_cast<char>(length);
            bytes += part;
        } else {
            // Copies the value as it lies in memory, in the byte order of the machine.
            bytes.append(reinterpret_cast<const char*>(&part), sizeof part);
        }
    }

    void putTypeDetails(const Declaration& declaration) {
        switch (declaration.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: put(declaration.primitive); break;
        case BinaryType::SystemClass: put(declaration.className); break;
        case BinaryType::Class: put(declaration.className, libraryId); break;
        // Strings and string arrays are fully described by their type code.
        default: break;
        }
    }

    /// The first object of a class describes it; the later ones refer to that.
    void putClass(std::int32_t id, const Type& type) {
        // Keyed by the address of the `Type`, which works because `typeOf` keeps one static object
        // per C++ type. `try_emplace` leaves an existing id alone, so `first` is the object that
        // carries the description.
        if (const auto [first, isFirst] = describedBy.try_emplace(&type, id); !isFirst) {
            put(RecordType::ClassWithId, id, first->second);
            return;
        }
        const Members members = membersOf(type);
        put(isOurs(type) ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id,
            className(type), static_cast<std::int32_t>(members.size()));
        // Names, type codes and details form three separate runs, all in member order; merging
        // these loops would change the layout.
        for (const auto& [name, declaration] : members) {
            put(name);
        }
        for (const auto& [name, declaration] : members) {
            put(declaration.type);
        }
        for (const auto& [name, declaration] : members) {
            putTypeDetails(declaration);
        }
        if (isOurs(type)) {
            put(libraryId);
        }
    }

    void putObject(const Object& object) {
        const Type& type = *object.type;
        if (object.asArray) {
            putArray(object);
        } else if (type.kind == Kind::List) {
            putClass(object.id, type);
            // Goes to `enqueue` directly, because the list and its inner array share address and
            // type: `idOf` could hand back the list's own id. The size and a version of 0 complete
            // the three members from `membersOf`.
            put(RecordType::MemberReference, enqueue(object.value, type, true),
                static_cast<std::int32_t>(type.size(object.value)), std::int32_t{0});
        } else {
            putClass(object.id, type);
            for (const Field& field : type.fields) {
                putValue(fieldOf(object.value, field), field.type());
            }
        }
    }

    void putArray(const Object& array) {
        const Type& element = array.type->element();
        const auto length = static_cast<std::int32_t>(array.type->size(array.value));
        if (const Primitive* primitive = primitiveOf(element)) {
            put(RecordType::ArraySinglePrimitive, array.id, length, primitive->code);
        } else if (heldType(element).kind == Kind::String) {
            put(RecordType::ArraySingleString, array.id, length);
        } else {
            constexpr std::int32_t rank = 1;
            const Declaration declaration = declare(element);
            // The shape is jagged when the elements are themselves arrays. Growable lists as
            // elements still make a single array of class references.
            put(RecordType::BinaryArray, array.id, isArray(heldType(element)) ? ArrayShape::Jagged : ArrayShape::Single,
                rank, length, declaration.type);
            putTypeDetails(declaration);
        }
        for (std::int32_t i = 0; i < length; ++i) {
            putValue(elementOf(array.value, *array.type, i), element);
        }
    }

    // Numbers are written bare, as the class or array record has already declared their type.
    // Strings, enumeration values, nulls and references start with a record type.
    void putValue(const void* value, const Type& type) {
        switch (type.kind) {
        case Kind::Bool: put(as<bool>(value)); break;
        case Kind::Int: put(as<std::int32_t>(value)); break;
        case Kind::Long: put(as<std::int64_t>(value)); break;
        case Kind::Float: put(as<float>(value)); break;
        case Kind::Double: put(as<double>(value)); break;
        case Kind::DateTime: put(as<DateTime>(value).toBinary()); break;
        case Kind::TimeSpan: put(as<TimeSpan>(value).ticks); break;
        // Equal strings are not merged; each occurrence takes a fresh id.
        case Kind::String: put(RecordType::BinaryObjectString, nextId++, as<std::string>(value)); break;
        case Kind::Enum:
            putClass(-nextId++, type);  // a negative id marks a value that nothing refers to
            put(loadEnum(value));
            break;
        case Kind::Optional:
        case Kind::Shared:
            if (type.size(value) == 0) {
                put(RecordType::ObjectNull);
            } else {
                // Unwrapping here means that `idOf` sees the address of the held object, so two
                // shared pointers to one object give the same reference.
                putValue(elementOf(value, type), type.element());
            }
            break;
        default: put(RecordType::MemberReference, idOf(value, type)); break;
        }
    }

    // Gives an object its id at the first meeting and queues it just once, so shared objects stay
    // shared and a cycle of pointers comes to an end. The type is part of the key because a record
    // and its first field can have the same address.
    std::int32_t idOf(const void* value, const Type& type) {
        std::int32_t& id = ids[{value, &type}];
        // A new map entry starts at 0, which is free to mean "not met yet" because `nextId` starts
        // above it.
        if (id == 0) {
            id = enqueue(value, type, isArray(type));
        }
        return id;
    }

    std::int32_t enqueue(const void* value, const Type& type, bool asArray) {
        waiting.push({nextId, value, &type, asArray});
        return nextId++;
    }

    std::string bytes;
    std::int32_t nextId = libraryId + 1;
    std::queue<Object> waiting;
    std::map<const Type*, std::int32_t> describedBy;
    std::map<std::pair<const void*, const Type*>, std::int32_t> ids;
};

}  // namespace

std::string writeBinary(const void* value, const Type& type) {
    return Writer().write(value, type);
}

}  // namespace formats
