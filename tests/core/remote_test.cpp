/*
 * Starts the game, or just its remote configuration store, against a configuration that is absent,
 * silent or served from a local file, and checks which values reach the rules, the player and the
 * market cards. The fixture writes the JSON and points the platform settings at it, so serving
 * comes before the start. The fake shell stands in for the market and ads ports and keeps what the
 * game writes to it. Bad input is expected to leave a logged error and the values already in
 * place.
 */
#include "core/config/defaults.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/market.h"
#include "core/ports/online.h"
#include "core/records/ads_rules.h"
#include "core/records/market_card.h"
#include "support/gameplay_test.h"

namespace zestora {
namespace {

class Remote : public support::GameplayTest {
protected:
    void serve(std::string_view json) {
        platform::services().settings.remoteConfig.address = "file://" + folder.write("served.json", json);
    }

    /// Starts the store's fetch, counting its events in `reads`.
    ckFireCompleteTask& fetch() {
        auto& store = engine::Template("services/remote_config").instantiate().get<ckFireCompleteTask>();
        // The subscription comes before the fetch starts, so an event raised during the call
        // itself is counted too.
        Events::onRemoteDataFetchProcess.subscribe(store, [this] { ++reads; });
        store.InitializeRemoteConfig();
        return store;
    }

    int reads = 0;
};

struct Shell : ports::MarketPort, ports::AdsPort {
    // Two cards with ten upgrades each, so card 1, upgrade 9 is the last place a full copy of the
    // defaults reaches.
    std::vector<MarketCard> northernCards{2, {.upgrades = std::vector<MarketUpgrade>(10)}};
    RemoteAdsData rules;

    // A cuisine without cards here answers null; the pointer for the northern one stays owned by
    // the shell.
    std::vector<MarketCard>* applianceCards(EnumCusine cuisine) override {
        return cuisine == EnumCusine::Northen ? &northernCards : nullptr;
    }
    void setForcedAdRules(const RemoteAdsData& applied) override { rules = applied; }
};

TEST_F(Remote, TheDefaultsFitTheGame) {
    Shell shell;
    plug<ports::MarketPort>(shell);
    plug<ports::AdsPort>(shell);
    startGame();

    EXPECT_EQ(loadRemoteDefaults().size(), 48u);
    EXPECT_EQ(shell.northernCards[1].upgrades[9].icost, 10000);
    EXPECT_EQ(shell.rules.FIvisibility.at(1).LevelToUnlock, 5);
    for (const char* complaint : {"ckfireremote Error", "corrupted", "data empty"}) {
        EXPECT_FALSE(wasLogged(complaint)) << complaint;
    }
}

TEST_F(Remote, WithoutAServerTheStartDoesNotWait) {
    const ckFireCompleteTask& store = fetch();
    stepFrames(3);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(store.isGPGSIncentiviseOn);
    // Sixteen more seconds pass the fifteen-second limit of a silent server, so a late timeout
    // would show up as a second read.
    run(16);
    EXPECT_EQ(reads, 1);
}

TEST_F(Remote, ASilentServerLeavesTheDefaultsAfterFifteenSeconds) {
    platform::services().settings.remoteConfig.behaviour = platform::Behaviour::Silent;
    const ckFireCompleteTask& store = fetch();
    // The two waits bracket the limit: nothing at 14.9 seconds, one read by 15.1.
    run(14.9f);
    EXPECT_EQ(reads, 0);
    run(0.2f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(store.remoteCuisineUnlockStars, (std::vector{0, 80, 200, 450}));
}

TEST_F(Remote, ServedValuesChangeTheGame) {
    serve(R"({"TipPercentage": 30, "starsToUnlockCuisine1": 5, "starsToUnlockCuisine2": 0, "starsToUnlockCuisine3": 300,
        "dailyRewardCoinValue": "1,two", "suppliesData": {"suppliesCostPerLevel": 1, "suppliesUpperLimit": 9},
        "CoastalRawItem": "{broken",
        "NorthRawItem": {"rawItems": [
            {"rawItemId": 1, "levelUpgrade": [{"upgradeCost": 11}]},
            {"rawItemId": 9, "rawItemTexture": {"id": 4}, "levelUpgrade": [{}, {"upgradeCost": 22}]},
            {"rawItemId": 7, "levelUpgrade": [{}, {"upgradeCost": 33}, {}, {}]}]}})");
    startGame();

    EXPECT_EQ(game().tipValue, 30);
    // The 300 served for cuisine 3 lands at index 2, while the 5 and the 0 leave the default 0 and
    // 80 in place.
    EXPECT_EQ(ckLevelController::instance->iCusineUnlockLevels, (std::vector{0, 80, 300, 450}));
    EXPECT_EQ(player()._PerGameSupplyCost, 10);

    // The first has another id, and the second's short ladder ends the copying.
    const ckRawItemList& raws = LevelConfigure::getRawItems();
    // Served item 1 does not match, so its 11 is dropped. The second item's 22 is taken, and the
    // third keeps 500 instead of the served 33.
    EXPECT_EQ(raws[0]->levelUpgrade[0].upgradeCost, 0);
    EXPECT_EQ(raws[1]->levelUpgrade[1].upgradeCost, 22);
    EXPECT_EQ(raws[2]->levelUpgrade[1].upgradeCost, 500);
    EXPECT_TRUE(wasLogged("Error Cuisine RAW Item northernData"));
    EXPECT_TRUE(wasLogged("Error Cuisine RAW Item coastalData"));
}

TEST_F(Remote, AShortCardListKeepsWhatWasCopied) {
    // The served card has two upgrades where the shell's has ten. The 7 is copied before the list
    // runs out, and it stays although an error is logged.
    serve(R"({"CuisineAppliances": {"ApplianceNorthern": [{"upgrades": [{"icost": 0}, {"icost": 7}]}]}})");
    Shell shell;
    plug<ports::MarketPort>(shell);
    startGame();
    EXPECT_EQ(shell.northernCards[0].upgrades[1].icost, 7);
    EXPECT_TRUE(wasLogged("ckfireremote Error Cuisine Appliances"));
}

}  // namespace
}  // namespace zestora
