/*
 * Reads a stream from front to back into a flat map of objects by id. `parse` checks the header
 * and then hands each top-level record to `takeObject`, which descends through `takeValues` and
 * `takeValue` into objects written inline. An inline object goes into the same map and leaves a
 * reference in its place, so later code meets one form for both. All reading passes through
 * `takeBytes`, which checks the length, and a shared allowance limits how many values are made.
 */
#include "formats/binary_graph.h"

#include <cstring>

namespace formats::nrbf {
namespace {

// Type codes are copied raw from the stream, so a number outside the enumeration can arrive here
// and is refused. No width exceeds the 8 bytes of `Value::bits`.
std::size_t widthOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    }
    throw Error("unknown primitive type");
}

class Parser {
public:
    explicit Parser(std::string_view bytes) : rest(bytes) {}

    // Can be called once per parser, since it uses up the bytes and moves the graph out. Bytes
    // after the end record are not looked at.
    Graph parse() {
        require(take<RecordType>() == RecordType::SerializedStreamHeader, "not a serialized object");
        graph.rootId = take<std::int32_t>();
        take<std::int32_t>();  // the id of the headers, which only remote calls have
        require(take<std::int32_t>() == majorVersion && take<std::int32_t>() == minorVersion, "unknown format version");
        for (RecordType record = nextRecord(); record != RecordType::MessageEnd; record = nextRecord()) {
            takeObject(record, 0);
        }
        // Has to wait for the end, because a reference may stand before the object it names.
        checkReferences();
        return std::move(graph);
    }

private:
    std::string_view takeBytes(std::size_t count) {
        require(count <= rest.size(), "the data ends too early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T take() {
        T value{};
        std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// The length comes in up to five groups of seven bits.
    std::string_view takeText() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const std::size_t group = take<std::uint8_t>();
            // The low group comes first, and a set top bit announces another: 0xAC 0x02 gives 44 +
            // (2 << 7) = 300.
            length |= (group & 0x7f) << shift;
            if (group < 0x80) {
                return takeBytes(length);
            }
        }
        throw Error("malformed text length");
    }

    /// Charged before anything is allocated for it.
    std::size_t charge(std::size_t count) {
        require(count <= allowance, "too many values");
        allowance -= count;
        return count;
    }

    // Read as unsigned, so a negative count becomes a huge one and fails the charge: -1 turns into
    // 4294967295.
    std::size_t takeCount() { return charge(take<std::uint32_t>()); }

    /// A library record may stand before any other. Classes are known by their names alone.
    RecordType nextRecord() {
        auto record = take<RecordType>();
        for (; record == RecordType::BinaryLibrary; record = take<RecordType>()) {
            take<std::int32_t>();
            takeText();
        }
        return record;
    }

