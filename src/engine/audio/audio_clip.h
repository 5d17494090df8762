#pragma once

#include "formats/type.h"

namespace engine {

/// A sound or a piece of music, by its name under sound/: "effects/coin". Cheap to copy; may be empty.
class AudioClip {
public:
    AudioClip() = default;

    /// Empty for "". Throws for a name that the build did not render.
    explicit AudioClip(std::string_view name);
    void readName(std::string_view name, formats::Resolver*) { *this = AudioClip(name); }

    explicit operator bool() const { return !clipName.empty(); }
    bool operator==(const AudioClip& other) const { return clipName == other.clipName; }

    const std::string& name() const { return clipName; }
    float length() const { return duration; }  ///< seconds
    std::string filePath() const;

    /// The `realTime` at which it ends if it starts now.
    double endTime(bool loop) const;

private:
    std::string clipName;
    float duration = 0;
};

}  // namespace engine
