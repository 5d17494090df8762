#pragma once

#include "core/game/cuisine.h"
#include "core/level/items.h"
#include "engine/scene/scene.h"

namespace zestora {

/// What all kitchens share: the chef, the raw plates of a level, the process tables and the unlocking of cuisines.
/// An `index` is a `cuisineIndex`.
class ckLevelController final : public engine::Component {
public:
    static void describe(formats::Fields<ckLevelController>& field);

    static inline engine::Ref<ckLevelController> instance;
    static void Init();

    engine::Template rowItemTemplate_Android;  ///< a dish
    engine::Template comboItemTemplate;
    engine::Template playerTemplate_Android;  ///< the chef

    std::vector<ckProcesses> northernProcess;
    std::vector<ckProcesses> southernProcess;
    std::vector<ckProcesses> southern_2_Process;
    std::vector<ckProcesses> coastalProcess;
    std::vector<ckProcesses> indoChinaProcess;
    engine::Sprite burnFoodTexture;

    int trashTutorialLevel = 6;
    int tapAndHoldTutorialLevel = 3;
    float rawScaleMulitplier = 0.2f;
    engine::Vec3 defaultUnitFactor{1};  ///< times `rawScaleMulitplier`: the scale of a dish on a raw plate

    std::vector<int> iCusineUnlockLevels;  ///< the total stars that unlock each cuisine
    std::vector<int> iCusineMaxStars;
    std::vector<int> iCusineUnlockGems;

    // In gems.
    int powerup1Cost = 0;
    int powerup2Cost = 0;
    int powerupForNoVideoCost = 5;

    static bool isCuisineAvailable(int index);
    static bool isCuisineIntrduced(int index);
    static bool isCuisineAlreadyIntrduced(int index) { return isCuisineIntrduced(index); }
    /// The index of the cuisine that the player's stars unlock now; 0 when there is none.
    int isNewCuisineUnlocking() const;
    /// Buys a locked cuisine, or opens the gem shortage popup.
    void isNewCuisineUnlockingUsingGems(int index);

    /// Lays the met ingredients on the kitchen's plates, then raises `Events::onLevelDataLoaded`.
    void LoadRawItems();
    void LoadRawItem();
    /// Those of the ingredients from which an unlocked dish is made.
    static std::vector<int> validateRawIds(const std::vector<int>& rawIds);
    static void SetFoodUpgrades(engine::Object& dish, std::vector<Upgrade> steps);
    static const std::vector<Upgrade>& getLevelUpgrade(int rawId);
    /// A new combo object at the top of the scene.
    engine::Object& getComboObject() const;

    /// The chef. She is made half a second into the scene, or when first asked for.
    engine::Ref<engine::Object> PlayerObject();
    static void ActivateFastTamsi(bool on);

    /// The open cuisine's table. What it lacks reads as empty.
    const std::vector<ckProcesses>& getProcess() const;
    int getProcessCount() const;
    std::string getProcessName(int processId) const;
    engine::Sprite getProcessSprite(int processId) const;
    std::vector<std::string> getProcessNames(EnumCusine cuisine) const;
    static std::vector<std::string> getNames(const std::vector<ckProcesses>& table);

private:
    void onCreate() override;
    void start() override;
    void InstantiatePlayer();
    const std::vector<ckProcesses>& processesOf(EnumCusine cuisine) const;
    void layOnPlate(engine::Object& plate, int rawId, engine::Vec3 unitScale) const;
    void LoadSpecialRawData(const std::vector<int>& rawIds) const;
    static void DisableSpecialRawItem();

    engine::Ref<engine::Object> playerObject;
};

}  // namespace zestora
