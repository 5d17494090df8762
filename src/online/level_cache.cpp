/*
 * Checks downloaded levels and writes them enciphered to the path that the level loader names.
 * Format and file errors become a plain false here, so the downloaders need no catch for them.
 */
#include "online/level_cache.h"

#include "analytics/analytics_manager.h"
#include "core/level/level_rules.h"
#include "core/level/stored_levels.h"
#include "formats/files.h"
#include "platform/services.h"

#include <limits>

namespace zestora::levelCache {

bool isPlayableLevel(std::string_view xml, EnumCusine cuisine) {
    // No kitchen stands yet to say how many slots it has; the level loader checks that.
    constexpr int anySlot = std::numeric_limits<int>::max();
    try {
        const Level level = ckFireLoadXmlOnLevelStart::DeserializeDecrypted(xml);
        checkLevel(level, cuisine, anySlot);
        // A level that passes checkLevel is still refused if its time is zero or negative.
        return level.timeForLevel > 0;
    } catch (const formats::Error&) {
        return false;
    }
}

bool exists() {
    return formats::folderExists(platform::services().dataFolder.file("Levels"));
}

bool SaveFile(std::string_view xml, const std::string& cuisineName, int levelNumber) {
    const std::optional<std::string> path = ckFireLoadXmlOnLevelStart::storedLevelPath(cuisineName, levelNumber);
    // A name or number without a path gives false with no report; only a failed write below is
    // reported.
    if (!path) {
        return false;
    }
    try {
        formats::replaceFile(*path, LevelFileCryptOperation::Encrypt(xml));
        return true;
    } catch (const formats::Error& error) {
        analytics().SetFireBaseFailure("File Storage Download level Save Fail ", *path + ' ' + error.what());
        return false;
    }
}

}  // namespace zestora::levelCache
