#pragma once

#include "core/level/level.h"

namespace levels {

/// The level as XML for people to read: a line for each customer, and nothing that is at its default.
std::string levelFileText(const zestora::Level& level);

}  // namespace levels
