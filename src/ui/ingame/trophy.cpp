// Two screens that no flow opens. Only their own buttons and messages reach them.

#include "engine/engine.h"
#include "ui/framework/base_property.h"

namespace zestora {

/// A tab of trophies and a tab of daily goals.
class UITrophy final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UITrophy>& field) {
        field.base<UIBaseProperty>();
        field("dailyGoalBlock", &UITrophy::dailyGoalBlock);
        field("TrophiesBlock", &UITrophy::TrophiesBlock);
    }

    static void expose(engine::Operations<UITrophy>& operation) {
        operation.base<UIBaseProperty>();
        operation("OpenTrophyPopup", &UITrophy::OpenTrophyPopup);
        operation("OpenDailyBouns", &UITrophy::OpenDailyBouns);
    }

private:
    void OpenTrophyPopup() {
        Show();
        dailyGoalBlock->setActive(false);
        TrophiesBlock->setActive(true);
    }

    void OpenDailyBouns() {
        dailyGoalBlock->setActive(true);
        TrophiesBlock->setActive(false);
    }

    engine::Ref<engine::Object> dailyGoalBlock;
    engine::Ref<engine::Object> TrophiesBlock;
};

class UIPrepKitchen final : public UIBaseProperty {};

ENGINE_COMPONENT(UITrophy);
ENGINE_COMPONENT(UIPrepKitchen);

}  // namespace zestora
