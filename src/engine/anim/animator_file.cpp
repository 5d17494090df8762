/*
 * Turns an animator's JSON into clips that refer to what they move and call by an index into the
 * file's `channels` and `actions`. `readFile` reads clip after clip, and each adds to those lists
 * just what isn't there yet, so clips that share a property or an action share its entry. The clip
 * names are checked once all clips are read. `named` hands out the cached result, which the two
 * lookups search.
 */
#include "engine/anim/animator_file.h"

#include "engine/anim/animation_json.h"
#include "engine/anim/file_cache.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using namespace animation_json;
using Property = AnimatorChannel::Property;

/// "scale" stands for two.
constexpr std::pair<std::string_view, Property> propertyNames[] = {
    {"x", Property::X},           {"y", Property::Y},          {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},  {"scale", Property::ScaleY}, {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY}, {"width", Property::Width},  {"height", Property::Height},
    {"alpha", Property::Alpha},   {"color", Property::Color},  {"sprite", Property::Sprite},
    {"fill", Property::Fill},     {"active", Property::Active}};

// The property alone decides which kind of `KeyValue` comes out, so the keys of one track are all
// of one kind. `blend` counts on that.
KeyValue readValue(Property property, const Json& value) {
    switch (property) {
    case Property::Color: return Color::parse(value.get<std::string>());
    case Property::Sprite: return Sprite::named(value.get<std::string>());
    case Property::Active: return value.get<bool>();
    default: return readNumber(value);
    }
}

// A new value gets the old size as its index: with two channels listed, the next new one gets 2.
template <class T>
std::size_t indexOrAppend(std::vector<T>& list, const T& value) {
    const auto index = static_cast<std::size_t>(std::ranges::find(list, value) - list.begin());
    if (index == list.size()) {
        list.push_back(value);
    }
    return index;
}

// Goes through the whole table instead of stopping at the first match: "scale" matches two entries
// and so adds two tracks with the same keys, one for ScaleX and one for ScaleY.
void readTrack(AnimatorFile& file, AnimatorClip& clip, const std::string& path, std::string_view name,
               const Json& keys) {
    const std::size_t before = clip.tracks.size();
    for (const auto& entry : propertyNames) {
        if (entry.first == name) {
            const Keys read = readKeys(keys, [&entry](const Json& value) { return readValue(entry.second, value); });
            clip.tracks.push_back({indexOrAppend(file.channels, {path, entry.second}), read});
        }
    }
    if (clip.tracks.size() == before) {
        throw formats::Error("unknown property");
    }
}

void readEvents(AnimatorFile& file, AnimatorClip& clip, const Json& events) {
    for (const Json& event : events) {
        const auto [time, action] = event.get<std::pair<float, std::string>>();
        // Both ends are allowed: in a clip of length 2, an event at 2 passes and one at 2.1 is
        // refused.
        if (time < 0 || time > clip.length) {
            throw formats::Error(fmt::format("the event \"{}\" lies outside the clip", action));
        }
        clip.events.push_back({time, indexOrAppend(file.actions, action)});
    }
    // Stable, so that events at the same time keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &AnimatorClip::Cue::time);
}

AnimatorClip readClip(AnimatorFile& file, const std::string& name, const Json& json) {
    allowOnly(json, {"length", "loop", "next", "tracks", "events"});
    AnimatorClip clip{name, json.at("length").get<float>(), json.value("loop", false), json.value("next", "")};
    if (clip.length < 0 || (clip.loop && clip.length == 0)) {
        throw formats::Error("the length is too short");
    }
    forEachMember(objectIn(json, "tracks"), [&](const std::string& path, const Json& properties) {
        forEachMember(properties, [&](const std::string& property, const Json& keys) {
            readTrack(file, clip, path, property, keys);
        });
    });
    readEvents(file, clip, listIn(json, "events"));
    return clip;
}

// Has to run after the last clip is read, since `next` may name a clip that comes later. An empty
// name stands for none and passes.
void checkClipNames(const AnimatorFile& file) {
    const auto check = [&file](const std::string& name) {
        if (!name.empty() && file.findClip(name) == nullptr) {
            throw formats::Error(fmt::format("there is no clip \"{}\"", name));
        }
    };
    check(file.defaultClip);
    for (const auto& trigger : file.triggers) {
        check(trigger.second);
    }
    for (const AnimatorClip& clip : file.clips) {
        check(clip.next);
    }
}

AnimatorFile readFile(std::string_view name) {
    AnimatorFile file;
    within(fmt::format("animators/{}.json", name), [&] {
        const Json json = readExtended("animators", name);
        allowOnly(json, {"default", "triggers", "clips"});
        file.defaultClip = json.value("default", "");
        forEachMember(objectIn(json, "triggers"), [&](const std::string& trigger, const Json& clip) {
            file.triggers[trigger] = clip.get<std::string>();
        });
        forEachMember(objectIn(json, "clips"), [&](const std::string& clipName, const Json& clip) {
            file.clips.push_back(readClip(file, clipName, clip));
        });
        checkClipNames(file);
    });
    return file;
}

}  // namespace

// A broken file throws out of `readFile` before anything is stored, so the next call reads it
// again.
const AnimatorFile& AnimatorFile::named(std::string_view name) {
    return cachedFile(name, readFile);
}

const AnimatorClip* AnimatorFile::findClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimatorClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// A trigger without an entry is taken as a clip's own name. With {"hit": "flinch"}, "hit" finds
// the clip "flinch", while "idle" finds the clip "idle" if there is one.
const AnimatorClip* AnimatorFile::clipForTrigger(const std::string& trigger) const {
    const auto found = triggers.find(trigger);
    return findClip(found == triggers.end() ? trigger : found->second);
}

}  // namespace engine
