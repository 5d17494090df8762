/*
 * Runs the market screen and decides which of its tabs opens first. In the Northern cuisine that
 * is the tab of a lesson that is due, with the lesson itself starting a moment later; otherwise it
 * is the recommended tab. Closing by the button is delayed, and isClosingPopUp marks that gap:
 * OnClose raises it, StartTutorial respects it, and Hide and HideRoot lower it. Both of those also
 * end by offering to rate the game.
 */
#include "economy/market.h"

#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/list_operation.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/lessons.h"
#include "economy/shop.h"
#include "economy/upgrade_card.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/rate_us.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/level_select.h"
#include "ui/menus/links.h"
#include "ui/menus/pre_level_select.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIMarket);

namespace {

constexpr float lessonDelay = 0.3f;
constexpr float closeDelay = 0.05f;
constexpr int levelsBeforeRating = 5;

bool isNorthern() {
    return ckGameController::currentGameCusine == EnumCusine::Northen;
}

bool isLearnt(int lesson) {
    return ListOperation::contains(ckGameController::CuisineInfo().listUiTutorialID, lesson);
}

// A lesson stays due from its level on until its id is in the cuisine's list. With level 3 won and
// nothing learnt, lessons 2 and 3 are both due and 10 is not, so the order in which callers ask
// decides.
bool isDue(int lesson) {
    return isNorthern() && ckGameController::iMaxLevelSuccessPlayed() >= lesson && !isLearnt(lesson);
}

}  // namespace

void UIMarket::describe(formats::Fields<UIMarket>& field) {
    field.base<UIBaseProperty>();
    field("applianceMarket", &UIMarket::applianceMarket);
    field("foodMarket", &UIMarket::foodMarket);
    field("decorMarket", &UIMarket::decorMarket);
    field("recommendedMarket", &UIMarket::recommendedMarket);
    field("recomendedNoUpgradeMsg", &UIMarket::recomendedNoUpgradeMsg);
    field("upgradeEffect", &UIMarket::upgradeEffect);
    field("applianceBtn", &UIMarket::applianceBtn);
    field("foodbutn", &UIMarket::foodbutn);
    field("decorbutn", &UIMarket::decorbutn);
    field("recommendbutn", &UIMarket::recommendbutn);
    field("closeBtn", &UIMarket::closeBtn);
    field("NotifyImages", &UIMarket::NotifyImages);
    field("marketHeading", &UIMarket::marketHeading);
    field("recommendedRibbin", &UIMarket::recommendedRibbin);
    field("cardIcon", &UIMarket::cardIcon);
    field("bgMarket", &UIMarket::bgMarket);
    field("currentBgMarket", &UIMarket::currentBgMarket);
    field("gold", &UIMarket::gold);
    field("blue", &UIMarket::blue);
    field("ApplianceNorthern", &UIMarket::ApplianceNorthern);
    field("ApplianceSouthern", &UIMarket::ApplianceSouthern);
    field("ApplianceSouthern_2", &UIMarket::ApplianceSouthern_2);
    field("ApplianceCoastal", &UIMarket::ApplianceCoastal);
    field("ApplianceIndoChina", &UIMarket::ApplianceIndoChina);
    field("AppliancesCards", &UIMarket::AppliancesCards);
    field("FoodCards", &UIMarket::FoodCards);
    field("DecorCards", &UIMarket::DecorCards);
    field("RecommendedCards", &UIMarket::RecommendedCards);
    field("animationShelf", &UIMarket::animationShelf);
    field("marketName", &UIMarket::marketName);
    field("namesMarket", &UIMarket::namesMarket);
}

void UIMarket::expose(engine::Operations<UIMarket>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnClose", &UIMarket::OnClose);
    operation("OnApplianceMarketButn", &UIMarket::OnApplianceMarketButn);
    operation("OnFoodMarketButn", &UIMarket::OnFoodMarketButn);
    operation("OnDecorMarketButn", &UIMarket::OnDecorMarketButn);
    operation("OnRecommendedMarketButn", &UIMarket::OnRecommendedMarketButn);
    operation("OpenRecommendedMarket", &UIMarket::OpenRecommendedMarket);
    operation("PlayTapSound", &UIMarket::PlayTapSound);
    operation("LoadNorthren", &UIMarket::LoadNorthren);
    operation("SetBgMarket", &UIMarket::SetBgMarket);
    operation("DisableMarketComponent", &UIMarket::DisableMarketComponent);
    operation("SetRecommendPanelMsg", &UIMarket::SetRecommendPanelMsg);
}

