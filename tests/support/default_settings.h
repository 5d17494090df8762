#pragma once

#include "platform/settings.h"

namespace support {

/// The shipped settings, with the keys of `overrides` (JSON) replaced.
inline platform::Settings defaultSettings(std::string_view overrides = "{}") {
    auto settings = platform::Settings::defaults();
    settings.overrideWith(overrides);
    return settings;
}

}  // namespace support
