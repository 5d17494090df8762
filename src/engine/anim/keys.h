#pragma once

#include "engine/anim/ease.h"
#include "engine/base/color.h"
#include "engine/draw/sprite.h"

#include <variant>
#include <vector>

namespace engine {

/// Numbers and colours blend between keys; flags and pictures change at the key.
using KeyValue = std::variant<float, bool, Color, Sprite>;

/// The course of one property through a clip or an animation.
struct Keys {
    struct Key {
        float time = 0;
        KeyValue value;
        Ease ease = Ease::Smooth;  ///< leads into this key
    };

    std::vector<Key> list;  ///< in the order of time, and of one kind

    /// Level before the first key and after the last. There must be a key.
    KeyValue at(float time) const;

    /// As `at`, for a property that may not be keyed.
    template <class T>
    T valueOr(float time, const T& unkeyed) const {
        return list.empty() ? unkeyed : std::get<T>(at(time));
    }
};

}  // namespace engine
