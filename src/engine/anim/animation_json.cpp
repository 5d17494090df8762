/*
 * Reads the JSON shared by animation formats: it resolves chains of files that extend one another,
 * checks the shape of members and turns key lists into Keys. Errors are thrown with a bare
 * message, and each enclosing call of within puts its place in front, so the final text reads as a
 * path to the fault. Callers therefore need not pass the place along.
 */
#include "engine/anim/animation_json.h"

#include "engine/base/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::animation_json {
namespace {

constexpr int maxAncestors = 8;

// Order matters to whoever indexes the list: a base of a, b with entries b, c becomes a, b, c,
// where b is the new one in its old position. An entry without a name throws as soon as it is
// compared.
void layOverNamed(Json& list, const Json& entries) {
    for (const Json& entry : entries) {
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&entry](const Json& other) { return other.at("name") == entry.at("name"); });
        if (same == list.end()) {
            list.push_back(entry);
        } else {
            *same = entry;
        }
    }
}

void layOver(Json& base, const Json& file) {
    for (const auto& [name, value] : file.items()) {
        // A member missing from the base is created here as null, so it falls through to the plain
        // assignment below.
        Json& member = base[name];
        if (member.is_object() && value.is_object()) {
            // Merges one level deep only: an object nested inside value replaces its counterpart
            // whole.
            member.update(value);
        } else if (member.is_array() && value.is_array()) {
            layOverNamed(member, value);
        } else {
            member = value;
        }
    }
}

Json readExtended(std::string_view folder, std::string_view name, int depth) {
    const auto text = readData(fmt::format("{}/{}.json", folder, name));
    if (!text) {
        throw formats::Error("there is no such file");
    }
    Json file = formats::parseJson(*text);
    if (!file.contains("extends")) {
        return file;
    }
    // The first file has depth 0, so up to eight ancestors are read. A circle never runs out of
    // files and is stopped here, as is an honest chain that is longer.
    if (depth == maxAncestors) {
        throw formats::Error("the files extend each other in a circle");
    }
    const std::string baseName = file.at("extends").get<std::string>();
    // Removed before the merge, or the finished result would still carry the member.
    file.erase("extends");
    Json base;
    within("extends " + baseName, [&] { base = readExtended(folder, baseName, depth + 1); });
    layOver(base, file);
    return base;
}

// Returns a reference to empty when the member is missing, which is why the callers pass static
// values. A member of another type, null included, throws.
const Json& memberLike(const Json& object, const char* member, const Json& empty) {
    const auto found = object.find(member);
    if (found != object.end() && found->type() != empty.type()) {
        throw formats::Error(fmt::format("{}: expected an {}", member, empty.type_name()));
    }
    return found == object.end() ? empty : *found;
}

}  // namespace

Json readExtended(std::string_view folder, std::string_view name) {
    return readExtended(folder, name, 0);
}

void within(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw formats::Error(fmt::format("{}: {}", place, error.what()));
    }
}

void allowOnly(const Json& object, std::initializer_list<std::string_view> members) {
    forEachMember(object, [members](const std::string& name, const Json&) {
        // The message can stay bare, since forEachMember puts the member's name before it.
        if (std::ranges::find(members, name) == members.end()) {
            throw formats::Error("unknown member");
        }
    });
}

const Json& objectIn(const Json& object, const char* member) {
    static const Json empty = Json::object();
    return memberLike(object, member, empty);
}

const Json& listIn(const Json& object, const char* member) {
    static const Json empty = Json::array();
    return memberLike(object, member, empty);
}

void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
    if (!object.is_object()) {
        throw formats::Error("expected an object");
    }
    for (const auto& member : object.items()) {
        within(member.key(), [&] { read(member.key(), member.value()); });
    }
}

// Checks the shape of the whole list before reading any of it, so the indexing below stays in
// range. For example, [[0, 1], [0.5, 2]] gives two keys, both with the default ease.
Keys readKeys(const Json& keys, const std::function<KeyValue(const Json&)>& readValue) {
    const auto isKey = [](const Json& key) { return key.is_array() && (key.size() == 2 || key.size() == 3); };
    if (!keys.is_array() || keys.empty() || !std::all_of(keys.begin(), keys.end(), isKey)) {
        throw formats::Error("expected a list of [seconds, value] or [seconds, value, ease]");
    }
    Keys read;
    read.list.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        read.list[i].time = keys[i][0].get<float>();
        read.list[i].value = readValue(keys[i][1]);
        if (keys[i].size() == 3) {
            read.list[i].ease = easeNamed(keys[i][2].get<std::string>());
        }
    }
    // Equal times pass; only a key earlier than the one before it is refused.
    if (!std::ranges::is_sorted(read.list, {}, &Keys::Key::time)) {
        throw formats::Error("the keys are not in the order of time");
    }
    return read;
}

KeyValue readNumber(const Json& value) {
    if (!value.is_number()) {
        throw formats::Error("expected a number");
    }
    return value.get<float>();
}

}  // namespace engine::animation_json
