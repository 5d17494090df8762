/*
 * Turns the JSON of a skeleton into a SkeletonFile and finds its bones, slots and animations by
 * name. SkeletonFile::named goes through a cache whose loader, readFile, lets a Reader fill the
 * file in place. Bones are read before slots and slots before animations, since names are resolved
 * to indices in the vectors filled so far. Those indices then tie the data together: entry i of an
 * animation's tracks belongs to bone or slot i.
 */
#include "engine/anim/skeleton_file.h"

#include "engine/anim/animation_json.h"
#include "engine/anim/file_cache.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using namespace animation_json;

// A circle is found by depth alone. The animation itself has depth 0, so eight nested includes
// load and a ninth throws.
constexpr int maxIncludeDepth = 8;

// The first match wins, so of two entries with the same name the later cannot be reached by name.
template <class Entry>
std::size_t indexOf(const std::vector<Entry>& entries, std::string_view name, std::string_view kind,
                    const SkeletonFile& file) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        throw formats::Error(fmt::format("the skeleton {} has no {} \"{}\"", file.name, kind, name));
    }
    return static_cast<std::size_t>(found - entries.begin());
}

Placement readPlacement(const Json& json) {
    Placement placement{.rotation = json.value("rotation", 0.0f)};
    for (const auto& [member, vector] : {std::pair("at", &placement.at), std::pair("scale", &placement.scale)}) {
        if (json.contains(member)) {
            formats::readJson(json.at(member), vector, formats::typeOf<Vec2>(), {.strict = true});
        }
    }
    return placement;
}

// Keeps references to the JSON and its animations, so that document must outlive the reader. What
// goes into the file is copied.
class Reader {
public:
    Reader(SkeletonFile& file, const Json& json)
        : file(file), json(json), sheet(json.value("sheet", "")), animations(objectIn(json, "animations")) {}

    void read() {
        allowOnly(json, {"sheet", "bones", "slots", "animations"});
        for (const Json& bone : listIn(json, "bones")) {
            within(bone.value("name", "a bone"), [&] { readBone(bone); });
        }
        for (const Json& slot : listIn(json, "slots")) {
            within(slot.value("name", "a slot"), [&] { readSlot(slot); });
        }
        forEachMember(animations, [&](const std::string& name, const Json& entry) { readAnimation(name, entry); });
    }

private:
    // A bare name belongs to the sheet, and one with a slash is complete: with the sheet "hero",
    // "arm" becomes "hero/arm" while "props/cup" stays as it is.
    Sprite picture(const std::string& name) const {
        return Sprite::named(name.empty() || name.find('/') != std::string::npos ? name : sheet + '/' + name);
    }

    void readBone(const Json& entry) {
        allowOnly(entry, {"name", "parent", "at", "rotation", "scale"});
        SkeletonFile::Bone bone{entry.at("name").get<std::string>(), std::nullopt, readPlacement(entry)};
        if (entry.contains("parent")) {
            // This bone is not in the list yet, so a parent that is not listed earlier throws.
            // That rules out circles, and Skeleton::pose relies on the order.
            bone.parent = file.boneIndex(entry.at("parent").get<std::string>());
        }
        file.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& entry) {
        allowOnly(entry, {"name", "bone", "picture", "at", "rotation", "scale", "alpha"});
        file.slots.push_back({entry.at("name").get<std::string>(), file.boneIndex(entry.at("bone").get<std::string>()),
                              readPlacement(entry), picture(entry.value("picture", "")), entry.value("alpha", 1.0f)});
    }

    void readAnimation(const std::string& name, const Json& entry) {
        allowOnly(entry, {"length", "mirror", "include", "bones", "slots"});
        SkeletonAnimation animation{name, entry.at("length").get<float>(), entry.value("mirror", false)};
        if (animation.length <= 0) {
            throw formats::Error("the length is too short");
        }
        // Sized before the tracks are read, because readTracks writes by bone and slot index.
        animation.bones.resize(file.bones.size());
        animation.slots.resize(file.slots.size());
        readTracks(animation, entry, 0);
        file.animations.push_back(std::move(animation));
    }

