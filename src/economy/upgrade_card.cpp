/*
 * Fills a market card from an appliance, a food or a decor piece and shows the step on sale. Each
 * SetCurrent method turns its source into the same list of steps and hands over to fill, which
 * corrects the level, installs the animation and calls showLevel. The list is a ladder: the entry
 * at the current level is what the player owns, and the one after it is for sale. Events about
 * purchases and coins recolour the price without filling the card again.
 */
#include "economy/upgrade_card.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/items.h"
#include "core/records/decor.h"
#include "economy/lessons.h"
#include "economy/market.h"
#include "economy/upgrade_capacity.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/video_ad_ai.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UIUpgradeCard);

namespace {

/// By `Enum_Market_Card_Detail`.
constexpr std::array detailTexts{"Unlock additional slot", "Increase process speed", "More coins on serving",
                                 "Increase all customers' patience", "Delay food burning"};

constexpr engine::Color affordable{};
constexpr engine::Color tooDear{1, 0.36f, 0.3f};

}  // namespace

void UIUpgradeCard::describe(formats::Fields<UIUpgradeCard>& field) {
    field("root", &UIUpgradeCard::root);
    field("txName", &UIUpgradeCard::txName);
    field("txDetail", &UIUpgradeCard::txDetail);
    field("txCoinCost", &UIUpgradeCard::txCoinCost);
    field("txUpgradeStatus", &UIUpgradeCard::txUpgradeStatus);
    field("imIconMain", &UIUpgradeCard::imIconMain);
    field("imIconNotify", &UIUpgradeCard::imIconNotify);
    field("cardIcon", &UIUpgradeCard::cardIcon);
    field("levelBar", &UIUpgradeCard::levelBar);
    field("objVidAdBtn", &UIUpgradeCard::objVidAdBtn);
    field("objCoinPurchase", &UIUpgradeCard::objCoinPurchase);
    field("objFullUpgraded", &UIUpgradeCard::objFullUpgraded);
    field("objNoFullUpgraded", &UIUpgradeCard::objNoFullUpgraded);
    field("btButton", &UIUpgradeCard::btButton);
    field("imageBG", &UIUpgradeCard::imageBG);
    field("watchAdbutton", &UIUpgradeCard::watchAdbutton);
    field("conversionFactor", &UIUpgradeCard::conversionFactor);
}

void UIUpgradeCard::expose(engine::Operations<UIUpgradeCard>& operation) {
    operation("OnUpgradeButton", &UIUpgradeCard::OnUpgradeButton);
    operation("OnVideoAdButton", &UIUpgradeCard::OnVideoAdButton);
    operation("DisplayWarningMessage", &UIUpgradeCard::DisplayWarningMessage);
}

void UIUpgradeCard::onEnable() {
    listen(Events::onUpgradeDone, &UIUpgradeCard::OnUpgradeDone);
    listen(Events::changeUpgradeTextColor, &UIUpgradeCard::ChangeCoinColorInsufficientPopup);
    // The balance may have changed while the card was disabled. Before the first coin step is
    // shown iCoinCost is still 0.
    SetColorCoinText(iCoinCost);
}

void UIUpgradeCard::OnUpgradeDone() {
    // The event comes to each listening card, not just the one that was bought, since a purchase
    // changes what the others can be paid with.
    SetColorCoinText(iCoinCost);
    reportLessonStep(applianceLesson, Screens::Tutorial_TandoorUpgrade_Select);
    reportLessonStep(foodLesson, Screens::Tutorial_PaneerUpgrade_Select);
}

void UIUpgradeCard::Show() {
    root->setActive(true);
    uiRoot().hud->worldHud.showAllGroups();
}

void UIUpgradeCard::Hide() {
    root->setActive(false);
}

PlayerData::ItemUpgrades* UIUpgradeCard::recordOf(UpgradeCardType kind, int id) {
    switch (kind) {
    case UpgradeCardType::FoodUpgrade: return ckGameController::GetItemUpgrade(id);
    case UpgradeCardType::ApplianceUpgrade: return ckGameController::GetApplianceUpgrade(id);
    case UpgradeCardType::DecorUpgrade: return ckGameController::GetDecorUpgrade(id);
    }
    // Reached only by a number outside the enum, which a cast from a plain int can produce.
    return nullptr;
}

