#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// An invisible area that takes presses, in the interface or in the world.
class PointerArea final : public Component, public PointerHandler, public PressTarget {
public:
    static void describe(formats::Fields<PointerArea>& field);

    std::optional<Box> pressArea() const override;

    /// In local units. When it is 0 the area is the object's rectangle, or else what the object draws.
    Vec2 size{0};
    Vec2 centre{0};

private:
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;

    std::vector<Action> onDown;
    std::vector<Action> onUp;
};

/// Runs each action under the failure guard.
void runActions(std::vector<Action> actions);

}  // namespace engine
