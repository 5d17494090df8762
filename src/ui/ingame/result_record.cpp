/*
 * Settles a finished level: it starts the result display, merges the outcome into the player's
 * record, credits coins, reports analytics and saves. SetLevelEndScreenData is the entry point,
 * and its order matters, because later steps read what earlier ones store and the trash counters
 * are cleared only after they are reported. A festival level takes a shorter path that keeps the
 * display, the record and the local save. Stars come from the coin counter, and zero stars means a
 * loss.
 */
#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "core/ports/online.h"
#include "core/ports/tutorial.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/menus/pre_level_select.h"

#include <algorithm>
#include <array>

namespace zestora {

namespace {

constexpr int cuisineCompleteLevel = 60;

// Refers to the shared current level and not to a copy, so it follows any change of level.
const Level& playedLevel() {
    return LevelConfigure::instance->currentLevel;
}

int customersServed() {
    return ckCustomerGenerator::cGenerator->getTotalNumberOfCustomerServed();
}

void reportFinishedLesson() {
    ports::TutorialPort& lesson = ports::tutorial();
    // The exchange clears the flag as it is read, so one lesson is reported once. If both flags
    // were set, the second would wait for the next level end.
    if (std::exchange(lesson.isPaneerTutorial, false)) {
        analytics().setScreenEvent(Screens::Level1_Tutorial_Complete);
    } else if (std::exchange(lesson.isChickenTutorial, false)) {
        analytics().setScreenEvent(Screens::Level2_Tutorial_Complete);
    }
}

// Returns a reference into the player data, so an assignment through it changes what is saved. An
// index outside the four cuisines makes at() throw.
int& highestLevelReached(EnumCusine cuisine) {
    static constexpr std::array fields{&PlayerData::cuisine1MaxCompletedLevel, &PlayerData::cuisine2MaxCompletedLevel,
                                       &PlayerData::cuisine3MaxCompletedLevel, &PlayerData::cuisine4MaxCompletedLevel};
    return *ckGameController::playerDaya.*fields.at(static_cast<std::size_t>(cuisineIndex(cuisine)));
}

/// A lost level counts too.
void noteLevelReached(int levelNumber) {
    const EnumCusine cuisine = ckGameController::CurrentCusine();
    analytics().sendProLevelData(cuisine, levelNumber);

    int& highest = highestLevelReached(cuisine);
    if (highest < levelNumber) {
        highest = levelNumber;
        // Only a new highest level gets here. Level 5 uses entry 4 of the list, and levels beyond
        // its end have no milestone.
        if (cuisine == EnumCusine::Northen && levelNumber <= std::ssize(Screens::completedLevels)) {
            const Screens::Name milestone = Screens::completedLevels[levelNumber - 1];
            analytics().setScreenEvent(milestone);
            ckAnalyticsManager::LogSocialAppEvent(milestone);
        }
    }
    // By now highest is at least this level, so the event never carries a smaller number than 60.
    if (levelNumber == cuisineCompleteLevel) {
        analytics().SetCuisineCompletedEvent(highest, cuisine, "");
    }
}

void countTowardsOffers() {
    UIRoot& ui = uiRoot();
    const int playerLevel = ckAnalyticsManager::GetPlayerLevelInt();
    // The two offers count separately, and reaching the unlock level exactly already counts.
    if (playerLevel >= ui.ballonRewardData.levelUnlock) {
        ++ui.levelsPlayedSessionBallon;
    }
    if (playerLevel >= ui.specialOfferData.levelUnlock) {
        ++ui.levelsPlayedSessionSpecialPack;
    }
}

}  // namespace

void UIResultScreen::SetLevelEndScreenData() {
    UIPower::deActivate();
    if (ingame::isFestival()) {
        setLevelEndDataForHoli();
        return;
    }
    reportFinishedLesson();

    const int earned = CkCoinCounter::GetStarsValue();
    // Must be worked out before storeLevelRecord, which marks the objective as completed;
    // afterwards this would be false even on the first full-star win.
    const bool completesObjective =
        earned == starCount && !ckGameController::GetLevelData(playedLevel().levelNumber).isLevelObjCompleted;
    reward = earned == starCount && isRewardActive ? playedLevel().levelBojectiveBonusAmount : 0;

    startRoutine(ResultStarsDisplay(earned));
    ShowAndGiveReward(completesObjective, earned);
    // Also refreshes lvlData, whose level number and play count the reports below use.
    storeLevelRecord(earned);
    noteOutcome(earned);
    noteLevelReached(lvlData.levelNumber);
    ckGameController::UpdateCurrencyAndUI(totalCoins, 0, 0);
    reportLevelEnd(earned);
    // With the record that says the bonus is won, or a game killed before the bar gets there would lose it for good.
    payBonus();

    // Cleared only now, since noteOutcome and reportLevelEnd have just read the count and the
    // amount.
    foodTrashCount = 0;
    foodTrashAmount = 0;
    uiRoot().preLevelSelect->powerupName.clear();
    countTowardsOffers();
    UIHUD::instance->ingameHud.continueClickedCount = 0;
    // The save follows all the changes above, so the stored file and the cloud copy include them.
    DataLoaderController::instance().Save();
    ports::cloud().saveDataToCloud();
}

/// The festival pays with its own prizes: no coins are credited, and nothing is reported. Its record is saved at once,
/// as every other result's is, or a game killed on this screen would lose the win and break the streak.
void UIResultScreen::setLevelEndDataForHoli() {
    const int earned = CkCoinCounter::GetStarsValue();
    LevelSucessHoli = earned > 0;
    // Passing false leaves out the pause for a bonus; the coin count and the buttons still follow.
    ShowAndGiveReward(false, earned);
    storeLevelRecord(earned);
    DataLoaderController::instance().Save();
}

void UIResultScreen::storeLevelRecord(int earned) {
    PlayerData::Level best = ckGameController::GetLevelData(playedLevel().levelNumber);
    // A replay can only improve the record: one star after an earlier three keeps three, and a
    // completed objective stays completed.
    best.levelStars = std::max(best.levelStars, earned);
    best.isLevelObjCompleted = best.isLevelObjCompleted || earned == starCount;
    ckGameController::SaveLevelData(best);
    lvlData = ckGameController::GetLevelData(best.levelNumber);
}

void UIResultScreen::noteOutcome(int earned) {
    if (earned == 0) {
        foodTrashCountAnalytics = foodTrashCount;
        customerServedAnalytics = std::to_string(customersServed());
        UIHUD::instance->coinsCountAnalytics += playedLevel().levelBojectiveBonusAmount;
        return;
    }
    foodTrashCountAnalytics = 0;
    customerServedAnalytics.clear();
    // The two tasks need a win as well as a clean kitchen, because a loss has returned above.
    if (analytics().ItemBurenCount == 0) {
        ports::dailyTasks().checkDailyTask(DailyTaskName::burnNoItem, 1);
    }
    if (analytics().ItemTrashCount == 0) {
        ports::dailyTasks().checkDailyTask(DailyTaskName::trashNoItem, 1);
    }
}

void UIResultScreen::reportLevelEnd(int earned) const {
    const EnumCusine cuisine = ckGameController::CurrentCusine();
    const char* result = earned > 0 ? "WIN" : "LOSS";
    const char* reason = earned > 0 ? "NA" : "MINIMUM STARS FAILED TO EARNED";

    if (foodTrashCount > 0) {
        // The amount is sent negated, as a cost: 12 coins of trashed food are reported as -12.
        analytics().SetFoodTrashEvent(cuisine, lvlData.levelNumber, foodTrashCount, -foodTrashAmount, result, reason);
    }
    analytics().SetLevelEnd(cuisine, lvlData.levelNumber, earned, totalCoins,
                            ckGameController::playerDaya->Total_Success_Ads, "", coinsWithoutTip, tips,
                            customersServed(), static_cast<int>(UIHUD::instance->ingameHud.time), foodTrashCount,
                            result, reason, lvlData.timesLevelPlayed);
    // Base pay and tips are reported as separate sources, so their sum can be split later.
    analytics().CoinSourced(coinsWithoutTip, "LEVEL_END_BASE");
    analytics().CoinSourced(tips, "LEVEL_END_TIPS");
}

}  // namespace zestora
