/*
 * Turns events, held as lists of names and texts, into calls on the platform's analytics service.
 * start asks that service to initialise, and onDependenciesChecked raises
 * isFirebaseAnalyticsEnabled when it succeeds; until then setEvent and sendScreen drop what they
 * are given. App events take a separate path, with a readiness test of their own and no regard for
 * either flag. The level helpers turn a cuisine and a level within it into one overall number by
 * adding the entry of levelsBefore.
 */
#include "analytics/analytics_manager.h"

#include "analytics/fps_auditing.h"
#include "analytics/progress.h"
#include "core/config/remote_store.h"
#include "core/game/run_long.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "platform/services.h"

#include <array>

namespace zestora {
namespace {

/// How many levels come before each cuisine's first.
constexpr std::array<int, regularCuisineCount> levelsBefore{0, 60, 120, 216};

/// The dashboards expect this one number as a text.
constexpr int numberSentAsText = -10;

// The text "7" goes out as the number 7, while "-10" and "abc" stay texts. The exception holds for
// every parameter that setEvent sends, whatever its name.
platform::EventParameter typed(std::string_view name, const std::string& text) {
    const std::optional<int> number = formats::parseInt(text);
    if (number && *number != numberSentAsText) {
        return {std::string(name), *number};
    }
    return {std::string(name), text};
}

// Called at start and again from onForeground, so if the SDK is still uninitialised by then, its
// set-up is tried once more. Activation waits for the callback when set-up is needed first.
void activateSocialApp() {
    platform::Analytics& appEvents = platform::services().appEvents;
    if (appEvents.initialised()) {
        appEvents.activateApp();
        return;
    }
    appEvents.init([](bool available) {
        if (available) {
            platform::services().appEvents.activateApp();
        }
    });
}

}  // namespace

ENGINE_COMPONENT(ckAnalyticsManager);

void ckAnalyticsManager::describe(formats::Fields<ckAnalyticsManager>& field) {
    field("disableAnalytics", &ckAnalyticsManager::disableAnalytics);
}

void ckAnalyticsManager::onCreate() {
    if (becomeRunLong(*this, instance)) {
        ports::plug<ports::ReportsPort>(*this);
    }
}

void ckAnalyticsManager::start() {
    platform::Services& services = platform::services();
    services.preferences.setString("SplashLoadingTime", engine::now().toString());
    activateSocialApp();
    // The callback captures this and may be answered later, hence the whileAlive wrapper.
    services.analytics.init(whileAlive([this](bool available) { onDependenciesChecked(available); }));
    // An identifier that is already stored is kept, so it stays the same from one start to the
    // next.
    if (!disableAnalytics && !services.preferences.hasKey("DeviceID")) {
        services.preferences.setString("DeviceID", platform::newGuid());
    }
}

void ckAnalyticsManager::onForeground() {
    activateSocialApp();
}

void ckAnalyticsManager::onDependenciesChecked(bool available) {
    engine::log("Available :: {}", available ? "Available" : "UnavailableOther");
    if (!available) {
        engine::log("cant resolve");
        return;
    }
    // Must precede the day count, because setEvent drops events while this is false.
    isFirebaseAnalyticsEnabled = true;
    sendDayCountAnalytics();
    ckFireCompleteTask::instance->InitializeRemoteConfig();
}

void ckAnalyticsManager::startFrameRateAudit() {
    if (fpsAuditing) {
        // The earlier audit goes first, so that two never report side by side.
        fpsAuditing->destroy();
    }
    fpsAuditing = object().add<FPSAuditing>();
}

void ckAnalyticsManager::setEvent(EventName::Name eventName, const EventData& data) const {
    if (disableAnalytics) {
        return;
    }
    if (!isFirebaseAnalyticsEnabled) {
        engine::log("Analytics is not ready");
        engine::log("Event not sent: {}", eventName.Value);
        return;
    }
    std::vector<platform::EventParameter> parameters;
    for (const auto& [name, value] : data) {
        parameters.push_back(typed(name, value.text));
    }
    platform::services().analytics.logEvent(eventName, parameters);
}

void ckAnalyticsManager::sendScreen(std::string_view name) const {
    if (!disableAnalytics && isFirebaseAnalyticsEnabled) {
        platform::services().analytics.logEvent(name);
    }
}

void ckAnalyticsManager::sendAndList(EventName::Name eventName, const EventData& data) const {
    setEvent(eventName, data);
    // The list is logged even when setEvent has dropped the event, so seeing it in the log does
    // not prove that anything was sent.
    PrintDictionary(eventName, data);
}

void ckAnalyticsManager::LogSocialAppEvent(std::string_view eventName, const EventData& parameters) {
    platform::Analytics& appEvents = platform::services().appEvents;
    if (!appEvents.initialised()) {
        engine::log("App event not sent, the social SDK is not initialised: {}", eventName);
        return;
    }
    std::vector<platform::EventParameter> texts;
    for (const auto& [name, value] : parameters) {
        texts.push_back({std::string(name.Value), value.text});
    }
    appEvents.logEvent(eventName, texts);
}

void ckAnalyticsManager::PrintDictionary(EventName::Name eventName, const EventData& data) {
    engine::log("eventName : {}", eventName.Value);
    for (const auto& [name, value] : data) {
        engine::log("EVENT {} :-  KEY :: {} || VALUE :: {}", eventName.Value, name.Value, value.text);
    }
    engine::log("{} List end", eventName.Value);
}

// Cuisine 3, level 5 gives 5 + 120, so "125". Cuisine 1 returns its level text untouched, even if
// it is no number; for the others an unreadable level gives "-1". An unreadable cuisine counts as
// 0 and ends in "-1" too.
std::string ckAnalyticsManager::getLevelNumber(Value cusineNumber, Value levelnumber) {
    const int cuisine = formats::parseInt(cusineNumber.text).value_or(0);
    const std::optional<int> level = formats::parseInt(levelnumber.text);
    if (cuisine == 1) {
        return levelnumber.text;
    }
    if (cuisine < 1 || cuisine > regularCuisineCount || !level) {
        return "-1";
    }
    return std::to_string(*level + levelsBefore.at(cuisine - 1));
}

// Index 2 with level 10 gives 10 + 120 = 130. A negative level yields 0, without the offset of its
// cuisine.
int ckAnalyticsManager::GetPlayerLevelInt() {
    const Progress progress = Progress::ofPlayer();
    const int index = progress.unbrokenCuisineIndex();
    const int level = progress.completedLevels.at(index);
    return level < 0 ? 0 : level + levelsBefore.at(index);
}

std::string ckAnalyticsManager::GetMaxedCuisinePlayed() {
    return std::to_string(Progress::ofPlayer().lastCuisineIndex());
}

std::string ckAnalyticsManager::getLevelDuration() const {
    return fmt::format("{}", (engine::now() - levelStartTime).totalSeconds());
}

}  // namespace zestora
