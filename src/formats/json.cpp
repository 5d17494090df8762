/*
 * Converts between JSON and C++ values that are known only by an untyped pointer and a `Type`
 * describing them. `Reader` walks the JSON and the `Type` together, recursing through lists,
 * nullable values and records; `write` makes the same walk in the other direction. Inside the
 * reader, failures travel as `Mismatch`, to which each enclosing `within` adds its step, and
 * `readJson` turns the result into the `Error` callers see. `JsonOptions` decides how forgiving
 * the reading is and which resolver handles names.
 */
#include "formats/json.h"

#include "formats/text.h"
#include "formats/values.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace formats {
namespace {

using namespace detail;

constexpr int maxDepth = 256;

/// An error that collects the member's path on its way out of the reader.
struct Mismatch {
    std::string reason;
    std::string path;
};

void expect(bool holds, std::string_view wanted) {
    if (!holds) {
        throw Mismatch{"expected " + std::string(wanted)};
    }
}

// Runs `read` and, if it fails, puts this step in front of the path gathered so far. The innermost
// call acts first: a failure in `name` of the third item gives ".name", then "[2].name", then
// ".items[2].name". A plain `Error` from deeper code becomes a `Mismatch` here, so that the outer
// steps can extend it too.
template <class Step, class Read>
void within(const Step& step, Read read) {
    const auto prefixed = [&step](const std::string& path) {
        if constexpr (std::is_integral_v<Step>) {
            return '[' + std::to_string(step) + ']' + path;
        } else {
            return '.' + step + path;
        }
    };
    try {
        read();
    } catch (Mismatch& mismatch) {
        mismatch.path = prefixed(mismatch.path);
        throw;
    } catch (const Error& error) {
        throw Mismatch{error.what(), prefixed("")};
    }
}

class Reader {
public:
    explicit Reader(const JsonOptions& options) : options(options) {}

    void read(const Json& json, void* value, const Type& type) const {
        // Outside strict mode a null counts as a missing member and the old value stays. In strict
        // mode it goes on to the switch, where a kind such as Bool rejects it.
        if (json.is_null() && !options.strict && !isNullable(type)) {
            return;
        }
        switch (type.kind) {
        case Kind::Bool:
            expect(json.is_boolean(), "true or false");
            as<bool>(value) = json.get<bool>();
            break;
        case Kind::Int: as<std::int32_t>(value) = whole<std::int32_t>(json); break;
        case Kind::Long: as<std::int64_t>(value) = whole<std::int64_t>(json); break;
        case Kind::Float: as<float>(value) = static_cast<float>(number(json)); break;
        case Kind::Double: as<double>(value) = number(json); break;
        case Kind::String: as<std::string>(value) = text(json); break;
        case Kind::DateTime: as<DateTime>(value) = dateTime(json); break;
        case Kind::TimeSpan: as<TimeSpan>(value) = TimeSpan::fromSeconds(number(json)); break;
        case Kind::Enum: storeEnum(value, enumerator(json, type)); break;
        case Kind::List: readList(json, value, type); break;
        case Kind::Optional:
        case Kind::Shared: readNullable(json, value, type); break;
        case Kind::Record: readRecord(json, value, type); break;
        case Kind::Floats: readFloats(json, static_cast<float*>(value), type.floatCount); break;
        case Kind::Named: type.readName(value, json.is_null() ? "" : text(json), options.resolver); break;
        }
    }

private:
    /// Hand-edited remote records often quote their numbers.
    double number(const Json& json) const {
        if (json.is_string() && !options.strict) {
            const auto quoted = parseDouble(text(json));
            expect(quoted.has_value(), "a number");
            return *quoted;
        }
        expect(json.is_number(), "a number");
        return json.get<double>();
    }

    template <class Whole>
    Whole whole(const Json& json) const {
        constexpr double lowest = static_cast<double>(std::numeric_limits<Whole>::min());
        const double value = number(json);
        // The upper bound is `-lowest`, exclusive, because that power of two is exact as a double,
        // which the largest 64-bit number is not. For 32 bits the range is -2147483648 up to but
        // not including 2147483648. Checking first matters, since casting a double that does not
        // fit is undefined.
        expect(value >= lowest && value < -lowest, "a smaller number");
        expect(!options.strict || value == std::trunc(value), "a whole number");
        // An integer is fetched as such, because a double loses digits beyond 2^53. Anything else
        // is cut towards zero: 2.7 becomes 2, which strict mode has already refused.
        return json.is_number_integer() ? json.get<Whole>() : static_cast<Whole>(value);
    }

    static const std::string& text(const Json& json) {
        expect(json.is_string(), "a text");
        return json.get_ref<const std::string&>();
    }

    static DateTime dateTime(const Json& json) {
        const auto time = DateTime::parse(text(json));
        expect(time.has_value(), "a date such as 2027-01-05T09:00:00");
        return *time;
    }

    // A number is taken as it is, without a check that the enumeration has such a value. A text is
    // looked up as a name first; only outside strict mode may it be a quoted number, so that "3"
    // gives 3.
    int enumerator(const Json& json, const Type& type) const {
        if (!json.is_string()) {
            return whole<std::int32_t>(json);
        }
        if (const auto value = enumValue(type, text(json))) {
            return *value;
        }
        if (const auto value = parseInt(text(json)); value && !options.strict) {
            return *value;
        }
        throw Mismatch{'"' + text(json) + "\" is not a value of " + type.name};
    }

