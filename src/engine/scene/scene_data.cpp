/*
 * Expands scene and template files into complete object descriptions for SceneBuilder.
 * instantiate() copies a loaded file, puts in its parameters and calls expand(), which works out
 * the object's own members, lays them over its template and then applies the overrides. The two
 * call each other: a template leads back to instantiate(), and children lead back to expand().
 * Parsed files are shared through `files`, and `depth` limits how far templates can nest.
 */
#include "engine/scene/scene_data.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"
#include "formats/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

using formats::Json;

namespace {

constexpr int deepestTemplate = 32;

// The member is removed as well as returned, so that keys meant for the expansion do not stay in
// the result.
Json takeMember(Json& object, const char* key, Json fallback = {}) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return fallback;
    }
    Json value = std::move(*member);
    object.erase(member);
    return value;
}

/// An ordered JSON object that outgrows its storage copies its members, and with them its whole subtree.
void makeRoomForAllMembers(Json& object) {
    // SceneBuilder::fill() accepts ten keys: name, tag, active, position, scale, rotation, rect,
    // components, children and the source key. Another key there calls for a larger number here.
    constexpr std::size_t mostMembers = 10;
    Json::object_t roomy;
    roomy.reserve(mostMembers);
    for (auto& [key, value] : object.get_ref<Json::object_t&>()) {
        roomy.emplace_back(key, std::move(value));
    }
    object.get_ref<Json::object_t&>().swap(roomy);
}

void substituteInText(Json& value, const Json& variables) {
    auto& text = value.get_ref<std::string&>();
    // A text that is nothing but a variable takes over its JSON type: "$count" with a count of 3
    // becomes the number 3, not the text "3".
    if (text.starts_with('$') && variables.contains(text.substr(1))) {
        value = variables[text.substr(1)];
        return;
    }
    // Inside a longer text the value is written out: "Slot ${n}" with n = 2 becomes "Slot 2". An
    // unknown name is left alone and the search goes on behind it.
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open + 1)) {
        const std::size_t close = text.find('}', open);
        const auto variable = variables.find(text.substr(open + 2, close - open - 2));
        if (close != std::string::npos && variable != variables.end()) {
            text.replace(open, close + 1 - open,
                         variable->is_string() ? variable->get<std::string>() : variable->dump());
            // Starts again from the beginning, because the inserted text may itself contain
            // variables.
            substituteInText(value, variables);
            return;
        }
    }
}

void substituteInKeys(Json& object, const Json& variables) {
    const auto isVariable = [](const auto& member) { return member.key().starts_with('$'); };
    const auto members = object.items();
    // The object is rebuilt only when some key starts with '$'; otherwise its keys are left as
    // they are.
    if (std::none_of(members.begin(), members.end(), isVariable)) {
        return;
    }
    Json renamed = Json::object();
    for (auto& [key, member] : members) {
        Json name = key;
        substituteInText(name, variables);
        renamed[name.get<std::string>()] = std::move(member);
    }
    object = std::move(renamed);
}

/// Unknown variables stay as they are: a repeat further in may still set them.
void substitute(Json& value, const Json& variables) {
    if (value.is_string()) {
        substituteInText(value, variables);
    } else if (value.is_object() && variables.contains("i") && (value.contains("repeat") || value.contains("each"))) {
        // An entry that repeats sets its own i and n later, so the outer ones must not fill them
        // in now. Without "i" the same test fails in the recursive call, which then goes on into
        // the members.
        Json unshadowed = variables;
        unshadowed.erase("i");
        unshadowed.erase("n");
        substitute(value, unshadowed);
    } else if (value.is_structured()) {
        if (value.is_object()) {
            substituteInKeys(value, variables);
        }
        for (Json& member : value) {
            substitute(member, variables);
        }
    }
}

/// The sets of parameters that one entry of a children list is copied with.
Json takeRepeats(Json& entry) {
    Json sets = takeMember(entry, "each", Json::array());
    const int count = takeMember(entry, "repeat", sets.size()).get<int>();
    for (int index = 0; index < count; ++index) {
        // Indexing past the end lengthens the array with nulls, and a null turns into an object
        // when a key is set. So "repeat": 3 without "each" yields three sets, with i from 0 to 2
        // and n from 1 to 3.
        Json& variables = sets[static_cast<std::size_t>(index)];
        variables["i"] = index;
        variables["n"] = index + 1;
    }
    return sets;
}

void mergeOver(Json& object, Json patch, const std::string& source) {
    // A merge patch replaces arrays whole, so the children are taken out first and appended behind
    // those already there. For other members a null in the patch removes the member.
    Json children = takeMember(patch, "children", Json::array());
    object.merge_patch(patch);
    for (Json& child : children) {
        object["children"].push_back(std::move(child));
    }
    object[SceneData::sourceKey] = fmt::format("{} (from {})", source, object.value(SceneData::sourceKey, ""));
}

