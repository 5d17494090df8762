#pragma once

#include "core/ports/tutorial.h"
#include "engine/scene/component.h"

namespace zestora {

/// Decides what a lesson points at, and hands that to the overlay: a chain of kitchen objects in a level, or the steps
/// of a scripted tutorial in the menus.
class TutorialController final : public engine::Component, public ports::LessonsPort {
public:
    enum class ActionObjectType { Gameobject, CustomMethod, Text, Image };

    /// Something done to an object when a step begins.
    struct TutorialAction {
        engine::Ref<engine::Object> obj;
        ActionObjectType Action = ActionObjectType::Gameobject;
        std::string Process;  ///< "1" shows the object; a message; a text; "0" shows the image

        static void describe(formats::Fields<TutorialAction>& field);
    };

    struct TutorialUnit {
        engine::Ref<engine::Object> obj;  ///< the button to press
        std::string dialog;
        std::vector<TutorialAction> actions;

        static void describe(formats::Fields<TutorialUnit>& field);
    };

    struct TutorialData {
        int id = -1;
        std::string tutorialName;
        std::vector<TutorialUnit> DataUnit;
        bool FlipSpeechCharacterToLeftSide = false;

        static void describe(formats::Fields<TutorialData>& field);
    };

    static void describe(formats::Fields<TutorialController>& field);
    static void expose(engine::Operations<TutorialController>& operation);

    static inline engine::Ref<TutorialController> instance;
    static engine::Ref<TutorialController> Instance() { return instance; }

    std::vector<TutorialData> UItutorialData;

    /// Runs the last tutorial with that id, if there is one. `firstTarget` takes the place of its first step's object,
    /// for a tutorial that several screens share.
    void StartUITutorial(int id, engine::Ref<engine::Object> firstTarget = {});
    void StartTestTutorial(int id) { StartUITutorial(id); }

    void CalculateObjects(const iObjects& order) override;
    void StartDrinkProcess() override;
    void StartPowerupProcess() override;
    void StartTrashProcess() override;
    void StartTrashProcess(engine::Ref<engine::Object> station) override;
    void ReactivateTrashObjects() override;
    void StartWarmingProcess() override;
    void StartTapAndHoldTutorial() override;
    void hideTapAndHoldTutorial() override;
    void StartTapAndHoldProcess();

private:
    void onCreate() override;
    void update() override;
    void onForeground() override;
    void invokeTapAndHoldTutorial();

    bool StartTutorial = false;  ///< set in the scene to try the tutorial `tempTutorialId` out
    int tempTutorialId = 0;
    std::vector<engine::Ref<engine::Component>> ObjectsActiveb4Trash;  ///< the colliders that were switched off
};

FORMATS_ENUM(TutorialController::ActionObjectType, Gameobject, CustomMethod, Text, Image);

}  // namespace zestora
