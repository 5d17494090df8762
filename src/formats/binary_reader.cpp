/*
 * Fills records from a parsed graph, led by the type of the field being filled. `readBinary`
 * parses the whole stream first, then `bind` picks a branch by kind and calls itself again for
 * list elements, record members and held values. The binder has its own allowance and depth limit,
 * because following references can visit an object far more often than the stream stores it.
 */
#include "formats/binary.h"
#include "formats/binary_graph.h"
#include "formats/values.h"

namespace formats {
namespace {

using namespace detail;
using namespace nrbf;

/// Copies a parsed graph into records. The records' own types lead the way, so the stream cannot choose what is made.
class Binder {
public:
    explicit Binder(const Graph& graph) : graph(graph) {}

    void bind(const Value& source, void* value, const Type& type, int depth) {
        require(depth <= maxDepth, "objects are nested too deeply");
        charge(1);
        if (source.form == Value::Form::Null) {
            bindNull(value, type);
            return;
        }
        switch (type.kind) {
        case Kind::Bool: as<bool>(value) = bitsOf(source, type) != 0; break;
        // `int32Of` insists on a stored Int32, so a wider number is refused instead of cut.
        case Kind::Int: as<std::int32_t>(value) = int32Of(source); break;
        case Kind::Long: as<std::int64_t>(value) = bitsOf(source, type); break;
        case Kind::Float:
            // The bits are cut to 32 first, since the float's pattern lies in the low half.
            as<float>(value) = std::bit_cast<float>(static_cast<std::int32_t>(bitsOf(source, type)));
            break;
        case Kind::Double: as<double>(value) = std::bit_cast<double>(bitsOf(source, type)); break;
        case Kind::DateTime: as<DateTime>(value) = DateTime::fromBinary(bitsOf(source, type)); break;
        case Kind::TimeSpan:
            as<TimeSpan>(value).ticks = std::clamp(bitsOf(source, type), -DateTime::maxTicks, DateTime::maxTicks);
            break;
        case Kind::String: as<std::string>(value) = textOf(source); break;
        case Kind::Enum: storeEnum(value, int32Of(memberOf(instanceOf(source, type), enumMember))); break;
        case Kind::List: bindList(source, value, type, depth); break;
        // The depth stays the same, as an optional or shared holder adds no level of its own.
        // Lists and records add one.
        case Kind::Optional: bind(source, engage(value, type), type.element(), depth); break;
        case Kind::Shared: bindShared(source, value, type, depth); break;
        case Kind::Record: bindRecord(instanceOf(source, type), value, type, depth); break;
        default: throw Error("a field's type has no binary form");
        }
    }

private:
    /// Many references to one large object would otherwise multiply it.
    void charge(std::size_t count) {
        require(count <= allowance, "too many values");
        allowance -= count;
    }

    static std::int64_t bitsOf(const Value& source, const Type& type) {
        // May be called just for kinds listed in `primitives`, as `primitiveOf` gives null for
        // others.
        require(source.form == Value::Form::Primitive && source.primitive == primitiveOf(type)->code,
                "a member has the wrong type");
        return source.bits;
    }

    static std::int32_t int32Of(const Value& source) {
        return static_cast<std::int32_t>(bitsOf(source, typeOf<std::int32_t>()));
    }

    const Object& objectOf(const Value& source, Object::Form form) const {
        require(source.form == Value::Form::Reference, "a member has the wrong type");
        const Object& object = graph.objects.at(source.bits);
        require(object.form == form, "a member has the wrong type");
        return object;
    }

    std::string_view textOf(const Value& source) {
        const std::string_view text = objectOf(source, Object::Form::String).text;
        // A text is copied for each reference to it, so its length counts too: where a `Value`
        // takes 16 bytes, 1600 bytes of text cost 100.
        charge(text.size() / sizeof(Value));
        return text;
    }

    const Object& instanceOf(const Value& source, const Type& type) {
        const Object& object = objectOf(source, Object::Form::Instance);
        const std::string_view name = object.instanceOf->name;
        // A list's class name goes on with its element type, so the beginning is compared. Other
        // classes must match in full.
        if (type.kind == Kind::List ? !name.starts_with(listClass) : name != type.name) {
            throw Error("found another class where " + (type.kind == Kind::List ? "a list" : type.name) + " belongs");
        }
        charge(object.values.size());
        return object;
    }

    static const Value& memberOf(const Object& object, std::string_view name) {
        const auto& members = object.instanceOf->members;
        const auto found = std::ranges::find(members, name, &Class::Member::name);
        require(found != members.end(), "a member is missing");
        // Values lie in the order of the class's members, so the position of the name is also that
        // of the value.
        return object.values[found - members.begin()];
    }

    /// A text or a list that cannot be none becomes empty, and such a record keeps its values.
    static void bindNull(void* value, const Type& type) {
        if (type.resize) {
            type.resize(value, 0);
        } else if (type.kind == Kind::String) {
            as<std::string>(value).clear();
        } else {
            // Numbers and enumerations end up here as well and are refused.
            require(type.kind == Kind::Record, "a member has no value");
        }
    }

    // An array is stored bare, while a growable list is an object around an array that may have
    // spare room at its end. With 8 items and a size of 5, the first 5 are taken.
    void bindList(const Value& source, void* list, const Type& type, int depth) {
        const Object* wrapper = type.isArray ? nullptr : &instanceOf(source, type);
        const auto& items = objectOf(wrapper ? memberOf(*wrapper, listItems) : source, Object::Form::Array).values;
        const std::size_t size = wrapper ? int32Of(memberOf(*wrapper, listSize)) : items.size();
        // A negative size has become a huge unsigned one by now, so this refuses it too.
        require(size <= items.size(), "a list is longer than its items");
        // Drops what the list held before, as the loop appends.
        type.resize(list, 0);
        for (std::size_t i = 0; i < size; ++i) {
            charge(heldType(type.element()).fields.size());  // even a null costs a whole record
            bind(items[i], append(list, type), type.element(), depth + 1);
        }
    }

    /// Remembered only once complete, so that a cycle runs into the depth limit and never becomes a leak.
    void bindShared(const Value& source, void* holder, const Type& type, int depth) {
        require(source.form == Value::Form::Reference, "a member has the wrong type");
        // The type is part of the key because one stored object may be bound to different types,
        // and a pointer to one must not be adopted as another.
        const std::pair key(source.bits, &type);
        if (const auto known = shared.find(key); known != shared.end()) {
            type.adopt(holder, known->second);
            return;
        }
        type.resize(holder, 0);
        bind(source, engage(holder, type), type.element(), depth);
        shared[key] = type.share(holder);
    }

    void bindRecord(const Object& object, void* record, const Type& type, int depth) {
        // The stream's members lead here, so a field it does not name is left untouched. One named
        // twice is bound twice, in order.
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            if (const Field* field = findField(type, object.instanceOf->members[i].name)) {
                bind(object.values[i], field->in(record), field->type(), depth + 1);
            }
        }
    }

    const Graph& graph;
    std::size_t allowance = maxValues;
    std::map<std::pair<std::int64_t, const Type*>, std::shared_ptr<void>> shared;
};

}  // namespace

void readBinary(std::string_view bytes, void* value, const Type& type) {
    // The graph's texts are views into `bytes`, which must therefore outlive the binding. A
    // malformed stream throws here, before `value` is touched.
    const Graph graph = parseGraph(bytes);
    Binder(graph).bind({Value::Form::Reference, {}, graph.rootId}, value, type, 0);
}

}  // namespace formats
