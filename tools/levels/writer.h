#pragma once

#include "drive/kitchens.h"

namespace levels {

/// Writes all of a kitchen's level files into data/, or into `folder` if one is named, and prints a row for each.
/// The bot plays them one after the other and shops with what it earns; its play sets their pace, clock and goals.
void writeKitchen(const drive::Kitchen& kitchen, const std::string& folder);

}  // namespace levels
