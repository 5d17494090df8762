#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Counts the text on its object up to an amount, and then tells the result screen. It stands still while hidden.
class ScoreCounter final : public engine::Component {
public:
    static void describe(formats::Fields<ScoreCounter>& field);

    /// From 0.
    void StartCounter(float totalScore);
    /// From the value shown.
    void AddCounter(float count);
    /// The text keeps its last value.
    void Reset();
    int getScore() const { return startFrom; }

    /// One frame of a count. `speed` is the smoothing time, in frames.
    static float approach(float from, float to, float& velocity, float speed);

private:
    void update() override;

    float speed = 5;
    bool isUpdateCounter = false;
    float min = 0;  ///< the running value
    float refVelocity = 0;
    int score = 0;      ///< the target
    int startFrom = 0;  ///< the value shown
};

}  // namespace zestora
