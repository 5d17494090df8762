/*
 * Converts described values to and from XML by walking their run-time `Type` with pugixml. Writing
 * and reading mirror each other: `write` appends an element for a value, `read` fills a value from
 * an element, and both take the root's and the list entries' names from `elementName`, so a change
 * there affects both directions. Each public function owns its document, and the nodes and text
 * views passed around are valid only while that document lives.
 */
#include "formats/xml.h"

#include "formats/text.h"
#include "formats/values.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace formats {
namespace {

using namespace detail;

// Optional and shared wrappers are looked through first, so an optional int is still called `int`.
// A list puts a prefix before its entry's name: a list of `LevelData` is `ArrayOfLevelData`.
std::string elementName(const Type& declared) {
    const Type& type = heldType(declared);
    switch (type.kind) {
    case Kind::Bool: return "boolean";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::DateTime: return "dateTime";
    case Kind::TimeSpan: return "TimeSpan";
    case Kind::List: return "ArrayOf" + elementName(type.element());
    default: break;
    }
    if (type.name.empty()) {
        throw Error("a record has no stored name");
    }
    // In "Outer+Inner" the last separator is at 5, so the text from 6 on, "Inner", remains.
    // Without a separator, npos + 1 wraps to 0 and the whole name is kept.
    return type.name.substr(type.name.find_last_of("+.") + 1);
}

std::string textOf(const void* value, const Type& type) {
    switch (type.kind) {
    case Kind::Bool: return as<bool>(value) ? "true" : "false";
    case Kind::Int: return std::to_string(as<std::int32_t>(value));
    case Kind::Long: return std::to_string(as<std::int64_t>(value));
    // Formatted as a float, 0.1f gives the short text 0.1; widened to double first, it would give
    // 0.10000000149011612.
    case Kind::Float: return fmt::format("{}", as<float>(value));
    case Kind::Double: return fmt::format("{}", as<double>(value));
    case Kind::String: return as<std::string>(value);
    case Kind::DateTime: return as<DateTime>(value).toString();
    case Kind::TimeSpan: return fmt::format("{}", as<TimeSpan>(value).totalSeconds());
    case Kind::Enum: return enumName(type, loadEnum(value));
    default: throw Error("a field's type has no XML form");
    }
}

void write(pugi::xml_node parent, const std::string& name, const void* value, const Type& type) {
    if (isNullable(type)) {
        // None adds no element, while an optional that holds an empty list still adds an empty
        // one, so the two stay distinct when read back.
        if (type.size(value) > 0) {
            write(parent, name, elementOf(value, type), type.element());
        }
        return;
    }
    pugi::xml_node node = parent.append_child(name.c_str());
    if (type.kind == Kind::Record) {
        for (const Field& field : type.fields) {
            write(node, std::string(field.name), fieldOf(value, field), field.type());
        }
    } else if (type.kind == Kind::List) {
        for (std::size_t i = 0; i < type.size(value); ++i) {
            write(node, elementName(type.element()), elementOf(value, type, i), type.element());
        }
    } else {
        node.text().set(textOf(value, type).c_str());
    }
}

// The match is exact: "True" gives no result, which `read` turns into an `Error`.
std::optional<bool> parseFlag(std::string_view text) {
    if (text == "true" || text == "1") {
        return true;
    }
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

void read(pugi::xml_node node, void* value, const Type& type) {
    const std::string_view text = trimmed(node.child_value());
    const auto valid = [&node](auto parsed) {
        // This tests whether the parsing succeeded, not the parsed value, so a false or a 0
        // passes.
        if (!parsed) {
            throw Error("the element " + node.path() + " does not hold a valid value");
        }
        return *parsed;
    };
    switch (type.kind) {
    case Kind::Bool: as<bool>(value) = valid(parseFlag(text)); break;
    case Kind::Int: as<std::int32_t>(value) = valid(parseInt(text)); break;
    case Kind::Long: as<std::int64_t>(value) = valid(parseLong(text)); break;
    case Kind::Float: as<float>(value) = static_cast<float>(valid(parseDouble(text))); break;
    case Kind::Double: as<double>(value) = valid(parseDouble(text)); break;
    // Taken untrimmed, unlike the other kinds, because spaces around a string are part of its
    // value.
    case Kind::String: as<std::string>(value) = node.child_value(); break;
    case Kind::DateTime: as<DateTime>(value) = valid(DateTime::parse(text)); break;
    case Kind::TimeSpan: as<TimeSpan>(value) = TimeSpan::fromSeconds(valid(parseDouble(text))); break;
    case Kind::Enum: storeEnum(value, valid(enumValue(type, text))); break;
    case Kind::Optional:
    case Kind::Shared: read(node, engage(value, type), type.element()); break;
    case Kind::List: {
        const std::string entryName = elementName(type.element());
        // Entries that the value already has, such as defaults, must go first, or the stored ones
        // would be added behind them.
        type.resize(value, 0);
        for (const pugi::xml_node entry : node.children(entryName.c_str())) {
            // The pointer from `append` is used up before the next `append`, which may move the
            // elements of a vector.
            read(entry, append(value, type), type.element());
        }
        break;
    }
    case Kind::Record:
        for (const pugi::xml_node child : node.children()) {
            if (const Field* field = findField(type, child.name())) {
                read(child, field->in(value), field->type());
            }
        }
        break;
    default: throw Error("a field's type has no XML form");
    }
}

void parse(std::string_view text, pugi::xml_document& document) {
    // `load_buffer` copies the text, so the document does not depend on the caller's buffer.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    }
}

}  // namespace

std::string writeXml(const void* value, const Type& type) {
    pugi::xml_document document;
    write(document, elementName(type), value, type);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void readXml(std::string_view text, void* value, const Type& type) {
    pugi::xml_document document;
    parse(text, document);
    // Checked before reading, so a wrong root leaves the value untouched. An invalid text further
    // down throws after earlier fields have been filled.
    if (document.document_element().name() != elementName(type)) {
        throw Error("the root element is not " + elementName(type));
    }
    read(document.document_element(), value, type);
}

std::vector<std::map<std::string, std::string>> readXmlRows(std::string_view text, const std::string& element) {
    pugi::xml_document document;
    parse(text, document);
    pugi::xpath_node_set found = document.select_nodes(("//" + element).c_str());
    // An XPath result need not come in document order, which the rows promise.
    found.sort();
    std::vector<std::map<std::string, std::string>> rows;
    for (const pugi::xpath_node& row : found) {
        auto& texts = rows.emplace_back();
        for (const pugi::xml_node child : row.node().children()) {
            // `emplace` keeps the first of several children with the same name.
            texts.emplace(child.name(), child.child_value());
        }
    }
    return rows;
}

}  // namespace formats
