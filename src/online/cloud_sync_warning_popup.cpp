/*
 * Runs the choice between the cloud save and the local one. DisplyRoot opens the popup and soon
 * stops game time; the two "No" handlers switch between the pages without closing anything. Only a
 * choice of data goes through resumeAndClose, which lets time run again and plays the closing.
 */
#include "online/cloud_sync_warning_popup.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/gps_controller.h"

namespace zestora {
namespace {

constexpr float holdDelay = 0.1f;
constexpr float closeSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(CloudSyncWarningPopup);

void CloudSyncWarningPopup::describe(formats::Fields<CloudSyncWarningPopup>& field) {
    field("sounds", &CloudSyncWarningPopup::sounds);
    field("root", &CloudSyncWarningPopup::root);
    field("backPanel", &CloudSyncWarningPopup::backPanel);
    field("PopUpHeaderText", &CloudSyncWarningPopup::PopUpHeaderText);
    field("PopUpInfoText", &CloudSyncWarningPopup::PopUpInfoText);
    field("CloudDataButtonPanel", &CloudSyncWarningPopup::CloudDataButtonPanel);
    field("LocalDataButtonPanel", &CloudSyncWarningPopup::LocalDataButtonPanel);
}

void CloudSyncWarningPopup::expose(engine::Operations<CloudSyncWarningPopup>& operation) {
    operation("DisplyRoot", &CloudSyncWarningPopup::DisplyRoot);
    operation("HideRoot", &CloudSyncWarningPopup::HideRoot);
    operation("onCloudDataButton", &CloudSyncWarningPopup::onCloudDataButton);
    operation("onLocalDataButton", &CloudSyncWarningPopup::onLocalDataButton);
    operation("OnNoFromCloudDataPopUpClick", &CloudSyncWarningPopup::OnNoFromCloudDataPopUpClick);
    operation("OnNoFromLocalDataPopUpClick", &CloudSyncWarningPopup::OnNoFromLocalDataPopUpClick);
}

void CloudSyncWarningPopup::showPage(Page page) {
    // One flag drives both panels and both texts, so just one set of buttons is active at a time
    // and the wording matches it.
    const bool isFirst = page == Page::CloudFound;
    CloudDataButtonPanel->setActive(isFirst);
    LocalDataButtonPanel->setActive(!isFirst);
    PopUpHeaderText->setText(isFirst ? "CLOUD DATA FOUND" : "LOAD LOCAL DATA");
    PopUpInfoText->setText(isFirst ? "A cloud save with more progress has been found. Would you like to load it?"
                                   : "Are you sure you want to continue with <color=red>LOCAL DATA</color>? Your "
                                     "previous progress will be lost.");
}

void CloudSyncWarningPopup::DisplyRoot() {
    root->setActive(true);
    backPanel->setActive(true);
    root->get<engine::Animator>().setTrigger("In");
    sounds.play(sounds.popupIn);
    // Time stops 0.1 s after the "In" trigger rather than at once. The handle is kept so that
    // resumeAndClose can call this off.
    hold = after(holdDelay, [] { engine::setTimeScale(0); });
}

void CloudSyncWarningPopup::HideRoot() {
    root->get<engine::Animator>().setTrigger("Out");
    sounds.play(sounds.popupOut);
    // The objects stay active for 0.5 s after the "Out" trigger, since switching them off at once
    // would cut the animation short. This method does not touch the time scale.
    after(closeSeconds, [this] {
        root->setActive(false);
        backPanel->setActive(false);
    });
}

void CloudSyncWarningPopup::resumeAndClose() {
    // A choice made within the first 0.1 s would otherwise be followed by the pending stop, and
    // the game would stand still with the popup gone.
    hold.stop();
    engine::setTimeScale(1);
    HideRoot();
}

void CloudSyncWarningPopup::onCloudDataButton() {
    sounds.play(sounds.buttonTap);
    ckGpsController::instance().loadCloudDataToLocal();
    resumeAndClose();
}

void CloudSyncWarningPopup::onLocalDataButton() {
    sounds.play(sounds.buttonTap);
    // The choice reaches ckGpsController before the time scale goes back to 1, as in
    // onCloudDataButton.
    ckGpsController::instance().goWithLocalData();
    resumeAndClose();
}

void CloudSyncWarningPopup::OnNoFromCloudDataPopUpClick() {
    sounds.play(sounds.buttonTap);
    showPage(Page::ConfirmLocal);
}

void CloudSyncWarningPopup::OnNoFromLocalDataPopUpClick() {
    sounds.play(sounds.buttonTap);
    showPage(Page::CloudFound);
}

}  // namespace zestora
