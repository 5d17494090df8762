#pragma once

#include "platform/folders.h"
#include "platform/settings.h"

namespace support {

/// The shipped settings, with the keys of `overrides` (JSON) replaced.
inline platform::Settings defaultSettings(std::string_view overrides = "{}") {
    auto settings = platform::Settings::defaults(platform::programFolder() + "/data");
    settings.overrideWith(overrides);
    return settings;
}

}  // namespace support
