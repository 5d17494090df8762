/*
 * Fills a popup about one cuisine with its name, text, picture, gem price and missing stars, and
 * passes a purchase on to the level controller. `setCuisine` comes before `Show`, because it
 * stores the index by which `Show` looks up price and stars; until then that index is 0. Showing
 * also raises the shared back panel, and `Hide` lowers it again.
 */
#include "ui/menus/unlock_cuisine_popup.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_closing.h"

#include <array>

namespace zestora {

ENGINE_COMPONENT(UnlockCuisinePopup);

void UnlockCuisinePopup::describe(formats::Fields<UnlockCuisinePopup>& field) {
    field.base<UIBaseProperty>();
    field("unlockStars", &UnlockCuisinePopup::unlockStars);
    field("earlyUnlockButtonText", &UnlockCuisinePopup::earlyUnlockButtonText);
    field("cuisineName", &UnlockCuisinePopup::cuisineName);
    field("content", &UnlockCuisinePopup::content);
    field("icon", &UnlockCuisinePopup::icon);
    field("contentText", &UnlockCuisinePopup::contentText);
    field("iconCuisine", &UnlockCuisinePopup::iconCuisine);
}

void UnlockCuisinePopup::expose(engine::Operations<UnlockCuisinePopup>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnShow", &UnlockCuisinePopup::Show);
    operation("OnClose", &UnlockCuisinePopup::OnHide);
    operation("OnHide", &UnlockCuisinePopup::OnHide);
    operation("CuisineUnlockByGems", &UnlockCuisinePopup::CuisineUnlockByGems);
}

void UnlockCuisinePopup::setCuisine(int index) {
    // The order has to match the cuisine index, as it does for `contentText` and `iconCuisine`.
    // `at` throws for an index outside 0 to 3, and a negative one becomes a huge unsigned value
    // and throws as well.
    static constexpr std::array names{"NORTHERN DELIGHT", "SOUTHERN DELIGHT", "COASTAL DELIGHT", "INDOCHINESE DELIGHT"};
    const auto slot = static_cast<std::size_t>(index);
    myIndex = index;
    cuisineName->setText(names.at(slot));
    content->setText(contentText.at(slot));
    icon->sprite = iconCuisine.at(slot);
}

void UnlockCuisinePopup::Show() {
    UIBaseProperty::Show();
    uiPopups().backPanel->setActive(true);

    const auto slot = static_cast<std::size_t>(myIndex);
    const ckLevelController& levels = *ckLevelController::instance;
    earlyUnlockButtonText->setText(std::to_string(levels.iCusineUnlockGems.at(slot)));
    // Worked out afresh at each show: with 30 stars required and 12 earned, the popup says 18.
    unlockStars->setText(std::to_string(levels.iCusineUnlockLevels.at(slot) - ckGameController::getTotalStars()));
}

void UnlockCuisinePopup::ShowRoot() {
    UIBaseProperty::ShowRoot();
    uiPopups().backPanel->setActive(true);
}

void UnlockCuisinePopup::Hide() {
    uiPopups().backPanel->setActive(false);
    UIBaseProperty::Hide();
}

void UnlockCuisinePopup::OnHide() {
    constexpr float hideSeconds = 0.1f;
    closeAfter(*this, hideSeconds);
}

void UnlockCuisinePopup::CuisineUnlockByGems() {
    // A `Hide` that is already scheduled blocks the purchase, so a tap on a closing popup buys
    // nothing.
    if (!isInvoking("Hide")) {
        ckLevelController::instance->isNewCuisineUnlockingUsingGems(myIndex);
    }
}

}  // namespace zestora