void UIMarket::onCreate() {
    // From here on, code that knows only the port reaches this screen through it.
    ports::plug<ports::MarketPort>(*this);
}

void UIMarket::Show() {
    UIRoot& ui = uiRoot();
    ui.canvasBG->setActive(true);
    UIBaseProperty::Show();
    openFirstTab();
    Events::onUpgradeDone.raise();
    // The exchange reads the flag and clears it in one step, so the check for daily challenges is
    // skipped for this one opening.
    if (!std::exchange(ui.uiMarketButton, false)) {
        ui.dailyChallenges->CheckForDailyChallange();
    }
    ui.hud->worldHud.showAllGroups();
    highlightSuggestedTab();
    Events::changeUpgradeTextColor.raise();
}

// Returns to the market after another screen covered it. The tab is chosen afresh, but unlike in
// Show there is no check for daily challenges and no tab is highlighted.
void UIMarket::ShowRoot() {
    UIBaseProperty::ShowRoot();
    openFirstTab();
    Events::onUpgradeDone.raise();
    uiRoot().hud->worldHud.showAllGroups();
}

void UIMarket::openFirstTab() {
    if (isNorthern()) {
        InvokeMarketTutorialPending();
    } else {
        UpdateButtons();
        OnRecommendedMarketButn();
    }
}

void UIMarket::InvokeMarketTutorialPending() {
    // A tab stays shut until the level of its lesson is won.
    const int won = ckGameController::iMaxLevelSuccessPlayed();
    // These lines can only switch a tab off. A flag that is already false stays so, even when the
    // level has been won.
    isAppliaceCardinMarket = isAppliaceCardinMarket && won >= applianceLesson;
    isFoodCardinMarket = isFoodCardinMarket && won >= foodLesson;
    isDecorCardinMarket = isDecorCardinMarket && won >= decorLesson;
    // With no tab left to open, the screen closes at once, before a button or lesson is touched.
    if (!ianyMarketActive()) {
        Hide();
        return;
    }
    UpdateButtons();

    // The order sets the priority, and one visit starts at most one lesson. With level 10 won and
    // nothing learnt, the appliance lesson comes first, and decor and food wait for later visits.
    if (isDue(applianceLesson)) {
        OnApplianceMarketButn();
        teach(applianceLesson);
    } else if (isDue(decorLesson)) {
        OnDecorMarketButn();
        teach(decorLesson);
    } else if (isDue(foodLesson)) {
        OnFoodMarketButn();
        teach(foodLesson);
    } else {
        // Set before the tab opens, so that the handler already sees it; both ways of leaving the
        // screen clear it.
        isAutoDirectFromRecommended = true;
        OnRecommendedMarketButn();
    }
}

void UIMarket::teach(int lesson) {
    // The delayed call carries no argument, so the lesson waits in this field. A second call
    // within the delay would replace it.
    tempid = lesson;
    invoke(&UIMarket::StartTutorial, lessonDelay);
}

void UIMarket::StartTutorial() {
    // The player may have left in the meantime; the lesson then waits for the next visit.
    if (root->isActiveSelf() && !isClosingPopUp) {
        TutorialController::instance->StartUITutorial(tempid);
    }
}

void UIMarket::highlightSuggestedTab() {
    if (isDue(decorLesson)) {
        highlight(Tab::Decor);
    } else if (isDue(applianceLesson)) {
        highlight(Tab::Appliance);
    } else if (isAnyRecommedAvailable) {
        highlight(Tab::Recommended);
    }
}

