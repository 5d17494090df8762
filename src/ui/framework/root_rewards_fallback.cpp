#include "ui/framework/root_rewards.h"

namespace zestora {

// Lets the root load until the offers have tables of their own.
[[gnu::weak]] void UIRootRewards::describe(formats::Fields<UIRootRewards>&) {}
[[gnu::weak]] void UIRootRewards::expose(engine::Operations<UIRootRewards>&) {}

}  // namespace zestora
