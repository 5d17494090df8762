/*
 * Keeps a number within a range and shows it by anchoring or filling other objects. Dragging,
 * normalized values and range changes all end in setValue(), which limits, stores, shows and then
 * announces the value, so listeners find the slider up to date.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/pointer_area.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::describe(formats::Fields<Slider>& field) {
    field("minValue", &Slider::lowest);
    field("maxValue", &Slider::highest);
    field("value", &Slider::current);
    field("wholeNumbers", &Slider::wholeNumbers);
    field("vertical", &Slider::vertical);
    field("fill", &Slider::fill);
    field("handle", &Slider::handle);
    field("interactable", &Slider::interactable);
    field("onValueChanged", &Slider::onValueChanged);
}

void Slider::setValue(float value) {
    // A reversed range collapses to `lowest`: with 5 and 0, a value of 7 becomes 5. NaN fails the
    // comparison and lands there too.
    value = value > lowest ? std::min(value, std::max(lowest, highest)) : lowest;  // also takes care of 0 / 0
    if (wholeNumbers) {
        value = static_cast<float>(roundToInt(value));
    }
    const bool isChange = std::exchange(current, value) != value;
    // Shown even when the value is unchanged, since a new range moves its share.
    showValue();
    if (isChange) {
        runActions(onValueChanged);
        changed.raise(value);
    }
}

float Slider::normalizedValue() const {
    return highest > lowest ? clamp01((current - lowest) / (highest - lowest)) : 0;
}

void Slider::setNormalizedValue(float share) {
    setValue(lerp(lowest, highest, share));
}

void Slider::setMinValue(float value) {
    lowest = value;
    // Applies the new limit to the value: 3 becomes 5 when the minimum rises to 5, and listeners
    // are told.
    setValue(current);
}

void Slider::setMaxValue(float value) {
    highest = value;
    setValue(current);
}

std::optional<Box> Slider::pressArea() const {
    // With no area, a slider that is not interactable lets presses through to what lies behind.
    return interactable ? std::optional(object().localBox()) : std::nullopt;
}

void Slider::onDrag(const Pointer& pointer) {
    const int axis = vertical ? 1 : 0;
    const Ref<Object> moving = handle ? handle : fill;
    // Anchors are shares of the parent's rectangle, so the pointer is measured against that same
    // rectangle.
    const Object& track = moving && moving->parent() ? *moving->parent() : object();
    const Box box = track.localBox();
    if (interactable && box.size()[axis] > 0) {
        const Vec2 local = track.toWorld().inverse().apply(pointer.world);
        // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75. Beyond the ends,
        // setValue() limits the result.
        setNormalizedValue((local[axis] - box.min[axis]) / box.size()[axis]);
    }
}

void Slider::showValue() {
    const int axis = vertical ? 1 : 0;
    const float share = normalizedValue();
    if (fill) {
        if (const Ref<Image> image = fill->find<Image>(); image && image->type == Image::Type::Filled) {
            // A filled image keeps its rectangle and shows less of the picture; others are
            // stretched from 0 to the share.
            image->fillAmount = share;
        } else {
            fill->rect().anchorMin[axis] = 0;
            fill->rect().anchorMax[axis] = share;
        }
    }
    if (handle) {
        // Equal anchors place the handle at a point without stretching it along the axis.
        handle->rect().anchorMin[axis] = handle->rect().anchorMax[axis] = share;
    }
}

}  // namespace engine
