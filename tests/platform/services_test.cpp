/*
 * Checks the platform services one by one: settings, data folder, preferences, links, analytics
 * and notifications. With default settings the services answer through callbacks in the frame
 * after the call. Several tests restart the services on the same folder to see what is kept on the
 * disk.
 */
#include "support/services_test.h"
#include "formats/files.h"
#include "support/default_settings.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using platform::services;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Services = support::ServicesTest;

// Linux lists the open descriptors of the process in this folder, as links that is_socket follows.
int openSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        count += entry.is_socket() ? 1 : 0;
    }
    return count;
}

TEST_F(Services, SettingsAreOverriddenKeyByKey) {
    const auto settings = support::defaultSettings(R"({"ads": {"seconds": 2, "behaviour": "Fail"}})");
    EXPECT_EQ(settings.ads.seconds, 2);
    EXPECT_EQ(settings.ads.behaviour, platform::Behaviour::Fail);
    // A key that the JSON leaves out keeps its default, also inside a group that is overridden.
    EXPECT_TRUE(settings.ads.rewarded);
    EXPECT_EQ(settings.secrets.levelKey.size(), 32u);
    EXPECT_EQ(settings.festival.endDate, formats::DateTime(2018, 3, 31));
}

TEST_F(Services, BadSettingsAreNamed) {
    // The file is written at once, but reading it is left to the returned function, because
    // ThrowsMessage has to make the call itself. The message must name the file and the full key,
    // for an unknown key as well as for a value of the wrong type.
    const auto load = [&](const char* json) {
        return [path = folder.write("mine.json", json)] { platform::Settings().overrideFromFile(path); };
    };
    EXPECT_THAT(load(R"({"ads": {"second": 2}})"), ThrowsMessage<formats::Error>(HasSubstr("mine.json: ads.second:")));
    EXPECT_THAT(load(R"({"login": {"token": 2}})"),
                ThrowsMessage<formats::Error>(HasSubstr("mine.json: login.token:")));
    EXPECT_THROW(platform::Settings().overrideFromFile(folder.file("missing.json")), formats::Error);
}

TEST_F(Services, TheDefaultsAnswerInTheNextFrameEvenPausedAndOpenNoSocket) {
    const int socketsBefore = openSockets();
    // With the time scale at 0, an answer that waited for game time would never come.
    engine::setTimeScale(0);
    // Each callback adds true if it got the expected default: analytics is available, and the
    // other five report a failure or nothing. That makes six times true.
    std::vector<bool> answers;
    services().remoteConfig.fetch([&](const platform::FetchResult& result) {
        answers.push_back(result.status == platform::FetchStatus::Failure &&
                          result.reason == platform::FetchFailureReason::Error);
    });
    services().fileStore.downloadAddress("", "a.xml", [&](const auto& address) { answers.push_back(!address); });
    services().cloud.activate();
    services().cloud.signIn(platform::SignIn::ByPlayer, [&](bool ok) { answers.push_back(!ok); });
    services().analytics.init([&](bool available) { answers.push_back(available); });
    services().push.requestToken([&](const auto& token) { answers.push_back(!token); });
    services().http.post(services().settings.login.address, {}, "{}",
                         [&](const auto& response) { answers.push_back(!response.ok); });
    const auto ping = services().connectivity.ping();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(ping->answered);

    step();
    EXPECT_EQ(answers, std::vector<bool>(6, true));
    EXPECT_TRUE(ping->answered);
    EXPECT_EQ(openSockets(), socketsBefore);
}

TEST_F(Services, TheDataFolderIsHeldAgainstASecondCopy) {
    // The fixture's services hold the folder already, so opening it a second time has to throw.
    EXPECT_THAT([&] { platform::DataFolder second(folder.path()); },
                ThrowsMessage<formats::Error>(HasSubstr("another copy")));

    const std::string id = services().device.id;
    restartServices();
    EXPECT_EQ(services().device.id, id);
    EXPECT_NE(platform::newGuid(), id);
}

