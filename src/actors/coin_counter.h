#pragma once

#include <vector>

namespace zestora {

/// The score of the level being played, and its star goals. Nothing here is saved.
class CkCoinCounter {
public:
    static inline int LevelCoinScore = 0;  ///< tips included; never below 0
    static inline int LevelTipsScore = 0;
    static inline int currentCoin = 0;                 ///< follows `LevelCoinScore`
    static inline std::vector<float> StarScorePoints;  ///< for one, two and three stars; empty until a level sets them

    /// Takes the goals from the loaded level.
    static void InitiateStarScores();
    static void resetCoins();

    /// Amounts may be negative.
    static void IncrementCoinScore(int coins);
    static void IncrementTipsScore(int tips);

    /// 0 while there are no goals.
    static int GetStarsValue();
    /// Counts from 0.
    static float GetGoalValue(int stars);
    static int getCurrentCoins() { return LevelCoinScore; }
    static int getCurrentTips() { return LevelTipsScore; }

    static void SetCoinstoProgressBar(int coins);
    static void SetUIstars();
    static void reSetStarProgressBar();
};

}  // namespace zestora
