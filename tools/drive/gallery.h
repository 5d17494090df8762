#pragma once

#include "drive/playthrough.h"

namespace drive {

/// Plays each script of tools/drive/gallery/ in a new game, and puts its pictures in `folder`.
void takeGallery(const LaunchOptions& options, const std::string& folder);

}  // namespace drive
