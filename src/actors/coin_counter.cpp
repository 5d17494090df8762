/*
 * Keeps the level's coins and tips as static totals and passes each change of the coin score to
 * the HUD as progress and lit stars. The goals must be set before `GetGoalValue` is called, since
 * its checked lookup throws on an empty list.
 */
#include "actors/coin_counter.h"

#include "core/level/level_configure.h"
#include "core/ports/hud.h"
#include "engine/engine.h"

#include <algorithm>

namespace zestora {

namespace {

const engine::StaticReset reset([] {
    CkCoinCounter::LevelCoinScore = 0;
    CkCoinCounter::LevelTipsScore = 0;
    CkCoinCounter::currentCoin = 0;
    CkCoinCounter::StarScorePoints.clear();
});

}  // namespace

void CkCoinCounter::InitiateStarScores() {
    StarScorePoints = {static_cast<float>(LevelConfigure::OneStarCoinsValue()),
                       static_cast<float>(LevelConfigure::TwoStarCoinsValue()),
                       static_cast<float>(LevelConfigure::ThreeStarCoinsValue())};
}

void CkCoinCounter::resetCoins() {
    LevelCoinScore = 0;
    LevelTipsScore = 0;
    currentCoin = 0;
    SetCoinstoProgressBar(0);
}

void CkCoinCounter::IncrementCoinScore(int coins) {
    LevelCoinScore = std::max(LevelCoinScore + coins, 0);
    currentCoin = LevelCoinScore;
    SetCoinstoProgressBar(LevelCoinScore);
}

// The coin score and the progress bar do not change here.
void CkCoinCounter::IncrementTipsScore(int tips) {
    LevelTipsScore = std::max(LevelTipsScore + tips, 0);
}

// Searches down from the top goal: with goals of 100, 200 and 300, a score of 250 fails the third
// and meets the second, giving 2.
int CkCoinCounter::GetStarsValue() {
    int stars = static_cast<int>(StarScorePoints.size());
    while (stars > 0 && static_cast<float>(LevelCoinScore) < GetGoalValue(stars - 1)) {
        --stars;
    }
    return stars;
}

float CkCoinCounter::GetGoalValue(int stars) {
    return StarScorePoints.at(static_cast<std::size_t>(stars));
}

// The stars come from `LevelCoinScore`, not from `coins`, so the score must be updated first.
void CkCoinCounter::SetCoinstoProgressBar(int coins) {
    ports::hud().showStarProgress(static_cast<float>(coins));
    SetUIstars();
}

void CkCoinCounter::SetUIstars() {
    ports::hud().lightStars(GetStarsValue());
}

void CkCoinCounter::reSetStarProgressBar() {
    ports::hud().SetUIStars();
}

}  // namespace zestora
