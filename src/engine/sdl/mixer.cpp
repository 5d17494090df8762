/*
 * Plays sounds through SDL_mixer. `Mixer` shares one `Device` with the engine, opens it on
 * construction and closes it on destruction. `play` sends paths ending in ".ogg" to
 * `MusicStreams`, which the sound thread reaches through the music hook, and any other path to a
 * cached chunk on a free channel. A voice does not tell which of the two it went to, so
 * `setVolume` and `stop` ask both.
 */
#include "engine/sdl/mixer.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/sdl/music_streams.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int effectChannels = 32;
constexpr int bufferFrames = 1024;
constexpr int allChannels = -1;
constexpr int forever = -1;
constexpr std::size_t comfortableEffectBytes = std::size_t{1} << 20;

// Values outside 0 to 1 are clamped first; 0.5 becomes 64 of SDL_mixer's 128.
int mixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

// The hook counts in bytes and `MusicStreams` in samples: 1024 stereo frames come as 4096 bytes
// and go on as 2048 samples.
void mixMusic(void* music, Uint8* bytes, int count) {
    static_cast<MusicStreams*>(music)->mix(
        {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(count) / sizeof(std::int16_t)});
}

}  // namespace

/// Effects play on SDL_mixer's channels and the latest stay in memory; music is streamed through its music hook.
class Mixer::Device final : public AudioDevice {
public:
    /// No change of format is allowed, so SDL converts to whatever the hardware wants.
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (Mix_OpenAudioDevice(MusicStreams::sampleRate, AUDIO_S16SYS, MusicStreams::channels, bufferFrames, nullptr,
                                0) != 0) {
            // `opened` is still false here, so `close` would not undo the initialisation.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(effectChannels);
        // The hook keeps a bare pointer to `music`, so it has to be removed before the device goes
        // away.
        Mix_HookMusic(mixMusic, &music);
        opened = true;
        // Has to follow `opened = true`, since `setBackground` ignores a closed device.
        setBackground(false);
        return true;
    }

    /// The world may go on calling a closed device.
    void close() {
        // The exchange lets the body run once for each successful `open`; the destructor of
        // `Mixer` calls this even when opening failed.
        if (std::exchange(opened, false)) {
            // The order matters: first the sound thread loses its way to `music`, then the
            // channels stop using the chunks, and only then are the chunks freed, while the mixer
            // is still open.
            Mix_HookMusic(nullptr, nullptr);
            Mix_HaltChannel(allChannels);
            effects.clear();
            voices = {};
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool isOpen() const { return opened; }

    void setBackground(bool inBackground) {
        if (opened) {
            music.setPaused(inBackground);
            Mix_MasterVolume(inBackground ? 0 : MIX_MAX_VOLUME);
        }
    }

    void play(Voice voice, const AudioClip& clip, float volume, bool loop) override {
        if (!opened) {
            return;
        }
        const std::string path = clip.filePath();
        if (!path.ends_with(".ogg")) {
            playEffect(voice, path, volume, loop);
        } else if (!music.play(voice, path, volume, loop)) {
            logError("Cannot play {}", path);
        }
    }

    void setVolume(Voice voice, float volume) override {
        music.setVolume(voice, volume);
        if (const auto channel = channelOf(voice)) {
            Mix_Volume(*channel, mixerVolume(volume));
        }
    }

    void stop(Voice voice) override {
        music.stop(voice);
        if (const auto channel = channelOf(voice)) {
            Mix_HaltChannel(*channel);
        }
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    struct Effect {
        std::string path;
        Chunk chunk;
    };

    /// With every channel busy, one more effect would not be missed.
    void playEffect(Voice voice, const std::string& path, float volume, bool loop) {
        Mix_Chunk* chunk = effect(path);
        const int channel = Mix_GroupAvailable(allChannels);
        if (chunk != nullptr && channel >= 0) {
            // Replaces the voice that used the channel before, so that a late `stop` for that one
            // cannot cut off the new effect.
            voices.at(static_cast<std::size_t>(channel)) = voice;
            Mix_Volume(channel, mixerVolume(volume));
            Mix_PlayChannel(channel, chunk, loop ? forever : 0);
        }
    }

    Mix_Chunk* effect(const std::string& path) {
        const auto known = std::ranges::find(effects, path, &Effect::path);
        if (known != effects.end()) {
            // Moves the effect to the end, as the latest: playing a from a, b, c leaves b, c, a.
            std::rotate(known, known + 1, effects.end());
            return effects.back().chunk.get();
        }
        // Runs before the new effect is added, so that one is not counted and cannot be dropped at
        // once.
        forgetOldEffects();
        // A failed load is kept as well, with a null chunk, so the file is not tried again and the
        // error not logged again while the entry stays.
        effects.push_back({path, Chunk(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk)});
        if (!effects.back().chunk) {
            logError("Cannot play {}: {}", path, Mix_GetError());
        }
        return effects.back().chunk.get();
    }

    // Adds up sizes from the latest effect to the oldest, and drops those at which the sum exceeds
    // the limit. With 600, 300 and 500 KiB, oldest first, the sums are 500, 800 and 1400, so the
    // 600 goes. Walking backwards, an erasure shifts only entries already visited.
    void forgetOldEffects() {
        std::size_t bytes = 0;
        for (std::size_t i = effects.size(); i > 0; --i) {
            const Mix_Chunk* chunk = effects[i - 1].chunk.get();
            bytes += chunk != nullptr ? chunk->alen : 0;
            // Freeing a chunk that is still playing would cut its sound off, so it stays until a
            // later call.
            if (bytes > comfortableEffectBytes && !isPlaying(chunk)) {
                effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i - 1));
            }
        }
    }

    static bool isPlaying(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < effectChannels; ++channel) {
            // A channel remembers its last chunk after it has finished, so the pointer counts only
            // while the channel plays.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
                return true;
            }
        }
        return false;
    }

    std::optional<int> channelOf(Voice voice) const {
        const auto found = std::ranges::find(voices, voice);
        // Zero marks a channel not used yet, so looking for voice 0 would find one of those.
        if (voice == 0 || found == voices.end()) {
            return std::nullopt;
        }
        return static_cast<int>(found - voices.begin());
    }

    bool opened = false;
    MusicStreams music;
    std::vector<Effect> effects;                 ///< the one last played comes last
    std::array<Voice, effectChannels> voices{};  ///< the latest on each channel
};

Mixer::Mixer() : device(std::make_shared<Device>()) {
    if (device->open()) {
        setAudioDevice(device);
    } else {
        logWarning("Playing without sound: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    // Others may still share the device, so it is closed rather than left to its last owner. After
    // that `play` returns at once and `voices` matches nothing.
    device->close();
}

bool Mixer::isOpen() const {
    return device->isOpen();
}

void Mixer::setBackground(bool inBackground) {
    device->setBackground(inBackground);
}

}  // namespace engine
