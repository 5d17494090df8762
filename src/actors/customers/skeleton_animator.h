#pragma once

#include "engine/scene/component.h"

namespace engine {
class Skeleton;
}

namespace zestora {

struct KeyAnimations {
    std::string key;
    std::string animationName;
};

/// An authoring aid: lists the animations of the customer on its object.
class ckSkeletonAnimator final : public engine::Component {
public:
    engine::Ref<engine::Skeleton> sAnimation;
    std::vector<std::string> animationName;
    std::vector<KeyAnimations> animations;

    /// Reads the names from the customer's skeleton.
    void Init();
    /// Makes an entry without a key for each name.
    void SetAnimations();
};

}  // namespace zestora
