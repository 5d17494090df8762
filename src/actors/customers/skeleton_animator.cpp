/*
 * Copies the animation names of the customer's skeleton into a table of entries. Init has to run
 * before SetAnimations, which rebuilds the table and drops keys already filled in.
 */
#include "actors/customers/skeleton_animator.h"

#include "actors/customers/customer.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(ckSkeletonAnimator);

void ckSkeletonAnimator::Init() {
    sAnimation = object().get<ckCustomer>().customerSkeleton;
    animationName = sAnimation->animationNames();
}

void ckSkeletonAnimator::SetAnimations() {
    animations.clear();
    for (const std::string& name : animationName) {
        animations.push_back({.animationName = name});
    }
}

}  // namespace zestora
