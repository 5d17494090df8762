/*
 * Brings the cached levels up to the versions listed in each cuisine's manifest. After the first
 * frame, run fetches the manifests, and LevelVersionCompare gets those of the open cuisines
 * together with the player's record. One pass then works through the record's downloadListLevel, a
 * level at a time. The queue belongs to the player's record, whereas manifestFetched and
 * triedPaths belong to this component, so a failed path is not tried again while the component
 * lives. Without `server`, which run sets only if the configuration allows downloads, no pass
 * starts.
 */
#include "online/level_files_download.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_costs.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "engine/engine.h"
#include "online/level_cache.h"

#include <algorithm>

namespace zestora {
namespace {

// Waited between finding a level's address and downloading it, which spreads the requests of a
// long queue.
constexpr float secondsBetweenLevels = 1;

PlayerData& player() {
    return *ckGameController::playerDaya;
}

/// The subject may be a whole downloaded body, of which the beginning tells enough.
void reportTrouble(std::string_view place, std::string_view subject, std::string_view reason) {
    constexpr std::size_t maxSubjectLength = 300;
    // substr stops at the end of a shorter subject, so only longer ones are cut: a body of 5000
    // characters is reported by its first 300.
    analytics().SetFireBaseFailure(place, fmt::format("{} {}", subject.substr(0, maxSubjectLength), reason));
}

void reportNoAddress(std::string_view path) {
    reportTrouble("RC_URL_Fetch", path, "has no address");
}

std::optional<LevelDownloadConfigure> remoteConfiguration() {
    const std::string text = ckFireCompleteTask::text("LevelDownloadConfigure");
    if (text.empty()) {
        analytics().SetFireBaseFailure("File Storage Configure files empty", "");
        return std::nullopt;
    }
    try {
        return readDownloadConfiguration(text);
    } catch (const formats::Error& error) {
        reportTrouble("File Storage Configure Json Issue", text, error.what());
        return std::nullopt;
    }
}

std::string newSouthernName() {
    const auto remote = readRemote<NewSouthCusineData>(ckFireCompleteTask::text("NewSouthCusineData"));
    // The name becomes part of the manifest's path and names the cache folder, so one with other
    // characters is replaced by the fixed name, as is a missing one.
    return remote && levelCache::isCuisineName(remote->cuisineName) ? remote->cuisineName : "SouthTwoNew";
}

void forgetManifestsOfLostFiles() {
    // Recorded versions with nothing left to download say that the files are there. If the folder
    // is gone, those versions are forgotten so that the levels can be queued again.
    if (!player().CurrentLevelVersion.empty() && player().downloadListLevel.empty() && !levelCache::exists()) {
        engine::log("resetting data to download files");
        player().CurrentLevelVersion.clear();
    }
}

// IDs start at 1 and records at 0, so ID 3 reads record 2. An ID beyond the last record counts as
// closed.
bool isOpenToPlayer(int cuisineId) {
    const auto& cuisines = player().CuisinData;
    return cuisineId == static_cast<int>(EnumCusine::Northen) ||
           (cuisineId <= std::ssize(cuisines) && cuisines.at(cuisineId - 1).isCuisineIntroduced);
}

// Cuisiname "Abc", version 3 and level 12 give "Lvl_file_version/Abc/v3/level12.xml". The path is
// also the key in triedPaths, so a newer version of a tried level counts as untried.
std::string serverPathOf(const LevelUpdateDownloadList& entry) {
    return fmt::format("Lvl_file_version/{}/v{}/level{}.xml", entry.Cuisiname, entry.LevelVersion, entry.Levelno);
}

}  // namespace

ENGINE_COMPONENT(LevelFilesDownload);

void LevelFilesDownload::onCreate() {
    if (becomeRunLong(*this, instance)) {
        ports::plug<ports::DownloadsPort>(*this);
    }
}

void LevelFilesDownload::start() {
    startRoutine(run(remoteConfiguration()));
}

engine::Routine LevelFilesDownload::run(std::optional<LevelDownloadConfigure> configuration) {
    // By the end of the first frame the loading scene has read the save file.
    co_await engine::endOfFrame();
    forgetManifestsOfLostFiles();
    if (!configuration) {
        co_return;
    }
    CuisineNames = configuration->CuisineName;
    const int southern = cuisineIndex(EnumCusine::Southern);
    if (player().usingNewCuisine && southern < std::ssize(CuisineNames)) {
        // Both fetchManifest and cacheFolderOf work from this list, so the manifest and the cache
        // folder change name together.
        CuisineNames.at(southern) = newSouthernName();
    }
    if (!configuration->EnableLevelDownload || !(configuration->Path.Firebase || configuration->Path.AWS_Server)) {
        // Leaves `server` unset, which also keeps NewCuisineUnlocked from starting a pass later.
        co_return;
    }
    server = configuration->Path;
    for (const std::string& name : CuisineNames) {
        // The loop holds its place in CuisineNames while it waits, so the list must not change
        // until all manifests are done.
        co_await fetchManifest(name);
    }
    CheckForLevelDownload();
}

Pending<std::optional<std::string>> LevelFilesDownload::addressOf(const std::string& path) const {
    // Firebase wins if both servers are enabled.
    if (server->Firebase) {
        return findInStore(server->Firebase_url, path);
    }
    Pending<std::optional<std::string>> direct;
    // This address needs no lookup, so the answer is filled in before the Pending is returned. A
    // base address that already ends in a slash gets no second one.
    direct.receiver()(server->AWS_url + (server->AWS_url.ends_with('/') ? "" : "/") + path);
    return direct;
}

engine::Routine LevelFilesDownload::fetchManifest(std::string cuisineName) {
    const std::string path = "Manifest/" + cuisineName + ".json";
    const auto address = addressOf(path);
    co_await address.arrival();
    if (!address.answer()) {
        reportNoAddress(path);
        // A failure costs this cuisine its manifest only; run goes on to the next name.
        co_return;
    }
    const auto request = download(*address.answer());
    co_await request.arrival();
    const platform::HttpResponse& response = request.answer();
    if (!response.ok) {
        reportTrouble("File Storage Mainfest Json Download issue", *address.answer(), response.resultName());
        co_return;
    }
    try {
        manifestFetched.push_back(readManifest(response.text));
    } catch (const formats::Error& error) {
        reportTrouble("File Storage Mainfest Json Format issue", response.text, error.what());
    }
}

void LevelFilesDownload::CheckForLevelDownload() {
    for (const LevelDownloadMeta& manifest : manifestFetched) {
        if (isOpenToPlayer(manifest.CuisineID)) {
            LevelVersionCompare(manifest, player());
        }
    }
    StartLevelDownloadProcess();
}

void LevelFilesDownload::NewCuisineUnlocked(EnumCusine newCuisine) {
    for (const LevelDownloadMeta& manifest : manifestFetched) {
        // Northen is left out because it counts as open from the start, so CheckForLevelDownload
        // has already compared it.
        if (newCuisine != EnumCusine::Northen && manifest.CuisineID == static_cast<int>(newCuisine)) {
            LevelVersionCompare(manifest, player());
        }
    }
    StartLevelDownloadProcess();
}

void LevelFilesDownload::StartLevelDownloadProcess() {
    // A running pass finds the new entries by itself.
    if (server && !pass.isRunning()) {
        pass = startRoutine(loadLevelFiles());
    }
}

std::optional<LevelUpdateDownloadList> LevelFilesDownload::nextUntriedLevel() const {
    auto& queue = player().downloadListLevel;
    // Unsound entries are removed from the player's record itself, not merely skipped.
    std::erase_if(queue, [](const auto& entry) { return !isSound(entry); });
    const auto next =
        std::ranges::find_if(queue, [this](const auto& entry) { return !triedPaths.contains(serverPathOf(entry)); });
    // Returns a copy, since the queue may change or be replaced while the download waits.
    return next == queue.end() ? std::nullopt : std::optional(*next);
}

engine::Routine LevelFilesDownload::loadLevelFiles() {
    // The queue is searched anew after each level, which is how entries added during the pass are
    // found. The loop ends because fetchLevel marks every path it is given as tried.
    for (auto entry = nextUntriedLevel(); entry; entry = nextUntriedLevel()) {
        co_await fetchLevel(*entry);
    }
}

std::string LevelFilesDownload::cacheFolderOf(int cuisineId) const {
    // ID 3 gives index 2. ID 0 gives -1, which the cast turns into a huge number, so the one
    // bounds check covers both ends.
    const auto index = static_cast<std::size_t>(cuisineId - 1);
    return index < CuisineNames.size() ? CuisineNames[index] : "";
}

engine::Routine LevelFilesDownload::fetchLevel(LevelUpdateDownloadList entry) {
    const std::string path = serverPathOf(entry);
    // Marked before anything can fail; otherwise nextUntriedLevel would hand out the same failing
    // level without end.
    triedPaths.insert(path);
    // The server may call its folder otherwise; the level loader reads the configured one.
    if (cacheFolderOf(entry.CuisineId).empty()) {
        co_return;
    }
    const auto address = addressOf(path);
    co_await address.arrival();
    if (!address.answer()) {
        reportNoAddress(path);
        co_return;
    }
    co_await engine::seconds(secondsBetweenLevels);
    const auto request = download(*address.answer());
    co_await request.arrival();
    const platform::HttpResponse& response = request.answer();
    // Only a stored level leaves the queue. After a failure the entry stays in the player's
    // record, while triedPaths keeps this component from asking for it again.
    if (!response.ok) {
        reportTrouble("File Storage Level Down Issue", *address.answer(), response.resultName());
    } else if (!levelCache::isPlayableLevel(response.text, static_cast<EnumCusine>(entry.CuisineId))) {
        reportTrouble("File Storage Level Down save issue", *address.answer(), "is not a level");
    } else if (levelCache::SaveFile(response.text, cacheFolderOf(entry.CuisineId), entry.Levelno)) {
        // Found again by its path, since a cloud restore may have replaced the queue meanwhile.
        std::erase_if(player().downloadListLevel, [&path](const auto& queued) { return serverPathOf(queued) == path; });
    }
}

}  // namespace zestora
