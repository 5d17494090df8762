#pragma once

#include <array>

/// How far the player has come in the festival. All of it is about the open cuisine, which must be the festival's.
namespace zestora::festival {

inline constexpr int levelCount = 7;

struct Gift {
    int level = 0;  ///< to win for it
    int coins = 0;
    int supplies = 0;
};

inline constexpr std::array<Gift, 3> gifts{{{3, 20'000, 0}, {5, 50'000, 0}, {7, 100'000, 200}}};

int levelsWon();
/// The level of the last gift that was claimed, or 0. It outlasts a new streak.
int lastClaimedLevel();
/// The gift of the level won last, unless it or a later one has been claimed; else null.
const Gift* dueGift();
/// Pays the gift that is due and answers it; null when there is none.
const Gift* claimGift();
/// Forgets the won levels and their stars, and saves.
void forgetStreak();

}  // namespace zestora::festival
