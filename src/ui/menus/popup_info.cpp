/*
 * Fills, shows and closes the notice popup. The `ShowGeneralInfo` family sets picture, texts,
 * buttons and targets and returns the popup, so that the caller can chain `Show`; the other entry
 * points show it themselves. All of them pass through `fill`, which resets the blocks and buttons,
 * so special layouts are applied after it. Both buttons end in `close`, which starts the "Out"
 * animation, schedules `Hide` and then messages the chosen target. The `closing` handle is the
 * shared state: while it runs, the popup counts as closed and further taps do nothing.
 */
#include "ui/menus/popup_info.h"

#include "engine/anim/animator.h"
#include "engine/base/resources.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"

namespace zestora {

namespace {

// The time the "Out" animation gets before the popup is hidden.
constexpr float closeSeconds = 0.4f;
// More than a caption: `OnOkButton` compares the button's text with it to decide whether the
// target is called.
constexpr const char* plainLabel = "OK";

}  // namespace

ENGINE_COMPONENT(UIPopupInfo);

void UIPopupInfo::UIDailyBonusReward::describe(formats::Fields<UIDailyBonusReward>& field) {
    field("root", &UIDailyBonusReward::root);
    field("icon", &UIDailyBonusReward::icon);
    field("txCount", &UIDailyBonusReward::txCount);
}

void UIPopupInfo::DailyBonusCount::describe(formats::Fields<DailyBonusCount>& field) {
    field("type", &DailyBonusCount::type);
    field("count", &DailyBonusCount::count);
}

void UIPopupInfo::PopUpTitleImage::describe(formats::Fields<PopUpTitleImage>& field) {
    field("TitleImage", &PopUpTitleImage::TitleImage);
}

// Keys and members can differ: "PopUpData" fills `textAsset`, the name of the file that `onCreate`
// reads.
void UIPopupInfo::describe(formats::Fields<UIPopupInfo>& field) {
    field.base<ckUI::UIMonoProperty>();
    field("PopUpData", &UIPopupInfo::textAsset);
    field("popUpSprite", &UIPopupInfo::popUpSprite);
    field("titleImage", &UIPopupInfo::titleImage);
    field("txHeader", &UIPopupInfo::txHeader);
    field("txMessage", &UIPopupInfo::txMessage);
    field("txokbtn", &UIPopupInfo::txokbtn);
    field("spSupply", &UIPopupInfo::spSupply);
    field("spCoins", &UIPopupInfo::spCoins);
    field("spDimaond", &UIPopupInfo::spDimaond);
    field("UIbonus", &UIPopupInfo::UIbonus);
    field("bonus", &UIPopupInfo::bonus);
    field("dialogBlock", &UIPopupInfo::dialogBlock);
    field("rewardBlock", &UIPopupInfo::rewardBlock);
    field("videoAdBlock", &UIPopupInfo::videoAdBlock);
    field("GenerelHeader", &UIPopupInfo::GenerelHeader);
    field("GenerelMsg", &UIPopupInfo::GenerelMsg);
    field("watchAdButton", &UIPopupInfo::watchAdButton);
    field("generalPopUpButton", &UIPopupInfo::generalPopUpButton);
}

void UIPopupInfo::expose(engine::Operations<UIPopupInfo>& operation) {
    operation.base<ckUI::UIMonoProperty>();
    operation("showNotice", &UIPopupInfo::showNotice);
    operation("ShowDailyBonusPossibility", &UIPopupInfo::ShowDailyBonusPossibility);
    operation("OnOkButton", &UIPopupInfo::OnOkButton);
    operation("OnCloseButton", &UIPopupInfo::OnCloseButton);
}

// `showNotice` looks its texts up in this list, so it cannot be used before this has run.
void UIPopupInfo::onCreate() {
    popUpDataList = readPopUpTexts(engine::readData(textAsset).value());
}

// An entry outside the list, negative ones included, makes `at` throw before the popup is touched.
void UIPopupInfo::showNotice(int entry) {
    const PopUpData& notice = popUpDataList.at(static_cast<std::size_t>(entry));
    // The two notices share a picture: entry 1 takes its texts from row 1 but its image from row
    // 0.
    const int picture = entry == InfoText::NoVideo ? InfoText::NoInternet : entry;
    ShowGeneralInfo(picture, notice.Title, notice.Descriptaion, plainLabel, {}, {}).Show();
}

UIPopupInfo& UIPopupInfo::ShowGeneralInfo(int ID, std::string header, std::string msg, std::string btnMsg, Target yes,
                                          std::string yesMethod) {
    // `showTitleImage` leaves the image alone when the entry has no picture, so without this the
    // last notice's picture would stay.
    titleImage->setEnabled(false);
    showTitleImage(ID);
    fill(std::move(header), std::move(msg), std::move(btnMsg));
    setTargets(std::move(yes), std::move(yesMethod), {}, {});
    return *this;
}

// Differs from the shorter overload in that it takes a target for the close button and plays the
// reward sound at once, before `Show` is called.
UIPopupInfo& UIPopupInfo::ShowGeneralInfo(int ID, std::string header, std::string msg, std::string btnMsg, Target yes,
                                          std::string yesMethod, Target no, std::string noMethod) {
    showTitleImage(ID);
    fill(std::move(header), std::move(msg), std::move(btnMsg));
    setTargets(std::move(yes), std::move(yesMethod), std::move(no), std::move(noMethod));
    uiRoot().playSound(uiRoot().uiAudio.uiRewardShow);
    return *this;
}

UIPopupInfo& UIPopupInfo::ShowGeneralInfoForVideoAd(int ID, std::string header, std::string msg, std::string btnMsg,
                                                    Target yes, std::string yesMethod, Target no,
                                                    std::string noMethod) {
    ShowGeneralInfo(ID, std::move(header), std::move(msg), std::move(btnMsg), std::move(yes), std::move(yesMethod),
                    std::move(no), std::move(noMethod));
    // After `ShowGeneralInfo`, because `fill` has just switched the OK button on and the ad button
    // off.
    generalPopUpButton->setActive(false);
    watchAdButton->setActive(true);
    return *this;
}

// The yes target is passed back in unchanged, but the plain label keeps the OK button from calling
// it. The reward goes into the first row of `UIbonus`, which must exist.
UIPopupInfo& UIPopupInfo::ShowGeneralRewardPopUp(int ID, UIDailyBonusType type, int count, std::string header,
                                                 std::string body) {
    ShowGeneralInfo(ID, std::move(header), std::move(body), plainLabel, yesObj, yesMethodName, {}, {});
    videoAdBlock->setActive(false);
    showReward(UIbonus.at(0), {type, count});
    return *this;
}

void UIPopupInfo::ShowLayOverinfo(int ID, std::string header, std::string msg) {
    // Tells `OnCloseButton` to switch the back panel off.
    isBackPanelOn = true;
    showTitleImage(ID);
    fill(std::move(header), std::move(msg), plainLabel);
    setTargets({}, {}, {}, {});
    Show();
}

void UIPopupInfo::ShowDailyBonusPossibility() {
    fill(GenerelHeader, GenerelMsg, plainLabel);
    setTargets({}, {}, {}, {});
    videoAdBlock->setActive(false);
    for (std::size_t row = 0; row < bonus.size(); ++row) {
        if (bonus[row].count > 0) {
            // The row index is shared by both lists, so a bonus with a count above 0 needs a row
            // at the same place in `UIbonus`; `at` throws if there is none. Bonuses of 0 leave
            // their row hidden, as `fill` left it.
            showReward(UIbonus.at(row), bonus[row]);
        }
    }
    Show();
}

void UIPopupInfo::Show() {
    // Cancels a pending `Hide`, which would otherwise take away the notice that is being shown
    // now.
    closing.stop();
    ckUI::UIMonoProperty::Show();
    root->get<engine::Animator>().setTrigger("In");
}

// The root stays active during the closing animation, so its state alone would still report an
// open popup.
bool UIPopupInfo::isOpen() const {
    return root->isActiveSelf() && !closing.isRunning();
}

void UIPopupInfo::OnOkButton() {
    // An empty target makes `close` skip the message, while the popup still closes.
    close(txokbtn->text() == plainLabel ? Target() : yesObj, yesMethodName);
}

void UIPopupInfo::OnCloseButton() {
    // `isOpen` is asked first, so a tap during closing does not use up the flag. The exchange
    // clears it, so a later notice without a back panel leaves the panel alone.
    if (isOpen() && std::exchange(isBackPanelOn, false)) {
        uiPopups().backPanel->setActive(false);
    }
    close(noObj, noMethodName);
}

void UIPopupInfo::fill(std::string header, std::string msg, std::string btnMsg) {
    txHeader->setText(std::move(header));
    txMessage->setText(std::move(msg));
    txokbtn->setText(std::move(btnMsg));
    generalPopUpButton->setActive(true);
    watchAdButton->setActive(false);
    videoAdBlock->setActive(true);
    // The rewards stand where the picture does, and must not linger under the next notice.
    dialogBlock->setActive(true);
    titleImage->object().setActive(true);
    rewardBlock->setActive(false);
    for (const UIDailyBonusReward& row : UIbonus) {
        row.root->setActive(false);
    }
}

// Replaces both pairs together, so that no target of an earlier notice stays behind.
void UIPopupInfo::setTargets(Target yes, std::string yesMethod, Target no, std::string noMethod) {
    yesObj = std::move(yes);
    yesMethodName = std::move(yesMethod);
    noObj = std::move(no);
    noMethodName = std::move(noMethod);
}

// An `ID` beyond `popUpSprite` throws, while an entry without a picture is accepted and changes
// nothing.
void UIPopupInfo::showTitleImage(int ID) {
    if (const engine::Sprite& picture = popUpSprite.at(static_cast<std::size_t>(ID)).TitleImage) {
        titleImage->setEnabled(true);
        titleImage->sprite = picture;
    }
}

// Fills one row, so several calls add up to a list, and hides the title picture, whose place the
// rewards take. It must follow `fill`, which would undo that. A count of 5 reads "X 5".
void UIPopupInfo::showReward(const UIDailyBonusReward& row, DailyBonusCount reward) const {
    switch (reward.type) {
    case UIDailyBonusType::SUPPLIES: row.icon->sprite = spSupply; break;
    case UIDailyBonusType::COINS: row.icon->sprite = spCoins; break;
    case UIDailyBonusType::DIAMONDS: row.icon->sprite = spDimaond; break;
    }
    row.txCount->setText(fmt::format("X {}", reward.count));
    row.root->setActive(true);
    rewardBlock->setActive(true);
    titleImage->object().setActive(false);
}

// Target and method come by value, since the target may refill the popup and so overwrite the
// members they were copied from.
void UIPopupInfo::close(Target target, std::string method) {
    if (!isOpen()) {
        return;
    }
    root->get<engine::Animator>().setTrigger("Out");
    // Set before the target is called: if the target shows another notice, `Show` finds this
    // handle and stops it.
    closing = afterRealTime(closeSeconds, [this] { Hide(); });
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    // Last, because the target may show the next notice.
    if (target) {
        target->sendMessage(method);
    }
}

}  // namespace zestora