TEST_F(Services, PreferencesReachTheDiskWithinTheFrameAndAFailedWriteIsOnlyLogged) {
    services().preferences.setInt("noThanks", 1);
    step();
    // A second reader opens the file, so the value comes from the disk and not from memory.
    EXPECT_EQ(formats::Preferences(folder.file("preferences.json")).getInt("noThanks"), 1);

    // A folder with the name of the temporary file makes the write fail. Three frames bring one
    // log line, so the write is not tried again in each frame, and the new value stays in memory.
    formats::createFolders(folder.file("preferences.json.tmp"));
    services().preferences.setInt("noThanks", 2);
    stepFrames(3);
    EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("cannot open")));
    EXPECT_EQ(services().preferences.getInt("noThanks"), 2);
}

TEST_F(Services, OnlyWebAndMailLinksAreOpened) {
    std::vector<std::string> opened;
    // Replaces the opening of the browser with a list. Other schemes, option-like text and an
    // address with a line break must not reach it.
    services().links.openAddress = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address :
         {"https://example.org/", "", "file:///etc/passwd", "--help", "http://a\nb", "mailto:a@b"}) {
        services().links.open(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/", "mailto:a@b"));
}

TEST_F(Services, AnalyticsKeepOrderAndTypesWithinTheCap) {
    restartServices(R"({"analytics": {"maxFileBytes": 1000}})");
    for (int level = 1; level <= 100; ++level) {
        services().analytics.logEvent("End_Level", {{"level", level}, {"bonus", "-10"}});
        // The cap has to hold after each event and not just at the end.
        ASSERT_LE(folder.read("analytics.jsonl").size(), 1000u);
    }
    // The file still begins with a whole entry although older ones had to give way, and it ends
    // with the newest. The level stays a number and the bonus a text.
    EXPECT_THAT(folder.read("analytics.jsonl"), testing::StartsWith(R"({"time":"2027-01-05T)"));
    EXPECT_THAT(folder.read("analytics.jsonl"),
                testing::EndsWith(R"("event":"End_Level","parameters":{"level":100,"bonus":"-10"}})"
                                  "\n"));

    restartServices(R"({"analytics": {"enabled": false}})");
    // Switching off analytics also keeps the app events from being written.
    services().appEvents.activateApp();
    EXPECT_FALSE(formats::fileExists(folder.file("app-events.jsonl")));
}

TEST_F(Services, NotificationsAreReplacedByIdKeptBetweenRunsAndDeliveredOnce) {
    const auto schedule = [](std::optional<int> id, const char* title, double seconds) {
        services().notifications.schedule(
            {.id = id, .title = title, .deliveryTime = engine::nowUtc().addSeconds(seconds)});
    };
    // Of the six calls two entries remain, kept and missed: one came before init, one lies in the
    // past, one is replaced through its id 1, and one is cancelled.
    schedule({}, "before init", 100);
    services().notifications.init({});
    schedule({}, "past", -1);
    schedule(1, "replaced", 100);
    schedule(1, "kept", 100);
    schedule(2, "cancelled", 100);
    services().notifications.cancel(2);
    schedule({}, "missed", 10);
    EXPECT_EQ(services().notifications.pending().size(), 2u);

    restartServices();
    // After 50 seconds the entry due at 10 has passed while the game was closed, so it is not
    // delivered. The second shift brings the time to 100, when kept is due.
    world.shiftClock(50);
    std::vector<std::string> delivered;
    // The restart made new services, so the subscription is made here, ahead of init.
    services().notifications.delivered.subscribe([&](const auto& entry) { delivered.push_back(entry.title); });
    services().notifications.init({});
    stepFrames(2);
    EXPECT_TRUE(delivered.empty());
    world.shiftClock(50);
    // Several frames pass, to show that the notification is delivered once and not in each of
    // them.
    stepFrames(4);
    EXPECT_THAT(delivered, testing::ElementsAre("kept"));
}

}  // namespace
