#pragma once

#include "engine/base/math.h"
#include "platform/settings.h"

namespace zestora {

/// Reads "1280x720". Throws for anything else, and for a size that no screen has.
engine::Vec2 parseScreenSize(const std::string& text);

/// The shipped defaults, overridden by `file` unless that is empty. Throws a message that names what is wrong.
platform::Settings loadSettings(const std::string& file);

}  // namespace zestora
