#pragma once

#include "ui/framework/reward_records.h"

/// How many of each power-up the player owns. Nothing here saves.
namespace zestora::powerUpStock {

/// The stock that a power-up definition draws on; the four premium items share one.
PowerUpType typeOf(int definitionId);

int count(PowerUpType type);

/// A negative amount takes away, but never below 0. `NoPowerup` changes nothing.
void add(PowerUpType type, int amount);

}  // namespace zestora::powerUpStock
