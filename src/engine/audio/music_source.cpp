/*
 * Fades music by moving each piece's volume towards its goal once a frame. crossFade moves the
 * playing piece to the leaving list with goal 0 and starts the next one silent; update() then
 * steps them all and stops the leaving ones that reach 0. Muting changes only what the device
 * hears, so fades run on beneath it.
 */
#include "engine/audio/music_source.h"

#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(MusicSource);

void MusicSource::describe(formats::Fields<MusicSource>& field) {
    field("fadeSeconds", &MusicSource::fadeSeconds);
    field("mute", &MusicSource::muted);
}

void MusicSource::crossFade(const AudioClip& next, float volume, bool loop) {
    // clip() is empty once a piece has ended, so asking for that same piece again starts it anew.
    if (next != clip()) {
        if (isPlaying()) {
            // The goal is set before the copy, so that the copy in the list carries it.
            fade(current, 0);
            leaving.push_back(current);
        }
        current = next ? Piece{next, startVoice(next, 0, loop), next.endTime(loop)} : Piece{};
    }
    fadeVolume(volume);
}

void MusicSource::fadeVolume(float volume) {
    if (isPlaying()) {
        fade(current, clamp01(volume));
    }
}

void MusicSource::stop() {
    if (current.clip) {
        audioDevice().stop(std::exchange(current, {}).voice);
    }
    for (const Piece& piece : std::exchange(leaving, {})) {
        audioDevice().stop(piece.voice);
    }
}

bool MusicSource::isPlaying() const {
    return realTime() < current.endTime;
}

void MusicSource::setMute(bool on) {
    muted = on;
    if (isPlaying()) {
        applyVolume(current);
    }
    for (const Piece& piece : leaving) {
        applyVolume(piece);
    }
}

void MusicSource::update() {
    stepFade(current);
    for (Piece& piece : leaving) {
        stepFade(piece);
        if (piece.volume == 0) {
            audioDevice().stop(piece.voice);
        }
    }
    std::erase_if(leaving, [](const Piece& piece) { return piece.volume == 0; });
}

void MusicSource::fade(Piece& piece, float goal) const {
    // With an unchanged goal the pace stays. Working it out again from the shrinking distance
    // would slow the fade at each call.
    if (goal != piece.goal) {
        piece.goal = goal;
        // Spreads the distance over fadeSeconds: from 0 to 0.5 in 1 second, with steps of 0.02, is
        // 0.01 a frame. The lower bound avoids a division by 0 and makes a fade of 0 seconds take
        // one frame.
        piece.change = std::abs(goal - piece.volume) * stepSeconds / std::max(fadeSeconds, stepSeconds);
    }
}

void MusicSource::stepFade(Piece& piece) const {
    if (piece.volume != piece.goal) {
        piece.volume = moveTowards(piece.volume, piece.goal, piece.change);
        applyVolume(piece);
    }
}

void MusicSource::applyVolume(const Piece& piece) const {
    audioDevice().setVolume(piece.voice, muted ? 0 : piece.volume);
}

}  // namespace engine
