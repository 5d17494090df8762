#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

#include <map>

namespace engine {

/// Plays its own clip and any number of overlapping one-shots. Sound counts real time, so it goes on in a pause.
/// A hidden or disabled source starts nothing; hiding it stops its own clip and lets one-shots ring out.
class AudioSource final : public Component {
public:
    static void describe(formats::Fields<AudioSource>& field);
    static void expose(Operations<AudioSource>& operation);

    /// Both apply from the next `play`.
    AudioClip clip;
    bool loop = false;

    /// Plays `clip` from its start.
    void play();

    /// Never loops. `volumeScale` multiplies the source's volume.
    void playOneShot(const AudioClip& shot, float volumeScale = 1);

    /// Both include the one-shots. The answer comes from the clips' lengths, so it is the same without a device.
    void stop();
    bool isPlaying() const;

    /// Both also change what is already playing. A muted source plays on, unheard.
    void setVolume(float level);
    void setMute(bool on);
    float volume() const { return loudness; }
    bool isMuted() const { return muted; }

private:
    struct Sound {
        Voice voice = 0;
        double endTime = 0;
        float volumeScale = 1;

        bool isPlaying() const { return realTime() < endTime; }
    };

    void onEnable() override;
    void onDisable() override { stopOwnClip(); }
    Sound begin(const AudioClip& played, float volumeScale, bool looped) const;
    bool canSound() const;
    bool isEcho(const AudioClip& shot) const;
    void stopOwnClip();
    void applyVolume() const;
    float heardVolume() const { return muted ? 0 : loudness; }

    float loudness = 1;
    bool muted = false;
    bool playOnEnable = false;
    float echoSeconds = 0;  ///< a one-shot that repeats sooner than this is dropped
    std::map<std::string, double> shotTimes;
    Sound own;
    std::vector<Sound> oneShots;
};

}  // namespace engine
