#pragma once

#include "engine/scene/scene.h"

namespace zestora {

/// Turns its object about the vertical axis.
class Rotate final : public engine::Component {
private:
    void update() override;
};

/// Chases a point some way below its target.
class translet final : public engine::Component {
public:
    static void describe(formats::Fields<translet>& field);

private:
    void update() override;

    engine::Ref<engine::Object> target;
};

/// Fires "Play" on its object's animator, once.
class UIEditorAnimate final : public engine::Component {
public:
    static void describe(formats::Fields<UIEditorAnimate>& field);

private:
    void update() override;

    bool isPlaying = false;
};

/// Follows the width of another rectangle: with its place (`Height`) or with its own width (`Width`).
class UIIntact final : public engine::Component {
public:
    enum class Intact { Height, Width };

    static void describe(formats::Fields<UIIntact>& field);

private:
    void update() override;

    engine::Ref<engine::Object> intactWith;
    Intact intact = Intact::Height;
    bool inNegative = false;
};

FORMATS_ENUM(UIIntact::Intact, Height, Width);

}  // namespace zestora
