/*
 * Shows, on a locked cuisine card, either the stars gathered so far or a coming-soon banner, and
 * rattles the lock. The star total is handed in through SetCuisineUnlocksInfo and kept, so SetText
 * can run again without it.
 */
#include "ui/menus/coming_soon.h"

#include "core/kitchen_scene/level_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"

namespace zestora {

ENGINE_COMPONENT(UIComingSoon);

void UIComingSoon::describe(formats::Fields<UIComingSoon>& field) {
    field("ID", &UIComingSoon::ID);
    field("banner", &UIComingSoon::banner);
    field("bannerComing", &UIComingSoon::bannerComing);
    field("txMsg", &UIComingSoon::txMsg);
    field("lockObj", &UIComingSoon::lockObj);
}

void UIComingSoon::expose(engine::Operations<UIComingSoon>& operation) {
    operation("Feedback", &UIComingSoon::Feedback);
}

void UIComingSoon::SetCuisineUnlocksInfo(int thisTotalStars) {
    totalStars = thisTotalStars;
    SetText();
}

void UIComingSoon::SetText() const {
    const int needed = ckLevelController::instance->iCusineUnlockLevels.at(static_cast<std::size_t>(ID));
    // A negative threshold marks a cuisine that stars cannot unlock. With 40 stars, a threshold of
    // 60 shows "40 out of 60", while -1 brings up the other banner; an introduced cuisine shows
    // neither.
    const bool isLocked = !ckLevelController::isCuisineIntrduced(ID);
    banner->setActive(isLocked && needed >= 0);
    bannerComing->setActive(isLocked && needed < 0);
    txMsg->setText(fmt::format("{} out of {}", totalStars, needed));
}

void UIComingSoon::Feedback() {
    uiRoot().PlayCommingSoon();
    lockObj->get<engine::Animator>().setTrigger("locked");
}

void UIComingSoon::DisableRefObjects() const {
    banner->setActive(false);
    bannerComing->setActive(false);
}

}  // namespace zestora
