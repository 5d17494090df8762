#pragma once

#include "core/game/cuisine.h"
#include "core/save/player_data.h"
#include "engine/scene/component.h"

namespace engine {
class MusicSource;
}

namespace zestora {

class PlayerController;
struct ApplianceRemoteData;
struct Upgrade;
struct Upgrades;
struct iObjects;

/// The hub of the scene "Game": the game state, the purse, the player's progress and the start of lessons.
/// Questions about progress and upgrades are about the open cuisine unless they name another.
class ckGameController final : public engine::Component {
public:
    enum class GameState { Menu, InGame, Pause, TutorialIngame, End };
    using MethodDelegate = std::function<void()>;
    using ButtonMethodDelegate = MethodDelegate;

    static void describe(formats::Fields<ckGameController>& field);
    static void expose(engine::Operations<ckGameController>& operation);

    static inline engine::Ref<ckGameController> controller;

    /// Outlives the scene. A load or a cloud restore replaces it whole, so keep no pointer into it.
    static inline std::shared_ptr<PlayerData> playerDaya;
    static inline EnumCusine currentGameCusine = EnumCusine::Northen;
    static inline int currentCuisineIndex = 0;
    static inline bool isExistingUser = false;

    /// Writing it changes the state without the actions of `ChangeState`, which is how a level is resumed.
    GameState gameState = GameState::Menu;
    engine::Ref<engine::MusicSource> globalAudio;

    std::shared_ptr<iObjects> iObj;  ///< the order that the running lesson teaches
    bool tutorialAllowBurning = false;

    int PowerUpPreSelected = 0;
    int PowerUpHeadStartTime = 15;  ///< seconds
    int tipValue = 50;              ///< percent
    int gemCostMarket = 0;          ///< the gem price of `totalCoinDiffMarkt`
    float totalCoinDiffMarkt = 0;   ///< the market's last coin shortfall

    bool isGPGSRewardAvailable = false;
    bool isDummyGPGSDone = true;
    bool isIntroGPGLogin = false;
    bool isSettingGPGLogin = false;

    formats::TimeSpan tempSupplyTime;    ///< the countdown as shown
    formats::DateTime lastSupplyUpdate;  ///< when the next supply step is due, in local time
    bool isSupplyAdding = false;

    // States and the open kitchen: game_controller.cpp, game_states.cpp

    /// Stores the state and applies it to the clock, the HUD and the kitchen.
    static void ChangeState(GameState state);
    GameState eGameState() const { return gameState; }
    void SetGameState(GameState state) { gameState = state; }
    bool isGameStateInGame() const { return gameState == GameState::InGame; }
    bool isInGameTutorial() const { return gameState == GameState::TutorialIngame; }
    /// In regular play or in a lesson.
    bool isPlaying() const { return isGameStateInGame() || isInGameTutorial(); }

    static EnumCusine CurrentCusine() { return currentGameCusine; }
    static void SetCurrentCusine(EnumCusine cuisine);
    static int CurrentCusineIndex() { return currentCuisineIndex; }
    static PlayerData::CuisineData& CuisineInfo();
    /// The open cuisine's appliance ids, ascending.
    static std::vector<int> Appliances();
    /// The chef; empty until the level controller has made her.
    static engine::Ref<PlayerController> Player();

    /// Makes a loaded or restored record the player's, and completes it for the scene and the kitchen that are open.
    static void replacePlayerData(std::shared_ptr<PlayerData> record);

    /// Shows the open cuisine's kitchen, building it unless it is the one that stands.
    void LoadCusineGeomatry();
    /// Builds the open cuisine's kitchen from its template, named so that the next load knows it.
    static void LoadAndInstantiate();
    /// Ends the level: collects the tables' coins and asks for the results 0.4 s later. A repeat is ignored meanwhile.
    void ReportTimeOver();
    /// From that report until the result screen opens. The level cannot be paused meanwhile.
    bool isLevelEndPending() const { return isLevelEnding; }
    void PauseGameOnMinimization();
    static void DoBlur(bool on);

    int PowerUpSelectedID() const { return powerUpSelectedID; }
    void SetPowerUpSelectedID(int id) { powerUpSelectedID = id; }

    /// Run an operation 0.1 s or 0.05 s of game time later. A second request in that time replaces the first.
    static void InvokeMethod(MethodDelegate operation);
    static void InvokeButtonMethod(ButtonMethodDelegate operation);
    /// Calls one of this controller's exposed operations after that much game time.
    void NewInvoke(std::string name, float seconds);
    engine::Routine TriggerThisAfter(std::string name, float seconds);

    // The purse: currencies.cpp. Nothing checks a balance or a sign; every change is shown and saved at once.

    static void UpdateCurrencyAndUI(int coins, int diamond, int supply, int xp = 0);
    static void UseCurrency(int coins, int gem, int supply, int xp = 0);
    /// Grants supplies (kind 0), coins (1) or gems (2).
    static void UpdateCurrencyasPerType(int kind, int quantity);
    /// Tops the supplies up to that many.
    static void FillBasket(int fillValue);
    /// Shows the balances without saving.
    static void UpdateUI();
    static void UpdateTotalCoinCollected(int coins);
    static void IncrementTotalCustomerServed();
    void GPGSSignInReward();
    void UpdateGPGSRewardStatus();

