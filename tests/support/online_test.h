#pragma once

#include "formats/files.h"
#include "platform/services.h"
#include "support/event_log.h"
#include "support/gameplay_test.h"

namespace support {

/// A test with the run-long services of the loading scene, and no screen.
class OnlineTest : public GameplayTest {
protected:
    /// Builds the services; they start with the next frame.
    void createServices() {
        for (const char* name : {"third_party", "remote_config", "analytics", "internet_checker", "level_downloads"}) {
            services.emplace_back(engine::Template(std::string("services/") + name).instantiate());
        }
        engine::setLoggingEnabled(true);
    }

    /// A new run with the same files and the same player record.
    void launch() {
        for (const auto& service : std::exchange(services, {})) {
            service->destroyNow();
        }
        createServices();
        stepFrames(8);
    }

    /// Puts remote values in force, as an earlier run's fetch would have.
    void setRemoteValues(std::string_view json) {
        settings().remoteConfig.address = "file://" + folder.write("remote.json", json);
        platform::services().remoteConfig.fetch(
            [](const platform::FetchResult&) { platform::services().remoteConfig.activate([] {}); });
        finishRequests();
        stepFrames(3);
    }

    static platform::Settings& settings() { return platform::services().settings; }
    static std::string dataFile(std::string_view name) { return platform::services().dataFolder.file(name); }

    static EventLog events() { return EventLog(dataFile("analytics.jsonl")); }
    static EventLog appEvents() { return EventLog(dataFile("app-events.jsonl")); }
    static void clearEvents() {
        formats::removeFile(dataFile("analytics.jsonl"));
        formats::removeFile(dataFile("app-events.jsonl"));
    }

private:
    std::vector<engine::Ref<engine::Object>> services;
};

using Texts = std::vector<std::string>;

}  // namespace support
