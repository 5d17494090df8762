/*
 * Builds the list of things to tap in a market lesson: a tab, the button of one named card and, in
 * one case, the close button. GenerateElementsForMarketTut recognises the lesson by its first
 * target, stores the card's name in methodToCall and the list's length in lenghtFor, and then
 * locks the list's scrolling. SetObjectsforUpgradeName fills the slots from those two values, so
 * ResetUpgradeLocation can repeat the fill later without knowing the lesson.
 */
#include "economy/market.h"
#include "economy/upgrade_card.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <array>

namespace zestora {

namespace {

struct MarketLesson {
    engine::Ref<engine::Object> tab;
    engine::Ref<engine::Object> list;
    const char* cardName;
    std::size_t steps;
};

// Lengths count the tab as well: 2 is tab and card, 3 adds the close button.
constexpr std::size_t stepsWithoutClosing = 2;
constexpr std::size_t stepsWithClosing = 3;

std::array<MarketLesson, 3> marketLessons() {
    const UIMarket& market = *uiRoot().market;
    return {{{market.applianceBtn->object(), market.applianceMarket, "Tandoor", stepsWithClosing},
             {market.decorbutn->object(), market.decorMarket, "Table", stepsWithoutClosing},
             {market.foodbutn->object(), market.foodMarket, "Paneer", stepsWithoutClosing}}};
}

void lockScrolling(const engine::Object& list, bool locked) {
    if (const auto view = list.findInChildren<engine::ScrollView>(engine::Hidden::Include)) {
        view->locked = locked;
    }
}

// Hidden cards are passed over, and if several shown cards share the name, the last one found
// wins.
engine::Ref<UIUpgradeCard> shownCardNamed(const std::string& name) {
    const UIMarket& market = *uiRoot().market;
    engine::Ref<UIUpgradeCard> found;
    for (const auto* cards : {&market.AppliancesCards, &market.DecorCards, &market.FoodCards}) {
        for (const auto& card : *cards) {
            if (card->root->isActiveSelf() && card->txName->text() == name) {
                found = card;
            }
        }
    }
    return found;
}

}  // namespace

void UItutorial::GenerateElementsForMarketTut() {
    for (const MarketLesson& lesson : marketLessons()) {
        if (arryObjects.front() == lesson.tab) {
            methodToCall = lesson.cardName;
            // A card that the player cannot afford opens a popup, which would cover the close button.
            const auto card = shownCardNamed(lesson.cardName);
            lenghtFor = card && card->isCoinNeeded() ? stepsWithoutClosing : lesson.steps;
            SetObjectsforUpgradeName();
            lockScrolling(*lesson.list, true);
        }
    }
}

void UItutorial::ResetUpgradeLocation() {
    if (isChainRunning() && lenghtFor > 0) {
        SetObjectsforUpgradeName();
    }
}

void UItutorial::SetObjectsforUpgradeName() {
    // Cutting back to the tab first empties the later slots, so a card that is not found leaves no
    // target from an earlier fill.
    arryObjects.resize(1);
    arryObjects.resize(lenghtFor);
    if (const auto card = shownCardNamed(methodToCall)) {
        arryObjects.at(1) = card->btButton->object();
        // The list is about to be locked, so the card must be in view.
        if (const auto view = card->object().findInParents<engine::ScrollView>()) {
            view->centreOn(card->object());
        }
    }
    if (lenghtFor == stepsWithClosing) {
        arryObjects.back() = uiRoot().market->closeBtn->object();
    }
}

void UItutorial::unlockMarketLists() {
    // Which lesson did the locking is not remembered, so all three lists are released.
    for (const MarketLesson& lesson : marketLessons()) {
        lockScrolling(*lesson.list, false);
    }
}

}  // namespace zestora
