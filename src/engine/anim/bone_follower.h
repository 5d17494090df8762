#pragma once

#include "engine/scene/component.h"

namespace engine {

class Skeleton;

/// Keeps its object's x and y on a bone of the first of its skeletons that is running.
class BoneFollower final : public Component {
public:
    static void describe(formats::Fields<BoneFollower>& field);

private:
    void lateUpdate() override;

    std::string bone;
    std::vector<Ref<Skeleton>> skeletons;
};

}  // namespace engine
