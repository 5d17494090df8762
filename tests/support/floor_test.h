/*
 * Builds a kitchen floor around the gameplay fixture and drives it by taps at screen positions. A
 * test calls enter first, then startLevel, and then alternates between taps and waits that step
 * the game until something has happened. The static accessors reach the game's live singletons, so
 * they can be used only once enter has built them.
 */
#pragma once

#include "actors/chef/player_controller.h"
#include "actors/coin_counter.h"
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "actors/power_up_controller.h"
#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/ports/screens.h"
#include "engine/draw/camera.h"
#include "engine/space/collider.h"
#include "kitchen/hands/container.h"
#include "kitchen/stations/raw_item_plate.h"
#include "support/gameplay_test.h"

namespace support {

/// A test on the floor of a shipped kitchen, with its chef and customers, played by taps.
class FloorTest : public GameplayTest {
protected:
    /// Stands in for the result screen.
    struct Results : zestora::ports::ScreensPort {
        int shown = 0;
        void showResults() override { ++shown; }
    };

    void enter(zestora::EnumCusine cuisine = zestora::EnumCusine::Northen, bool isNewSouthern = false) {
        // There is no screen here, yet pixelOf needs a main camera to turn world positions into
        // taps.
        engine::buildObject(R"({"name": "Camera", "components": {"Camera": {"orthographicSize": 5.165}}})");
        plug<zestora::ports::ScreensPort>(results);
        startGame();
        player().usingNewCuisine = isNewSouthern;
        zestora::DataConst::forgetSouthernKitchen();
        openKitchen(cuisine);
        // Comes after openKitchen, which sets the current cuisine that CuisineInfo is read for.
        zestora::ckGameController::CuisineInfo().isBurnTutorialFinish = true;
    }

    /// Loads and starts a level, as the pre-level screen does.
    void startLevel(zestora::Level level) {
        loadLevel(std::move(level));
        zestora::CkCoinCounter::InitiateStarScores();
        zestora::CkCoinCounter::resetCoins();
        zestora::ckKitchenControllerBase::instance->UpdateProcessIdsActive();
        // The game runs for 0.2 seconds with the level loaded before the state changes to InGame.
        run(0.2f);
        zestora::ckGameController::ChangeState(zestora::GameState::InGame);
    }

    // Time is counted in game steps, not by the clock. The condition is checked before the first
    // step, so one that already holds costs no frame; one that stays false ends the test with an
    // exception after `seconds`.
    void runUntil(const std::function<bool()>& condition, float seconds = 90) {
        for (float waited = 0; !condition(); waited += engine::stepSeconds) {
            if (waited > seconds) {
                throw std::runtime_error("waited in vain");
            }
            step();
        }
    }

    zestora::ckCustomer& awaitOrder(std::size_t seat = 0) {
        // A seat may be empty while guests are on their way, so the customer is checked before
        // being asked. Seats count from 0.
        runUntil([seat] { return table(seat).customer() && table(seat).customer()->isWaiting(); });
        return *table(seat).customer();
    }

    // Aims at the centre of the collider's box, so the target's object must have a Collider.
    static engine::Vec2 pixelOf(const engine::Component& target) {
        return engine::Camera::main()->worldToScreen({target.object().get<engine::Collider>().worldBox().centre(), 0});
    }

    void tapOn(const engine::Component& target) { tap(pixelOf(target)); }

    /// Taps a target and waits until the chef has been there.
    void visit(const engine::Component& target) {
        tapOn(target);
        // Five seconds of game time is the limit for the walk; a chef still moving then fails the
        // test.
        runUntil([] { return !chef().isMove; }, 5);
    }

    /// The first of its kind in the kitchen.
    template <class Station>
    static Station& the() {
        // The result is dereferenced unchecked, so the open kitchen must contain such a station.
        return *engine::findComponent<Station>();
    }

    static zestora::ckRawItemPlate& plateOf(int rawId) {
        // The raw item is a child of its plate, so the plate is found on the parent object.
        return zestora::PlayerController::CheckForRawItem(rawId)->object().parent()->get<zestora::ckRawItemPlate>();
    }

    static zestora::PlayerController& chef() { return *zestora::PlayerController::player; }
    static zestora::ckContainer& hands() { return *chef().contain; }
    static zestora::ckCustomerGenerator& guests() { return *zestora::ckCustomerGenerator::cGenerator; }
    static zestora::ckPowerUpController& powerUps() { return *zestora::ckPowerUpController::instance; }
    static zestora::ckCustomerLocation& table(std::size_t seat = 0) { return *guests().tableref.at(seat)->location; }

    Results results;
};

}  // namespace support
