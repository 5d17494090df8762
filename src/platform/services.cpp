/*
 * Builds the providers of the outside services, drives them from one poll a frame and makes the
 * living instance reachable through services(). The settings, data folder and preferences come
 * first, as the providers are built from them; the public references are bound to the providers
 * last.
 */
#include "platform/services.h"

#include "platform/writing.h"

namespace platform {
namespace {

// Set at the end of the constructor, so services() does not hand out a half-built object.
Services* living = nullptr;

}  // namespace

/// The one place that says which provider stands behind each service.
struct Services::Providers {
    // Members are initialised in the order of their declaration below, so http and connectivity
    // must stay ahead of those that take them.
    explicit Providers(Services& owner)
        : http(makeCurlHttp(owner.settings.network)),
          connectivity(makeProbedConnectivity(owner.settings.network, *http)),
          remoteConfig(makeJsonRemoteConfig(owner.settings.remoteConfig, *http, owner.dataFolder)),
          fileStore(makeStaticFileStore(owner.settings.fileStore)),
          cloud(makeFolderCloud(owner.settings.cloud, *connectivity, owner.preferences)),
          ads(makeCardAds(owner.settings.ads, *connectivity)),
          notifications(makeFileNotifications(owner.dataFolder.file("notifications.json"))),
          analytics(makeFileAnalytics(owner.settings.analytics, owner.dataFolder.file("analytics.jsonl"))),
          appEvents(makeFileAnalytics(owner.settings.analytics, owner.dataFolder.file("app-events.jsonl"))) {}

    std::unique_ptr<Http> http;
    std::unique_ptr<Connectivity> connectivity;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<FileStore> fileStore;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Analytics> appEvents;
};

Services::Services(Settings chosen, const std::string& dataFolderPath)
    : settings(std::move(chosen)), dataFolder(dataFolderPath), preferences(dataFolder.file("preferences.json")),
      device(Device::describe(dataFolder)), links(dataFolder.file("shared img.png")),
      providers(std::make_unique<Providers>(*this)), http(*providers->http), connectivity(*providers->connectivity),
      remoteConfig(*providers->remoteConfig), fileStore(*providers->fileStore), cloud(*providers->cloud),
      ads(*providers->ads), notifications(*providers->notifications), analytics(*providers->analytics),
      appEvents(*providers->appEvents) {
    // A throw here does not run the destructor of Services, so living still points to the first
    // instance.
    if (living) {
        throw engine::Error("the outside services are running already");
    }
    living = this;
}

Services::~Services() {
    // The preferences are still alive here; the members go afterwards, the providers before the
    // settings, folder and preferences they were given.
    flushPreferences();
    living = nullptr;
}

void Services::poll() {
    http.poll();
    ads.poll();
    notifications.poll();
    // Last, so that preferences changed by the polls above are written in the same frame.
    flushPreferences();
}

void Services::flushPreferences() {
    tryWriting([this] { preferences.flush(); });
}

Services& services() {
    if (!living) {
        throw engine::Error("the outside services are not running");
    }
    return *living;
}

}  // namespace platform
