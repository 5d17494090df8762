#pragma once

#include "core/records/level_versions.h"

#include <string_view>

namespace zestora {

struct PlayerData;

struct LevelServerPath {
    bool AWS_Server = false;  ///< a plain web server
    std::string AWS_url;
    bool Firebase = false;  ///< the file store; it wins when both are on
    std::string Firebase_url;

    static void describe(formats::Fields<LevelServerPath>& field);
};

/// The remote record of the same name.
struct LevelDownloadConfigure {
    bool EnableLevelDownload = false;
    LevelServerPath Path;
    std::vector<std::string> CuisineName;  ///< by `cuisineIndex`: names the manifest and the cache folder

    static void describe(formats::Fields<LevelDownloadConfigure>& field);
};

/// Both throw `formats::Error` for a malformed text, and for names or numbers that are not safe to use.
LevelDownloadConfigure readDownloadConfiguration(std::string_view json);
LevelDownloadMeta readManifest(std::string_view json);

/// Whether a queued level, which may have come with a cloud save, is safe to ask for and to store.
bool isSound(const LevelUpdateDownloadList& entry);

/// Queues what a manifest has newer than the one last applied to its cuisine, and takes that one's place.
void LevelVersionCompare(const LevelDownloadMeta& manifest, PlayerData& player);

}  // namespace zestora
