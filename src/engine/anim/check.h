#pragma once

#include <string>
#include <vector>

namespace engine {

/// Reads every file in data/animators/ and data/skeletons/, and returns a line for each one that is broken.
std::vector<std::string> checkAnimationFiles();

}  // namespace engine
