#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// A bar, or when `interactable` a control. The fill and the handle move as the value is set, also while hidden.
class Slider final : public Component, public PointerHandler, public DragHandler, public PressTarget {
public:
    static void describe(formats::Fields<Slider>& field);

    float value() const { return current; }
    /// Clamps. A change runs the scene's `onValueChanged` actions and raises `changed`.
    void setValue(float value);

    /// From 0 to 1; 0 when the range is empty.
    float normalizedValue() const;
    void setNormalizedValue(float share);

    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    void setMinValue(float value);
    void setMaxValue(float value);

    std::optional<Box> pressArea() const override;

    Event<float> changed;
    Ref<Object> fill;    ///< spans that share of its parent; a `Filled` image gets the amount instead
    Ref<Object> handle;  ///< is anchored at that share of its parent
    bool wholeNumbers = false;
    bool vertical = false;
    bool interactable = false;

private:
    void onEnable() override { showValue(); }
    bool wantsPointer() const override { return interactable; }
    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    bool wantsDrag(Vec2) const override { return interactable; }
    void onDrag(const Pointer& pointer) override;
    void showValue();

    float lowest = 0;
    float highest = 1;
    float current = 0;
    std::vector<Action> onValueChanged;
};

}  // namespace engine
