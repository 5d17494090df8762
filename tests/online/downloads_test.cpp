/*
 * Runs the level downloads against a loopback server and compares the requests with the stored
 * files, the queue in the player record and the failure events. Remote values choose between two
 * ways: manifests that name versions, or a plain count of levels after the player's progress. A
 * test sets the remote values and the replies first, then launches and lets frames and requests
 * alternate until the work is done. Another launch in the same test is a second run over what the
 * first left behind. The last test posts the device login to the same server.
 */
#include "core/level/stored_levels.h"
#include "formats/xml.h"
#include "online/level_files_download.h"
#include "online/login_call.h"
#include "support/loopback_server.h"
#include "support/online_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zestora {
namespace {

using support::Texts;
using Delivery = support::LoopbackServer::Reply::Delivery;

class Downloads : public support::OnlineTest {
protected:
    void SetUp() override {
        // The limits are small to keep the failures quick: a silent reply costs 0.3 seconds, and
        // the 30000 spaces of serveTrouble exceed 20000 bytes.
        settings().fileStore.address = server.address();
        settings().network.timeoutSeconds = 0.3f;
        settings().network.maxDownloadBytes = 20000;
        // The player record is a static pointer, so without a new one the queue and the versions
        // of the test before would still be there.
        ckGameController::playerDaya = std::make_shared<PlayerData>();
    }

    // Both arguments are pieces of JSON with their own quotes: names goes inside the brackets of a
    // list, path inside the braces of an object. In the format string a doubled brace stands for
    // one brace of the JSON.
    void useManifests(std::string_view names = R"("north","south")", std::string_view path = R"("Firebase":true)") {
        setRemoteValues(fmt::format(
            R"({{"LevelDownloadConfigure":{{"EnableLevelDownload":true,"Path":{{{}}},"CuisineName":[{}]}}}})", path,
            names));
    }

    // The members are the inside of the LevelDownloadMeta object, without its braces.
    void serveManifest(const std::string& file, std::string_view members) {
        server.serve("/Manifest/" + file + ".json", {fmt::format(R"({{"LevelDownloadMeta":{{{}}}}})", members)});
    }

    /// A level that can be told by its time.
    static std::string levelLasting(int seconds) {
        Level level = levelOf(1, {0});
        level.timeForLevel = seconds;
        return formats::toXml(level);
    }

    // Frames and requests take turns because an answer leads to further work: a manifest has to be
    // read in a frame before its levels can be asked for. The 120 rounds of 10 frames leave room
    // for a chain of requests.
    void letDownloadsRun() {
        for (int i = 0; i < 120; ++i) {
            stepFrames(10);
            finishRequests();
        }
    }

    void launchAndDownload() {
        launch();
        letDownloadsRun();
    }

    // The paths come back relative to the Levels folder, such as north/Level/level1.res.
    static Texts storedFiles() { return formats::findFiles(dataFile("Levels")); }
    // Takes the path from the loader itself and deciphers the file, so a test can compare it with
    // the XML that the server sent.
    static std::string stored(const std::string& cuisine, int level) {
        return LevelFileCryptOperation::Decrypt(
            formats::readFile(*ckFireLoadXmlOnLevelStart::storedLevelPath(cuisine, level)).value());
    }

