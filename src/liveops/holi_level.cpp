/*
 * Runs the festival's level screen, from the button that opens it to the start of the next level.
 * Its steps are chained by delayed calls: the button moves to the festival's map and schedules
 * Show, Show schedules HoliInit, and HoliInit redraws the path from the number of wins and
 * schedules the gift popup. Pending calls double as the screen's state, so OnHide, HideRoot and
 * isBusy ask which of them are waiting before they act. A new delayed step therefore has to be
 * considered in those checks.
 */
#include "liveops/holi_level.h"

#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/holi_notices.h"
#include "liveops/holi_progress.h"
#include "liveops/holi_reward_unlock_popup.h"
#include "platform/services.h"
#include "ui/framework/shown.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/menus/level_select.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/worldmap.h"

namespace zestora {

ENGINE_COMPONENT(HoliUILevel);

namespace {

constexpr int openingNorthernLevel = 24;
constexpr float transitSeconds = 0.5f;
constexpr float exitSeconds = 0.4f;
constexpr float giftDelay = 1;

/// Level select cannot show the festival's kitchen, so the way back from the festival leads to the world map.
void tradeLevelSelectForWorldMap() {
    UIRoot& ui = uiRoot();
    if (isShown(ui.levelSelect)) {
        ui.levelSelect->object().sendMessage("HideRoot");
        // The map's own entry goes first, so that it is not in the path twice after it takes the
        // place of level select.
        ui.RemoveNavigation(ui.worldMap->object());
        ui.ReplaceNavigationFromTo(ui.levelSelect->object(), ui.worldMap->object());
    }
}

}  // namespace

void HoliUILevel::describe(formats::Fields<HoliUILevel>& field) {
    field.base<UIBaseProperty>();
    field("levelObjs", &HoliUILevel::levelObjs);
    field("iconColors", &HoliUILevel::iconColors);
    field("unwonColor", &HoliUILevel::unwonColor);
    field("iconSplatters", &HoliUILevel::iconSplatters);
    field("pointers", &HoliUILevel::pointers);
    field("giftIcons", &HoliUILevel::giftIcons);
    field("block1", &HoliUILevel::block1);
    field("block2", &HoliUILevel::block2);
    field("remainDaysText", &HoliUILevel::remainDaysText);
}

void HoliUILevel::expose(engine::Operations<HoliUILevel>& operation) {
    operation.base<UIBaseProperty>();
    operation("ShowLevelButton", &HoliUILevel::ShowLevelButton);
    operation("OnHide", &HoliUILevel::OnHide);
    operation("PlayHoliLevel", &HoliUILevel::PlayHoliLevel);
    operation("StartOver", &HoliUILevel::StartOver);
}

void HoliUILevel::CheckRemainDays() {
    // Whole days: 36 hours left give 1 and 5 hours left give 0, which still counts as running.
    const int days = (platform::services().settings.festival.endDate - engine::now()).days();
    if (days >= 0) {
        remainDaysText->setText(fmt::format("EVENT ENDS IN {} DAYS", days));
    } else {
        remainDaysText->setText("EVENTS IS OVER");
        isHoliButtonActive = false;
    }
}

void HoliUILevel::ShowLevelButton() {
    UIRoot& ui = uiRoot();
    ui.playSound(ui.uiAudio.holiEventButton);
    // At level 23 only the warning opens; 24 is the first level that lets the player in.
    if (ckGameController::playerDaya->CuisinData.at(0).currentLevel < openingNorthernLevel) {
        uiPopups().holiEventWarningPopup->OnShow();
        return;
    }
    ui.holiEventButton->setActive(false);
    ui.holiHungamaVfx->setActive(false);
    tradeLevelSelectForWorldMap();
    ui.worldMap->OnSpecialEventPlay(static_cast<int>(EnumCusine::SpecialEventCuisine));
    invoke(&HoliUILevel::Show, transitSeconds);
    HoliInit();
}

void HoliUILevel::Show() {
    UIBaseProperty::Show();
    // The festival's result screen leaves only the coins in the bar; the gifts fly to the gems and supplies too.
    uiRoot().hud->worldHud.showAllGroups();
    isWorldMap = false;
    invoke(&HoliUILevel::HoliInit, transitSeconds);
}

void HoliUILevel::OnHide() {
    // A second press, or one after a level has been chosen, must not restart or undo a change of
    // screen that is under way.
    if (isInvoking(&HoliUILevel::Hide) || isInvoking(&HoliUILevel::TransitPreLevelSelect)) {
        return;
    }
    // Has to come before Hide is scheduled, which it would cancel too. It keeps a waiting refresh
    // or gift popup from appearing over the closing screen.
    cancelAllInvokes();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    root->get<engine::Animator>().setTrigger("Out");
    isWorldMap = true;
    invoke(&HoliUILevel::Hide, exitSeconds);
}

void HoliUILevel::HideRoot() {
    // A close under way would otherwise pop the screen that has just covered this one.
    if (isInvoking(&HoliUILevel::Hide)) {
        cancelInvoke(&HoliUILevel::Hide);
        isWorldMap = false;
    }
    UIBaseProperty::HideRoot();
}

void HoliUILevel::HoliInit() {
    UIRoot& ui = uiRoot();
    const int won = festival::levelsWon();
    // With 3 levels won the next is 4, while the path counts from 0: markers 0 to 2 are won and
    // the pointer stands on 3.
    holiLevelIndex = won + 1;
    ckGameController::CuisineInfo().currentLevel = holiLevelIndex;
    showPath(won);
    if (std::exchange(isPlayUnlockAudio, false)) {
        ui.playSound(ui.uiAudio.waterballon);
    }
    // The test for wins comes first: without any there is no streak to ask about, and the flag
    // stays as it is.
    if (won > 0 && std::exchange(isLevelLoose, false)) {
        uiPopups().holiStreakPopup->OnShow();
    }
    // A refresh within the second starts the wait anew instead of leaving two popups waiting.
    cancelInvoke(&HoliUILevel::ShowRewardPopup);
    invoke(&HoliUILevel::ShowRewardPopup, giftDelay);
    CheckCollectedGifts();

    const bool isComplete = won == festival::levelCount;
    block1->setActive(!isComplete);
    block2->setActive(isComplete);
    if (isComplete) {
        ui.playSound(ui.uiAudio.eventCompletion);
    }
    CheckRemainDays();
}

void HoliUILevel::showPath(int won) const {
    for (std::size_t index = 0; index < levelObjs.size(); ++index) {
        const engine::Object& marker = *levelObjs.at(index);
        const bool isWon = std::cmp_less(index, won);
        marker.findChild("line")->get<engine::Image>().color = isWon ? iconColors.at(index) : unwonColor;
        marker.findChild("levelBgIcon")->setActive(!isWon);
        const auto splatter = marker.findChild("levelSplatterIcon");
        splatter->get<engine::Image>().sprite = iconSplatters.at(index);
        splatter->setActive(isWon);
        pointers.at(index)->setActive(std::cmp_equal(index, won));
    }
}

void HoliUILevel::ShowRewardPopup() {
    if (festival::dueGift() != nullptr && !isShown(uiPopups().holiRewardPopup)) {
        uiPopups().holiRewardPopup->OnShow();
    }
}

void HoliUILevel::CheckCollectedGifts() const {
    for (std::size_t index = 0; index < giftIcons.size(); ++index) {
        // A last claim at level 5 hides the gifts of level 5 and below. There must be an entry in
        // festival::gifts for each icon, in the same order.
        giftIcons.at(index)->setActive(festival::lastClaimedLevel() < festival::gifts.at(index).level);
    }
}

/// Until the refresh `holiLevelIndex` is stale, and a gift that is left behind is lost with the next win.
bool HoliUILevel::isBusy() const {
    return isInvoking(&HoliUILevel::HoliInit) || isInvoking(&HoliUILevel::Hide) ||
           isInvoking(&HoliUILevel::TransitPreLevelSelect) ||
           (isInvoking(&HoliUILevel::ShowRewardPopup) && festival::dueGift() != nullptr);
}

void HoliUILevel::PlayHoliLevel() {
    // isBusy is asked first, so that no level is loaded with a stale index; a failed load leaves
    // the player on this screen.
    if (isBusy() || !LevelConfigure::LoadLevel(holiLevelIndex)) {
        return;
    }
    CkCoinCounter::InitiateStarScores();
    Events::onLevelLoad.raise();
    uiRoot().hand->Disablehand();
    // While this call waits isBusy is true, so a second press does not load the level again.
    invoke(&HoliUILevel::TransitPreLevelSelect, transitSeconds);
}

void HoliUILevel::TransitPreLevelSelect() {
    uiRoot().holiPreLevelSelect->ShowScreen();
    ckCustomerGenerator::cGenerator->checkForUrgentCustomer = false;
}

void HoliUILevel::StartOver() {
    // Forgetting comes first, as HoliInit reads the festival's progress again and redraws from it.
    festival::forgetStreak();
    HoliInit();
}

}  // namespace zestora
