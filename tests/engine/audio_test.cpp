/*
 * Checks sound sources against a recording device, and the music streams and the mixer directly.
 * The fixture installs the recorder before a test plays anything, so volumes and loops can be read
 * for each voice number without any sound output. Time is moved on by run(), also with the time
 * scale at 0, because sounds and fades have to go on while the game is paused.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/music_source.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/music_streams.h"
#include "support/world_test.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Holds just the voices that are sounding: play() adds or replaces an entry and stop() erases it.
// Setting the volume of a voice that is not there throws, so a source that adjusts a stopped voice
// fails the test.
struct Ear final : AudioDevice {
    struct Heard {
        float volume;
        bool loop;
    };

    void play(Voice voice, const AudioClip&, float volume, bool loop) override { voices[voice] = {volume, loop}; }
    void setVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Heard> voices;
};

class Audio : public support::WorldTest {
protected:
    Audio() { setAudioDevice(ear); }

    std::shared_ptr<Ear> ear = std::make_shared<Ear>();
    Object& speaker = sceneRoot().addChild("Speaker");
    AudioSource& source = speaker.add<AudioSource>();
    MusicSource& music = speaker.add<MusicSource>();
    AudioClip coin{"effects/coin"};
    AudioClip menu{"music/menu"};
};

TEST_F(Audio, OneShotsOverlapNeverLoopAndEndInRealTime) {
    source.loop = true;
    source.setMute(true);
    source.playOneShot(coin);
    source.playOneShot(coin, 0.5f);
    // Muting plays the sound at volume 0 instead of leaving it out, so that unmuting can bring
    // back the volume it was started with.
    EXPECT_EQ(ear->voices.at(1).volume, 0);
    EXPECT_FALSE(ear->voices.at(1).loop);
    source.setMute(false);
    EXPECT_EQ(ear->voices.at(2).volume, 0.5f);

    setTimeScale(0);
    run(coin.length() - 0.05f);
    EXPECT_TRUE(source.isPlaying());
    run(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THROW(AudioClip("effects/no_such_sound"), Error);
}

TEST_F(Audio, ALoopPlaysUntilItsSourceIsHidden) {
    source.clip = coin;
    source.loop = true;
    source.play();
    source.play();
    run(5);
    EXPECT_TRUE(source.isPlaying());
    // Playing again must replace the running loop, not lay a second one over it.
    EXPECT_EQ(ear->voices.size(), 1);

    speaker.setActive(false);
    source.playOneShot(coin);
    EXPECT_TRUE(ear->voices.empty());
}

TEST_F(Audio, MusicCrossFadesInAPauseAndTheSamePieceIsNotRestarted) {
    setTimeScale(0);
    music.crossFade(menu, 0.8f);
    run(2);
    music.crossFade(menu, 0.8f);
    music.crossFade(AudioClip("music/story"), 0.6f);
    run(0.5f);
    // Half a second is half of the fade: 0.8 has fallen to 0.4 and 0.6 has risen to 0.3. That the
    // new piece is voice 2 also shows that the repeated request for the menu used up no voice.
    EXPECT_NEAR(ear->voices.at(1).volume, 0.4, 0.02);
    EXPECT_NEAR(ear->voices.at(2).volume, 0.3, 0.02);

    music.setMute(true);
    run(1);
    ASSERT_EQ(ear->voices.size(), 1);
    EXPECT_EQ(ear->voices.at(2).volume, 0);
    music.setMute(false);
    EXPECT_EQ(ear->voices.at(2).volume, 0.6f);
    music.stop();
    EXPECT_TRUE(ear->voices.empty());
}

TEST_F(Audio, AStreamIsHeardPastItsEndOnlyWhenItLoopsAndNeverWhilePaused) {
    MusicStreams streams;
    const auto peakOfNextSecond = [&streams] {
        std::vector<std::int16_t> samples(MusicStreams::sampleRate * MusicStreams::channels);
        streams.mix(samples);
        return std::ranges::max(samples);
    };
    EXPECT_FALSE(streams.play(1, coin.filePath(), 1, false));
    for (const bool loop : {false, true}) {
        ASSERT_TRUE(streams.play(2, menu.filePath(), 1, loop));
        // One second more is mixed than the whole seconds of the piece, so the next one begins
        // past its end. A piece of 10.4 seconds would have 11 mixed first.
        for (int second = 0; second <= static_cast<int>(menu.length()); ++second) {
            peakOfNextSecond();
        }
        EXPECT_EQ(peakOfNextSecond() > 1000, loop);
    }
    streams.setPaused(true);
    EXPECT_EQ(peakOfNextSecond(), 0);
}

TEST_F(Audio, TheMixerWorksWithADeviceAndIsHarmlessWithout) {
    for (const std::string driver : {"none-such", "dummy"}) {
        // The variable has to be set before the mixer is constructed, as that is when the driver
        // is chosen.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        Mixer mixer;
        EXPECT_EQ(mixer.isOpen(), driver == "dummy");
        music.crossFade(menu);
        source.playOneShot(coin);
        mixer.setBackground(true);
        run(0.1f);
        source.stop();
        music.stop();
    }
    unsetenv("SDL_AUDIODRIVER");
    source.playOneShot(coin);
    EXPECT_FALSE(wasLogged("Cannot play"));
}

}  // namespace
}  // namespace engine
