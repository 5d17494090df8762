#pragma once

#include "engine/anim/keys.h"

namespace engine {

/// A place, an angle in degrees and a scale, within a bone.
struct Placement {
    Vec2 at{0};
    float rotation = 0;
    Vec2 scale{1};

    Affine toParent() const { return Affine::from({at, 0}, {0, 0, rotation}, {scale, 1}); }
};

struct SkeletonAnimation {
    struct BoneTracks {
        Keys x, y, rotation, scaleX, scaleY;
    };
    struct SlotTracks {
        Keys picture, alpha;
    };

    Placement pose(std::size_t bone, const Placement& rest, float time) const;

    std::string name;
    float length = 0;
    bool mirror = false;
    std::vector<BoneTracks> bones;  ///< one for each bone of the file
    std::vector<SlotTracks> slots;  ///< one for each slot
};

/// A file of data/skeletons/; docs/art.md has the format.
struct SkeletonFile {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< an earlier bone
        Placement rest;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Placement placement;
        Sprite picture;
        float alpha = 1;
    };

    /// Throws for broken data.
    static const SkeletonFile& named(std::string_view name);

    /// All three throw for a name that the file lacks.
    std::size_t boneIndex(std::string_view bone) const;
    std::size_t slotIndex(std::string_view slot) const;
    const SkeletonAnimation& animation(std::string_view animationName) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<SkeletonAnimation> animations;
};

}  // namespace engine
