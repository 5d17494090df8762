#pragma once

#include "core/game/cuisine.h"
#include "core/records/level_versions.h"

namespace zestora {

struct ckTask;

/// All of the player's progress. The save file and the cloud slot store it whole, by these names and in this order;
/// fields marked "only stored" are there for that format's sake.
struct PlayerData {
    enum class TutorialStage { None, FirstLvlComplete, SecondLvlComplete, ThirdLvlComplete };

    /// How far one ingredient, appliance or decor piece is upgraded.
    struct ItemUpgrades {
        int itemID = 0;
        int upgradeLevel = 0;
        int maxLevel = 0;

        static void describe(formats::Fields<ItemUpgrades>& field);
    };

    /// The best result of one level.
    struct Level {
        int levelNumber = 0;
        int timesLevelPlayed = 0;
        int levelStars = 0;
        bool isLevelObjCompleted = false;
        bool isNewLevel = true;

        static void describe(formats::Fields<Level>& field);
    };

    /// The progress in one cuisine. Its upgrade arrays are empty until its kitchen is first opened.
    struct CuisineData {
        EnumCusine cusineType = EnumCusine::Northen;
        bool isCuisineIntroduced = false;
        int day = 1;
        int currentLevel = 1;      ///< being played, or selected
        int totalLevelPlayed = 1;  ///< the highest level finished, won or lost
        int _totalCoinsCollected = 0;
        int _totalCustomerServed = 0;
        std::vector<int> listLevelTutorialsFinished;
        std::vector<int> listUiTutorialID;
        bool isBurnTutorialFinish = false;
        bool isDrinkTutorialFinish = false;
        bool isPowerUpTutorialFinish = false;
        bool isWarmingTutorialFinish = false;
        bool isMainMenuTutorialFinished = false;
        bool isPowerupSelectionTutorialFinished = false;
        bool isDailyChallengeTutorialFinished = false;
        bool isPrwanSoupTutorialFinished = false;
        bool isCrabSoupTutorialFinished = false;
        bool isSaladTutorialFinished = false;
        bool isRiceTutorialFinished = false;
        std::vector<int> listPIdsIntroduced;  ///< the appliances that are open
        std::vector<int> rawItemIds;          ///< the ingredients met, in the order of their plates
        std::vector<int> lvlswithPowerUps;
        std::vector<Level> levels;  ///< in the order opened; level select reads them by position, so never sort
        formats::Array<ItemUpgrades> itemsUpgrade;
        formats::Array<ItemUpgrades> appliancesUpgrade;
        formats::Array<ItemUpgrades> decorUpgrade;
        int adsWatchedForSupplies = 0;
        int adsWatchedForTwoXRewards = 0;
        int adsWatchedForPowerups = 0;
        int adsWatchedForUpgrades = 0;

        static void describe(formats::Fields<CuisineData>& field);
    };

    /// Reads the world's clock.
    PlayerData();
    static void describe(formats::Fields<PlayerData>& field);

    /// Completes a new or loaded record: the five cuisines, the supply rules and the star counters.
    void Init();
    /// Gives every cuisine that lacks one a fresh record.
    void InitCuisine();
    static CuisineData GetInitCuisine(EnumCusine type);
    /// Appends a fresh record when the cuisine has none.
    int GetCuisineIndex(EnumCusine type);

    /// Adds an upgrade record at level 0 for everything that lacks one. Only for the open cuisine, once its kitchen
    /// stands.
    void initCuisineData(EnumCusine type);
    void InitItemUpgrade(int index, EnumCusine type);
    void InitApplianceUpgrade(int index);
    void InitDecorUpgrade(int index);

    /// The highest level reached, counted through all four cuisines.
    int overallLevel() const;

    TutorialStage FtueStage = TutorialStage::None;  ///< only stored
    std::vector<LevelDownloadMeta> CurrentLevelVersion;
    std::vector<LevelUpdateDownloadList> downloadListLevel;
    std::string userID = "User01";
    int fileID = 0;  ///< counts cloud saves; the higher count wins a conflict
    bool isLogedInGPS = false;
    formats::DateTime gameInstalledAtTime;         ///< UTC
    formats::DateTime cuisineTwoUnlockedAtTime;    ///< UTC
    formats::DateTime cuisineThreeUnlockedAtTime;  ///< UTC

