#pragma once

#include "engine/draw/sprite.h"
#include "engine/draw/stage.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Takes presses on the object's rectangle or image, and dips while it is held. One that is not interactable swallows
/// its presses; a button inside it still works.
class Button : public Modifier, public PointerHandler, public PressTarget {
public:
    static void describe(formats::Fields<Button>& field);

    /// The button that last went down or was clicked.
    static Ref<Button> lastPressed();

    /// What a tap does: if it is interactable, runs the scene's actions and then raises `clicked`.
    void click();

    std::optional<Box> pressArea() const override { return object().localBox(); }
    void decorate(Appearance& appearance) const override;

    Event<> clicked;
    std::vector<Action> onClick;
    bool interactable = true;
    float pressedScale = 0.94f;

    /// While it is not interactable, the object's image shows this picture, or without one is tinted.
    Sprite disabledSprite;
    Color disabledColor{0.72f, 0.69f, 0.66f};

protected:
    virtual void onClicked() {}
    void onDisable() override;

private:
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;
    void onPointerClick(const Pointer&) override { click(); }

    bool held = false;
    double changedAt = -1;
};

}  // namespace engine
