/*
 * Runs the chef from tap to action. A tap on a target sets a check mark and puts a stand point in
 * playerTargetList; update() steers the path agent to the front entry, and on arrival that entry
 * is removed and an Arrival acts on curTargetObj. isMove and runOnceBool are raised together when
 * there is an entry to walk to and lowered on arrival, so testArrival() reads the front of the
 * queue only while there is one. Coins skip the walk and are collected by the tap.
 */
#include "actors/chef/player_controller.h"

#include "actors/chef/arrival.h"
#include "actors/chef/food_priority.h"
#include "actors/chef/player_position.h"
#include "actors/power_up_controller.h"
#include "actors/tables/customer_location.h"
#include "core/game/audio_controller.h"
#include "core/level/food_item.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/space/collider.h"
#include "engine/space/path_agent.h"
#include "kitchen/effects/effect.h"
#include "kitchen/effects/vfx_controller.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/raw_item_plate.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(PlayerController);

namespace {

constexpr float normalSpeed = 9;
constexpr float fastAnimationSpeed = 3.6f;
constexpr float arrivalDistance = 0.1f;
constexpr float turnDelay = 0.15f;
constexpr float checkMarkDepth = -4;
constexpr float tapEffectDepth = -2;

// Lessons react to the press and ordinary play to the release, so one touch does not count twice.
bool wasTapped() {
    const engine::Input& input = engine::input();
    return (input.wasReleased() && !play::isLesson()) || (input.wasPressed() && play::isLesson());
}

void returnToPool(const engine::Ref<engine::Object>& effect) {
    if (effect) {
        effect->get<ckEffect>().Reset();
    }
}

}  // namespace

void PlayerController::describe(formats::Fields<PlayerController>& field) {
    field("playerObj", &PlayerController::playerObj);
    field("playerPosition", &PlayerController::playerPosition);
    field("tamsiSkeletonAnimations", &PlayerController::tamsiSkeletonAnimations);
    field("fastTamsiVFX", &PlayerController::fastTamsiVFX);
    field("islandLine", &PlayerController::islandLine);
    field("counterLine", &PlayerController::counterLine);
    field("is3xActivated", &PlayerController::is3xActivated);
    field("pUpSpeed", &PlayerController::pUpSpeed);
    field("ckFoodItemObj", &PlayerController::ckFoodItemObj);
    field("ckComboItemObj", &PlayerController::ckComboItemObj);
}

void PlayerController::onCreate() {
    player = this;
    // Arrival binds its hands to this container, so it must be in place before the first visit.
    contain = object().get<ckContainer>();
    playerSource = object().get<engine::AudioSource>();
    agent().started.subscribe(*this, [this] { OnNavigationStarted(); });
    agent().cornerReached.subscribe(*this, [this](engine::Vec2) { OnNavigationPointReached(); });
    agent().arrived.subscribe(*this, [this] { OnDestinationReached(); });
}

void PlayerController::start() {
    ChangeAnimation(PlayerSide::Idle);
    // Read once; each visit then looks up the cuisine open at that time in this copy.
    fphandleCuisineWise = readFoodPrioritySwitch();
}

engine::PathAgent& PlayerController::agent() const {
    return object().get<engine::PathAgent>();
}

void PlayerController::ResetPlayer() {
    // The queue and runOnceBool are cleared together, because testArrival() reads the front entry
    // whenever the flag is set.
    playerTargetList.clear();
    isMove = false;
    runOnceBool = false;
    agent().stop();
    object().setLocalPosition(startingPlace);
    object().localScale = engine::Vec3(1);
    fastTamsiVFX->setActive(false);
    playerSource->stop();
    ResetAllCheckMarks();
    ChangeAnimation(PlayerSide::Idle);
    updateDepth();
}

void PlayerController::ActivateTamsiPowerUp(bool activate) {
    isFastPowerUpActive = activate;
    if (activate) {
        pUpSpeed = fastAnimationSpeed;
        agent().maxSpeed = ckPowerUpController::instance->powerUpRemoteData.superWomanSpeed;
    } else {
        is3xActivated = false;
        agent().maxSpeed = normalSpeed;
    }
}

void PlayerController::CheckHandStatus() {
    // Works as two bits: left alone is 1, right alone 2, both 3, which indexes the hand suffixes.
    // The pick flags change only while exactly one hand is full. If the left is filled first and
    // then the right, pickLeftHand stays true, so the first load is remembered.
    platesOnhand = (isLeft ? 1 : 0) + (isRight ? 2 : 0);
    if (isLeft != isRight) {
        pickLeftHand = isLeft;
        pickRightHand = isRight;
    }
}

void PlayerController::update() {
    if (!play::isRunning() || ports::screens().isStartBannerShown()) {
        return;
    }
    if (isMove) {
        // Sent on each frame of the walk, so a move of target takes effect while she is under way.
        agent().setDestination(target->position());
    }
    ChangeAnimation(playerSide);
    SetPlayerTargetPosition();
    updateDepth();
}

