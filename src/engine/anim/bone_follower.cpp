/*
 * On each late update, puts the object on the bone of the first running skeleton in its list;
 * while none is running, the object is left where it is.
 */
#include "engine/anim/bone_follower.h"

#include "engine/anim/skeleton.h"
#include "engine/space/plane.h"

namespace engine {

ENGINE_COMPONENT(BoneFollower);

void BoneFollower::describe(formats::Fields<BoneFollower>& field) {
    field("bone", &BoneFollower::bone);
    field("skeletons", &BoneFollower::skeletons);
}

void BoneFollower::lateUpdate() {
    for (const Ref<Skeleton>& skeleton : skeletons) {
        if (skeleton && skeleton->isRunning()) {
            moveInPlane(object(), skeleton->bonePosition(bone));
            return;
        }
    }
}

}  // namespace engine
