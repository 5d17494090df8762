#pragma once

#include "formats/preferences.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/connectivity.h"
#include "platform/device.h"
#include "platform/file_store.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/performance.h"
#include "platform/push.h"
#include "platform/remote_config.h"
#include "platform/settings.h"

namespace platform {

/// Everything outside the game. One exists at a time, made after the `engine::World` and gone before its next frame.
///
/// Answers and events come on the main loop in a later frame, never inside the call, and also in a pause. The asker may
/// be gone by then: a callback holds an `engine::Ref`, not `this`.
class Services {
    struct Providers;

public:
    /// Throws `formats::Error` when the data folder cannot be opened or another copy of the game holds it.
    Services(Settings settings, const std::string& dataFolderPath);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Once a frame: moves requests and adverts on, and writes the preferences that have changed.
    void poll();

    /// The services look here each time, so a test may pull the plug (`network.offline`) in mid-game.
    Settings settings;
    DataFolder dataFolder;
    formats::Preferences preferences;
    Device device;
    Links links;
    Push push;
    Performance performance;

private:
    void flushPreferences();

    std::unique_ptr<Providers> providers;

public:
    Http& http;
    Connectivity& connectivity;
    RemoteConfig& remoteConfig;
    FileStore& fileStore;
    Cloud& cloud;
    Ads& ads;
    Notifications& notifications;
    Analytics& analytics;  ///< writes "analytics.jsonl"
    Analytics& appEvents;  ///< writes "app-events.jsonl"
};

/// The living `Services`. Throws when there is none.
Services& services();

}  // namespace platform
