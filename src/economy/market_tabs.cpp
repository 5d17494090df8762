/*
 * Switches between the market's four tabs. Buttons, panels, headings and names are parallel lists
 * in the order of `Tab`, and the enum value indexes them all. The appliance, food and interior
 * buttons go through `selectTab`, which paints the button and skips a panel that is already open;
 * the recommended tab calls `openPanel` directly and may fall back to the appliances. The flags
 * set when the tabs were built decide which buttons can be pressed and whether there is something
 * to recommend.
 */
#include "economy/lessons.h"
#include "economy/market.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/scale_delta.h"

namespace zestora {

namespace {
// By `Tab`; these are fixed, whereas the names shown by `showTitle` come from `namesMarket`.
constexpr std::array headings{"UPGRADES", "APPLIANCE", "FOOD", "INTERIOR"};
constexpr float selectedTabScale = 1.3f;
}  // namespace

std::array<engine::Ref<engine::Button>, 4> UIMarket::tabButtons() const {
    return {recommendbutn, applianceBtn, foodbutn, decorbutn};
}

std::array<engine::Ref<engine::Object>, 4> UIMarket::tabPanels() const {
    return {recommendedMarket, applianceMarket, foodMarket, decorMarket};
}

void UIMarket::UpdateButtons() const {
    // The appliance button is not touched here, and its tab is the one that the recommended tab
    // falls back to.
    foodbutn->interactable = isFoodCardinMarket;
    decorbutn->interactable = isDecorCardinMarket;
    recommendbutn->interactable = isRecommedCardinMarket;
    // A tab with nothing in it yet is locked: its picture turns grey by itself, and a lock takes its icon's place.
    for (const auto& button : tabButtons()) {
        const engine::Ref<engine::Object> lock = button->object().findChild("Lock");
        const engine::Ref<engine::Object> icon = button->object().findChild("Icon");
        // A button that lacks either child keeps its look; only its `interactable` state changes.
        if (lock && icon) {
            lock->setActive(!button->interactable);
            icon->setActive(button->interactable);
        }
    }
}

void UIMarket::ResizeBtns(const engine::Ref<engine::Button>& selected) const {
    for (const auto& button : tabButtons()) {
        // The button's own scale belongs to its press animation.
        const float scale = button == selected ? selectedTabScale : 1;
        button->object().parent()->localScale = {scale, scale, 1};
    }
}

void UIMarket::highlight(Tab tab) const {
    const auto buttons = tabButtons();
    for (const auto& button : buttons) {
        button->object().get<engine::Image>().sprite =
            button == buttons.at(static_cast<std::size_t>(tab)) ? gold : blue;
    }
}

void UIMarket::showTitle(Tab tab) const {
    marketName->setText(namesMarket.at(static_cast<std::size_t>(tab)));
}

/// Answers whether that changed the panel.
bool UIMarket::selectTab(Tab tab) {
    highlight(tab);
    showTitle(tab);
    // A tap on the open tab must not reach `openPanel`, which would scroll the row back to its
    // start. The colour and title are set before this check, since the recommended tab can open
    // without turning gold.
    if (tabPanels().at(static_cast<std::size_t>(tab))->isActiveSelf()) {
        return false;
    }
    openPanel(tab);
    return true;
}

void UIMarket::openPanel(Tab tab) {
    const auto index = static_cast<std::size_t>(tab);
    const engine::Ref<engine::Object> opened = tabPanels().at(index);
    ResizeBtns(tabButtons().at(index));
    for (const auto& panel : tabPanels()) {
        panel->setActive(panel == opened);
    }
    opened->findInChildren<UIScaleDelta>()->CalculateChild();
    // A newly opened tab begins at the start of its row; `closeUpRow` keeps the offset instead.
    opened->get<engine::ScrollView>().setOffset({0, 0});
    marketHeading->setText(headings.at(index));
    recommendedRibbin->setActive(tab == Tab::Recommended);
}

void UIMarket::closeUpRow(Tab tab) {
    // The cards that are left move over the one that went, and the row stays where the player had scrolled it.
    const engine::Ref<engine::Object> panel = tabPanels().at(static_cast<std::size_t>(tab));
    auto& scroll = panel->get<engine::ScrollView>();
    // Read before the row is measured again and put back afterwards, so the new measurement cannot
    // move the player's place.
    const engine::Vec2 offset = scroll.offset();
    panel->findInChildren<UIScaleDelta>()->CalculateChild();
    scroll.setOffset(offset);
}

void UIMarket::OnApplianceMarketButn() {
    // Reported on each call, even when the appliances are already open, so the lesson can go on
    // without a change of panel.
    reportLessonStep(applianceLesson, Screens::Tutorial_KitchenUpgradeTab_Select);
    selectTab(Tab::Appliance);
}

void UIMarket::OnFoodMarketButn() {
    // Unlike the appliance step, this one is reported only when the tap really opened the food
    // panel.
    if (selectTab(Tab::Food)) {
        reportLessonStep(foodLesson, Screens::Tutorial_FoodUpgradeTab_Select);
    }
}

void UIMarket::OnDecorMarketButn() {
    selectTab(Tab::Decor);
}

/// Unlike the tab's own button, this leaves the gold tab where it was.
void UIMarket::OnRecommendedMarketButn() {
    // The title has to come first: when nothing is recommended, `ShowRecommended` goes to the
    // appliances, which then set their own title over this one.
    showTitle(Tab::Recommended);
    ShowRecommended();
}

void UIMarket::ShowRecommended() {
    if (isAnyRecommedAvailable) {
        recomendedNoUpgradeMsg->setActive(false);
        openPanel(Tab::Recommended);
    } else {
        OnApplianceMarketButn();
    }
}

void UIMarket::OpenRecommendedMarket() {
    highlight(Tab::Recommended);
    showTitle(Tab::Recommended);
    // This path opens the panel even when it is empty, so the message has to explain why there are
    // no cards.
    recomendedNoUpgradeMsg->setActive(!isAnyRecommedAvailable);
    openPanel(Tab::Recommended);
}

void UIMarket::SetRecommendPanelMsg(bool available) {
    // The exchange clears the flag on each call, so one request to leave works at most once. With
    // the flag set and nothing available, the appliances open and the message stays hidden; with
    // the flag clear, the message shows and the tab stays. When something is available, neither
    // happens, but the flag is still used up.
    const bool leaveTab = std::exchange(isAutoDirectFromRecommended, false) && !available;
    recomendedNoUpgradeMsg->setActive(!available && !leaveTab);
    if (leaveTab) {
        OnApplianceMarketButn();
    }
}

}  // namespace zestora