    // Included tracks are read before the animation's own, so its own win, as does the later of
    // two includes. Only tracks are taken over, not the included length or mirror.
    void readTracks(SkeletonAnimation& animation, const Json& entry, int depth) const {
        if (depth > maxIncludeDepth) {
            throw formats::Error("the animations include each other in a circle");
        }
        for (const Json& included : listIn(entry, "include")) {
            // Looked up in the JSON rather than in file.animations, so an animation may include
            // one that has not been read yet.
            readTracks(animation, animations.at(included.get<std::string>()), depth + 1);
        }
        forEachMember(objectIn(entry, "bones"), [&](const std::string& bone, const Json& tracks) {
            readBoneTracks(animation.bones[file.boneIndex(bone)], tracks);
        });
        forEachMember(objectIn(entry, "slots"), [&](const std::string& slot, const Json& tracks) {
            readSlotTracks(animation.slots[file.slotIndex(slot)], tracks);
        });
    }

    static void readBoneTracks(SkeletonAnimation::BoneTracks& bone, const Json& tracks) {
        allowOnly(tracks, {"x", "y", "rotation", "scaleX", "scaleY"});
        readTrack(bone.x, tracks, "x");
        readTrack(bone.y, tracks, "y");
        readTrack(bone.rotation, tracks, "rotation");
        readTrack(bone.scaleX, tracks, "scaleX");
        readTrack(bone.scaleY, tracks, "scaleY");
    }

    void readSlotTracks(SkeletonAnimation::SlotTracks& slot, const Json& tracks) const {
        allowOnly(tracks, {"picture", "alpha"});
        readTrack(slot.alpha, tracks, "alpha");
        readTrack(slot.picture, tracks, "picture",
                  [this](const Json& name) { return picture(name.get<std::string>()); });
    }

    // Replaces a whole track and leaves it alone when the property is absent. If an included
    // animation has x and rotation and this one has only x, the old x keys are all gone and the
    // included rotation stays.
    static void readTrack(Keys& keys, const Json& tracks, const char* property,
                          const std::function<KeyValue(const Json&)>& readValue = readNumber) {
        if (tracks.contains(property)) {
            within(property, [&] { keys = readKeys(tracks.at(property), readValue); });
        }
    }

    SkeletonFile& file;
    const Json& json;
    std::string sheet;
    const Json& animations;
};

SkeletonFile readFile(std::string_view name) {
    SkeletonFile file{std::string(name)};
    within(fmt::format("skeletons/{}.json", name), [&] {
        const Json json = readExtended("skeletons", name);
        Reader(file, json).read();
    });
    return file;
}

}  // namespace

// Tracks are relative to the rest pose: places and angles add, scales multiply. A rest x of 10
// with a track value of 5 gives 15, and a rest scale of 2 with 0.5 gives 1. The fallbacks 0 and 1
// change nothing.
Placement SkeletonAnimation::pose(std::size_t bone, const Placement& rest, float time) const {
    const BoneTracks& tracks = bones[bone];
    return {rest.at + Vec2(tracks.x.valueOr(time, 0.0f), tracks.y.valueOr(time, 0.0f)),
            rest.rotation + tracks.rotation.valueOr(time, 0.0f),
            rest.scale * Vec2(tracks.scaleX.valueOr(time, 1.0f), tracks.scaleY.valueOr(time, 1.0f))};
}

const SkeletonFile& SkeletonFile::named(std::string_view name) {
    return cachedFile(name, readFile);
}

std::size_t SkeletonFile::boneIndex(std::string_view bone) const {
    return indexOf(bones, bone, "bone", *this);
}

std::size_t SkeletonFile::slotIndex(std::string_view slot) const {
    return indexOf(slots, slot, "slot", *this);
}

const SkeletonAnimation& SkeletonFile::animation(std::string_view animationName) const {
    return animations[indexOf(animations, animationName, "animation", *this)];
}

}  // namespace engine
