#pragma once

#include "formats/files.h"
#include "support/ear.h"
#include "support/menus_test.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <utility>

namespace support {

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
