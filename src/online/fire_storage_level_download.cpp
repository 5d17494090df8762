/*
 * Once the save file is read, works out from the remote cuisine lists and the player's progress
 * which levels the cache lacks, then fetches them one after another. Init drives it:
 * IdentifyLevelToDownload fixes the whole list up front, and fetchLevel finds each address,
 * downloads the XML and stores it if it is playable. A level that fails is passed over, so it does
 * not hold up the rest.
 */
#include "online/fire_storage_level_download.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/level/stored_levels.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "online/level_cache.h"
#include "online/pending.h"
#include "online/third_party_controller.h"

#include <algorithm>

namespace zestora {
namespace {

using WantedLevel = FireStorageLevelDownload::WantedLevel;

struct ServedCuisine {
    EnumCusine id = EnumCusine::Northen;
    std::string name;
    int levelCount = 0;
};

std::vector<std::string> remoteList(std::string_view key) {
    const std::string text = ckFireCompleteTask::text(key);
    engine::log("{}: {}", key, text);
    if (text.empty()) {
        analytics().SetFireBaseFailure("File Storage Download", fmt::format("{} is null", key));
    }
    return formats::split(text, ',');
}

/// All four, or none when the remote lists are short or hold something else.
std::vector<ServedCuisine> servedCuisines() {
    const auto names = remoteList("cuisineNames");
    remoteList("cuisineMaxLevelNo");
    const auto counts = remoteList("cuisineLevelCount");
    // Longer lists are accepted; just the first regularCuisineCount entries are read.
    if (std::ssize(names) < regularCuisineCount || std::ssize(counts) < regularCuisineCount) {
        return {};
    }
    std::vector<ServedCuisine> cuisines;
    for (int index = 0; index < regularCuisineCount; ++index) {
        const std::optional<int> count = formats::parseInt(counts.at(index));
        // One bad name or count voids the whole result, so the index of a cuisine here always
        // matches its index in the player's records.
        if (!count || !levelCache::isCuisineName(names.at(index))) {
            return {};
        }
        // A count of 5000 becomes maxLevelCount, and -3 becomes 0, which leaves that cuisine with
        // no level to fetch.
        cuisines.push_back({cuisineAt(index), names.at(index), std::clamp(*count, 0, levelCache::maxLevelCount)});
    }
    return cuisines;
}

/// Adds the levels of a window that the cache lacks. Answers whether the window ran past the cuisine's end.
bool addWindow(std::vector<WantedLevel>& wanted, const ServedCuisine& cuisine, int first, int size) {
    // The size counts levels looked at, not levels added, so cached ones use up the window too. A
    // size of 0 or less adds nothing and answers false.
    for (int offset = 0; offset < size; ++offset) {
        const int level = first + offset;
        // With levelCount 40, first 37 and size 5, levels 37 and 38 are looked at, and level 39
        // ends the window with true.
        if (level >= cuisine.levelCount - 1) {
            return true;
        }
        if (!ckFireLoadXmlOnLevelStart::isCuisineXMLavailable(cuisine.name, level)) {
            wanted.push_back({cuisine.id, cuisine.name, level});
        }
    }
    return false;
}

/// A window from the current level of each cuisine in play. One that runs out spills into a next one not yet met.
std::vector<WantedLevel> IdentifyLevelToDownload(int limit) {
    const auto cuisines = servedCuisines();
    const auto& records = ckGameController::playerDaya->CuisinData;
    std::vector<WantedLevel> wanted;
    // The loop below reads both lists by the same index, so a save with fewer records than
    // cuisines yields nothing.
    if (cuisines.empty() || records.size() < cuisines.size()) {
        return wanted;
    }
    bool downloadNextCuisine = false;
    for (int index = 0; index < regularCuisineCount; ++index) {
        const auto& record = records.at(index);
        if (index == ckGameController::currentCuisineIndex || (index > 0 && record.isCuisineIntroduced)) {
            downloadNextCuisine = addWindow(wanted, cuisines.at(index), std::max(record.currentLevel, 1), limit);
        } else if (downloadNextCuisine) {
            // The spill gets what the limit leaves over: with a limit of 5 and 2 levels already
            // wanted, it looks at levels 0 to 2. The wanted levels of earlier cuisines all count,
            // so the size can drop to 0 or below; then nothing is added and the spill ends.
            downloadNextCuisine = addWindow(wanted, cuisines.at(index), 0, limit - static_cast<int>(wanted.size()));
        }
    }
    return wanted;
}

}  // namespace

ENGINE_COMPONENT(FireStorageLevelDownload);

void FireStorageLevelDownload::onCreate() {
    becomeRunLong(*this, instance);
}

void FireStorageLevelDownload::start() {
    startRoutine(Init());
}

engine::Routine FireStorageLevelDownload::Init() {
    // By the end of the first frame the loading scene has read the save file.
    co_await engine::endOfFrame();
    const std::optional<int> limit = formats::parseInt(ckFireCompleteTask::text("LevelDownloadLimit"));
    if (!limit) {
        co_return;
    }
    if (!ThirdPartyController::CheckInternetAvailibilty()) {
        analytics().SetFireBaseFailure("File Storage Download Initialize", "Internet not available");
    }
    const std::vector<WantedLevel> wanted = IdentifyLevelToDownload(*limit);
    int requestNumber = 0;
    for (const WantedLevel& level : wanted) {
        ++requestNumber;
        co_await fetchLevel(level, requestNumber);
    }
}

// Takes the level by value: a coroutine keeps its parameters in its own frame, so the copy lasts
// through the waits below.
engine::Routine FireStorageLevelDownload::fetchLevel(WantedLevel level, int requestNumber) {
    const auto address = findInStore({}, fmt::format("{}/level{}.xml", level.CuisineName, level.levelNumber));
    co_await address.arrival();
    if (!address.answer()) {
        analytics().SetFireBaseFailure("FireBase Storage GetFirstCuisineCalls",
                                       fmt::format("{} : no address", requestNumber));
        co_return;
    }
    const auto request = download(*address.answer());
    co_await request.arrival();
    const platform::HttpResponse& response = request.answer();
    // The other downloader may have stored a newer version meanwhile.
    if (response.ok && levelCache::isPlayableLevel(response.text, level.cuisine) &&
        !ckFireLoadXmlOnLevelStart::isCuisineXMLavailable(level.CuisineName, level.levelNumber)) {
        levelCache::SaveFile(response.text, level.CuisineName, level.levelNumber);
    }
}

}  // namespace zestora
