#pragma once

#include "drive/kitchens.h"

#include <vector>

/// These need a world, but no running game. Each returns a line for every mistake, naming its file and the rule.
namespace drive {

/// Loads and cross-checks everything in data/. It is the sum of the three below.
std::vector<std::string> checkData();

/// Every animation, scene, and template that the game can make, loads.
std::vector<std::string> checkLoading();

/// One kitchen's catalogue, layout, lessons, market and levels agree with each other and with the code.
std::vector<std::string> checkKitchen(const Kitchen& kitchen);

/// What the kitchens have in common: customers, effects, market places, stories and the stars that unlock.
std::vector<std::string> checkGameScene();

}  // namespace drive
