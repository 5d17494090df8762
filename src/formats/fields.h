#pragma once

#include "formats/date_time.h"
#include "formats/type.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace formats {

template <class T>
const Type& typeOf();

/// A list that the binary format stores as an array rather than as a growable list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
};

/// Specialise for a type made of adjacent floats to have it written as an array of numbers.
template <class T>
inline constexpr std::size_t FloatCount = 0;

/// The one list of a record's fields, in stored order. It serves the save file, XML, JSON and the scene loader.
///
///     static void describe(formats::Fields<Upgrades>& field) { field("capacity", &Upgrades::capacity); }
template <class T>
class Fields {
public:
    explicit Fields(Type& type) : type(type) {}

    template <class Value, class Owner>
    void operator()(std::string_view name, Value Owner::*member) {
        type.fields.push_back(
            {name, &typeOf<Value>, [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
    }

    /// The record's name in stored files: the XML element, the class of the binary format.
    void storedAs(std::string_view name) { type.name = name; }

    /// Takes over the fields of a base class.
    template <class Base>
    void base() {
        for (const Field& field : typeOf<Base>().fields) {
            type.fields.push_back({field.name, field.type, [&field](void* record) {
                                       return field.in(static_cast<Base*>(static_cast<T*>(record)));
                                   }});
        }
    }

private:
    Type& type;
};

/// Lists an enumeration's value names for the file formats. Goes after the enumeration (or the class around it).
#define FORMATS_ENUM(Enum, ...)                                                                                        \
    inline formats::Type describeEnum(Enum) {                                                                          \
        using enum Enum;                                                                                               \
        return formats::detail::enumType<Enum>(#Enum, #__VA_ARGS__, {__VA_ARGS__});                                    \
    }                                                                                                                  \
    static_assert(sizeof(Enum) == sizeof(std::int32_t))

namespace detail {

/// `name` has "::" turned into "+"; `valueNames` is split at its commas.
Type enumType(std::string_view name, std::string_view valueNames, const std::vector<int>& values);

template <class Enum>
Type enumType(std::string_view name, std::string_view valueNames, std::initializer_list<Enum> values) {
    std::vector<int> numbers;
    for (Enum value : values) {
        numbers.push_back(static_cast<int>(value));
    }
    return enumType(name, valueNames, numbers);
}

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isA<Template<Arguments...>, Template> = true;

template <class T>
T& as(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& as(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
Type listType() {
    Type type{Kind::List};
    type.isArray = isA<T, Array>;
    type.element = &typeOf<typename T::value_type>;
    type.size = [](const void* value) { return as<T>(value).size(); };
    type.resize = [](void* value, std::size_t count) { as<T>(value).resize(count); };
    type.at = [](void* value, std::size_t index) -> void* { return &as<T>(value).at(index); };
    return type;
}

template <class T>
Type nullableType() {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    constexpr bool shared = isA<T, std::shared_ptr>;
    Type type{shared ? Kind::Shared : Kind::Optional};
    type.element = &typeOf<Element>;
    type.size = [](const void* value) -> std::size_t { return as<T>(value) ? 1 : 0; };
    type.resize = [](void* value, std::size_t count) {
        T& holder = as<T>(value);
        if (count == 0) {
            holder.reset();
        } else if (!holder) {
            if constexpr (shared) {
                holder = std::make_shared<Element>();
            } else {
                holder.emplace();
            }
        }
    };
    type.at = [](void* value, std::size_t) -> void* { return &*as<T>(value); };
    if constexpr (shared) {
        type.share = [](const void* value) -> std::shared_ptr<void> { return as<T>(value); };
        type.adopt = [](void* value, const std::shared_ptr<void>& target) {
            as<T>(value) = std::static_pointer_cast<Element>(target);
        };
    }
    return type;
}

template <class T>
Type namedType() {
    Type type{Kind::Named};
    type.readName = [](void* value, std::string_view name, Resolver* resolver) {
        as<T>(value).readName(name, resolver);
    };
    if constexpr (requires { &T::relink; }) {
        type.relink = [](void* value, Resolver& resolver) { as<T>(value).relink(resolver); };
    }
    return type;
}

/// A class without a `describe` of its own has the fields of the base whose `describe` it inherits.
template <class T, class Described>
Type recordType(void (*describe)(Fields<Described>&)) {
    Type type{Kind::Record};
    Fields<T> fields(type);
    if constexpr (std::is_same_v<T, Described>) {
        describe(fields);
    } else {
        fields.template base<Described>();
    }
    return type;
}

template <class T>
Type makeType() {
    if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool};
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return {Kind::Int};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {Kind::Long};
    } else if constexpr (std::is_same_v<T, float>) {
        return {Kind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {Kind::String};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {Kind::DateTime};
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return {Kind::TimeSpan};
    } else if constexpr (std::is_enum_v<T>) {
        return describeEnum(T{});
    } else if constexpr (isA<T, std::vector> || isA<T, Array>) {
        return listType<T>();
    } else if constexpr (isA<T, std::optional> || isA<T, std::shared_ptr>) {
        return nullableType<T>();
    } else if constexpr (FloatCount<T> > 0) {
        return {.kind = Kind::Floats, .floatCount = FloatCount<T>};
    } else if constexpr (requires { &T::readName; }) {
        return namedType<T>();
    } else {
        return recordType<T>(&T::describe);
    }
}

}  // namespace detail

template <class T>
const Type& typeOf() {
    static const Type type = [] {
        Type made = detail::makeType<T>();
        if constexpr (std::is_copy_assignable_v<T>) {
            made.assign = [](void* to, const void* from) { detail::as<T>(to) = detail::as<T>(from); };
        }
        return made;
    }();
    return type;
}

/// The name that FORMATS_ENUM lists for a value, or its number when it lists none.
std::string enumName(const Type& type, int value);

/// The value that FORMATS_ENUM lists under a name.
std::optional<int> enumValue(const Type& type, std::string_view name);

template <class Enum>
std::string enumName(Enum value) {
    return enumName(typeOf<Enum>(), static_cast<int>(value));
}

}  // namespace formats