Json& descendant(Json& root, const std::string& path) {
    Json* place = &root;
    for (const std::string& name : formats::split(path, '/')) {
        Json& children = (*place)["children"];
        // Each step takes the first child of that name.
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&name](const Json& each) { return each.value("name", "") == name; });
        if (child == children.end()) {
            throw formats::Error("nothing to override at \"" + path + "\"");
        }
        place = &*child;
    }
    return *place;
}

}  // namespace

const Json& SceneData::load(const std::string& file) {
    auto& cached = files[file];
    // A missing or malformed file leaves the entry empty, so the next call tries to read it again.
    if (!cached) {
        const std::optional<std::string> text = readData(file + ".json");
        if (!text) {
            throw formats::Error("data/" + file + ".json is missing");
        }
        try {
            cached = std::make_shared<const Json>(formats::parseJson(*text));
        } catch (const formats::Error& error) {
            throw Error(fmt::format("data/{}.json: {}", file, error.what()));
        }
    }
    return *cached;
}

Json SceneData::expandFile(const std::string& file) {
    return instantiate(file, Json::object());
}

Json SceneData::instantiate(const std::string& file, const Json& arguments) {
    // A copy, since the cached file serves later instances too.
    Json object = load(file);
    Json parameters = takeMember(object, "params", Json::object());
    for (const auto& [name, value] : arguments.items()) {
        // A file's "params" declare its parameters with their default values, and an argument that
        // is not among them is an error.
        if (!parameters.contains(name)) {
            throw formats::Error(fmt::format("data/{}.json has no parameter \"{}\"", file, name));
        }
        parameters[name] = value;
    }
    if (!parameters.empty()) {
        // Done before expand(), so that the names and arguments of nested templates are already
        // filled in.
        substitute(object, parameters);
    }
    if (++depth > deepestTemplate) {
        throw formats::Error("data/" + file + ".json is made from itself");
    }
    Json expanded = expand(std::move(object), "data/" + file + ".json");
    --depth;
    return expanded;
}

Json SceneData::expand(Json object, const std::string& source) {
    std::string name;
    try {
        name = object.value("name", "");
        const Json base = takeMember(object, "template");
        const Json arguments = takeMember(object, "with", Json::object());
        Json overrides = takeMember(object, "overrides", Json::object());
        makeRoomForAllMembers(object);
        // The object's own children are expanded before the merge, because those of the template
        // arrive already expanded and the two lists are simply joined.
        expandOwnMembers(object, source);
        if (base.is_null()) {
            object[sourceKey] = source;
        } else {
            // The template takes the object's place and the object's own members are laid over it,
            // so they win.
            Json own = std::exchange(object, instantiate("templates/" + base.get<std::string>(), arguments));
            mergeOver(object, std::move(own), source);
        }
        // Overrides come last, so their paths can reach children from the template as well as the
        // object's own.
        for (auto& [path, patch] : overrides.items()) {
            expandOwnMembers(patch, source);
            mergeOver(descendant(object, path), std::move(patch), source);
        }
        return object;
    } catch (const Error&) {
        // An Error raised further in already names its source; wrapping it again would only repeat
        // the places on the way out.
        throw;
    } catch (const std::exception& error) {
        throw Error(fmt::format("{}: {}: {}", source, name, error.what()));
    }
}

void SceneData::expandOwnMembers(Json& object, const std::string& source) {
    // A rect given as a text is short for that anchor with zero position and size. Written out in
    // full, it also replaces the position and size of a template's rect.
    if (const auto rect = object.find("rect"); rect != object.end() && rect->is_string()) {
        *rect = Json{{"anchor", *rect}, {"at", {0, 0}}, {"size", {0, 0}}};
    }
    if (const auto components = object.find("components"); components != object.end()) {
        includeFiles(*components);
    }
    if (const auto children = object.find("children"); children != object.end()) {
        *children = expandChildren(std::move(*children), source);
    }
}

Json SceneData::expandChildren(Json entries, const std::string& source) {
    Json children = Json::array();
    for (Json& entry : entries) {
        if (!entry.contains("repeat") && !entry.contains("each")) {
            children.push_back(expand(std::move(entry), source));
            continue;
        }
        // takeRepeats() removes "each" and "repeat" from the entry, so the copies are ordinary
        // children. Variables are put in before expand(), which lets a nested repeat see the outer
        // values.
        for (const Json& variables : takeRepeats(entry)) {
            Json copy = entry;
            substitute(copy, variables);
            children.push_back(expand(std::move(copy), source));
        }
    }
    return children;
}

void SceneData::includeFiles(Json& value) {
    if (value.is_object() && value.contains("@file")) {
        // The name is copied out because `value` is overwritten below. It has no ".json", and a
        // JSON pointer may follow '#': "texts#/menu/0" takes the first element of "menu" in that
        // file.
        const auto name = value["@file"].get<std::string>();
        const std::size_t mark = name.find('#');
        const Json& file = load(name.substr(0, mark));
        value = mark == std::string::npos ? file : file.at(Json::json_pointer(name.substr(mark + 1)));
    }
    // Included content is walked too, so an included file can include others.
    if (value.is_structured()) {
        for (Json& member : value) {
            includeFiles(member);
        }
    }
}

}  // namespace engine
