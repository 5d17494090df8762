#pragma once

#include "core/kitchen_scene/kitchen_controller.h"

namespace zestora {

struct ckItem;
struct iObjects;

/// What the player must tap in the open kitchen, in order. What the kitchen lacks is logged and left out.
namespace lessonChains {

using Chain = std::vector<engine::Ref<engine::Object>>;

/// From the raw plate through the stations to the customer's table.
Chain forOrder(const iObjects& order);
Chain forDish(const ckItem& dish);

/// The object at a `LessonTarget` position of the kitchen's list.
engine::Ref<engine::Object> targetAt(std::size_t position);
/// The table at which a lesson's customer sits.
engine::Ref<engine::Object> servingTable();

}  // namespace lessonChains
}  // namespace zestora
