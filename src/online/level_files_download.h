#pragma once

#include "core/ports/online.h"
#include "engine/scene/component.h"
#include "online/level_manifest.h"
#include "online/pending.h"

#include <set>

namespace zestora {

/// Keeps the stored levels as new as the server's manifests, for the whole run. The queue lives in the player's record;
/// each entry is tried once a run, a second apart, and stays queued until its level is stored.
///
/// It reads its configuration before this run's remote fetch, so a new one takes effect at the next launch.
class LevelFilesDownload final : public engine::Component, public ports::DownloadsPort {
public:
    static engine::Ref<LevelFilesDownload> Instance() { return instance; }

    std::vector<std::string> CuisineNames;  ///< empty without a configuration

    std::vector<std::string> cuisineFolders() const override { return CuisineNames; }
    void NewCuisineUnlocked(EnumCusine newCuisine) override;

private:
    void onCreate() override;
    void start() override;

    engine::Routine run(std::optional<LevelDownloadConfigure> configuration);
    Pending<std::optional<std::string>> addressOf(const std::string& path) const;
    engine::Routine fetchManifest(std::string cuisineName);
    void CheckForLevelDownload();
    void StartLevelDownloadProcess();
    engine::Routine loadLevelFiles();
    std::optional<LevelUpdateDownloadList> nextUntriedLevel() const;
    /// Where the level loader looks for that cuisine's levels; empty when this run serves none.
    std::string cacheFolderOf(int cuisineId) const;
    engine::Routine fetchLevel(LevelUpdateDownloadList entry);

    static inline engine::Ref<LevelFilesDownload> instance;

    std::optional<LevelServerPath> server;  ///< set while downloads are enabled
    std::vector<LevelDownloadMeta> manifestFetched;
    std::set<std::string> triedPaths;
    engine::RoutineHandle pass;
};

}  // namespace zestora
