// Two small components that scene data puts on stars. No code refers to them.

#include "core/game/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/result_screen.h"

namespace zestora {

/// On a star of the in-level HUD: tells the result screen where the bar stood when it lit.
class checkStarStatus final : public engine::Component {
public:
    static void describe(formats::Fields<checkStarStatus>& field) { field("starIndex", &checkStarStatus::starIndex); }

private:
    void onEnable() override { uiRoot().resultScreen->noteStarEarned(starIndex); }

    int starIndex = 0;
};

/// Gives a star's animation its sound.
class starSFX final : public engine::Component {
public:
    static void describe(formats::Fields<starSFX>& field) {
        field("crAudio", &starSFX::crAudio);
        field("starSFXClip", &starSFX::starSFXClip);
    }

    static void expose(engine::Operations<starSFX>& operation) { operation("playStarSFX", &starSFX::playStarSFX); }

private:
    void playStarSFX() {
        if (!ckGameController::playerDaya->isSFXDisabled) {
            crAudio->clip = starSFXClip;
            crAudio->play();
        }
    }

    engine::Ref<engine::AudioSource> crAudio;
    engine::AudioClip starSFXClip;
};

ENGINE_COMPONENT(checkStarStatus);
ENGINE_COMPONENT(starSFX);

}  // namespace zestora
