/*
 * Starts and stops sounds on the audio device and remembers them as a voice, an end time and a
 * volume scale. One slot holds the source's own clip and a list holds the one-shots. Whether a
 * sound still plays is judged by its end time alone, so the device is never asked. A change of
 * volume or mute is sent to each sound that has not ended.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::describe(formats::Fields<AudioSource>& field) {
    field("clip", &AudioSource::clip);
    field("loop", &AudioSource::loop);
    field("volume", &AudioSource::loudness);
    field("mute", &AudioSource::muted);
    field("echoSeconds", &AudioSource::echoSeconds);
    field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::expose(Operations<AudioSource>& operation) {
    operation("play", &AudioSource::play);
    operation("stop", &AudioSource::stop);
}

void AudioSource::play() {
    // The old playing stops even when the clip is empty or the source may not sound.
    stopOwnClip();
    if (clip && canSound()) {
        own = begin(clip, 1, loop);
    }
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (shot && canSound() && !isEcho(shot)) {
        // Only shots that sound are noted, so a dropped one does not prolong the wait. With
        // echoSeconds 0.1 and shots at 0, 0.06 and 0.12, the second is dropped and the third
        // plays.
        shotTimes[shot.name()] = realTime();
        // Ended shots are cleared out here, which keeps the list from growing with every shot.
        std::erase_if(oneShots, [](const Sound& sound) { return !sound.isPlaying(); });
        oneShots.push_back(begin(shot, volumeScale, false));
    }
}

void AudioSource::stop() {
    stopOwnClip();
    for (const Sound& shot : std::exchange(oneShots, {})) {
        audioDevice().stop(shot.voice);
    }
}

bool AudioSource::isPlaying() const {
    return own.isPlaying() || std::ranges::any_of(oneShots, &Sound::isPlaying);
}

void AudioSource::setVolume(float level) {
    loudness = clamp01(level);
    applyVolume();
}

void AudioSource::setMute(bool on) {
    muted = on;
    applyVolume();
}

void AudioSource::onEnable() {
    if (playOnEnable) {
        play();
    }
}

bool AudioSource::isEcho(const AudioClip& shot) const {
    const auto last = shotTimes.find(shot.name());
    return last != shotTimes.end() && realTime() - last->second < echoSeconds;
}

/// Wider than `isRunning`: an object that is being shown may ask before this component's own turn has come.
bool AudioSource::canSound() const {
    return isEnabled() && object().isActiveInHierarchy();
}

AudioSource::Sound AudioSource::begin(const AudioClip& played, float volumeScale, bool looped) const {
    // The scale is kept apart from the volume so that applyVolume can work out the product again:
    // a volume of 0.5 with a scale of 0.8 is heard at 0.4.
    return {startVoice(played, heardVolume() * volumeScale, looped), played.endTime(looped), volumeScale};
}

void AudioSource::stopOwnClip() {
    if (own.voice != 0) {
        // The exchange also resets the end time to 0, so isPlaying() turns false at once.
        audioDevice().stop(std::exchange(own, {}).voice);
    }
}

void AudioSource::applyVolume() const {
    const auto apply = [this](const Sound& sound) {
        if (sound.isPlaying()) {
            audioDevice().setVolume(sound.voice, heardVolume() * sound.volumeScale);
        }
    };
    apply(own);
    std::ranges::for_each(oneShots, apply);
}

}  // namespace engine
