/*
 * Ties a row of rewards to its scene data and shows it through `root`, which must be set first.
 */
#include "ui/framework/rewards.h"

#include "engine/ui/text.h"

namespace zestora {

void UIRewards::describe(formats::Fields<UIRewards>& field) {
    field("root", &UIRewards::root);
    field("icon", &UIRewards::icon);
    field("txquantity", &UIRewards::txquantity);
    field("time", &UIRewards::time);
}

void UIRewards::Activate() const {
    root->setActive(true);
}

}  // namespace zestora
