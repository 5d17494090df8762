// The stored layout of the player's record. Names and order are the file format: add at the end, and rename nothing.

#include "core/records/daily_task.h"
#include "core/save/player_data.h"

namespace zestora {

// Pairs each stored name with a pointer to the member that holds the value, so a C++ member may be
// renamed as long as the quoted name stays. The pointer carries the member's type too, so a type
// changed in the class reaches the stored layout with no edit here.
void PlayerData::ItemUpgrades::describe(formats::Fields<ItemUpgrades>& field) {
    // The type name is a separate string as well, and stays as it is if the C++ struct is renamed.
    // The plus sign is how .NET writes a type nested in another.
    field.storedAs("PlayerData+ItemUpgrades");
    field("itemID", &ItemUpgrades::itemID);
    field("upgradeLevel", &ItemUpgrades::upgradeLevel);
    field("maxLevel", &ItemUpgrades::maxLevel);
}

// One entry of a cuisine's level list. The level jump creates such entries with levelNumber
// counted from 1 and leaves isNewLevel at its default; a field added here also keeps its default
// there until completeLevels sets it.
void PlayerData::Level::describe(formats::Fields<Level>& field) {
    field.storedAs("PlayerData+Level");
    field("levelNumber", &Level::levelNumber);
    field("timesLevelPlayed", &Level::timesLevelPlayed);
    field("levelStars", &Level::levelStars);
    field("isLevelObjCompleted", &Level::isLevelObjCompleted);
    field("isNewLevel", &Level::isNewLevel);
}

// The progress of one cuisine. The level jump finds a cuisine by its position in
// PlayerData::CuisinData, not by cusineType.
void PlayerData::CuisineData::describe(formats::Fields<CuisineData>& field) {
    field.storedAs("PlayerData+CuisineData");
    // The spelling is part of the stored name, as it is in isPrwanSoupTutorialFinished or
    // unavilableTaskList. Correcting it inside the quotes would make a different key, and values
    // saved under the old one would no longer match.
    field("cusineType", &CuisineData::cusineType);
    field("isCuisineIntroduced", &CuisineData::isCuisineIntroduced);
    field("day", &CuisineData::day);
    field("currentLevel", &CuisineData::currentLevel);
    field("totalLevelPlayed", &CuisineData::totalLevelPlayed);
    field("_totalCoinsCollected", &CuisineData::_totalCoinsCollected);
    field("_totalCustomerServed", &CuisineData::_totalCustomerServed);
    // The level jump adds level numbers to this list and menu lesson ids to the next. It skips a
    // number already present, so repeated jumps add no duplicates.
    field("listLevelTutorialsFinished", &CuisineData::listLevelTutorialsFinished);
    field("listUiTutorialID", &CuisineData::listUiTutorialID);
    // From here to isRiceTutorialFinished stand eleven separate lesson flags. finishLessons in
    // level_jump.cpp names the same eleven one by one, so a new flag has to be added there as
    // well, or a jump leaves that lesson open.
    field("isBurnTutorialFinish", &CuisineData::isBurnTutorialFinish);
    field("isDrinkTutorialFinish", &CuisineData::isDrinkTutorialFinish);
    field("isPowerUpTutorialFinish", &CuisineData::isPowerUpTutorialFinish);
    field("isWarmingTutorialFinish", &CuisineData::isWarmingTutorialFinish);
    field("isMainMenuTutorialFinished", &CuisineData::isMainMenuTutorialFinished);
    field("isPowerupSelectionTutorialFinished", &CuisineData::isPowerupSelectionTutorialFinished);
    field("isDailyChallengeTutorialFinished", &CuisineData::isDailyChallengeTutorialFinished);
    field("isPrwanSoupTutorialFinished", &CuisineData::isPrwanSoupTutorialFinished);
    field("isCrabSoupTutorialFinished", &CuisineData::isCrabSoupTutorialFinished);
    field("isSaladTutorialFinished", &CuisineData::isSaladTutorialFinished);
    field("isRiceTutorialFinished", &CuisineData::isRiceTutorialFinished);
    // The level jump makes sure that the ids 0 to 9 are present here and keeps the others. It
    // treats rawItemIds differently: that list is replaced as a whole.
    field("listPIdsIntroduced", &CuisineData::listPIdsIntroduced);
    field("rawItemIds", &CuisineData::rawItemIds);
    field("lvlswithPowerUps", &CuisineData::lvlswithPowerUps);
    // The level jump clears this list and rebuilds it, so play counts and stars recorded earlier
    // in that cuisine do not survive a jump.
    field("levels", &CuisineData::levels);
    field("itemsUpgrade", &CuisineData::itemsUpgrade);
    field("appliancesUpgrade", &CuisineData::appliancesUpgrade);
    field("decorUpgrade", &CuisineData::decorUpgrade);
    field("adsWatchedForSupplies", &CuisineData::adsWatchedForSupplies);
    field("adsWatchedForTwoXRewards", &CuisineData::adsWatchedForTwoXRewards);
    field("adsWatchedForPowerups", &CuisineData::adsWatchedForPowerups);
    field("adsWatchedForUpgrades", &CuisineData::adsWatchedForUpgrades);
}

// The root of the stored record: settings, balances and counters lie flat here, and the cuisines
// hang below it in CuisinData. The calls run in the order written, whatever order the class
// declares its members in.
void PlayerData::describe(formats::Fields<PlayerData>& field) {
    field.storedAs("PlayerData");
    field("FtueStage", &PlayerData::FtueStage);
    field("CurrentLevelVersion", &PlayerData::CurrentLevelVersion);
    field("downloadListLevel", &PlayerData::downloadListLevel);
    field("userID", &PlayerData::userID);
    field("fileID", &PlayerData::fileID);
    field("isLogedInGPS", &PlayerData::isLogedInGPS);
    field("gameInstalledAtTime", &PlayerData::gameInstalledAtTime);
    field("cuisineTwoUnlockedAtTime", &PlayerData::cuisineTwoUnlockedAtTime);
    field("cuisineThreeUnlockedAtTime", &PlayerData::cuisineThreeUnlockedAtTime);
    // UpdateCurrencyAndUI takes its amounts as coins, gems, supplies, which is not the order of
    // the three balances here.
    field("_supplies", &PlayerData::_supplies);
    field("_coins", &PlayerData::_coins);
    field("_gems", &PlayerData::_gems);
    field("_PerGameSupplyCost", &PlayerData::_PerGameSupplyCost);
    field("_DiamondValueforPopUp", &PlayerData::_DiamondValueforPopUp);
    field("isMusicDisabled", &PlayerData::isMusicDisabled);
    field("isSFXDisabled", &PlayerData::isSFXDisabled);
    field("supplytimeLeft", &PlayerData::supplytimeLeft);
    field("supplysavingTime", &PlayerData::supplysavingTime);
    field("supplyMaxAmount", &PlayerData::supplyMaxAmount);
    field("supplyunitGenerationTime", &PlayerData::supplyunitGenerationTime);
    field("supplyGenerationUnits", &PlayerData::supplyGenerationUnits);
    field("isCloudSyncWarningShown", &PlayerData::isCloudSyncWarningShown);
    field("isStoryPlayed", &PlayerData::isStoryPlayed);
    field("isStoryPlayingFirstTime", &PlayerData::isStoryPlayingFirstTime);
    field("isThisExistingUser", &PlayerData::isThisExistingUser);
    field("isExistingUserTutorialShown", &PlayerData::isExistingUserTutorialShown);
    field("totalDailyRewardDaysCount", &PlayerData::totalDailyRewardDaysCount);
    field("isWhatsNewMsgShowd", &PlayerData::isWhatsNewMsgShowd);
    field("sessionCounter", &PlayerData::sessionCounter);
    field("isPermissionChecked", &PlayerData::isPermissionChecked);
    field("isTapAndHoldTuorialfinished", &PlayerData::isTapAndHoldTuorialfinished);
    field("isExtra50SuppliesGivn", &PlayerData::isExtra50SuppliesGivn);
    field("Total_Success_Ads", &PlayerData::Total_Success_Ads);
    field("Total_Requested_Ads", &PlayerData::Total_Requested_Ads);
    field("Total_Failed_Ads", &PlayerData::Total_Failed_Ads);
    field("WeekNo_CoinOffer_1", &PlayerData::WeekNo_CoinOffer_1);
    field("WeekNo_CoinOffer_2", &PlayerData::WeekNo_CoinOffer_2);
    field("WeekNo_CoinOffer_3", &PlayerData::WeekNo_CoinOffer_3);
    field("TotalCoins_Earned", &PlayerData::TotalCoins_Earned);
    field("TotalCoins_Spend", &PlayerData::TotalCoins_Spend);
    field("TotalGems_Earned", &PlayerData::TotalGems_Earned);
    field("TotalGems_Spend", &PlayerData::TotalGems_Spend);
    field("isRewardedOnLoggedInGPS", &PlayerData::isRewardedOnLoggedInGPS);
    field("sessionNumber", &PlayerData::sessionNumber);
    field("deviceUniqueId", &PlayerData::deviceUniqueId);
    // The level jump uses one index, counted from 0, for both this list and iCurrentStars, so the
    // two must stay aligned. Both need an entry for each cuisine up to the one jumped to.
    field("CuisinData", &PlayerData::CuisinData);
    field("iCurrentStars", &PlayerData::iCurrentStars);
    field("pStoryShown", &PlayerData::pStoryShown);
    field("ActiveDay", &PlayerData::ActiveDay);
    field("DaysFromInstall", &PlayerData::DaysFromInstall);
    field("lastLaunchTime", &PlayerData::lastLaunchTime);
    field("coinsEarnedFromDailyChallange", &PlayerData::coinsEarnedFromDailyChallange);
    field("totalSecondRemainingDC", &PlayerData::totalSecondRemainingDC);
    field("totalSecondRemainingDR", &PlayerData::totalSecondRemainingDR);
    field("dcDY", &PlayerData::dcDY);
    field("dcLT", &PlayerData::dcLT);
    field("dailyRewardIndex", &PlayerData::dailyRewardIndex);
    field("isDailyRewardReady", &PlayerData::isDailyRewardReady);
    field("isDailyRewardCollected", &PlayerData::isDailyRewardCollected);
    field("hasRewardBeenSuffled", &PlayerData::hasRewardBeenSuffled);
    field("rewardCollectedCount", &PlayerData::rewardCollectedCount);
    field("specifRewardIndexes", &PlayerData::specifRewardIndexes);
    field("cuisine1MaxCompletedLevel", &PlayerData::cuisine1MaxCompletedLevel);
    field("cuisine2MaxCompletedLevel", &PlayerData::cuisine2MaxCompletedLevel);
    field("cuisine3MaxCompletedLevel", &PlayerData::cuisine3MaxCompletedLevel);
    field("cuisine4MaxCompletedLevel", &PlayerData::cuisine4MaxCompletedLevel);
    field("availableTaskList", &PlayerData::availableTaskList);
    field("unavilableTaskList", &PlayerData::unavilableTaskList);
    field("currentTaskList", &PlayerData::currentTaskList);
    // DeleteLocalFiles in cheat_manager.cpp sets this to the configured maxReroll, whereas
    // totalExtratask, totalGemsAd and the ad, balloon and offer counters go to zero. It leaves
    // lastBallonIndex alone.
    field("totalReRoll", &PlayerData::totalReRoll);
    field("totalExtratask", &PlayerData::totalExtratask);
    field("totalGemsAd", &PlayerData::totalGemsAd);
    field("isERused", &PlayerData::isERused);
    field("totalRVadsWatched", &PlayerData::totalRVadsWatched);
    field("totalBallonClicked", &PlayerData::totalBallonClicked);
    field("lastBallonIndex", &PlayerData::lastBallonIndex);
    field("totalSpecialOfferClicked", &PlayerData::totalSpecialOfferClicked);
    field("continueDailyCap", &PlayerData::continueDailyCap);
    field("coinsAdd", &PlayerData::coinsAdd);
    field("gemsAdd", &PlayerData::gemsAdd);
    // Decides which raw items the level jump writes for the Southern cuisine: off gives 2, 5, 3,
    // 4, 6, 7 and on gives 3, 4, 9, 7, 2, 8. Set it before the jump, since unlockNewSouth does not
    // recompute rawItemIds.
    field("usingNewCuisine", &PlayerData::usingNewCuisine);
    field("fastTamsiIndex", &PlayerData::fastTamsiIndex);
    field("guaranteedTipIndex", &PlayerData::guaranteedTipIndex);
    field("cookingBoostIndex", &PlayerData::cookingBoostIndex);
    field("premiumItemIndex", &PlayerData::premiumItemIndex);
    field("noBurningIndex", &PlayerData::noBurningIndex);
    field("doubleTipIndex", &PlayerData::doubleTipIndex);
    field("headStartIndex", &PlayerData::headStartIndex);
}

}  // namespace zestora
