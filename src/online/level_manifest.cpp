/*
 * Reads the download configuration and the cuisine manifests from JSON, refuses unusable ones with
 * an exception, and turns what is new in a manifest into entries of the player's download queue. A
 * manifest passes through `readManifest` first, and `LevelVersionCompare` relies on the cuisine
 * and the counts checked there. `isSound` applies the same cuisine test to entries that are
 * already queued.
 */
#include "online/level_manifest.h"

#include "core/save/player_data.h"
#include "engine/base/log.h"
#include "formats/json.h"
#include "online/level_cache.h"

#include <algorithm>

namespace zestora {
namespace {

struct LevelDownloadClass {
    std::optional<LevelDownloadMeta> meta;

    static void describe(formats::Fields<LevelDownloadClass>& field) {
        field("LevelDownloadMeta", &LevelDownloadClass::meta);
    }
};

// Both parts must hold: the id lies between 1 and `regularCuisineCount`, and the name passes the
// cache's test for names.
bool isCuisine(int id, std::string_view name) {
    return id >= 1 && id <= regularCuisineCount && levelCache::isCuisineName(name);
}

// A level that the applied manifest does not list counts as newer at whatever version. With
// version 3 applied, an update to 3 is not newer and one to 4 is.
bool isNewer(const LevelUpdate& update, const LevelDownloadMeta& applied) {
    const auto known = std::ranges::find(applied.LevelUpdate, update.Levelno, &LevelUpdate::Levelno);
    return known == applied.LevelUpdate.end() || known->LevelVersion < update.LevelVersion;
}

// Keeps one entry per cuisine and level. A second one overwrites the first where it stands, so the
// level keeps its place in the queue and the last call decides the version.
void FillLevelDownList(std::vector<LevelUpdateDownloadList>& queue, const LevelUpdateDownloadList& entry) {
    const auto queued = std::ranges::find_if(queue, [&entry](const LevelUpdateDownloadList& other) {
        return other.CuisineId == entry.CuisineId && other.Levelno == entry.Levelno;
    });
    const bool isNew = queued == queue.end();
    engine::log("{} CuisineName :  {}  levleno {} version {}", isNew ? "New" : "Replaced", entry.Cuisiname,
                entry.Levelno, entry.LevelVersion);
    if (isNew) {
        queue.push_back(entry);
    } else {
        *queued = entry;
    }
}

}  // namespace

void LevelServerPath::describe(formats::Fields<LevelServerPath>& field) {
    field("AWS_Server", &LevelServerPath::AWS_Server);
    field("AWS_url", &LevelServerPath::AWS_url);
    field("Firebase", &LevelServerPath::Firebase);
    field("Firebase_url", &LevelServerPath::Firebase_url);
}

void LevelDownloadConfigure::describe(formats::Fields<LevelDownloadConfigure>& field) {
    field("EnableLevelDownload", &LevelDownloadConfigure::EnableLevelDownload);
    field("Path", &LevelDownloadConfigure::Path);
    field("CuisineName", &LevelDownloadConfigure::CuisineName);
}

LevelDownloadConfigure readDownloadConfiguration(std::string_view json) {
    auto configuration = formats::fromJson<LevelDownloadConfigure>(json);
    // The empty list needs its own test, because `all_of` is true for an empty range.
    if (configuration.CuisineName.empty() ||
        !std::ranges::all_of(configuration.CuisineName, levelCache::isCuisineName)) {
        throw formats::Error("the cuisine names are missing or not plain");
    }
    return configuration;
}

LevelDownloadMeta readManifest(std::string_view json) {
    const auto manifest = formats::fromJson<LevelDownloadClass>(json).meta;
    if (!manifest || !isCuisine(manifest->CuisineID, manifest->CuisineName)) {
        throw formats::Error("the manifest is for no known cuisine");
    }
    // `TotalLevel` bounds the loop in `LevelVersionCompare`, so this also limits how many entries
    // one manifest can queue.
    if (manifest->TotalLevel > levelCache::maxLevelCount ||
        std::ssize(manifest->LevelUpdate) > levelCache::maxLevelCount) {
        throw formats::Error("the manifest lists too many levels");
    }
    return *manifest;
}

bool isSound(const LevelUpdateDownloadList& entry) {
    return isCuisine(entry.CuisineId, entry.Cuisiname);
}

void LevelVersionCompare(const LevelDownloadMeta& manifest, PlayerData& player) {
    auto& manifests = player.CurrentLevelVersion;
    // The insertion below may move the vector's elements, so `applied` is taken anew from its
    // result.
    auto applied = std::ranges::find(manifests, manifest.CuisineID, &LevelDownloadMeta::CuisineID);
    if (applied == manifests.end()) {
        // A default manifest stands for the built-in levels: version 1, with no updates.
        applied = manifests.emplace(applied);
    }
    const auto queue = [&](int level, int version) {
        FillLevelDownList(player.downloadListLevel, {manifest.CuisineID, manifest.CuisineName, level, version});
    };
    // A higher generic version renews the whole cuisine: going from 1 to 2 with a `TotalLevel` of
    // 40 queues levels 1 to 40, each at version 2.
    if (applied->GenericVersion < manifest.GenericVersion) {
        for (int level = 1; level <= manifest.TotalLevel; ++level) {
            queue(level, manifest.GenericVersion);
        }
    }
    // Runs after the generic pass so that a level's own version replaces the generic one: level 7
    // queued at 2 becomes 5 if its update says 5. Version 0 is skipped. Both passes compare with
    // the earlier manifest, so it may be overwritten only after them.
    for (const LevelUpdate& update : manifest.LevelUpdate) {
        if (update.LevelVersion != 0 && isNewer(update, *applied)) {
            queue(update.Levelno, update.LevelVersion);
        }
    }
    *applied = manifest;
}

}  // namespace zestora