bool UIUpgradeCard::SetCurrentAppliance(const MarketCard& card, int level, engine::Ref<engine::Object> animation) {
    // Kind and ID must be set before fill, which uses both to look up the player's record.
    SetCardType(UpgradeCardType::ApplianceUpgrade);
    ID = card.id;
    steps.clear();
    for (const MarketUpgrade& each : card.upgrades) {
        // Every step of an appliance shares the card's one picture, but names its own improvement.
        steps.push_back({each.icost, each.isVidAdUpgrade, each.CardType, card.spImage});
    }
    return fill(card.stName, level, animation);
}

bool UIUpgradeCard::SetCurrentFoodInfo(const ckRawItem& raw, int level, engine::Ref<engine::Object> animation) {
    SetCardType(UpgradeCardType::FoodUpgrade);
    ID = raw.rawItemId;
    steps.clear();
    for (const Upgrade& each : raw.levelUpgrade) {
        steps.push_back({each.upgradeCost, each.isUpgradableViaVid, Enum_Market_Card_Detail::MoreCoinsOnServe,
                         each.upgradeTexture});
    }
    return fill(raw.rawItemName, level, animation);
}

bool UIUpgradeCard::SetCurrentDecorInfo(const UIDecorUpgrades& piece, int level,
                                        engine::Ref<engine::Object> animation) {
    SetCardType(UpgradeCardType::DecorUpgrade);
    ID = static_cast<int>(piece.type);
    steps.clear();
    for (const DecorUpgrade& each : piece.upgrades) {
        // A decor step without a card sprite shows its icon instead.
        steps.push_back({each.coinCost, each.isUpgradableViaVid, Enum_Market_Card_Detail::IncreaseCustomerPatience,
                         each.cardSprite ? each.cardSprite : each.iconSprite});
    }
    return fill(piece.DecorName, level, animation);
}

bool UIUpgradeCard::fill(const std::string& name, int level, engine::Ref<engine::Object> animation) {
    root->name = name;
    SetName(name);
    // Entry 0 is the level owned before any purchase, so four entries give a maximum of 3. The
    // list needs at least one entry, or step() throws in showLevel.
    iMax = static_cast<int>(steps.size()) - 1;
    const int lawfulLevel = std::max(0, std::min(level, iMax));
    if (PlayerData::ItemUpgrades* record = recordOf(Enumtype, ID); record != nullptr && level != lawfulLevel) {
        // A saved level outside the ladder is corrected in the player's record too: with a maximum
        // of 3, a saved 5 becomes 3 and a saved -1 becomes 0.
        record->upgradeLevel = lawfulLevel;
    }
    // Installed before showLevel, which passes the picture and the slot count on to it.
    SetAnimation(animation);
    showLevel(lawfulLevel);
    return !isFullyUpgraded;
}

void UIUpgradeCard::SetAnimation(engine::Ref<engine::Object> animation) {
    if (objAnimation) {
        // The card owns its animation, so the old one goes before the new one is taken over. The
        // argument must therefore be a different object from the one held.
        objAnimation->destroyNow();
    }
    objAnimation = animation;
    if (animation) {
        animation->setParent(imageBG->parent(), engine::Keep::Local);
        // One place after the background puts the animation where the hidden background was drawn,
        // below the siblings that follow.
        animation->setSiblingIndex(imageBG->siblingIndex() + 1);
        animation->rect() = imageBG->rect();
    }
    imageBG->setActive(!animation);
}

void UIUpgradeCard::showLevel(int level) {
    // This must come first: the slot count reads iCurrent, and the check for a full card reads
    // isFullyUpgraded.
    SetCurrentnMax(level, iMax);
    SetMainIcon(step(level).picture);
    if (objAnimation) {
        SetCurrentCapacity();
    }
    if (CheckFullyUpgraded()) {
        // A full card has no next step, and step(level + 1) would throw.
        return;
    }
    // At level 2 of 3 the picture came from entry 2, while text and price come from entry 3.
    const Step& next = step(level + 1);
    SetDetails(next.improves);
    SetisUpgradedViaAd(next.isVideoStep);
    if (!next.isVideoStep) {
        // Runs after SetDetails, so for a coin step the price keeps the colour that
        // SetColorCoinText gives it. A video step leaves iCoinCost at its earlier value.
        SetCoins(next.cost);
    }
}

