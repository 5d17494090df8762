/*
 * Lets the player pick a cuisine, plays the unlocking of the next one and prices the later ones in
 * gems. Show and ShowRoot both clear isLeaving and redraw through showProgress, so stars, banners
 * and prices are worked out afresh whenever the screen returns. OnCardSelectPlay raises isLeaving
 * and opens the kitchen after a delay, while OnSelectedCuisine passes the cuisine to the gem
 * popup. Card ids count from 1 and indices from 0, so a step between the two shifts by one.
 */
#include "ui/menus/cuisine_screen.h"

#include "actors/power_up_controller.h"
#include "analytics/analytics_manager.h"
#include "core/config/remote_costs.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/unlock_cuisine_popup.h"

#include <algorithm>
#include <array>

namespace zestora {

namespace {

constexpr float beatSeconds = 0.05f;

void reportFirstSelection() {
    constexpr std::string_view key = "selectCuisine1First";
    formats::Preferences& preferences = platform::services().preferences;
    // The stored flag outlives the session, so both events are sent once and later selections pass
    // silently.
    if (preferences.getInt(key) == 0) {
        preferences.setInt(key, 1);
        analytics().setScreenEvent(Screens::FTUE_Cusine1Select);
        analytics().setScreenEvent(Screens::Tap_On_Northen_Delight_Tutorial);
    }
}

}  // namespace

ENGINE_COMPONENT(UICuisineScreen);

void UICuisineScreen::CardDetails::describe(formats::Fields<CardDetails>& field) {
    field("mxStars", &CardDetails::mxStars);
    field("unlockStars", &CardDetails::unlockStars);
    field("unlockGems", &CardDetails::unlockGems);
}

void UICuisineScreen::describe(formats::Fields<UICuisineScreen>& field) {
    field.base<CuisineCardScreen>();
    field("cardDetails", &UICuisineScreen::cardDetails);
    field("totalStars", &UICuisineScreen::totalStars);
    field("playcardeffectsSouthern", &UICuisineScreen::playcardeffectsSouthern);
    field("playcardeffectsCoastal", &UICuisineScreen::playcardeffectsCoastal);
    field("playcardeffectsIndoChina", &UICuisineScreen::playcardeffectsIndoChina);
}

void UICuisineScreen::expose(engine::Operations<UICuisineScreen>& operation) {
    operation.base<UIBaseProperty>();
    operation("BackButton", &UICuisineScreen::BackButton);
    operation("OnCardSelectPlay", &UICuisineScreen::OnCardSelectPlay);
    operation("OnSelectedCuisine", &UICuisineScreen::OnSelectedCuisine);
}

void UICuisineScreen::start() {
    ckPowerUpController::instance->InitPowerUPRemote();
}

void UICuisineScreen::Show() {
    isLeaving = false;
    menuHud::showCurrencies();
    uiRoot().canvasBG->setActive(true);
    UIBaseProperty::Show();
    scrolRect->setOffset({0, 0});
    showProgress();

    if (isFirstVisit()) {
        beginFirstVisit();
        after(transitionSeconds, [this] {
            // Half a second is enough for the player to go back or tap a card, and the pointer
            // must not appear then.
            if (root->isActiveSelf() && !isLeaving) {
                pointAtCard(0);
            }
        });
    }
    // Index 0 doubles as "none", so the first cuisine never takes this path. It has to follow
    // showProgress, whose SetCardDetails would otherwise overwrite the state prepared for the
    // animation. Index 1 is reported as card 2.
    if (const int index = pendingUnlock()) {
        SetCardDetailsBeforeUnlockAnimation();
        startRoutine(ShowCardCoroutine(index));
        analytics().SetCuisineUnlockedEvent(ckAnalyticsManager::GetPlayerLevelInt(), index + 1, "");
    }
}

void UICuisineScreen::ShowRoot() {
    isLeaving = false;
    UIBaseProperty::ShowRoot();
    showProgress();
}

void UICuisineScreen::BackButton() {
    if (!isLeaving) {
        uiRoot().homeScreen->Show();
        invoke("HideRoot", beatSeconds);
    }
}

void UICuisineScreen::hideCardEffects() const {
    for (const auto& effect : {playcardeffectsSouthern, playcardeffectsCoastal, playcardeffectsIndoChina}) {
        effect->setActive(false);
    }
}

void UICuisineScreen::OnCardSelectPlay(int cardid) {
    // The home screen's Continue comes this way too, while this screen is hidden.
    if (std::exchange(isLeaving, true) && root->isActiveSelf()) {
        return;
    }
    reportFirstSelection();
    readyToEnter(cardid);
    // The first visit may have stopped the strip for its tutorial, so the tap on a card releases
    // it.
    scrolRect->locked = false;
    uiPopups().ActiveLoadingBar(true);
    after(transitionSeconds, [this, cardid] { openCuisine(cardid); });
}

void UICuisineScreen::OnSelectedCuisine(int cardId) {
    // Ids outside 1 to regularCuisineCount are ignored, as are taps while a kitchen is about to
    // open.
    if (!isLeaving && cardId >= 1 && cardId <= regularCuisineCount) {
        uiPopups().unlockCuisinePopup->setCuisine(cardId - 1);
        uiPopups().unlockCuisinePopup->Show();
    }
}

// Counts how many steps the missing stars reach and multiplies. For card 2 with 60 stars missing,
// the steps 1, 25 and 50 are reached, so the price is (15 - 2) * 2 * 3 = 78. With nothing missing
// no step is reached and the price is 0; from 450 missing stars on it stops growing.
int UICuisineScreen::StarDifferenceValue(int cardId) {
    const int threshold = ckLevelController::instance->iCusineUnlockLevels.at(static_cast<std::size_t>(cardId - 1));
    const int missing = threshold - ckGameController::getTotalStars();
    // Each of these that the missing stars reach adds one share to the price.
    static constexpr std::array steps{1, 25, 50, 100, 150, 200, 250, 300, 350, 400, 450};
    const auto shares = std::ranges::count_if(steps, [missing](int step) { return missing >= step; });
    constexpr int priceBase = 15;
    return (priceBase - cardId) * cardId * static_cast<int>(shares);
}

engine::Routine UICuisineScreen::ShowCardCoroutine(int index) {
    // After a purchase the popup still covers the screen for a moment.
    co_await engine::until([this] { return root->isActiveSelf(); });
    // Cards stay out of reach while the strip scrolls, so that no tap lands on a moving card.
    SetInteractableCards(false);
    co_await scrollToCard(index);
    co_await engine::seconds(beatSeconds);
    cardAt(index).anim->setEnabled(false);
    // The lock must be in view for its opening to be seen. An active lock also keeps showProgress
    // from enabling the card early.
    cardAt(index).lockObject->setActive(true);
    co_await engine::seconds(beatSeconds);
    // The player may have left during the waits above, so the celebration depends on the screen
    // still being up.
    if (root->isActiveSelf()) {
        celebrate(index);
        guideToCard(index);
    }
}

void UICuisineScreen::setRawItemDatafromRemote() {
    if (!analytics().isFirebaseAnalyticsEnabled) {
        return;
    }
    const auto remote = readRemote<CuisineRawItemDataNew>(ckFireCompleteTask::text("NorthRawItem"));
    if (!remote) {
        return;
    }
    const auto& items = LevelConfigure::instance->northernData.rawItemList;
    // Pairs the two lists by position and stops at the shorter one. A name is taken over just
    // where the ids at that position agree, so a reordered remote list cannot rename the wrong
    // ingredient.
    for (std::size_t position = 0; position < std::min(items.size(), remote->rawItems.size()); ++position) {
        if (items[position]->rawItemId == remote->rawItems[position].rawItemId) {
            items[position]->rawItemName = remote->rawItems[position].rawItemName;
        }
    }
}

void UICuisineScreen::showProgress() const {
    refreshBanners();
    SetCardDetails();
    SetStarsValue();
    if (const int index = pendingUnlock(); index > 0 && !cardAt(index).lockObject->isActiveSelf()) {
        // Unlocked already, though its kitchen has not been opened.
        cardAt(index).EnableCard(true);
    }
    showPrices();
    totalStars->setText(std::to_string(ckGameController::getTotalStars()));
}

void UICuisineScreen::showPrices() const {
    ckLevelController& levels = *ckLevelController::instance;
    for (std::size_t slot = 0; slot < cardDetails.size(); ++slot) {
        const int index = static_cast<int>(slot);
        cardDetails[slot].mxStars->setText(starsText(index));
        cardDetails[slot].unlockStars->setText(std::to_string(levels.iCusineUnlockLevels.at(slot)));
        if (index > 0) {
            // The price is written back to the level controller as well as shown, so the stored
            // value matches the label. Slot 1 holds card 2; slot 0 gets no price.
            levels.iCusineUnlockGems.at(slot) = StarDifferenceValue(index + 1);
            cardDetails[slot].unlockGems->setText(std::to_string(levels.iCusineUnlockGems.at(slot)));
        }
    }
}

void UICuisineScreen::celebrate(int index) const {
    // The order must follow the cuisine indices: 1 Southern, 2 Coastal, 3 IndoChina. Index 0 or
    // anything above 3 makes at() throw.
    const std::array effects{playcardeffectsSouthern, playcardeffectsCoastal, playcardeffectsIndoChina};
    effects.at(static_cast<std::size_t>(index - 1))->setActive(true);
    cardAt(index).playUnlockGraphics();
}

}  // namespace zestora
