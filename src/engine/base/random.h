#pragma once

namespace engine {

/// A whole number in [low, high), from the world's seeded source; `low` when the range is empty.
int randomInt(int low, int high);

/// A number in [low, high].
float randomFloat(float low, float high);

}  // namespace engine
