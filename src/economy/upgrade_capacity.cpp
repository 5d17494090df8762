/*
 * Animates an upgrade card's picture and keeps the covers over an appliance's slots in step with
 * its capacity. SetCapacity stores the number of owned slots and sets every cover; the animations
 * then work on the cover that nextCover finds, and leave the stored capacity unchanged.
 */
#include "economy/upgrade_capacity.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace zestora {

ENGINE_COMPONENT(Market_UpgradeCapacity);

namespace {

/// When the picture's "Play" clip has it edge on.
constexpr float halfTurnSeconds = 0.2f;

void play(const engine::Object& object) {
    if (const auto animator = object.find<engine::Animator>()) {
        animator->setTrigger("Play");
    }
}

}  // namespace

void Market_UpgradeCapacity::describe(formats::Fields<Market_UpgradeCapacity>& field) {
    field("capacityCovers", &Market_UpgradeCapacity::capacityCovers);
    field("cardImage", &Market_UpgradeCapacity::cardImage);
    field("isLassiStation", &Market_UpgradeCapacity::isLassiStation);
    field("objID", &Market_UpgradeCapacity::objID);
    field("type", &Market_UpgradeCapacity::type);
}

void Market_UpgradeCapacity::SetCapacity(int slots) {
    capacity = slots;
    int slot = 0;
    for (const auto& cover : capacityCovers) {
        // With four covers and capacity 2, an ordinary appliance hides covers 0 and 1 and shows 2
        // and 3; a lassi station does the reverse.
        cover->setActive((slot++ < capacity) == isLassiStation);
    }
}

engine::Ref<engine::Object> Market_UpgradeCapacity::nextCover() const {
    // Indexes count from 0, so the capacity is itself the index of the first slot not yet owned.
    // The result is null once all are owned.
    return capacity < std::ssize(capacityCovers) ? capacityCovers[static_cast<std::size_t>(capacity)] : nullptr;
}

void Market_UpgradeCapacity::UpgradeAnimation() const {
    if (!capacityCovers.empty()) {
        play(cardImage->object());
    }
}

void Market_UpgradeCapacity::UpgradeCapacityAnimation() {
    UpgradeAnimation();
    if (const auto cover = nextCover()) {
        // The cover goes when the picture is edge on, so the change falls in the middle of the
        // turn.
        after(halfTurnSeconds, [cover] { cover->setActive(false); });
    }
}

void Market_UpgradeCapacity::IncreaseCapacity() const {
    UpgradeAnimation();
    if (const auto cover = nextCover()) {
        cover->setActive(true);
        play(*cover);
    }
}

void Market_UpgradeCapacity::FlipImage(const engine::Sprite& next) {
    play(cardImage->object());
    // The sprite is captured by value because the caller's reference may be gone when the delay
    // ends.
    after(halfTurnSeconds, [this, next] { cardImage->sprite = next; });
}

}  // namespace zestora
