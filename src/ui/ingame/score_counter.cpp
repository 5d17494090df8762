/*
 * Runs a shown number towards a target, eased a little each frame, and writes it to the text on
 * the same object. Starting a count only sets the target and a flag; the per-frame update does the
 * rest and, once done, hands over to the result screen.
 */
#include "ui/ingame/score_counter.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/ingame/result_screen.h"

namespace zestora {

ENGINE_COMPONENT(ScoreCounter);

void ScoreCounter::describe(formats::Fields<ScoreCounter>& field) {
    field("speed", &ScoreCounter::speed);
}

void ScoreCounter::StartCounter(float totalScore) {
    Reset();
    AddCounter(totalScore);
}

void ScoreCounter::AddCounter(float count) {
    min = static_cast<float>(startFrom);
    score = startFrom + static_cast<int>(count);
    isUpdateCounter = true;
}

void ScoreCounter::Reset() {
    isUpdateCounter = false;
    score = 0;
    startFrom = 0;
    min = 0;
    refVelocity = 0;
}

float ScoreCounter::approach(float from, float to, float& velocity, float speed) {
    const float frame = engine::deltaTime();
    engine::Vec3 motion{velocity, 0, 0};
    // The smoothing time is given in frames, so it is scaled by the frame's length: 5 frames of
    // 0.02 s make 0.1 s.
    const float reached = engine::smoothDamp({from, 0, 0}, {to, 0, 0}, motion, speed * frame, frame).x;
    velocity = motion.x;
    return reached;
}

void ScoreCounter::update() {
    if (!isUpdateCounter) {
        return;
    }
    const auto target = static_cast<float>(score);
    min = approach(min, target, refVelocity, speed);
    // Easing slows down near the target, so a gap of 1 or less ends the count: at 249.2 of 250 the
    // text jumps to 250. A count of zero also ends here, on its first update.
    isUpdateCounter = target - min > 1;
    startFrom = isUpdateCounter ? static_cast<int>(min) : score;
    object().get<engine::Text>().setText(fmt::format(" {}", startFrom));
    // The flag is already false here, so a count that this call starts on the same object is not
    // cancelled afterwards.
    if (!isUpdateCounter) {
        UIResultScreen::inUse().StartNextCounter();
    }
}

}  // namespace zestora
