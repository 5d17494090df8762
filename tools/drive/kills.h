#pragma once

#include "drive/playthrough.h"

namespace drive {

struct KillCounts {
    int kills = 0;
    int duringLaunch = 0;  ///< before that life's first credit
    int duringWrite = 0;   ///< with a new save begun and not yet in place
    int credits = 0;
};

/// Runs the game in a process of its own that is credited a coin, and now and then a star or a festival win, in every
/// frame, and ends it with SIGKILL at a random moment; that many times. Throws a `StepError` when a save is then
/// unreadable or lacks something that had been credited. No game may be running in this process.
KillCounts killRepeatedly(const LaunchOptions& options, int count);

}  // namespace drive