    // Supplies regenerate only while the player is away: supplies.cpp

    /// Adds what regenerated since `SaveSupplyTime`.
    void initSupplyTime();
    /// Stores the countdown in the player's record; the caller saves it.
    void SaveSupplyTime();
    static void AddSupply(int value);
    void ReduceCurrentTime();
    void StartUpdatingSupply(formats::TimeSpan countdown);
    void SetSupplyOnUI() const;
    void CheckForMaxSupply();

    // Level records and stars: progress.cpp. None of these saves.

    struct DayAndLevel {
        int day = 0;
        int level = 0;
    };

    /// The stored record, appended when missing. The reference lasts until the next record is appended.
    static PlayerData::Level& GetLevelData(int levelNumber);
    /// Takes the stars and the objective from a changed copy of the record, and counts the stars gained.
    static void SaveLevelData(PlayerData::Level lvl);
    static void AddTotalStars(int iNewStars);
    static int getTotalStars();
    static int GetStarsforCuisine(int index);
    static int GetStarsforCurrentCuisine();
    static void LoadStarsFromCuisineClass();
    static int iMaxLevelPlayed();
    static int iMaxLevelSuccessPlayed();
    static DayAndLevel GetDaynLevelInfo(int totalLevelNum);
    /// Empty for the festival kitchen.
    static std::string GetCuisineName();
    static int daysSinceGameInstalled();
    static int daysSinceCuisineTwoUnlocked();
    static int daysSinceCuisineThreeUnlocked();
    static void reportAnalyticsForCuisineComplete();
    static void reportFirstLaunch();
    /// Writes the player's record as enciphered XML to the file "data".
    static void SaveEncrypted();

    // Upgrade records: upgrade_records.cpp. A lookup gives null for an id without a record; none saves.
    // Index a ladder with `stepAt`, since a level may lie past its end.

    /// In the festival kitchen, first lifts every food to its last step.
    static PlayerData::ItemUpgrades* GetItemUpgrade(int id);
    /// The step of an ingredient's ladder that the player has reached.
    static const Upgrade& ownedFoodStep(int rawId);
    static PlayerData::ItemUpgrades* GetApplianceUpgrade(int id);
    /// Also stores `maxLevel`. In the festival kitchen, first lifts every appliance to it.
    static PlayerData::ItemUpgrades* GetApplianceUpgrade(int id, int maxLevel);
    static PlayerData::ItemUpgrades* GetDecorUpgrade(int id);
    static void IncrementApplianceUpgrade(int id);
    static void IncrementFoodUpgrade(int id);
    static void IncrementDecorUpgrade(int id);
    static int getAppliancesUpgradePercentage();
    static int getFoodUpgradePercentage();
    static int getDecoreUpgradePercentage();
    static void upgradeAllAppliance(int MaxLevel);
    static void upgradeAllFood();
    static int GetMaxUpgrade(int rawItemId);
    /// Opens every appliance, and every ingredient met in the Northern kitchen, for the festival.
    static void setApplianceList();
    static void setRawItemList();

    /// Replaces a station group's values with the open kitchen's tuning table, if that lists the process.
    /// `defaultValue` is then shared with the table.
    void SetApplianceRemoteData(int processID, std::shared_ptr<Upgrades>& defaultValue,
                                std::vector<Upgrades>& upgrades);

    // Lessons: lessons.cpp. The questions are about the loaded level.

    static bool isDrinkUnlocking();
    static bool isTrashTutorial();
    static bool isTrashTutorialRunning() { return isTrashTutorial(); }
    static bool IsWarmingStationTutorial();
    static bool IsTapandHoldTutorial();
    static bool isCrabSoupUnlocking();
    static bool isPrawnSoupUnlocking();
    /// The level starts with a lesson on a dish, the drink station, the dustbin or the warming station.
    static bool isItemUnlocking();

    /// Starts the loaded level as a lesson; its scripted customer comes 3 s later.
    void StartTutorialSetup();
    void StartInstructions();
    void DrinkProcess();
    void TrashProcess();
    void TapAndHoldProcess();
    void WarmingProcess();
    void PowerupProcess();
    void TutorialFoodProcess();
    void OnFoodBurn() { TrashProcess(); }
    /// Starts the dustbin lesson at the station where something burnt.
    void OnFoodBurn(engine::Ref<engine::Object> station);
    /// The recipe popup that introduced the lesson's dish was closed.
    void OnProcessClose();

private:
    struct PendingCall {
        MethodDelegate operation;
        engine::RoutineHandle timer;
    };

    void onCreate() override;
    void onEnable() override;
    void start() override;
    void onBackground() override;
    void onForeground() override;
    void onQuit() override;

    engine::Routine startUp();
    void SetTipValue();
    void finishLevel();
    engine::Routine askForResults();
    void defer(PendingCall& call, MethodDelegate operation, float delay);
    void UpdateCurrency(int coins, int gem, int supply);
    void setApplianceData();
    void burnDishForTrashLesson();

    int powerUpSelectedID = 0;
    bool isLevelEnding = false;
    PendingCall methodDelegateCallback;
    PendingCall buttonMethodDelegateCallback;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteData;
};

using GameState = ckGameController::GameState;
FORMATS_ENUM(ckGameController::GameState, Menu, InGame, Pause, TutorialIngame, End);

}  // namespace zestora
