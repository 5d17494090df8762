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
/// A combo: both dishes, the side dish, the table.
Chain CalculateProcess(const iObjects& order);
/// One dish, or a dish joined from two; and the side dish that this level teaches.
Chain CalculateItemObjects(const ckItem& dish);
Chain CalculateProcess(const ckItem& dish);

/// The object at a `LessonTarget` position of the kitchen's list.
engine::Ref<engine::Object> targetAt(std::size_t position);
/// The table at which a lesson's customer sits.
engine::Ref<engine::Object> servingTable();

}  // namespace lessonChains
}  // namespace zestora
