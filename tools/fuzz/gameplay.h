#pragma once

#include "core/game/cuisine.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace fuzz {

/// The controllers of the scene "Game" and one kitchen, with no screen.
class Gameplay {
public:
    explicit Gameplay(const std::string& dataFolder);

    /// Builds the cuisine's kitchen, unless it stands already.
    void openKitchen(zestora::EnumCusine cuisine);
    /// Builds it anew, so that its stations take their values again.
    void rebuildKitchen(zestora::EnumCusine cuisine);

    /// Starts the loaded level, lets its first customers come and order, and ends it.
    void playLevel();

    void stepFrames(int count);

private:
    engine::World world;
    platform::Services services;
};

/// Playing takes hundreds of times as long as reading, so one input in 32 gets that far; always the same ones.
bool isPickedForPlay(std::string_view input);

}  // namespace fuzz
