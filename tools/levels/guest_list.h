#pragma once

#include "levels/menu.h"

namespace levels {

/// Draws what that many customers order in one level, in order of arrival. Whatever the level introduces is ordered
/// first and often. The same arguments always give the same list.
std::vector<zestora::LevelData> drawGuestList(const drive::Kitchen& kitchen, const std::vector<MenuItem>& menu,
                                              const Mood& mood, int level, int customers);

}  // namespace levels
