#pragma once

#include "engine/base/math.h"

namespace zestora {

/// Reads "1280x720". Throws for anything else, and for a size that no screen has.
engine::Vec2 parseScreenSize(const std::string& text);

}  // namespace zestora