void UIUpgradeCard::SetCurrentnMax(int current, int max) {
    iCurrent = current;
    iMax = max;
    isFullyUpgraded = current == max;
    txUpgradeStatus->setText(fmt::format("{}/{}", current, max));
    // Level 2 of 4 fills half the bar. A ladder with a single entry has a maximum of 0 and counts
    // as full, which avoids the division by zero.
    levelBar->fillAmount = isFullyUpgraded ? 1 : static_cast<float>(current) / static_cast<float>(max);
}

void UIUpgradeCard::SetMainIcon(const engine::Sprite& picture) const {
    imIconMain->sprite = picture;
    if (objAnimation) {
        objAnimation->get<Market_UpgradeCapacity>().cardImage->sprite = picture;
    }
}

bool UIUpgradeCard::CheckFullyUpgraded() const {
    objFullUpgraded->setActive(isFullyUpgraded);
    objNoFullUpgraded->setActive(!isFullyUpgraded);
    if (isFullyUpgraded) {
        objFullUpgraded->findInChildren<engine::Text>()->setText("Fully Upgraded!");
    }
    return isFullyUpgraded;
}

void UIUpgradeCard::SetDetails(Enum_Market_Card_Detail improves) {
    txDetail->setText(detailTexts.at(static_cast<std::size_t>(improves)));
    SetNotifyIcon(uiRoot().market->GetNotifySprite(improves));
    ChangeCoinColorInsufficientPopup();
}

void UIUpgradeCard::SetName(const std::string& name) const {
    txName->setText(name);
}

void UIUpgradeCard::SetNotifyIcon(const engine::Sprite& icon) const {
    imIconNotify->sprite = icon;
}

void UIUpgradeCard::SetisUpgradedViaAd(bool isVideoStep) {
    isUpgradedViaAd = isVideoStep;
    objVidAdBtn->setActive(isVideoStep);
    objCoinPurchase->setActive(!isVideoStep);
}

void UIUpgradeCard::SetCoins(int cost) {
    iCoinCost = cost;
    txCoinCost->setText(std::to_string(cost));
    SetColorCoinText(cost);
}

void UIUpgradeCard::SetCurrentCapacity() const {
    // The end of the range is exclusive, so the + 1 takes in the current level. At level 2, with
    // unlocks at entries 0, 2 and 3, two slots are counted, because entry 3 is not yet owned.
    const auto slots = std::count_if(steps.begin(), steps.begin() + iCurrent + 1, [](const Step& owned) {
        return owned.improves == Enum_Market_Card_Detail::UnlockAdditionalStaion;
    });
    objAnimation->get<Market_UpgradeCapacity>().SetCapacity(static_cast<int>(slots));
}

void UIUpgradeCard::SetcardIcon(const engine::Sprite& icon) const {
    // The icon is optional; a card without one ignores the call.
    if (cardIcon) {
        cardIcon->sprite = icon;
        cardIcon->object().setActive(true);
    }
}

void UIUpgradeCard::ChangeCoinColorInsufficientPopup() {
    txCoinCost->color = isCoinNeeded() ? tooDear : affordable;
}

void UIUpgradeCard::SetColorCoinText(int cost) const {
    // Widened to 64 bits so that the subtraction cannot overflow an int.
    const std::int64_t shortfall = std::int64_t{cost} - ckGameController::playerDaya->_coins;
    // For a cost of 500 and 420 coins the shortfall is 80: with a limit of 100 the price keeps the
    // affordable colour, with a limit of 50 it turns red.
    const bool isOutOfReach = shortfall > 0 && shortfall > uiPopups().VidAdAi->iCoinLimit;
    txCoinCost->color = isOutOfReach ? tooDear : affordable;
    // The button is of use only for a shortfall within the limit. This method just hides it and
    // never shows it again.
    if (watchAdbutton && (shortfall <= 0 || isOutOfReach)) {
        watchAdbutton->setActive(false);
    }
}

const char* UIUpgradeCard::screenName() const {
    // Indexed by the number of the kind, so the order must follow UpgradeCardType; a number beyond
    // the table throws.
    constexpr std::array byKind{"Market_Food_Screen", "Market_Appliance_Screen", "Market_Decor_Screen"};
    return byKind.at(static_cast<std::size_t>(Enumtype));
}

}  // namespace zestora
