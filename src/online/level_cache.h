#pragma once

#include "core/game/cuisine.h"

#include <string>
#include <string_view>

/// Where both downloaders store levels for the level loader. Everything given to it comes from outside.
namespace zestora::levelCache {

/// More levels than any cuisine will have; a larger count is a broken or hostile one.
inline constexpr int maxLevelCount = 1000;

/// Letters, digits, "_" and "-" only.
inline bool isCuisineName(std::string_view name) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !name.empty() && name.find_first_not_of(allowed) == std::string_view::npos;
}

bool isPlayableLevel(std::string_view xml, EnumCusine cuisine);

/// Whether anything was ever stored.
bool exists();

/// Enciphers a level into its file, replacing an older one. A failure is reported, and leaves that one as it was.
bool SaveFile(std::string_view xml, const std::string& cuisineName, int levelNumber);

}  // namespace zestora::levelCache