    // What follows a type depends on that type: a code for primitives and their arrays, a name for
    // a system class, a name and a library id for other classes. The names are read just to get
    // past them.
    void takeTypeDetails(Class::Member& member) {
        require(member.type <= BinaryType::PrimitiveArray, "unknown member type");
        if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
            member.primitive = take<PrimitiveType>();
        } else if (member.type == BinaryType::SystemClass) {
            takeText();
        } else if (member.type == BinaryType::Class) {
            takeText();
            take<std::int32_t>();
        }
    }

    // A class is described once, and later instances name an earlier object and share its
    // description. That object must itself be an instance: a string or an array has no class and
    // is refused.
    std::shared_ptr<const Class> takeClass(RecordType record) {
        if (record == RecordType::ClassWithId) {
            const auto first = graph.objects.find(take<std::int32_t>());
            require(first != graph.objects.end() && first->second.instanceOf, "an object's class is not described");
            return first->second.instanceOf;
        }
        const auto described = std::make_shared<Class>(Class{takeText()});
        for (std::size_t count = takeCount(); count > 0; --count) {
            described->members.push_back({takeText()});
        }
        // The stream holds all the names, then all the types, then all the details, so these loops
        // cannot be merged.
        for (Class::Member& member : described->members) {
            member.type = take<BinaryType>();
        }
        for (Class::Member& member : described->members) {
            takeTypeDetails(member);
        }
        if (record == RecordType::ClassWithMembersAndTypes) {
            take<std::int32_t>();
        }
        return described;
    }

    std::int32_t takeObject(RecordType record, int depth) {
        require(depth <= maxDepth, "objects are nested too deeply");
        charge(1);
        const auto id = take<std::int32_t>();
        // Entered before its contents are read, so an inline object that reuses its id is refused.
        // The reference below stays valid while nested objects are added, as a map does not move
        // its entries.
        const auto [place, isNew] = graph.objects.try_emplace(id);
        require(isNew, "two objects share an id");
        Object& object = place->second;
        switch (record) {
        case RecordType::BinaryObjectString: object.text = takeText(); break;
        case RecordType::ClassWithId:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes: takeInstance(object, record, depth); break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: takeArray(object, record, depth); break;
        default: throw Error("unexpected record");
        }
        return id;
    }

    void takeInstance(Object& object, RecordType record, int depth) {
        object.form = Object::Form::Instance;
        // Set before the values are read, so an object nested in them can already refer to this
        // one's class.
        object.instanceOf = takeClass(record);
        const auto& members = object.instanceOf->members;
        // Charged for each instance, because a short record can reuse a class with many members.
        takeValues(object, charge(members.size()), depth, [&](std::size_t index) { return members[index]; });
    }

    void takeArray(Object& object, RecordType record, int depth) {
        object.form = Object::Form::Array;
        if (record == RecordType::BinaryArray) {
            // One dimension is accepted, with elements that may be arrays themselves.
            require(take<ArrayShape>() <= ArrayShape::Jagged && take<std::int32_t>() == 1, "unsupported array shape");
        }
        const std::size_t length = takeCount();
        // Arrays of objects and of strings state no element type. Treating their elements as
        // objects makes `takeValues` expect a record for each.
        Class::Member element{.type = BinaryType::Object};
        if (record == RecordType::BinaryArray || record == RecordType::ArraySinglePrimitive) {
            element.type = record == RecordType::BinaryArray ? take<BinaryType>() : BinaryType::Primitive;
            takeTypeDetails(element);
        }
        takeValues(object, length, depth, [&](std::size_t) { return element; });
    }

    template <class Declared>
    void takeValues(Object& object, std::size_t count, int depth, Declared declared) {
        // Primitives lie bare in the stream, while other values start with a record type. One
        // record can stand for several nulls, so the loop goes by the values stored and not by the
        // records read.
        while (object.values.size() < count) {
            const Class::Member member = declared(object.values.size());
            if (member.type == BinaryType::Primitive) {
                object.values.push_back(takePrimitive(member.primitive));
            } else if (const RecordType record = nextRecord(); isRunOfNulls(record)) {
                const std::size_t run =
                    record == RecordType::ObjectNullMultiple ? take<std::uint32_t>() : take<std::uint8_t>();
                // With 2 of 5 values stored, a run of 3 fits and a run of 4 is refused.
                require(run <= count - object.values.size(), "too many nulls");
                object.values.resize(object.values.size() + run);
            } else {
                object.values.push_back(takeValue(record, depth));
            }
        }
    }

    static bool isRunOfNulls(RecordType record) {
        return record == RecordType::ObjectNullMultiple || record == RecordType::ObjectNullMultiple256;
    }

    Value takeValue(RecordType record, int depth) {
        switch (record) {
        case RecordType::ObjectNull: return {};
        case RecordType::MemberPrimitiveTyped: return takePrimitive(take<PrimitiveType>());
        case RecordType::MemberReference: return {Value::Form::Reference, {}, take<std::int32_t>()};
        // The depth grows here alone, so it counts objects written inside one another and not
        // chains of references.
        default: return {Value::Form::Reference, {}, takeObject(record, depth + 1)};
        }
    }

    Value takePrimitive(PrimitiveType type) {
        Value value{Value::Form::Primitive, type};
        const std::string_view bytes = takeBytes(widthOf(type));
        // Narrow values fill the low bytes and leave the rest zero, without extending the sign: an
        // Int32 of -1 is held as 4294967295. Whoever reads `bits` must cut it to the type's width.
        std::memcpy(&value.bits, bytes.data(), bytes.size());
        return value;
    }

    void checkReferences() const {
        require(graph.objects.contains(graph.rootId), "the root object is missing");
        for (const auto& [id, object] : graph.objects) {
            for (const Value& value : object.values) {
                require(value.form != Value::Form::Reference || graph.objects.contains(value.bits),
                        "a reference leads nowhere");
            }
        }
    }

    std::string_view rest;
    std::size_t allowance = maxValues;
    Graph graph;
};

}  // namespace

Graph parseGraph(std::string_view bytes) {
    return Parser(bytes).parse();
}

}  // namespace formats::nrbf
