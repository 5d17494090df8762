#pragma once

#include "drive/playthrough.h"
#include "drive/shopping_list.h"
#include "engine/scene/object.h"

namespace drive {

/// Finds its way through the menus by taps, from wherever the game is, its launch included. On the way it follows
/// every lesson's hand, declines every offer and closes every popup. A way that leads nowhere throws a `StepError`.
class Menus {
public:
    explicit Menus(Playthrough& playthrough) : playthrough(playthrough) {}

    /// Makes one tap on a lesson's hand, a story or a popup's way out. False when there is none to make.
    bool dismissPopup();

    /// Ends when the level, or its lesson, begins.
    /// The festival plays whichever level is next.
    void startLevel(const Kitchen& kitchen, int level);

    /// Leads on from a result screen. False when the game goes straight to the next level.
    bool reachMarket(const Kitchen& kitchen);

    /// One step of it, in the market that is open. The purse must hold its price.
    void buy(const Ware& ware);

private:
    using Buttons = std::vector<std::string>;

    void steer(std::string_view goal, const std::function<bool()>& hasArrived, const std::function<void()>& move);
    bool tapFirst(const Buttons& buttons);
    bool followHand();
    void tapInList(const engine::Object& button);
    void headForLevels(const Kitchen& kitchen);
    void headForLevel(const Kitchen& kitchen, int level);

    Playthrough& playthrough;
};

}  // namespace drive
