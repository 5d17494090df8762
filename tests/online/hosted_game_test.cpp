/*
 * Plays through two launches of the whole game with its configuration, level files and login on
 * one loopback server. The script drives the menus, while the test adds replies between its parts.
 * The level carries an unusual time, which is looked for in the analytics after playing.
 */
#include "core/level/level_configure.h"
#include "drive/script.h"
#include "formats/xml.h"
#include "support/event_log.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace zestora {
namespace {

TEST(HostedGame, TheSecondLaunchDownloadsALevelAndPlaysIt) {
    // Folder and server are declared before the game and so are destroyed after it, while it may
    // still use them.
    const support::TemporaryFolder folder;
    support::LoopbackServer server;
    drive::Playthrough game({.dataFolder = folder.path()});
    drive::Script script(game);
    // The same address, {0}, serves for all three services. These settings have to be in place
    // before the script starts the game.
    script.runText(
        fmt::format(R"(settings {{"remoteConfig":{{"address":"{0}/config.json"}},"fileStore":{{"address":"{0}"}},)"
                    R"("login":{{"address":"{0}/login"}}}})",
                    server.address()));
    server.serve(
        "/config.json",
        {R"({"LevelDownloadConfigure":{"EnableLevelDownload":true,"Path":{"Firebase":true},"CuisineName":["north"]}})"});
    server.serve(
        "/Manifest/north.json",
        {R"({"LevelDownloadMeta":{"CuisineID":1,"CuisineName":"north","LevelUpdate":[{"Levelno":1,"LevelVersion":2}]}})"});

    // The first launch ends at SelectCuisine while the server has no level file yet, so the level
    // played later must have been fetched after this.
    script.runText("progress north 3\nuntil SelectCuisine");
    Level level = XMLTransport::LoadFromResources("levels/North/level1");
    level.timeForLevel = 177;
    server.serve("/Lvl_file_version/north/v2/level1.xml", {formats::toXml(level)});
    script.runText(R"(
        quit
        until SelectCuisine
        wait 1
        tap SelectCuisine
        wait 2
        tap UICuisineScreen/NorthernDelight
        wait 3
        tap Level1
        wait 2
        tap UIPreLevelSelection/Play
        play
        expect CurrentLevelVersion.0.CuisineName north
    )");

    // The event shows the time the level really started with, and at(0) throws if no level was
    // started.
    const auto starts = support::EventLog(folder.file("analytics.jsonl")).parametersOf("Start_Level");
    EXPECT_NE(starts.at(0).find(R"("Time_Target":177)"), std::string::npos);
    // One login for each of the two launches.
    EXPECT_EQ(std::ranges::count(server.requests(), "/login", &support::LoopbackServer::Request::path), 2);
}

}  // namespace
}  // namespace zestora
