#pragma once

#include "core/game/game_controller.h"
#include "platform/services.h"
#include "support/event_log.h"
#include "support/game_test.h"
#include "ui/framework/ui_root.h"

namespace support {

/// A test of the menus, which is launched like the real game.
class MenusTest : public GameTest {
protected:
    /// Someone who has seen the story and played 16 Northern levels; `record` is merged over that.
    void prepareReturningPlayer(const std::string& record = "{}") {
        const std::string regular = R"({"isStoryPlayed": true, "iCurrentStars": [42, 0, 0, 0], "CuisinData": [{
            "isCuisineIntroduced": true, "isMainMenuTutorialFinished": true, "currentLevel": 16,
            "itemsUpgrade": [{"itemID": 3}], "levels": [{"levelNumber": 1, "levelStars": 3},
            {"levelNumber": 2, "levelStars": 3}, {"levelNumber": 3, "levelStars": 3}]}]})";
        for (const std::string& json : {regular, record}) {
            playthrough.options.records.emplace_back([json] { return json; });
        }
    }

    void reachHome(const std::string& record = "{}") {
        prepareReturningPlayer(record);
        play("until SelectCuisine\nwait 0.5");
    }

    static zestora::PlayerData& player() { return *zestora::ckGameController::playerDaya; }
    static EventLog events() { return EventLog(platform::services().dataFolder.file("analytics.jsonl")); }
};

}  // namespace support