    int _supplies = 50;
    int _coins = 1000;
    int _gems = 0;
    int _PerGameSupplyCost = 10;     // NOLINT(bugprone-reserved-identifier): the saved record's own name
    int _DiamondValueforPopUp = 10;  // only stored; NOLINT(bugprone-reserved-identifier): the saved record's name
    bool isMusicDisabled = false;
    bool isSFXDisabled = false;

    formats::TimeSpan supplytimeLeft;    ///< until the next supply step, as of `supplysavingTime`
    formats::DateTime supplysavingTime;  ///< local
    int supplyMaxAmount = 0;
    int supplyunitGenerationTime = 0;  ///< seconds a step
    int supplyGenerationUnits = 0;     ///< supplies a step

    bool isCloudSyncWarningShown = false;
    bool isStoryPlayed = false;
    bool isStoryPlayingFirstTime = false;
    bool isThisExistingUser = false;
    bool isExistingUserTutorialShown = false;
    int totalDailyRewardDaysCount = 0;
    bool isWhatsNewMsgShowd = false;
    int sessionCounter = 0;
    bool isPermissionChecked = false;
    bool isTapAndHoldTuorialfinished = false;
    bool isExtra50SuppliesGivn = false;
    int Total_Success_Ads = 0;
    int Total_Requested_Ads = 0;
    int Total_Failed_Ads = 0;
    int WeekNo_CoinOffer_1 = -1;  ///< only stored
    int WeekNo_CoinOffer_2 = -1;  ///< only stored
    int WeekNo_CoinOffer_3 = -1;  ///< only stored
    int TotalCoins_Earned = 0;
    int TotalCoins_Spend = 0;  ///< counted by the market
    int TotalGems_Earned = 0;
    int TotalGems_Spend = 0;
    bool isRewardedOnLoggedInGPS = false;
    int sessionNumber = 0;       ///< only stored
    std::string deviceUniqueId;  ///< only stored

    std::vector<CuisineData> CuisinData;  ///< by `cuisineIndex`
    std::vector<int> iCurrentStars;       ///< by `cuisineIndex`; the festival's entry comes with its first star
    std::vector<int> pStoryShown;
    int ActiveDay = 0;
    int DaysFromInstall = 0;
    formats::DateTime lastLaunchTime;  ///< UTC

    int coinsEarnedFromDailyChallange = 0;
    int totalSecondRemainingDC = 0;
    int totalSecondRemainingDR = 0;
    int dcDY = 0;
    int dcLT = 0;
    int dailyRewardIndex = 0;  ///< only stored
    bool isDailyRewardReady = false;
    bool isDailyRewardCollected = false;
    bool hasRewardBeenSuffled = false;
    int rewardCollectedCount = 0;
    formats::Array<int> specifRewardIndexes = formats::Array<int>(60);

    int cuisine1MaxCompletedLevel = 0;
    int cuisine2MaxCompletedLevel = 0;
    int cuisine3MaxCompletedLevel = 0;
    int cuisine4MaxCompletedLevel = 0;

    std::vector<int> availableTaskList;
    std::vector<int> unavilableTaskList;
    std::vector<std::shared_ptr<ckTask>> currentTaskList;
    int totalReRoll = 0;
    int totalExtratask = 0;
    int totalGemsAd = 0;
    bool isERused = false;

    int totalRVadsWatched = 0;
    int totalBallonClicked = 0;
    int lastBallonIndex = 0;
    int totalSpecialOfferClicked = 0;
    int continueDailyCap = 0;
    int coinsAdd = 0;
    int gemsAdd = 0;

    /// Asks for the new Southern kitchen from the next start. `DataConst::isNewSouthernKitchen` says which is in use.
    bool usingNewCuisine = false;

    // The power-ups in stock.
    int fastTamsiIndex = 0;
    int guaranteedTipIndex = 0;
    int cookingBoostIndex = 0;
    int premiumItemIndex = 0;
    int noBurningIndex = 0;
    int doubleTipIndex = 0;
    int headStartIndex = 0;
};

FORMATS_ENUM(PlayerData::TutorialStage, None, FirstLvlComplete, SecondLvlComplete, ThirdLvlComplete);

}  // namespace zestora