void UIMarket::OnClose() {
    // The root stays active for another 0.05 s, and a second tap in that time returns here. So one
    // Hide is queued and the sound plays once.
    if (std::exchange(isClosingPopUp, true)) {
        return;
    }
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    invoke(&UIMarket::Hide, closeDelay);
    reportLessonStep(applianceLesson, Screens::Tutorial_MarketClose_Select);
}

void UIMarket::Hide() {
    // Without this, OnClose would return at its first check on the next visit and the button would
    // no longer close the market.
    isClosingPopUp = false;
    isAutoDirectFromRecommended = false;
    for (const auto& panel : {applianceMarket, foodMarket, decorMarket}) {
        panel->setActive(false);
    }
    UIBaseProperty::Hide();
    // Comes after the base class has taken this screen down, so that the rating popup does not
    // open beneath a screen that is about to go.
    offerRating();
    uiRoot().preLevelSelect->setRecommendedNotificationStatus(isRecommenedeAvailable());
}

void UIMarket::HideRoot() {
    // A close under way would otherwise pop the screen that has just covered this one.
    cancelInvoke(&UIMarket::Hide);
    // The cancelled Hide can no longer lower the flag, so it is done here.
    isClosingPopUp = false;
    isAutoDirectFromRecommended = false;
    UIBaseProperty::HideRoot();
    offerRating();
}

void UIMarket::offerRating() const {
    const int timesAsked = platform::services().preferences.getInt("firstTimeRateUsShown");
    // Only counts of 0 and 1 go on, so the question comes at most for a first and a second time.
    // This method just reads the count, and without a store address nothing is asked.
    if ((timesAsked != 0 && timesAsked != 1) || addressOf(Link::StorePage).empty()) {
        return;
    }
    const ckFireCompleteTask& remote = *ckFireCompleteTask::instance;
    // The first question and the second have thresholds of their own, and zero or less falls back
    // to 5. After one question, an interval of 8 needs 8 levels in this session, and an interval
    // of 0 needs 5.
    const int threshold = timesAsked == 0 ? remote.rateUsFirst : remote.rateUsInterval;
    if (uiRoot().preLevelSelect->LevelsPlayedInCurrentSession() >= (threshold > 0 ? threshold : levelsBeforeRating)) {
        uiRoot().rateUs->Show();
    }
}

// Must be followed by UpgradeDone, or the close button stays dead.
void UIMarket::WaitTillUpgrade() const {
    closeBtn->interactable = false;
}

void UIMarket::UpgradeDone() const {
    closeBtn->interactable = true;
}

void UIMarket::PlayTapSound() {
    uiRoot().PlayCommingSoon();
}

void UIMarket::SetBgMarket() {
    const auto cuisine = static_cast<std::size_t>(ckGameController::currentGameCusine);
    // Cuisine values count from 1 and the backgrounds from 0, so cuisine 2 takes entry 1. A value
    // of 0 would wrap round to a huge index, so a cuisine must have been chosen before this call.
    currentBgMarket->sprite = uiRoot().levelSelect->levelScreenBG.at(cuisine - 1);
    bgMarket->setActive(true);
}

// Switches the objects off directly instead of going through Hide, so no rating is offered and the
// screen stack is not told.
void UIMarket::DisableMarketComponent() {
    root->rect().anchoredPosition = {0, 0};
    for (const auto& part : {root, applianceMarket, decorMarket, foodMarket}) {
        part->setActive(false);
    }
}

void UIMarket::showGemShortage() {
    // Opens the popup by Show, so it joins the stack as a screen and comes without the video offer
    // of the daily challenges.
    uiPopups().uiinsufficienGems->Show();
}

void UIMarket::setSuppliesPerVideo(int supplies) {
    uiRoot().shop->suppliesOnWatchVideoFirebase = supplies;
}

void UIMarket::setSupplyTimer(const std::string& text) {
    // The timer is hidden between uses, so each new text also makes it visible again.
    uiRoot().shop->SupplyTextTimer->setActive(true);
    uiRoot().shop->SupplyTextTimer->get<engine::Text>().setText(text);
}

void UIMarket::hideSupplyTimer() {
    uiRoot().shop->SupplyTextTimer->setActive(false);
}

}  // namespace zestora
