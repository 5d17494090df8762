#pragma once

#include "drive/playthrough.h"

namespace drive {

/// Loads and cross-checks everything in data/. Returns a line for each mistake, naming its file.
std::vector<std::string> checkData(Playthrough& playthrough);

}  // namespace drive
