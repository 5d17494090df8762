#pragma once

#include "core/game/game_controller.h"
#include "drive/screen.h"
#include "economy/insufficient_coin.h"
#include "economy/market.h"
#include "economy/upgrade_card.h"
#include "support/game_test.h"
#include "ui/framework/ui_root.h"

namespace zestora {

/// The whole game, on its way to a market.
class Market : public support::GameTest {
protected:
    /// The Northern market; `record` is merged over the progress.
    void open(int levelsWon, std::string_view record) {
        play(fmt::format("progress north {}\nprepare {}", levelsWon, record));
        enter();
    }

    /// The market of the highest kitchen that is open.
    void enter() {
        play("until UILoadingScreen/Root\ngone UILoadingScreen/Root");
        play(drive::isPresent("Continue") ? "tap Continue" : "tap SelectCuisine\nwait 0.5\ntap NorthernDelight");
        play("until UILevelSelect/Market\ntap UILevelSelect/Market\nwait 1");
    }

    /// Drags the list until the card's button can be tapped.
    void scrollTo(const std::string& button) {
        const auto isWellInView = [&] {
            const auto target = drive::findTarget(button);
            return target && target->isReachable && target->box.size().x > 150;
        };
        for (int drags = 0; !isWellInView() && drags < 8; ++drags) {
            play("drag 800 300 640 300\nwait 1.5");
        }
    }

    void watchVideo() { play("until VideoCard/Root\ngone VideoCard/Root"); }
    static void useGemConversion() { uiPopups().inSufficientCoinPopup->coinShortageData.newUiEnable = false; }

    static PlayerData& player() { return *ckGameController::playerDaya; }
    static int levelOf(UpgradeCardType kind, int id) { return UIMarket::GetCurrentUpgradeLevel(kind, id); }
    static int tandoorLevel() { return levelOf(UpgradeCardType::ApplianceUpgrade, 1); }
};

}  // namespace zestora