void PlayerController::SetPlayerTargetPosition() {
    const auto& touches = engine::input().touches();
    if (!touches.empty() && !ports::tutorial().isMaskPressed()) {
        inputRay = engine::Camera::main()->screenToWorld(touches.back().position);
        if (wasTapped()) {
            if (play::isTapAndHoldLesson()) {
                return;
            }
            if (const auto hit = engine::raycast(inputRay); hit && hit->object().tag == "targetCol") {
                onTargetTapped(hit->object());
            }
        }
    }
    testArrival();
}

void PlayerController::onTargetTapped(engine::Object& tapped) {
    // A tagged object needs a child named pos. The stand point takes the chef's own depth, so that
    // depth adds nothing to the distance measured in testArrival().
    const engine::Vec3 standPoint{engine::Vec2(tapped.findChild("pos")->position()), object().position().z};
    GenerateCheckMark(tapped.position(), standPoint);
    PlayFoodPickupEffects(tapped);
    if (playerTargetList.size() >= longestQueue) {
        return;
    }
    if (!CollectCoinOperation(tapped, standPoint)) {
        playerTargetList.push_back({standPoint, tapped});
    }
    // With a walk under way this picks the same front entry again, so a new tap does not divert
    // her.
    headForNextTarget();
}

/// Coins are collected by the tap itself, without a walk. False when the object shows none.
bool PlayerController::CollectCoinOperation(engine::Object& tapped, engine::Vec3 standPoint) {
    const auto table = tapped.find<ckCustomerLocation>();
    if (!table || !table->isCoinAvailable()) {
        return false;
    }
    table->CollectCoin();
    // No arrival will follow this tap, so a check mark for its stand point is cleared here.
    CheckBeforeReset(standPoint);
    table->LocationCollider(false);
    return true;
}

void PlayerController::headForNextTarget() {
    isMove = !playerTargetList.empty();
    runOnceBool = isMove;
    if (isMove) {
        const PlayerTarget& next = playerTargetList.front();
        target->setPosition({next.pos.x, next.pos.y, 0});
        curTargetObj = next.obj;
    }
}

void PlayerController::testArrival() {
    // The flag is tested first, which keeps front() off an empty queue. At a distance of 0.09 she
    // has arrived, at 0.2 she walks on.
    if (!runOnceBool || engine::distance(object().position(), playerTargetList.front().pos) >= arrivalDistance) {
        return;
    }
    isMove = false;
    runOnceBool = false;

    // The visit leaves the queue first, so that trouble at one station cannot hold up the rest.
    CheckBeforeReset(playerTargetList.front().pos);
    playerTargetList.pop_front();
    engine::guarded("the chef's arrival", [this] { PlayerActionOnReach(); });
    // Must follow the action, since it overwrites curTargetObj, which the visit reads.
    headForNextTarget();
}

void PlayerController::PlayerActionOnReach() {
    Arrival(*this, CheckFoodPriorityDisable(fphandleCuisineWise)).act();
}

void PlayerController::GenerateCheckMark(engine::Vec3 position, engine::Vec3 standPoint) {
    if (const auto effect = ckVFXController::PlayEffects("GreenCheckMark", {position.x, position.y, checkMarkDepth})) {
        checkMarkObjectStore.push_back({effect, standPoint});
    }
}

void PlayerController::CheckBeforeReset(engine::Vec3 standPoint) {
    const auto mark = std::ranges::find_if(checkMarkObjectStore, [standPoint](const CheckMark& each) {
        // Depth is left out of the comparison. Only the first match is removed, so a place tapped
        // twice keeps a mark until its second visit.
        return engine::Vec2(each.standPoint) == engine::Vec2(standPoint);
    });
    if (mark != checkMarkObjectStore.end()) {
        returnToPool(mark->effect);
        checkMarkObjectStore.erase(mark);
    }
}

void PlayerController::ResetAllCheckMarks() {
    // The store is emptied before the effects are returned, so the loop runs over a list of its
    // own.
    for (const CheckMark& mark : std::exchange(checkMarkObjectStore, {})) {
        returnToPool(mark.effect);
    }
}

void PlayerController::PlayFoodPickupEffects(engine::Object& tapped) {
    // An object that is no raw item plate, an empty plate or an item without an animator simply
    // gets the tap effect.
    if (const auto plate = tapped.find<ckRawItemPlate>(); plate && plate->itemContains) {
        if (const auto animator = plate->itemContains->object().find<engine::Animator>()) {
            animator->setTrigger("Play");
        }
    }
    const engine::Vec3 place = tapped.position();
    if (const auto effect = ckVFXController::PlayEffects("FoodPickup", {place.x, place.y, tapEffectDepth})) {
        if (const auto hand = effect->findInChildren<engine::Skeleton>()) {
            hand->setAnimation("HandTapAnim", false);
        }
    }
    ports::screens().playInterfaceSound(ckAudioController::instance->uiScoreCounter);
}

void PlayerController::OnNavigationStarted() {
    // The turn waits for turnDelay after the start of the walk instead of happening at once.
    invoke(&PlayerController::ChangeDirection, turnDelay);
}

}  // namespace zestora
