#pragma once

#include <memory>

namespace drive {

/// Brisk: at most 3 taps a second, and 0.3 s to react. Relaxed: 1 tap a second, and 1 s to react.
enum class Pace { Brisk, Relaxed };

/// Plays a level of any kitchen as a player would: it looks at the orders, the hands and the stations, and taps.
/// In a lesson it taps where the overlay is open. It leaves popups and buttons to its caller.
class Bot {
public:
    explicit Bot(Pace pace);
    ~Bot();

    /// Call once a frame, before the world steps. Does nothing while no level is being played. Make a new bot for
    /// each level.
    void step();

    /// How often it has tapped.
    int taps() const;

private:
    class Player;
    std::unique_ptr<Player> player;
};

}  // namespace drive
