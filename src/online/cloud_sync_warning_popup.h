#pragma once

#include "engine/scene/component.h"
#include "online/popup_sounds.h"

namespace engine {
class Text;
}

namespace zestora {

/// Lets the player choose between the cloud copy and the local record, and confirm the latter. The game holds while
/// it is up.
class CloudSyncWarningPopup final : public engine::Component {
public:
    static void describe(formats::Fields<CloudSyncWarningPopup>& field);
    static void expose(engine::Operations<CloudSyncWarningPopup>& operation);

    void DisplyRoot();
    void HideRoot();

    void onCloudDataButton();
    void onLocalDataButton();
    void OnNoFromCloudDataPopUpClick();
    void OnNoFromLocalDataPopUpClick();

private:
    enum class Page { CloudFound, ConfirmLocal };

    void start() override { showPage(Page::CloudFound); }
    void showPage(Page page);
    void resumeAndClose();

    PopupSounds sounds;
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> backPanel;
    engine::Ref<engine::Text> PopUpHeaderText;
    engine::Ref<engine::Text> PopUpInfoText;
    engine::Ref<engine::Object> CloudDataButtonPanel;
    engine::Ref<engine::Object> LocalDataButtonPanel;
    engine::RoutineHandle hold;
};

}  // namespace zestora
