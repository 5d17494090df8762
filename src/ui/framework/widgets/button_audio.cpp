#include "ui/framework/widgets/button_audio.h"

#include "core/game/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "ui/framework/ui_root.h"

namespace zestora {

ENGINE_COMPONENT(UIButtonAudio);

void UIButtonAudio::describe(formats::Fields<UIButtonAudio>& field) {
    field("clip", &UIButtonAudio::clip);
    field("UISource", &UIButtonAudio::UISource);
}

void UIButtonAudio::onCreate() {
    // Not only while enabled: the click may have hidden the button by the time that it is heard of here.
    object().get<engine::Button>().clicked.subscribe(*this, [this] {
        if (isEnabled()) {
            PlayAudio();
        }
    });
}

void UIButtonAudio::PlayAudio() {
    const auto source = !UISource && UIRoot::root ? uiRoot().uiAudioSource : UISource;
    const auto& player = ckGameController::playerDaya;
    if (!source || !clip || (player && player->isSFXDisabled)) {
        return;
    }
    source->setMute(false);
    source->setVolume(1);
    source->playOneShot(clip);
}

}  // namespace zestora
