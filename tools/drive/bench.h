#pragma once

#include "drive/playthrough.h"

namespace drive {

struct BenchResult {
    std::string level;
    std::size_t steps = 0;
    double slowStepMs = 0;      ///< of processor time: 99 steps in 100 take less
    double slowStepWallMs = 0;  ///< the same of the wall clock, which a busy machine stretches
    double timesRealTime = 0;
};

/// The brisk bot plays the level with the most customers, in the whole game with everything bought. Every step of the
/// game is timed, from the level's start to its result, and only the game's own step: not the bot's thinking.
BenchResult benchBusiestLevel(Playthrough& playthrough);

}  // namespace drive
