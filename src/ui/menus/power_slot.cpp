/*
 * Shows one power-up card in its states: in stock, out of stock, picked or locked. `SetPowerUp`
 * fills in the texts and passes the stock count to `SetPowerupCard`, which also clears an earlier
 * pick. `showPicked` and `PowerUpLoaded` then turn the card into a selected one.
 */
#include "ui/menus/power_slot.h"

#include "core/ports/menus.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menus/power_up_stock.h"

namespace zestora {

void UIPower::describe(formats::Fields<UIPower>& field) {
    field("root", &UIPower::root);
    field("PowerupGrp", &UIPower::PowerupGrp);
    field("Lock", &UIPower::Lock);
    field("icon", &UIPower::icon);
    field("txname", &UIPower::txname);
    field("txDescription", &UIPower::txDescription);
    field("powerupGemCostTxt", &UIPower::powerupGemCostTxt);
    field("stackPowerupObj", &UIPower::stackPowerupObj);
    field("powerupStackTxt", &UIPower::powerupStackTxt);
    field("objSelected", &UIPower::objSelected);
    field("useButton", &UIPower::useButton);
    field("purchaseButton", &UIPower::purchaseButton);
    field("closeButton", &UIPower::closeButton);
}

void UIPower::SetPowerUp(const PowerUpsData& pup, int cost) {
    icon->sprite = pup.showIcon;
    txname->setText(pup.name);
    txDescription->setText(pup.details);
    // The cost text and the purchase button are optional, so a card may come without either.
    if (powerupGemCostTxt) {
        powerupGemCostTxt->setText(std::to_string(cost));
    }
    SetPowerupCard(powerUpStock::count(powerUpStock::typeOf(pup.id)));
}

// A count of 3 shows the stack and the use button; 0 hides both and offers the purchase instead.
void UIPower::SetPowerupCard(int pCnt) {
    const bool isInStock = pCnt > 0;
    powerupStackTxt->setText(std::to_string(pCnt));
    stackPowerupObj->setActive(isInStock);
    useButton->setActive(isInStock);
    if (purchaseButton) {
        purchaseButton->setActive(!isInStock);
    }
    closeButton->setActive(false);
    objSelected->setActive(false);
}

// Adds the close button to the loaded look; `PowerUpLoaded` alone does not touch that button.
void UIPower::showPicked() {
    PowerUpLoaded();
    closeButton->setActive(true);
}

void UIPower::PowerUpLoaded() {
    objSelected->setActive(true);
    stackPowerupObj->setActive(false);
    useButton->setActive(false);
    if (purchaseButton) {
        purchaseButton->setActive(false);
    }
}

// Exactly one of the two groups is visible after this.
void UIPower::setLocked(bool locked) {
    Lock->setActive(locked);
    PowerupGrp->setActive(!locked);
}

// Leaves this card's own look unchanged and only passes the request on to the pre-level menu.
void UIPower::deActivate() {
    ports::preLevel().withdrawOffers();
}

}  // namespace zestora
