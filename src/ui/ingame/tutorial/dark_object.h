#pragma once

#include "engine/ui/pointer.h"

namespace zestora {

/// On the overlay's masks: notes that the pointer is on the dark, where the chef must not take it for a tap.
class TutorialDarkObject final : public engine::Component, public engine::PointerHandler {
public:
    static inline bool isClickedOnObject = false;

    /// While none runs, no press can land on one.
    static inline int runningCount = 0;

    static void MakeitFalse() { isClickedOnObject = false; }

private:
    void onEnable() override {
        MakeitFalse();
        ++runningCount;
    }
    void onDisable() override {
        MakeitFalse();
        --runningCount;
    }
    void onPointerEnter(const engine::Pointer&) override { isClickedOnObject = true; }
    void onPointerDown(const engine::Pointer&) override { isClickedOnObject = true; }
    void onPointerExit(const engine::Pointer&) override { MakeitFalse(); }
};

/// Lies behind the mask, and takes the presses that come through the hole but miss the target.
class TutorialAimGuard final : public engine::Component, public engine::PressTarget, public engine::PressFilter {
public:
    std::optional<engine::Box> pressArea() const override { return object().localBox(); }
    bool acceptsPress(engine::Vec2 local) override;
};

}  // namespace zestora
