// What is bought in the menus must be felt in the kitchen: the same small level is played without and with it.

#include "actors/chef/player_controller.h"
#include "actors/coin_counter.h"
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/level/food_item.h"
#include "core/level/level_configure.h"
#include "drive/play_level.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/space/collider.h"
#include "formats/text.h"
#include "kitchen/stations/tandoor.h"
#include "market_test.h"

namespace zestora {
namespace {

// Raw food and finished dish are numbered apart: paneer finds what lies on the plate,
// paneerTikkaSlot goes into the level's list of orders.
constexpr int paneer = 3;
constexpr int paneerTikkaSlot = 6;

// What one run of the level yields. The tests mostly compare two of these, so prices and distances
// can be retuned without touching them, but the cooking times and the number of tandoors are
// expected as fixed values.
struct Measures {
    float secondsToFirstOrder = 0;
    float patience = 0;
    float secondsToCook = 0;
    // The farthest she moved between two looks of the bot during play, which stands in for her
    // speed.
    float longestStride = 0;
    bool hasBurnt = false;
    int openTandoors = 0;
    int served = 0;
    int price = 0;
    int tip = 0;
    std::string paneerPicture;
    std::string tablePicture;
};

class PurchasesInPlay : public Market {
protected:
    /// Goes to the pre-level screen of a level whose one customer wants a paneer tikka.
    void SetUp() override {
        open(11, R"({"_coins": 5000, "_gems": 100})");
        play("tap UIMarket/Close\nwait 1\ntap Level9\nuntil UIPreLevelSelection/Play");
        // The star goals lie far above what one guest pays, so the level ends on the Lose panel,
        // and playLevel relies on its Replay button to get back.
        level() = {.levelNumber = 9,
                   .totalNumberOfCustomersToServe = 1,
                   .timeForLevel = 120,
                   .coinsRequiredForStars = {500, 600, 700},
                   .waveSpeed = 5,
                   .powerUp = EnumPowerUps::Fast_Tamsi,
                   .isOfferedfromStart = true,
                   .isNewXML = true,
                   .currentLevelItemNeeded = {{.itemID = paneerTikkaSlot}}};
        // Assigning the level tells nobody about it. Its items and star scores are therefore set
        // up again before the listeners of onLevelLoad hear of it.
        LevelConfigure::instance->SetConfiguredItem();
        CkCoinCounter::InitiateStarScores();
        Events::onLevelLoad.raise();
    }

    /// The bot cooks, but leaves the first tikka on the fire for a while. Ends on the pre-level screen again.
    Measures playLevel() {
        Measures measured;
        play("wait 1\ntap UIPreLevelSelection/Play");
        measured.secondsToFirstOrder = secondsUntil([] { return firstGuest() && firstGuest()->isWaiting(); });
        measured.patience = firstGuest()->MaxWaitTime;
        lookAround(measured);

        // The bot stops as soon as a dish lies in a tandoor, so the cooking time is counted from
        // its first appearance there.
        botPlays(measured, [] { return !tikka(); });
        measured.secondsToCook = secondsUntil([] { return tikka()->isCooked(); });
        // This merely lets 12 seconds pass. A plain wait would not hold the guest's patience, and
        // the guest could leave before being served. The end time is fixed when the lambda is
        // made, not at each check.
        secondsUntil([until = engine::time() + 12] { return engine::time() > until; });
        measured.hasBurnt = tikka()->isBurnt();

        // From here the bot takes the dish off and plays on until the level is over.
        botPlays(measured, [] { return true; });
        measured.served = guests().TotalServedCustomers;
        measured.tip = CkCoinCounter::LevelTipsScore;
        // The coin score includes the tips, so the tip has to be read first: a score of 60 with a
        // tip of 10 gives a price of 50.
        measured.price = CkCoinCounter::LevelCoinScore - measured.tip;
        play("until Lose/Replay\nwait 3\ntap Lose/Replay\nuntil UIPreLevelSelection/Play");
        return measured;
    }

    static Level& level() { return LevelConfigure::instance->currentLevel; }

private:
    static ckCustomerGenerator& guests() { return *ckCustomerGenerator::cGenerator; }
    static ckNorthernKitchenController& kitchen() {
        return *ckKitchenControllerBase::instance.as<ckNorthernKitchenController>();
    }

    static engine::Ref<ckCustomer> firstGuest() { return engine::findComponent<ckCustomer>(); }

    // Returns the first dish found in any tandoor, or an empty reference if there is none. With a
    // single order in the level this is the tikka; callers that use it directly must know that it
    // is still on the fire.
    static engine::Ref<ckFoodItem> tikka() {
        for (const auto& tandoor : kitchen().tandoorStationSpcae) {
            if (auto dish = tandoor->get<ckTandoor>().getItemFromStation()) {
                return dish;
            }
        }
        return {};
    }

    static void lookAround(Measures& measured) {
        for (const auto& tandoor : kitchen().tandoorStationSpcae) {
            // A space that has not been bought yet has its collider switched off, so counting
            // enabled ones gives the usable tandoors.
            measured.openTandoors += tandoor->get<engine::Collider>().isEnabled() ? 1 : 0;
        }
        const engine::Object& onPlate = PlayerController::CheckForRawItem(paneer)->object();
        measured.paneerPicture = onPlate.findInChildren<engine::SpriteRenderer>()->sprite.name();
        measured.tablePicture = kitchen().spriteCustomerTable->sprite.name();
    }

