#pragma once

#include "drive/playthrough.h"

namespace drive {

/// Plays each script of tools/drive/gallery/ in a new game, and puts its pictures in `folder`. With a `smallText`
/// above 0, it lists the texts in each picture whose letters are fewer pixels high than that.
void takeGallery(const LaunchOptions& options, const std::string& folder, float smallText = 0);

}  // namespace drive
