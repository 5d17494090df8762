/*
 * Turns the chef's movement, load and power-ups into the drawing and animation that are shown. A
 * side picks a row of gaits, which names one of three skeletons and a base animation; platesOnhand
 * adds the suffix for the full hands. update() repeats ChangeAnimation() with the stored side
 * while the game runs, so a changed load shows without a new turn.
 */
#include "actors/chef/player_controller.h"
#include "actors/chef/player_position.h"
#include "core/game/game_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/space/path_agent.h"
#include "kitchen/play_state.h"

#include <array>

namespace zestora {

namespace {

using PlayerSide = PlayerController::PlayerSide;

// These values index tamsiSkeletonAnimations, so the skeletons must be listed as side, front,
// back.
enum Drawing : std::size_t { SideView, FrontView, BackView };

struct Gait {
    Drawing drawing;
    std::string_view animation;
};

/// In the order of `PlayerSide`.
constexpr std::array<Gait, 5> gaits{{{SideView, "Tamsi_Left_SideRun"},
                                     {SideView, "Tamsi_Right_SideRun"},
                                     {FrontView, "Tamsi_FrontRunAnim"},
                                     {BackView, "Tamsi_BackRunAnim"},
                                     {FrontView, "Tamsi_IdleAnim"}}};

/// By `platesOnhand`. Seen from behind, the hands change places.
constexpr std::array<std::string_view, 4> handSuffixes{"", "L", "R", "B"};
constexpr std::array<std::string_view, 4> handSuffixesFromBehind{"", "R", "L", "B"};

constexpr float runAnimationSpeed = 1.2f;
constexpr int idleLoopsBeforeVariation = 3;

constexpr float floorDepth = -0.33f;
constexpr float behindIslands = 0.17f;
constexpr float beforeIslands = -0.8f;

}  // namespace

PlayerSide PlayerController::GetDirection() const {
    const engine::Vec2 direction = agent().movingDirection();
    const int x = engine::roundToInt(direction.x);
    const int y = engine::roundToInt(direction.y);
    // True when neither or both axes are non-zero. A heading of (0.9, 0.2) rounds to (1, 0) and
    // gives Right; (0.7, 0.7) rounds to (1, 1) and gives Idle, as does standing still.
    if ((x == 0) == (y == 0)) {
        return PlayerSide::Idle;
    }
    if (x != 0) {
        return x < 0 ? PlayerSide::Left : PlayerSide::Right;
    }
    return y < 0 ? PlayerSide::Front : PlayerSide::Back;
}

void PlayerController::ChangeAnimation(PlayerSide side) {
    // Stored even while paused, so that update() can bring the right animation back afterwards.
    playerSide = side;
    if (play::isPaused()) {
        if (tamsiCharacter) {
            tamsiCharacter->clear();
        }
        return;
    }

    const Gait& gait = gaits.at(static_cast<std::size_t>(side));
    const bool isRunning = side != PlayerSide::Idle;
    DeactivateOjects(gait.drawing);
    tamsiCharacter = tamsiSkeletonAnimations.at(gait.drawing);
    if (isFastPowerUpActive) {
        showFastChef(isRunning);
    }

    if (!isRunning) {
        // With pUpSpeed at 3.6 the idle animation plays at 1.2.
        tamsiCharacter->speed = is3xActivated ? pUpSpeed / 3 : 1;
    } else {
        const bool hurries = side == PlayerSide::Back ? isFastPowerUpActive : is3xActivated;
        tamsiCharacter->speed = hurries ? pUpSpeed : runAnimationSpeed;
    }
    // Running right with both hands full gives Tamsi_Right_SideRunB; running to the back with just
    // the left hand full gives Tamsi_BackRunAnimR.
    const std::string_view suffix = side == PlayerSide::Back ? getAnimationNameBack() : getAnimationName();
    tamsiCharacter->setAnimation(std::string(gait.animation).append(suffix));
}

void PlayerController::DeactivateOjects(std::size_t shownDrawing) {
    for (std::size_t drawing = 0; drawing < tamsiSkeletonAnimations.size(); ++drawing) {
        tamsiSkeletonAnimations.at(drawing)->object().setActive(drawing == shownDrawing);
    }
}

void PlayerController::showFastChef(bool running) {
    if (!running) {
        playerSource->stop();
        return;
    }
    fastTamsiVFX->setActive(true);
    // Reached again on each frame of the run, so a sound that is already playing must not be
    // started over.
    if (!playerSource->isPlaying() && !ckGameController::playerDaya->isSFXDisabled) {
        playerSource->play();
    }
}

std::string_view PlayerController::getAnimationName() const {
    return handSuffixes.at(static_cast<std::size_t>(platesOnhand));
}

std::string_view PlayerController::getAnimationNameBack() const {
    return handSuffixesFromBehind.at(static_cast<std::size_t>(platesOnhand));
}

void PlayerController::OnCompleteAnimation(int loopCount) {
    const std::string completed = tamsiCharacter->animationName();
    // The bare name matches only with empty hands, since a load adds a suffix.
    if (completed == "Tamsi_IdleAnim" && loopCount == idleLoopsBeforeVariation) {
        tamsiCharacter->setAnimation("Tamsi_1stIdleAnim", false);
    } else if (completed == "Tamsi_1stIdleAnim") {
        tamsiCharacter->setAnimation("Tamsi_IdleAnim");
    }
}

void PlayerController::updateDepth() {
    const float y = object().position().y;
    const engine::Vec3 holder = playerObj->localPosition();
    // Only the depth changes. The test is strict, so a chef exactly on counterLine gets 0.
    playerObj->setLocalPosition({holder.x, holder.y, y < counterLine ? floorDepth : 0});
    playerPosition->PlayerAxisMoving(y > islandLine ? behindIslands : beforeIslands);
}

}  // namespace zestora
