#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace zestora {

/// Saves a picture of the game and copies an invitation, for the player to pass on.
class NativeShareScript final : public engine::Component {
public:
    static void describe(formats::Fields<NativeShareScript>& field);
    static void expose(engine::Operations<NativeShareScript>& operation);

    /// Does nothing while a share is under way.
    void ShareBtnPress();

private:
    void onBackground() override { isFocus = false; }
    void onForeground() override { isFocus = true; }
    engine::Routine share();

    engine::Sprite sharedImg;
    bool isProcessing = false;
    bool isFocus = true;
};

}  // namespace zestora
