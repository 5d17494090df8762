#pragma once

#include "drive/playthrough.h"

#include <deque>
#include <random>

namespace drive {

/// Plays at random: taps, holds, drags, back keys, backgrounding, clock jumps and kills, with spells of the bot so that
/// levels get won. Throws a `StepError` for a counted failure, a negative balance, a lost star, or a state from which
/// the visible controls do not lead home within three minutes.
class Monkey {
public:
    explicit Monkey(Playthrough& playthrough) : playthrough(playthrough), random(playthrough.options.seed) {}

    void run(int tapCount);

    int taps = 0;
    int stuck = 0;

private:
    int below(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }
    engine::Vec2 anyPixel();
    void act();
    void tapAnyControl();
    void disturb();
    void dawdle();
    void relaunchIfQuit();
    void checkRecord();
    void findWayHome();
    void stepHomewards();
    void note(std::string deed);

    Playthrough& playthrough;
    std::mt19937_64 random;
    std::deque<std::string> lastDeeds;
    std::vector<int> stars;
    formats::DateTime installedAt;
};

}  // namespace drive
