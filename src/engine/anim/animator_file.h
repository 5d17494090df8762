#pragma once

#include "engine/anim/keys.h"

#include <map>

namespace engine {

/// One animated property of one object.
struct AnimatorChannel {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Width, Height, Alpha, Color, Sprite, Fill, Active };

    std::string path;
    Property property = Property::X;

    bool operator==(const AnimatorChannel&) const = default;
};

struct AnimatorClip {
    struct Track {
        std::size_t channel = 0;
        Keys keys;
    };
    struct Cue {
        float time = 0;
        std::size_t action = 0;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> events;  ///< in the order of time
};

/// A file of data/animators/; docs/engine.md has the format.
struct AnimatorFile {
    /// Throws for broken data.
    static const AnimatorFile& named(std::string_view name);

    /// Null when there is none.
    const AnimatorClip* findClip(std::string_view name) const;
    const AnimatorClip* clipForTrigger(const std::string& trigger) const;

    std::string defaultClip;
    std::map<std::string, std::string> triggers;
    std::vector<AnimatorClip> clips;

    /// What all the clips touch and call, which each animator binds to its own objects.
    std::vector<AnimatorChannel> channels;
    std::vector<std::string> actions;
};

}  // namespace engine
