/*
 * Lets animation clips borrow one property of a scene object and hand it back. The first drive
 * stores the value it finds, and later ones combine each key with it and remember what was
 * written. That last written value is how both drive and release notice that something else has
 * changed the property. The value is reached through the object itself, its rect or a component,
 * depending on the property.
 */
#include "engine/anim/animated_property.h"

#include "engine/draw/layer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Property = AnimatorChannel::Property;

Ref<Component> componentFor(Object& object, Property property) {
    switch (property) {
    case Property::Color: return object.get<Drawable>();
    case Property::Fill: return object.get<Image>();
    case Property::Sprite:
        if (const auto renderer = object.find<SpriteRenderer>()) {
            return renderer;
        }
        return object.get<Image>();
    // Alpha gets no component here; opacity finds or adds one when the value is first needed.
    default: return {};
    }
}

bool isPosition(Property property) {
    return property == Property::X || property == Property::Y;
}

Vec2 placeOf(Object& object) {
    return object.hasRect() ? object.rect().anchoredPosition : Vec2(object.localPosition());
}

void setCoordinate(Object& object, int axis, float value) {
    if (object.hasRect()) {
        object.rect().anchoredPosition[axis] = value;
    } else {
        Vec3 position = object.localPosition();
        position[axis] = value;
        object.setLocalPosition(position);
    }
}

}  // namespace

AnimatedProperty::AnimatedProperty(Object& object, Property property)
    : object(object), component(componentFor(object, property)), property(property) {
    if ((property == Property::Width || property == Property::Height) && !object.hasRect()) {
        throw Error(object.path() + " has no rect");
    }
}

void AnimatedProperty::drive(const KeyValue& keyed) {
    if (!exists()) {
        return;
    }
    // Layouts and the game move animated objects; the clip's offset then counts from the new place.
    if (!found || (isPosition(property) && read() != written)) {
        found = read();
    }
    // With x found at 10, a key of 5 writes 15. If the game then moves the object to 40, the next
    // drive reads 40 instead of 15, takes 40 as the new base and writes 45.
    written = combined(keyed);
    write(written);
}

// Forgets the found value in every case, so the next drive starts from whatever is there then. The
// value is put back only if the property still holds what was last written.
void AnimatedProperty::release() {
    const auto original = std::exchange(found, std::nullopt);
    if (original && exists() && read() == written) {
        write(*original);
    }
}

void AnimatedProperty::relink(formats::Resolver& resolver) {
    object.relink(resolver);
    component.relink(resolver);
}

// The object or its component may be destroyed while a clip runs. Alpha, which can do without a
// component until it is used, counts as present as long as its object is.
bool AnimatedProperty::exists() const {
    const bool needsComponent =
        property == Property::Color || property == Property::Sprite || property == Property::Fill;
    return object && (component || !needsComponent);
}

// Placement and rotation are added to what was found and scale multiplies it: a found scale of 2
// with a key of 1.5 gives 3. The remaining properties take the key as it is, with alpha and fill
// held between 0 and 1.
KeyValue AnimatedProperty::combined(const KeyValue& keyed) const {
    switch (property) {
    case Property::X:
    case Property::Y:
    case Property::Rotation: return std::get<float>(*found) + std::get<float>(keyed);
    case Property::ScaleX:
    case Property::ScaleY: return std::get<float>(*found) * std::get<float>(keyed);
    case Property::Alpha:
    case Property::Fill: return clamp01(std::get<float>(keyed));
    default: return keyed;
    }
}

KeyValue AnimatedProperty::read() {
    switch (property) {
    case Property::X: return placeOf(*object).x;
    case Property::Y: return placeOf(*object).y;
    case Property::Active: return object->isActiveSelf();
    case Property::Color: return static_cast<Drawable&>(*component).color;
    case Property::Sprite: return sprite();
    default: return number();
    }
}

void AnimatedProperty::write(const KeyValue& value) {
    switch (property) {
    case Property::X: setCoordinate(*object, 0, std::get<float>(value)); break;
    case Property::Y: setCoordinate(*object, 1, std::get<float>(value)); break;
    case Property::Active: object->setActive(std::get<bool>(value)); break;
    case Property::Color: static_cast<Drawable&>(*component).color = std::get<Color>(value); break;
    case Property::Sprite: sprite() = std::get<Sprite>(value); break;
    default: number() = std::get<float>(value);
    }
}

float& AnimatedProperty::number() {
    switch (property) {
    case Property::Rotation: return object->localRotation.z;
    case Property::ScaleX: return object->localScale.x;
    case Property::ScaleY: return object->localScale.y;
    case Property::Width: return object->rect().sizeDelta.x;
    case Property::Height: return object->rect().sizeDelta.y;
    case Property::Fill: return static_cast<Image&>(*component).fillAmount;
    default: return opacity().alpha;
    }
}

Opacity& AnimatedProperty::opacity() {
    if (!component) {
        const auto existing = object->find<Opacity>();
        component = existing ? *existing : object->add<Opacity>();
    }
    return static_cast<Opacity&>(*component);
}

// Tests for the renderer first, as componentFor does; what is not a SpriteRenderer must be an
// Image for the cast to hold.
Sprite& AnimatedProperty::sprite() const {
    const auto renderer = component.as<SpriteRenderer>();
    return renderer ? renderer->sprite : static_cast<Image&>(*component).sprite;
}

}  // namespace engine
