#pragma once

#include "engine/anim/animator_file.h"
#include "engine/scene/object.h"

#include <optional>

namespace engine {

class Opacity;

/// A property of a scene object that clips take over, and give back as they found it.
class AnimatedProperty {
public:
    /// Throws when the object lacks the property.
    AnimatedProperty(Object& object, AnimatorChannel::Property property);

    /// Takes a key's value; for the placement that is relative to what was found.
    void drive(const KeyValue& keyed);

    /// Restores what was found, unless the game has set something else since.
    void release();

    void relink(formats::Resolver& resolver);

private:
    using Property = AnimatorChannel::Property;

    bool exists() const;
    KeyValue read();
    void write(const KeyValue& value);
    float& number();
    Opacity& opacity();
    Sprite& sprite() const;
    KeyValue combined(const KeyValue& keyed) const;

    Ref<Object> object;
    Ref<Component> component;  ///< for the properties that are not the object's own
    Property property;
    std::optional<KeyValue> found;
    KeyValue written;
};

}  // namespace engine
