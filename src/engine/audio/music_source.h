#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one piece of music at a time and cross-fades between pieces, in real time. Hiding it stops the music.
class MusicSource final : public Component {
public:
    static void describe(formats::Fields<MusicSource>& field);

    /// The piece that is already playing goes on, and only takes the new volume. An empty clip fades to silence.
    void crossFade(const AudioClip& next, float volume = 1, bool loop = true);
    void fadeVolume(float volume);

    /// At once, with whatever was still fading out.
    void stop();

    /// The piece that is playing or fading in; empty when there is none.
    AudioClip clip() const { return isPlaying() ? current.clip : AudioClip(); }
    bool isPlaying() const;

    /// Muted music plays on, unheard.
    void setMute(bool on);
    bool isMuted() const { return muted; }

private:
    struct Piece {
        AudioClip clip;
        Voice voice = 0;
        double endTime = 0;
        float volume = 0;
        float goal = 0;
        float change = 0;  ///< of the volume, a frame
    };

    void update() override;
    void onDisable() override { stop(); }
    void fade(Piece& piece, float goal) const;
    void stepFade(Piece& piece) const;
    void applyVolume(const Piece& piece) const;

    float fadeSeconds = 1;
    bool muted = false;
    Piece current;
    std::vector<Piece> leaving;
};

}  // namespace engine
