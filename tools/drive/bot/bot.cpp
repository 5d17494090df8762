/*
 * Plays a level by pressing the mouse on places in the kitchen. Each step first lifts a finger
 * that is due, then every few frames looks and either follows the lesson's overlay or plays
 * freely. Free play collects coins first and otherwise asks the planner for the next place.
 * Presses go through press(), which sets the frames for the release and the next tap.
 */
#include "drive/bot/bot.h"

#include "actors/chef/player_controller.h"
#include "core/game/game_controller.h"
#include "core/ports/screens.h"
#include "drive/bot/eyes.h"
#include "drive/bot/planner.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/space/collider.h"
#include "engine/ui/hole_mask.h"
#include "kitchen/play_state.h"

namespace drive {

using namespace zestora;
using bot::Place;

namespace {

struct Timing {
    int framesBetweenTaps;
    float reactionSeconds;
};

// At 60 frames a second, 20 frames between taps make 3 taps a second, and 60 make one.
constexpr Timing brisk{20, 0.3f};
constexpr Timing relaxed{60, 1};

constexpr int framesBetweenLooks = 6;
constexpr int framesOfATap = 2;
constexpr int framesOfAHold = 300;

/// The middle of the overlay's hole, in the world; none while there is no such overlay.
std::optional<engine::Vec2> overlayHole() {
    for (const auto& mask : engine::sceneRoot().findAllInChildren<engine::HoleMask>()) {
        for (const auto& holes : {mask->holes, mask->roundHoles}) {
            for (const auto& hole : holes) {
                if (hole->isActiveInHierarchy()) {
                    return hole->worldBox().centre();
                }
            }
        }
    }
    return std::nullopt;
}

engine::Vec2 onScreen(engine::Vec2 point) {
    return engine::Camera::main()->worldToScreen({point, 0});
}

/// A popup or a screen would take a press there.
bool isCovered(engine::Vec2 point) {
    const auto top = engine::objectAt(onScreen(point));
    return top && top->hasRect();
}

}  // namespace

class Bot::Player {
public:
    explicit Player(Timing timing) : timing(timing), eyes(timing.reactionSeconds) {}

    void step();

    int taps = 0;

private:
    bool followLesson();
    void play();
    void tap(const Place& place);
    void press(engine::Vec2 point, int frames);
    bool mayTap() const { return frame >= nextTapFrame && !finger; }

    Timing timing;
    bot::Eyes eyes;
    std::optional<engine::Vec2> finger;  ///< the pixel that is pressed
    int frame = 0;
    int releaseFrame = 0;
    int nextTapFrame = 0;
    int nextLookFrame = 0;
    bool wasWalking = false;

    std::optional<engine::Vec2> lastHole;
    float holeSince = 0;
};

void Bot::Player::step() {
    ++frame;
    const bool isPlaying = ckGameController::controller && play::isRunning();
    // This comes before the other checks, so that a finger is lifted even when the level has
    // ended. The release takes up the whole frame, so the next press comes a frame later at the
    // earliest.
    if (finger && (frame >= releaseFrame || !isPlaying)) {
        engine::input().release(engine::Input::mouse, *finger);
        finger.reset();
        return;
    }
    if (!isPlaying || ports::screens().isStartBannerShown()) {
        return;
    }

    // Where to go next is thought of on the way, so an arrival needs no time to sink in.
    const bool hasArrived = std::exchange(wasWalking, PlayerController::player->isMove) && !wasWalking;
    // The exchange above stores the new state before it is tested, so hasArrived holds only in the
    // frame where walking turns into standing. A look is also due in the very frame that allows
    // the next tap.
    if (frame >= nextLookFrame || frame == nextTapFrame || hasArrived) {
        nextLookFrame = frame + framesBetweenLooks;
        if (!followLesson()) {
            play();
        }
    }
}

/// False when no lesson is running.
bool Bot::Player::followLesson() {
    if (play::isServiceRunning()) {
        return false;
    }
    const auto hole = overlayHole();
    // Each of these starts the wait again, so the reaction time counts from the last look at which
    // the hole changed, the chef walked, a finger was down or something covered the hole.
    if (hole != lastHole || wasWalking || finger || (hole && isCovered(*hole))) {
        lastHole = hole;
        holeSince = engine::time();
    } else if (hole && mayTap() && engine::time() - holeSince >= timing.reactionSeconds) {
        press(*hole, play::isTapAndHoldLesson() ? framesOfAHold : framesOfATap);
    }
    // True also when nothing was pressed, which keeps play() from tapping elsewhere during a
    // lesson.
    return hole || play::isLesson();
}

void Bot::Player::play() {
    // Looks even when no tap is allowed, because the reaction time of news runs only from the look
    // that first sees it.
    const bot::View& view = eyes.look();
    if (!mayTap()) {
        return;
    }
    for (const Place& place : view.places) {
        if (place.kind == Place::Kind::Table && place.isReady) {
            tap(place);
            return;
        }
    }
    // Coins may be tapped while the chef walks, but the planner is asked only once he stands.
    if (const Place* next = wasWalking ? nullptr : bot::Planner(view).nextPlace()) {
        tap(*next);
    }
}

void Bot::Player::tap(const Place& place) {
    const engine::Vec2 point = place.object->get<engine::Collider>().worldBox().centre();
    // A covered place costs no tap and leaves nextTapFrame as it was, so the next look can try
    // again.
    if (!isCovered(point)) {
        press(point, framesOfATap);
    }
}

void Bot::Player::press(engine::Vec2 point, int frames) {
    finger = onScreen(point);
    engine::input().press(engine::Input::mouse, *finger);
    // A brisk tap in frame 100 is released in frame 102, and the next one may come in frame 120.
    releaseFrame = frame + frames;
    nextTapFrame = frame + timing.framesBetweenTaps;
    ++taps;
}

Bot::Bot(Pace pace) : player(std::make_unique<Player>(pace == Pace::Brisk ? brisk : relaxed)) {}

// Defined here because unique_ptr needs the complete Player to delete it.
Bot::~Bot() = default;

void Bot::step() {
    player->step();
}

int Bot::taps() const {
    return player->taps;
}

}  // namespace drive
