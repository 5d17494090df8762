#pragma once

#include "drive/playthrough.h"

namespace drive {

struct BenchResult {
    std::string level;
    std::size_t steps = 0;
    double slowStepMs = 0;  ///< 99 steps in 100 are faster
    double timesRealTime = 0;
};

/// The brisk bot plays the level with the most customers, in the whole game with everything bought. Times run from the
/// level's start to its result and include the bot's thinking. They are processor time, which a busy machine does not
/// stretch.
BenchResult benchBusiestLevel(Playthrough& playthrough);

}  // namespace drive
