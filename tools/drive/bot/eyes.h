#pragma once

#include "drive/bot/view.h"

#include <map>

namespace zestora {
class ckCustomer;
}

namespace drive::bot {

/// Reads the open kitchen. News (an order, food that is done, coins) gets into the view only once it has been in
/// sight for the reaction time.
class Eyes {
public:
    explicit Eyes(float reactionSeconds) : reactionSeconds(reactionSeconds) {}

    /// The view lasts until the next look.
    const View& look();

private:
    void learnLayout();
    void lookAt(Place& place);
    void readOrder(const zestora::ckCustomer& customer, const Place& table);
    bool hasSunkIn(const engine::Entity& news);

    float reactionSeconds;
    View view;
    std::map<const engine::Entity*, float> firstSeen;
    std::map<const engine::Entity*, float> stillInSight;
};

}  // namespace drive::bot