    Texts requestedPaths() const {
        Texts paths;
        for (const auto& request : server.requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    /// Every way for a level to go wrong, at the levels 1 to 6 under a path.
    void serveTrouble(const std::string& path) {
        // Level 1 has no reply of its own here. The others are a transfer cut short, a valid level
        // padded beyond maxDownloadBytes, bytes that are no XML, XML without the content of a
        // level, and a reply that never comes.
        server.serve(path + "/level2.xml", {levelLasting(1), 200, Delivery::Cut});
        server.serve(path + "/level3.xml", {levelLasting(1) + std::string(30000, ' ')});
        server.serve(path + "/level4.xml", {"<html>\xff not a level"});
        server.serve(path + "/level5.xml", {"<Level/>"});
        server.serve(path + "/level6.xml", {"", 200, Delivery::Silent});
    }

    support::LoopbackServer server;
};

// Applies the manifests in turn to one player and tells the queue that the last one made. The
// queue is emptied before each, but the versions the player has recorded stay, so a later manifest
// is compared with the earlier ones. An entry reads 3v2 for level 3 in version 2.
std::string queueAfter(std::initializer_list<LevelDownloadMeta> manifests) {
    PlayerData player;
    for (const LevelDownloadMeta& manifest : manifests) {
        player.downloadListLevel.clear();
        LevelVersionCompare(manifest, player);
    }
    std::string queue;
    for (const auto& entry : player.downloadListLevel) {
        queue += fmt::format("{}v{} ", entry.Levelno, entry.LevelVersion);
    }
    return queue;
}

TEST_F(Downloads, AManifestQueuesOnlyWhatIsNew) {
    // General version 1 queues nothing for the 60 levels, and neither does version 0 for level 5,
    // which leaves level 3.
    EXPECT_EQ(queueAfter({{1, "north", 1, 60, {{3, 2}, {5, 0}}}}), "3v2 ");
    // General version 2 covers levels 1 to 3. Level 2 has its own version 4, while the 0 of level
    // 3 leaves it at 2.
    EXPECT_EQ(queueAfter({{1, "north", 2, 3, {{2, 4}, {3, 0}}}}), "1v2 2v4 3v2 ");
    // The second manifest repeats all but level 8, which is queued although its version 1 is lower
    // than the general 2.
    EXPECT_EQ(queueAfter({{1, "north", 2, 9, {{7, 4}}}, {1, "north", 2, 9, {{7, 4}, {8, 1}}}}), "8v1 ");
    // A rise of the general version from 2 to 3 queues both levels in version 3, even level 2,
    // whose own version 4 has not changed.
    EXPECT_EQ(queueAfter({{1, "north", 2, 2, {{2, 4}}}, {1, "north", 3, 2, {{2, 4}}}}), "1v3 2v3 ");
}

TEST_F(Downloads, AManifestLeadsToAnEncipheredLevelThatTheLoaderUses) {
    // With AWS_Server the manifest and the levels are looked for under AWS_url, hence the /levels
    // before both paths.
    useManifests(R"("north")", fmt::format(R"("AWS_Server":true,"AWS_url":"{}")", server.address("/levels")));
    server.serve(
        "/levels/Manifest/north.json",
        {R"({"LevelDownloadMeta":{"CuisineID":1,"CuisineName":"north","LevelUpdate":[{"Levelno":1,"LevelVersion":2}]}})"});
    server.serve("/levels/Lvl_file_version/north/v2/level1.xml", {levelLasting(77)});
    launchAndDownload();
    EXPECT_EQ(storedFiles(), Texts{"north/Level/level1.res"});
    EXPECT_EQ(stored("north", 1), levelLasting(77));

    // The first run made two requests, manifest and level. The version is now known, so this run
    // adds one and the total is 3.
    launchAndDownload();
    EXPECT_EQ(requestedPaths().size(), 3U) << "the second run asks for the manifest alone";
    // With the files gone a known version must not hold the level back: the 77 seconds below can
    // come only from a level fetched again.
    formats::removeFolder(dataFile("Levels"));
    launchAndDownload();

    startGame();
    ASSERT_TRUE(LevelConfigure::LoadLevel(1));
    EXPECT_EQ(LevelConfigure::instance->currentLevel.timeForLevel, 77);
}

TEST_F(Downloads, ALevelIsStoredWhereTheLoaderLooksWhateverTheServerCallsItsFolder) {
    useManifests(R"("north")");
    // The CuisineName of the manifest goes into the address of the level, but the file is stored
    // under north, the name that the remote values gave.
    serveManifest("north",
                  R"("CuisineID":1,"CuisineName":"Northern_v2","LevelUpdate":[{"Levelno":1,"LevelVersion":2}])");
    server.serve("/Lvl_file_version/Northern_v2/v2/level1.xml", {levelLasting(77)});
    launchAndDownload();
    EXPECT_EQ(storedFiles(), Texts{"north/Level/level1.res"});

    startGame();
    ASSERT_TRUE(LevelConfigure::LoadLevel(1));
    EXPECT_EQ(LevelConfigure::instance->currentLevel.timeForLevel, 77);
}

TEST_F(Downloads, ACuisineNotYetMetWaitsForItsKitchen) {
    useManifests();
    serveManifest("south", R"("CuisineID":2,"CuisineName":"south","GenericVersion":2,"TotalLevel":2)");
    server.serve("/Lvl_file_version/south/v2/level1.xml", {levelLasting(1)});
    server.serve("/Lvl_file_version/south/v2/level2.xml", {levelLasting(2)});
    launchAndDownload();
    EXPECT_EQ(storedFiles(), Texts{});

    // Unlocking the kitchen releases the queued levels. The second call must not fetch them twice:
    // two manifests and two levels make the 4 requests below.
    ports::downloads().NewCuisineUnlocked(EnumCusine::Southern);
    ports::downloads().NewCuisineUnlocked(EnumCusine::Southern);
    letDownloadsRun();
    EXPECT_EQ(stored("south", 1) + stored("south", 2), levelLasting(1) + levelLasting(2));
    EXPECT_EQ(requestedPaths().size(), 4U);
}

TEST_F(Downloads, AFailedLevelIsTriedOnceARunAndNeverReplacesAGoodOne) {
    useManifests(R"("north")");
    serveManifest("north", R"("CuisineID":1,"CuisineName":"north","GenericVersion":2,"TotalLevel":7)");
    serveTrouble("/Lvl_file_version/north/v2");
    server.serve("/Lvl_file_version/north/v2/level7.xml", {levelLasting(7)});
    // Good copies of levels 1 to 6 lie in place beforehand, so that a bad download would show by
    // replacing the 50 seconds.
    for (int level = 1; level <= 6; ++level) {
        formats::replaceFile(*ckFireLoadXmlOnLevelStart::storedLevelPath("north", level),
                             LevelFileCryptOperation::Encrypt(levelLasting(50)));
    }
    launchAndDownload();
    // One manifest and seven levels: a failed level is not asked for again in the same run.
    EXPECT_EQ(requestedPaths().size(), 8U);
    // Levels 1 to 6 stay queued for the next run, and level 7 has left the queue.
    EXPECT_EQ(player().downloadListLevel.size(), 6U);
    EXPECT_EQ(events().parametersOf("Rc_Storage_Fail").size(), 6U);
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(stored("north", level), levelLasting(level == 7 ? 7 : 50));
    }

    // The queue outlives the run, so a repaired reply is enough for level 4 to arrive, and five
    // levels remain.
    server.serve("/Lvl_file_version/north/v2/level4.xml", {levelLasting(4)});
    launchAndDownload();
    EXPECT_EQ(stored("north", 4), levelLasting(4));
    EXPECT_EQ(player().downloadListLevel.size(), 5U);
}

TEST_F(Downloads, ASilentServerHoldsUpNoFrame) {
    // Long enough that a frame waiting for the reply would far exceed the 100 milliseconds allowed
    // below, and short enough to run out within the 3 seconds of the loop.
    settings().network.timeoutSeconds = 1.5f;
    useManifests(R"("north")");
    serveManifest("north", R"("CuisineID":1,"CuisineName":"north","GenericVersion":2,"TotalLevel":1)");
    server.serve("/Lvl_file_version/north/v2/level1.xml", {levelLasting(1), 200, Delivery::Silent});
    launch();

    using Clock = std::chrono::steady_clock;
    Clock::duration longestFrame{};
    // The loop goes by the real clock instead of using letDownloadsRun, since the length of the
    // single frames is what counts. The pause between them is left out of the measurement.
    for (const auto start = Clock::now(); Clock::now() - start < std::chrono::seconds(3);) {
        const auto frameStart = Clock::now();
        stepFrames(1);
        longestFrame = std::max(longestFrame, Clock::now() - frameStart);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(longestFrame, std::chrono::milliseconds(100));
    EXPECT_EQ(requestedPaths(), (Texts{"/Manifest/north.json", "/Lvl_file_version/north/v2/level1.xml"}));
    EXPECT_EQ(events().parametersOf("Rc_Storage_Fail").size(), 1U) << "the time-out";
    EXPECT_EQ(storedFiles(), Texts{});
    EXPECT_EQ(player().downloadListLevel.size(), 1U);
}

TEST_F(Downloads, ALevelThatCannotBeWrittenStaysQueued) {
    useManifests(R"("north")");
    serveManifest("north", R"("CuisineID":1,"CuisineName":"north","GenericVersion":2,"TotalLevel":1)");
    server.serve("/Lvl_file_version/north/v2/level1.xml", {levelLasting(1)});
    // A file with the name of the folder makes it impossible to create anything below it.
    formats::replaceFile(dataFile("Levels"), "in the way");
    launchAndDownload();
    EXPECT_EQ(player().downloadListLevel.size(), 1U);
}

TEST_F(Downloads, HostileNamesAndNumbersAreRefused) {
    // Four manifests are refused for different reasons: a folder name that climbs out, a cuisine
    // number that is not known, an enormous count of levels, and text that is no JSON.
    useManifests(R"("a","b","c","d")");
    serveManifest("a", R"("CuisineID":1,"CuisineName":"../..","GenericVersion":2,"TotalLevel":1)");
    serveManifest("b", R"("CuisineID":9,"CuisineName":"b","GenericVersion":2,"TotalLevel":1)");
    serveManifest("c", R"("CuisineID":1,"CuisineName":"c","GenericVersion":2,"TotalLevel":2000000000)");
    server.serve("/Manifest/d.json", {"{{{"});
    // An entry already in the queue is checked too: it must be dropped without a request.
    player().downloadListLevel = {{1, "../saved", 1, 1}};
    launchAndDownload();
    // The four requests are the manifests themselves, so no level was asked for.
    EXPECT_EQ(requestedPaths().size(), 4U);
    EXPECT_EQ(events().parametersOf("Rc_Storage_Fail").size(), 4U);
    EXPECT_TRUE(player().CurrentLevelVersion.empty() && player().downloadListLevel.empty());

    // One bad name spoils the whole list: north is not asked for either, and the count stays at 4.
    useManifests(R"("north","../south")");
    launchAndDownload();
    EXPECT_EQ(ports::downloads().cuisineFolders(), Texts{});
    EXPECT_EQ(requestedPaths().size(), 4U);
}

TEST_F(Downloads, TheNewSouthernKitchenHasAFolderOfItsOwn) {
    useManifests();
    // The flag changes the folder of the second cuisine, though the remote values still call it
    // south.
    player().usingNewCuisine = true;
    launchAndDownload();
    EXPECT_EQ(ports::downloads().cuisineFolders(), (Texts{"north", "SouthTwoNew"}));
}

TEST_F(Downloads, ByCountFetchesTheNextMissingLevelsAndSpillsOver) {
    setRemoteValues(R"({"LevelDownloadLimit":5,"cuisineLevelCount":"60,60,96,96"})");
    // InitCuisine fills the list of cuisines, which at(0) on the next line needs.
    player().InitCuisine();
    player().CuisinData.at(0).currentLevel = 56;
    server.serve("/north/level57.xml", {levelLasting(57)});
    launchAndDownload();
    // The limit of five starts at the current level: north gives 56 to 58, and south supplies the
    // remaining two from level 0. Levels that fail count towards the limit as well.
    Texts expected{"/north/level56.xml", "/north/level57.xml", "/north/level58.xml", "/south/level0.xml",
                   "/south/level1.xml"};
    EXPECT_EQ(requestedPaths(), expected);
    EXPECT_EQ(stored("north", 57), levelLasting(57));

    launchAndDownload();
    // Level 57 is on the disk after the first run, so the second passes over it.
    EXPECT_EQ(std::ranges::count(requestedPaths(), "/north/level57.xml"), 1);
}

TEST_F(Downloads, ByCountStoresOnlyRealLevels) {
    // The limit of seven reaches just past the six bad levels to the good level 7.
    setRemoteValues(R"({"LevelDownloadLimit":7,"cuisineLevelCount":"60,60,96,96"})");
    player().InitCuisine();
    serveTrouble("/north");
    server.serve("/north/level7.xml", {levelLasting(7)});
    launchAndDownload();
    EXPECT_EQ(storedFiles(), Texts{"north/Level/level7.res"});
}

TEST_F(Downloads, ByCountAsksForNothingWithAFreshRecordOrBrokenLists) {
    setRemoteValues(R"({"LevelDownloadLimit":5,"cuisineLevelCount":"60,60,96,96"})");
    // This launch comes before InitCuisine, with a record that holds no cuisines yet.
    launchAndDownload();
    player().InitCuisine();
    // Too few counts, a count that is no number, and a name that would leave the folder: each
    // stops the downloads before the first request.
    for (const char* lists : {R"("cuisineLevelCount":"60,60")", R"("cuisineLevelCount":"60,x,96,96")",
                              R"("cuisineLevelCount":"60,60,96,96","cuisineNames":"..,b,c,d")"}) {
        setRemoteValues(fmt::format(R"({{"LevelDownloadLimit":5,{}}})", lists));
        launchAndDownload();
    }
    EXPECT_EQ(requestedPaths(), Texts{});
}

TEST_F(Downloads, ByCountReportsNoNetworkAndEachEmptyListInTheirOrder) {
    setRemoteValues(R"({"LevelDownloadLimit":5,"cuisineNames":"","cuisineMaxLevelNo":"","cuisineLevelCount":""})");
    // Being offline does not end the checks early, so one launch reports the network and then the
    // three lists.
    settings().network.offline = true;
    launchAndDownload();
    const Texts expected{
        R"({"Fail_location":"File Storage Download Initialize","Fail_Reason":"Internet not available"})",
        R"({"Fail_location":"File Storage Download","Fail_Reason":"cuisineNames is null"})",
        R"({"Fail_location":"File Storage Download","Fail_Reason":"cuisineMaxLevelNo is null"})",
        R"({"Fail_location":"File Storage Download","Fail_Reason":"cuisineLevelCount is null"})"};
    EXPECT_EQ(events().parametersOf("Rc_Storage_Fail"), expected);
    EXPECT_EQ(requestedPaths(), Texts{});
}

TEST_F(Downloads, TheDeviceLoginPostsItsBodyAndKeepsTheTokenOutOfTheLog) {
    settings().login = {server.address("/login"), "c0ffee"};
    // The reply repeats the token, so writing the reply to the log as it came would fail the last
    // check.
    server.serve("/login", {"Welcome, c0ffee"});
    LoginCall::DeviceLogin();
    finishRequests();
    // The second login takes the path of a failure, whose log lines must not show the token
    // either. It never reaches the server, which is why one request is expected.
    settings().network.offline = true;
    LoginCall::DeviceLogin();
    finishRequests();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body,
              R"({"deviceId":")" + platform::services().device.id + R"(","platform":"Android","country":"IN"})");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("Game-Token"), "c0ffee");
    EXPECT_TRUE(wasLogged("Login Data Send Successfull"));
    EXPECT_FALSE(wasLogged("c0ffee"));
}

}  // namespace
}  // namespace zestora