    void readList(const Json& json, void* list, const Type& type) const {
        expect(json.is_array(), "a list");
        const Type& element = type.element();
        // Emptied before anything is read, so that elements with missing members do not keep what
        // the old list held in their place.
        type.resize(list, 0);
        if (element.kind == Kind::Named && options.resolver) {
            readNames(json, list, type);
            return;
        }
        // Sized once: a resolver may remember where the values inside an element lie.
        type.resize(list, json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            within(i, [&] { read(json[i], type.at(list, i), element); });
        }
    }

    // Works in two passes because one text may expand to several names, or to none, and the list's
    // size is known only when all are expanded. A null stands for one empty name.
    void readNames(const Json& json, void* list, const Type& type) const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < json.size(); ++i) {
            within(i, [&] {
                const auto expanded =
                    json[i].is_null() ? std::vector<std::string>(1) : options.resolver->expand(text(json[i]));
                names.insert(names.end(), expanded.begin(), expanded.end());
            });
        }
        type.resize(list, names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            within(i, [&] { type.element().readName(type.at(list, i), names[i], options.resolver); });
        }
    }

    // Null empties the value; anything else makes sure there is an element to read into.
    void readNullable(const Json& json, void* value, const Type& type) const {
        if (json.is_null()) {
            type.resize(value, 0);
        } else {
            read(json, engage(value, type), type.element());
        }
    }

    void readRecord(const Json& json, void* record, const Type& type) const {
        expect(json.is_object(), "an object");
        for (auto member = json.begin(); member != json.end(); ++member) {
            within(member.key(), [&] {
                // Only members present in the JSON are visited, which is why a missing one keeps
                // its value.
                if (const Field* field = findField(type, member.key())) {
                    read(member.value(), field->in(record), field->type());
                } else if (options.strict) {
                    throw Mismatch{"unknown member"};
                }
            });
        }
    }

    // A single number fills all the values, so with a count of 3 a plain 2 gives 2, 2, 2. A
    // shorter list sets only the first ones: [5, 6] leaves the third as it was. Errors name the
    // member but not the index, as no `within` is used here.
    void readFloats(const Json& json, float* values, std::size_t count) const {
        if (json.is_number()) {
            std::fill_n(values, count, json.get<float>());
            return;
        }
        expect(json.is_array() && json.size() <= count, "a list of at most " + std::to_string(count) + " numbers");
        for (std::size_t i = 0; i < json.size(); ++i) {
            values[i] = static_cast<float>(number(json[i]));
        }
    }

    const JsonOptions& options;
};

/// Keeps 0.1f from being written as 0.10000000149.
double widened(float value) {
    char digits[32];
    // `to_chars` gives the shortest digits that read back as the same float, here "0.1", and
    // parsing them gives the double nearest to 0.1. `parseDouble` refuses infinity and NaN, which
    // therefore pass through unchanged.
    return parseDouble({digits, std::to_chars(digits, std::end(digits), value).ptr}).value_or(value);
}

Json write(const void* value, const Type& type) {
    // Starts as an empty object or array, so that a record without fields gives {} and an empty
    // list gives [] rather than null. The scalar kinds return without using it.
    Json json = type.kind == Kind::Record ? Json::object() : Json::array();
    switch (type.kind) {
    case Kind::Bool: return as<bool>(value);
    case Kind::Int: return as<std::int32_t>(value);
    case Kind::Long: return as<std::int64_t>(value);
    case Kind::Float: return widened(as<float>(value));
    case Kind::Double: return as<double>(value);
    case Kind::String: return as<std::string>(value);
    case Kind::DateTime: return as<DateTime>(value).toString();
    case Kind::TimeSpan: return as<TimeSpan>(value).totalSeconds();
    case Kind::Enum: return loadEnum(value);
    // Names are not written back: the member is present, but null.
    case Kind::Named: return nullptr;
    case Kind::Optional:
    case Kind::Shared: return type.size(value) == 0 ? Json() : write(elementOf(value, type), type.element());
    case Kind::List:
        for (std::size_t i = 0; i < type.size(value); ++i) {
            json.push_back(write(elementOf(value, type, i), type.element()));
        }
        break;
    case Kind::Floats:
        for (std::size_t i = 0; i < type.floatCount; ++i) {
            json.push_back(widened(static_cast<const float*>(value)[i]));
        }
        break;
    case Kind::Record:
        for (const Field& field : type.fields) {
            // The ordered JSON type keeps members as they are inserted, so the output follows the
            // order of `type.fields`.
            json[std::string(field.name)] = write(fieldOf(value, field), field.type());
        }
        break;
    }
    return json;
}

}  // namespace

Json parseJson(std::string_view text) {
    // Copying and printing a document recurse, so a hostile one must not nest without end.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) {
            throw Error("the JSON is nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // Without the library's error code, and without its quotation of the text, which may hold a secret.
        std::string_view message = error.what();
        message = message.substr(0, message.find("; last read"));
        throw Error(std::string(message.substr(message.find(' ') + 1)));
    }
}

// Reads straight into `value`, so after an error the members read before it keep their new
// contents. The path loses its leading dot, and a failure at the root has no path, only the
// reason.
void readJson(const Json& json, void* value, const Type& type, const JsonOptions& options) {
    try {
        Reader(options).read(json, value, type);
    } catch (const Mismatch& mismatch) {
        const std::string path = mismatch.path.substr(mismatch.path.starts_with('.') ? 1 : 0);
        throw Error(path.empty() ? mismatch.reason : path + ": " + mismatch.reason);
    }
}

void readJsonText(std::string_view text, void* value, const Type& type, const JsonOptions& options) {
    readJson(parseJson(text), value, type, options);
}

std::string writeJsonText(const Json& json) {
    // An indent of -1 keeps the output on one line. Without the `replace` handler, `dump` would
    // throw on a text that is not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string writeJsonText(const void* value, const Type& type) {
    return writeJsonText(write(value, type));
}

}  // namespace formats