    /// Nobody leaves, and everyone would give the middle tip.
    static void holdPatienceAtHalf() {
        for (const auto& guest : engine::sceneRoot().findAllInChildren<ckCustomer>()) {
            if (guest->isWaiting()) {
                // Written again at each check, as the time runs on in between. Being half of the
                // guest's own maximum, it keeps the share of patience left the same when a table
                // upgrade raises that maximum.
                guest->cutomerValues.customerWaitTime = guest->MaxWaitTime / 2;
            }
        }
    }

    float secondsUntil(const std::function<bool()>& condition) {
        const auto start = engine::time();
        // The comma first resets the patience and then gives the condition's result. A timeout
        // after 40 seconds is recorded as a failure, but the measuring goes on and returns the
        // time that has passed.
        EXPECT_TRUE(playthrough.waitUntil([&] { return holdPatienceAtHalf(), condition(); }, 40));
        return static_cast<float>(engine::time() - start);
    }

    void botPlays(Measures& measured, const std::function<bool()>& goesOn) {
        engine::Vec2 place(PlayerController::player->object().position());
        drive::playLevel(playthrough, drive::Pace::Brisk, [&] {
            // Stores the new position and hands back the previous one, so each stride spans
            // exactly two successive looks.
            const engine::Vec2 from = std::exchange(place, engine::Vec2(PlayerController::player->object().position()));
            // Outside play she may be moved to her starting place, and such a jump would pass for
            // a very long stride.
            if (ckGameController::controller->gameState == GameState::InGame) {
                measured.longestStride = std::max(measured.longestStride, engine::distance(from, place));
            }
            holdPatienceAtHalf();
            return goesOn();
        });
    }
};

TEST_F(PurchasesInPlay, UpgradesChangeSpacesTimesPricesPatienceAndLooks) {
    const Measures before = playLevel();
    play("wait 1\ntap UIPreLevelSelection/Market\nwait 1");
    // The tandoor is bought twice: the two steps together must open a second space and cut the
    // cooking from 10 to 8 seconds.
    for (const char* card : {"Appliance/Tandoor", "Appliance/Tandoor", "Food/Paneer", "Decor/Table"}) {
        // "Food/Paneer" becomes the tab FoodTab and the card FoodList/Paneer.
        const std::vector<std::string> place = formats::split(card, '/');
        play(fmt::format("tap {0}Tab\ntap {0}List/{1}/UpgradeButton\nwait 1.1", place.at(0), place.at(1)));
    }
    play("tap UIMarket/Close");
    const Measures after = playLevel();

    EXPECT_EQ(before.openTandoors, 1);
    EXPECT_EQ(after.openTandoors, 2);
    EXPECT_NEAR(before.secondsToCook, 10, 0.1f);
    EXPECT_NEAR(after.secondsToCook, 8, 0.1f);
    EXPECT_GT(after.price, before.price);
    EXPECT_GT(after.patience, before.patience);
    EXPECT_NE(after.paneerPicture, before.paneerPicture);
    EXPECT_NE(after.tablePicture, before.tablePicture);
}

TEST_F(PurchasesInPlay, EachPowerUpDoesWhatItSaysForOneLevel) {
    using enum EnumPowerUps;
    const Measures plain = playLevel();
    // A plain run that did not burn the dish or earn a tip would leave nothing for No_Burn to
    // prevent or Double_Tip to double.
    ASSERT_TRUE(plain.hasBurnt);
    ASSERT_GT(plain.tip, 0);

    // Each run also shows that the power-up before it has worn off. None comes last, so the effect
    // of Head_Start has to be gone by then too.
    for (const EnumPowerUps kind :
         {Fast_Tamsi, Guranteed_Tip, Cooking_Boost, Precooked_Meal, No_Burn, Double_Tip, Head_Start, None}) {
        SCOPED_TRACE(formats::enumName(kind));
        level().powerUp2 = kind;
        // The screen is shown again so that it offers the power-up just written into the level.
        play("send UIPreLevelSelection ShowRoot\nwait 0.5");
        if (kind != None) {
            play("tap Buy2");
        }
        const Measures with = playLevel();

        // Each comparison must hold for its own power-up and fail for the others, and the margins
        // keep small differences between runs from counting. With a plain cooking time of 10
        // seconds, for instance, anything from 9 upwards is not a boost.
        EXPECT_EQ(with.longestStride > plain.longestStride * 1.2f, kind == Fast_Tamsi);
        EXPECT_EQ(with.secondsToCook < plain.secondsToCook - 1, kind == Cooking_Boost);
        EXPECT_EQ(!with.hasBurnt, kind == No_Burn);
        EXPECT_EQ(with.secondsToFirstOrder > plain.secondsToFirstOrder + 10, kind == Head_Start);
        EXPECT_EQ(with.served > plain.served, kind == Precooked_Meal);
        // More guests are served with Precooked_Meal, so the tips may rise without a tip power-up
        // and prove nothing.
        if (kind != Precooked_Meal) {
            EXPECT_EQ(with.tip > plain.tip, kind == Guranteed_Tip || kind == Double_Tip);
        }
    }
}

}  // namespace
}  // namespace zestora
