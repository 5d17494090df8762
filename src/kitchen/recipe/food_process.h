#pragma once

#include "core/game/views.h"
#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace zestora {

class UIOrderElements;
struct iObjects;

/// The popup that shows how a dish or a combo is made.
class UIFoodProcess final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIFoodProcess>& field);
    static void expose(engine::Operations<UIFoodProcess>& operation);

    static inline engine::Ref<UIFoodProcess> instance;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Object> objClose;
    engine::Ref<UIOrderElements> OrderLayerOne;
    engine::Ref<UIOrderElements> OrderLayerTwo;
    engine::Ref<engine::Object> PlusSign;
    engine::Ref<engine::Object> rootObjects;  ///< the rows' parent; its rect is the room that they have
    engine::Template chefHint;

    /// For a customer's order: pauses the game until it is closed.
    void ShowFood(const iObjects& order);

    /// For the dish that a lesson introduces: the game state is left alone.
    void ShowFoodIntro(const iObjects& order);

    /// Also the back key. The popup is gone 0.4 s later.
    void OnCloseButton();
    void Hide() override;

    /// Points the hand at the close button for a player who has yet to win a level.
    void ShowHandOnClose();
    void Restore();

private:
    void onCreate() override { instance = this; }
    void open(const iObjects& order, bool isLesson);
    void CreateProcess(const iObjects& order, bool isLesson);
    void centreRows(bool isCombo);

    engine::Ref<engine::Object> objTamsiFTUE;
};

}  // namespace zestora
