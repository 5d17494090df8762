/*
 * Works out where the pictures of a skeleton stand at this moment. boneToParent poses one bone,
 * blending out of the previous animation while that is due; pose() chains the bones from the roots
 * down and hangs the slot pictures on them. Drawing and both outlines start from pose(), while
 * bonePosition climbs the same chain upwards. No result is stored, so each call computes the pose
 * afresh.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/skeleton_file.h"
#include "engine/draw/painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float blendSeconds = 0.12f;

Placement blend(const Placement& from, const Placement& to, float share) {
    // The remainder lies between -180 and 180, so the bone turns the short way. From 350 to 10
    // degrees the difference of -340 becomes 20, and half way the angle is 360.
    const float shorterTurn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {lerp(from.at, to.at, share), from.rotation + shorterTurn * share, lerp(from.scale, to.scale, share)};
}

}  // namespace

struct Skeleton::Part {
    Sprite picture;
    Affine placement;
    float alpha = 1;
};

bool Skeleton::hasBone(std::string_view name) const {
    return std::ranges::count(file().bones, name, &SkeletonFile::Bone::name) > 0;
}

Vec2 Skeleton::bonePosition(std::string_view name) const {
    // Begins at the bone's own origin and carries it through one parent after another up to the
    // root.
    Vec2 point(0);
    for (std::optional bone = file().boneIndex(name); bone; bone = file().bones[*bone].parent) {
        point = boneToParent(*bone).apply(point);
    }
    return object().toWorld().apply(pixelsToLocal().apply(point));
}

void Skeleton::draw(Painter& painter) {
    for (const Part& part : pose()) {
        painter.sprite(part.picture, part.placement, Color{}.withAlpha(part.alpha));
    }
}

Box Skeleton::bounds() const {
    Box all;
    for (const Part& part : pose()) {
        const Box box = part.placement.apply(part.picture.bounds());
        all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
    }
    return all;
}

std::vector<Box> Skeleton::partBounds() const {
    std::vector<Box> boxes;
    for (const Part& part : pose()) {
        if (part.alpha > 0) {
            boxes.push_back(part.placement.apply(part.picture.bounds()));
        }
    }
    return boxes;
}

Affine Skeleton::boneToParent(std::size_t bone) const {
    const Placement& rest = file().bones[bone].rest;
    // Tests the pointer and not hasCurrent(), so an animation that is still set but cleared goes
    // on shaping the pose.
    if (current.animation == nullptr) {
        return rest.toParent();
    }
    const Placement posed = current.animation->pose(bone, rest, current.playhead());
    if (previous.animation == nullptr || current.elapsed >= blendSeconds) {
        return posed.toParent();
    }
    const float share = eased(Ease::Smooth, static_cast<float>(current.elapsed) / blendSeconds);
    return blend(previous.animation->pose(bone, rest, previous.playhead()), posed, share).toParent();
}

// pose() applies this to root bones only and their children inherit it, so the unit and the
// mirroring count once.
Affine Skeleton::pixelsToLocal() const {
    const float unit = object().unitsPerPixel();
    const bool mirrored = current.animation != nullptr && current.animation->mirror;
    return {{mirrored ? -unit : unit, 0}, {0, unit}};
}

std::vector<Skeleton::Part> Skeleton::pose() const {
    std::vector<Affine> bones;
    for (const SkeletonFile::Bone& bone : file().bones) {
        // bones.size() is the index of the bone being added. Its parent's matrix is already there,
        // since parents come earlier in the file.
        bones.push_back((bone.parent ? bones[*bone.parent] : pixelsToLocal()) * boneToParent(bones.size()));
    }

    std::vector<Part> parts;
    for (std::size_t i = 0; i < file().slots.size(); ++i) {
        const SkeletonFile::Slot& slot = file().slots[i];
        Part part{slot.picture, bones[slot.bone] * slot.placement.toParent(), slot.alpha};
        if (current.animation != nullptr) {
            // Pictures and alpha follow the current animation at once; only the bones are blended
            // with the previous one.
            const SkeletonAnimation::SlotTracks& tracks = current.animation->slots[i];
            part.picture = tracks.picture.valueOr(current.playhead(), slot.picture);
            part.alpha = clamp01(tracks.alpha.valueOr(current.playhead(), slot.alpha));
        }
        if (part.picture && part.alpha > 0) {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

}  // namespace engine
