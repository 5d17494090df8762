#pragma once

#include "engine/audio/audio_device.h"
#include "formats/files.h"
#include "support/menus_test.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <fmt/core.h>

namespace support {

/// Hears what the game plays.
struct Ear final : engine::AudioDevice {
    void play(engine::Voice, const engine::AudioClip& clip, float, bool) override { heard.push_back(clip.name()); }

    /// Answers whether that clip was heard since the last question.
    bool hasHeard(std::string_view clip) { return std::ranges::count(std::exchange(heard, {}), clip) > 0; }

    std::vector<std::string> heard;
};

/// Plays over several days.
class LiveOpsTest : public MenusTest {
protected:
    /// Launches the game, or kills it and launches it again, at that local time.
    void launchAt(const std::string& time) {
        if (std::exchange(wasLaunched, true)) {
            play("kill");
        }
        play("now " + time + "\nuntil UILoadingScreen/Root\ngone UILoadingScreen/Root\nwait 1");
    }

    /// Listens until the next launch.
    std::shared_ptr<Ear> listen() {
        auto ear = std::make_shared<Ear>();
        engine::setAudioDevice(ear);
        return ear;
    }

    void watchVideo() { play("until VideoCard/Root\ngone VideoCard/Root\nwait 1"); }
    static formats::Preferences& preferences() { return platform::services().preferences; }

    /// A remote record for the launches to come.
    void serveRemote(const std::string& key, const std::string& json) {
        const std::string path = remoteFolder.file("remote.json");
        formats::replaceFile(path, fmt::format(R"({{"{}": {}}})", key, json));
        play(fmt::format(R"(settings {{"remoteConfig": {{"address": "file://{}"}}}})", path));
    }

private:
    TemporaryFolder remoteFolder;
    bool wasLaunched = false;
};

}  // namespace support
