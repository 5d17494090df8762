/*
 * Exercises the platform services by hand and shows their outcome in status texts. onCreate sets
 * up app events and start sets up analytics, with callbacks that report the result; the test
 * operations then try single services. The remote test runs from the fetch through onFetched to
 * activation and ends in showRemoteValue, which a failed fetch reaches too.
 */
#include "devtools/stack_script.h"

#include "core/config/remote_records.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "formats/text.h"
#include "platform/services.h"

namespace zestora {
namespace {

struct NotificationData {
    std::string test;

    static void describe(formats::Fields<NotificationData>& field) { field("test", &NotificationData::test); }
};

void ScheduleNotification() {
    engine::log("Notification test asked for");
}

}  // namespace

ENGINE_COMPONENT(StackScript);

void StackScript::describe(formats::Fields<StackScript>& field) {
    field("socialStatus", &StackScript::socialStatus);
    field("notificationStatus", &StackScript::notificationStatus);
    field("analyticsStatus", &StackScript::analyticsStatus);
    field("analyticsEventStatus", &StackScript::analyticsEventStatus);
    field("remoteStatus", &StackScript::remoteStatus);
}

void StackScript::expose(engine::Operations<StackScript>& operation) {
    operation("testSignIn", &StackScript::testSignIn);
    operation("testNotification", &StackScript::testNotification);
    operation("testAnalytics", &StackScript::testAnalytics);
    operation("testRemoteConfig", &StackScript::testRemoteConfig);
}

void StackScript::onCreate() {
    instance = this;
    platform::Analytics& appEvents = platform::services().appEvents;
    // If app events were initialised earlier, activating them is enough; this path leaves
    // socialStatus unchanged.
    if (appEvents.initialised()) {
        appEvents.activateApp();
        return;
    }
    // Callbacks in this class that use its members through this go through whileAlive, since an
    // answer may come after the component is gone. A new one should do the same.
    appEvents.init(whileAlive([this](bool available) {
        if (available) {
            platform::services().appEvents.activateApp();
            socialStatus->setText("App events are ready");
        } else {
            engine::log("App events failed to initialise");
        }
    }));
}

void StackScript::start() {
    platform::services().analytics.init(whileAlive([this](bool available) {
        // testAnalytics sends nothing until this is true; a press before the answer arrives just
        // logs a line.
        isAnalyticsReady = available;
        analyticsStatus->setText(available ? "Analytics is ready" : "Analytics is not available");
        engine::log("{}", analyticsStatus->text());
    }));
}

void StackScript::testSignIn() {
    platform::Cloud& cloud = platform::services().cloud;
    cloud.activate();
    // This callback captures nothing and so goes without whileAlive; AdDebug must stay static for
    // it to compile.
    cloud.signIn(platform::SignIn::ByPlayer, [](bool ok) { AdDebug(ok ? "signIN successful" : "Falied to signIN"); });
}

void StackScript::testNotification() {
    ScheduleNotification();
    notificationStatus->setText("Wait for notification...");
}

void StackScript::testAnalytics() {
    if (!isAnalyticsReady) {
        engine::log("Analytics is not initialised");
        return;
    }
    platform::services().analytics.logEvent("Test_Event");
    engine::log("Test event sent");
    analyticsEventStatus->setText("Test event sent");
}

void StackScript::testRemoteConfig() {
    remoteStatus->setText("Inside ffs...");
    platform::services().remoteConfig.fetch(
        whileAlive([this](const platform::FetchResult& result) { onFetched(result); }));
}

void StackScript::onFetched(const platform::FetchResult& result) {
    // Our service cannot cancel a fetch, so it has only these two ends.
    engine::log("The remote fetch {}", result.status == platform::FetchStatus::Failure ? "failed" : "completed");
    switch (result.status) {
    case platform::FetchStatus::Pending:
        remoteStatus->setText("Inside rclfp...");
        engine::log("The fetch is still pending");
        break;
    case platform::FetchStatus::Success:
        remoteStatus->setText("Inside rclfs...");
        // The fetched values are read in the activation callback, not right after the fetch, so
        // showRemoteValue runs once they have been put into use.
        platform::services().remoteConfig.activate(whileAlive([this] {
            engine::log("Remote values fetched at {}", engine::now().toString());
            showRemoteValue();
        }));
        break;
    case platform::FetchStatus::Failure:
        remoteStatus->setText("Inside rclff...");
        // throttledUntil is read for this reason alone; other failures get the plain message.
        if (result.reason == platform::FetchFailureReason::Throttled) {
            engine::log("Fetching is throttled until {}", result.throttledUntil.toString());
        } else {
            engine::log("The fetch failed");
        }
        // After a failure the text is still shown, with whatever remoteConfig then returns for
        // adData.
        showRemoteValue();
        break;
    }
}

void StackScript::showRemoteValue() {
    const std::string line = "Remote data : adData : " + platform::services().remoteConfig.text("adData");
    AdDebug(line);
    remoteStatus->setText(line);
}

void StackScript::notificationpenedallback(std::string_view additionalData) {
    // A payload that cannot be read is treated as empty text, and the line is logged only if
    // parseInt yields a number: a test field of "42" logs 42.
    const auto data = readRemote<NotificationData>(additionalData);
    if (const auto value = formats::parseInt(data ? data->test : "")) {
        engine::log("Contains The value---- {}", *value);
    }
}

void StackScript::AdDebug(std::string_view s) {
    engine::log("{}", s);
}

}  // namespace zestora
