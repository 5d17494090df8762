/*
 * Plays the market with random input and checks after each action that the money still adds up.
 * act() makes one random move through the UI driver, worthOfUpgrades() prices the steps the player
 * now owns, and the test compares that sum with TotalCoins_Spend. The dice are a fixture member
 * with a fixed seed, so both parameter values start from the same sequence of numbers and a
 * failing action can be reached again by its number.
 */
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "market_test.h"
#include "ui/framework/shown.h"
#include "ui/menus/popup_info.h"

#include <algorithm>
#include <random>

namespace zestora {
namespace {

constexpr int purse = 2500;

/// Taps, watches and backs out at random. The parameter says whether shortfalls are settled by gems.
class RestlessShopper : public Market, public ::testing::WithParamInterface<bool> {
protected:
    void act() {
        // At the level select only the market button and the two popups are candidates, so the
        // walk returns to the market instead of starting a level.
        if (drive::isPresent("UILevelSelect/Root") && !drive::isPresent("VideoCard/Root")) {
            play("wait 0.1");
            tapOneOf({"UILevelSelect/Root/Controls/Market", "UIPopupInfo", "UIInsufficientCoin"});
        } else if (pick(8) == 0) {
            playthrough.back();
        } else if (drive::isPresent("VideoCard/Root") && pick(3) > 0) {
            play("gone VideoCard/Root");
        } else {
            tapOneOf({"UIMarket", "UIInsufficientCoin", "UIPopupInfo", "ckIAPData", "VideoCard"});
        }
        playthrough.wait(std::array{0.02f, 0.1f, 0.4f, 1.1f}.at(pick(4)));
    }

    /// What the steps that the player owns would have cost.
    static int worthOfUpgrades() {
        int worth = 0;
        const auto add = [&worth](const auto& steps, int level, auto cost) {
            // Levels count from 1 and step 0 is not priced: level 2 adds steps 1 and 2. A level
            // beyond the list makes at() throw.
            for (int step = 1; step <= level; ++step) {
                worth += steps.at(static_cast<std::size_t>(step)).*cost;
            }
        };
        for (const MarketCard& card : *uiRoot().market->GetApplianceForCuisine(EnumCusine::Northen)) {
            add(card.upgrades, UIMarket::GetCurrentApplianceUpgradeLevel(card.id), &MarketUpgrade::icost);
        }
        for (const auto& raw : LevelConfigure::getRawItems()) {
            add(raw->levelUpgrade, UIMarket::GetCurrentFoodUpgradeLevel(raw->rawItemId), &Upgrade::upgradeCost);
        }
        for (const UIDecorUpgrades& piece : ckKitchenControllerBase::instance->decorUpgrades) {
            add(piece.upgrades, UIMarket::GetCurrentDecorUpgradeLevel(static_cast<int>(piece.type)),
                &DecorUpgrade::coinCost);
        }
        return worth;
    }

private:
    std::size_t pick(std::size_t count) { return dice() % count; }

    void tapOneOf(std::initializer_list<std::string_view> places) {
        std::vector<drive::Target> targets = drive::controls();
        std::erase_if(targets, [places](const drive::Target& target) {
            const std::string path = target.object->path();
            const auto holdsIt = [&path](std::string_view place) { return path.find(place) != std::string::npos; };
            return !target.isReachable || std::ranges::none_of(places, holdsIt);
        });
        // With nothing reachable the tap is skipped, which also keeps pick() from dividing by
        // zero.
        if (!targets.empty()) {
            playthrough.tap(targets.at(pick(targets.size())).box.centre());
        }
    }

    std::mt19937 dice{7};
};

TEST_P(RestlessShopper, GetsEachStepOnceForItsPriceAndIsNeverLeftWithABareDimmer) {
    const bool settlesByGems = GetParam();
    open(20, fmt::format(R"({{"_coins": {}, "_gems": 60}})", purse));
    if (settlesByGems) {
        useGemConversion();
    }

    for (int action = 0; action < 250; ++action) {
        act();
        ASSERT_GE(player()._coins, 0) << action;
        ASSERT_GE(player()._gems, 0) << action;
        ASSERT_EQ(player().TotalCoins_Spend, worthOfUpgrades()) << action;
        // The comparison works both ways: a dimmer without a popup fails, and so does a popup
        // without its dimmer.
        const bool hasPopup = isShown(uiPopups().inSufficientCoinPopup) || isShown(uiPopups().infopopup);
        ASSERT_EQ(isShown(uiPopups().backPanel), hasPopup) << action;
    }

    play("wait 8");
    EXPECT_GT(worthOfUpgrades(), purse) << "no shortfall was ever made up";
    if (!settlesByGems) {
        EXPECT_LE(player().coinsAdd, 5);
        // Each counted video brings 300 coins, so five of them limit the spending to 2500 + 5 *
        // 300 = 4000. Settling by gems is left out because this sum has no term for it.
        EXPECT_EQ(player()._coins, purse + 300 * player().coinsAdd - worthOfUpgrades());
    }
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, RestlessShopper, ::testing::Bool());

}  // namespace
}  // namespace zestora
