#pragma once

#include "core/level/level.h"
#include "drive/playthrough.h"
#include "drive/shopping_list.h"

namespace levels {

/// A kitchen with its chef and customers but no screens and no clock, as it stands before one of its levels.
/// Only one can exist at a time.
class Rehearsal {
public:
    struct Outcome {
        int coins = 0;
        int served = 0;
        float seconds = 0;  ///< from the first arrival until the last customer has gone
    };

    Rehearsal(const drive::Kitchen& kitchen, int levelsWon, const drive::Holdings& holdings);

    /// The brisk bot serves the level's customers. Once for each rehearsal.
    Outcome play(const zestora::Level& level);

private:
    void step();
    void wait(float seconds);

    drive::Playthrough playthrough{{}};
};

}  // namespace levels
