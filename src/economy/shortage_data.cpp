/*
 * Loads a shortage popup's settings, preferring the remote record to the file bundled under the
 * same key, and picks the reward for the open cuisine.
 */
#include "economy/shortage_data.h"

#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "engine/base/resources.h"

#include <fmt/core.h>

namespace zestora {

void ShortageData::describe(formats::Fields<ShortageData>& field) {
    field("enableAd", &ShortageData::enableAd);
    field("newUiEnable", &ShortageData::newUiEnable);
    field("adLimit", &ShortageData::adLimit);
    field("cusineReward", &ShortageData::cusineReward);
}

ShortageData ShortageData::read(std::string_view key) {
    const auto builtIn = engine::loadData<ShortageData>(fmt::format("config/{}.json", key));
    ShortageData record = readRemote<ShortageData>(ckFireCompleteTask::text(key)).value_or(builtIn);
    // Only the reward list is replaced: a remote record with adLimit 3 and no rewards keeps its
    // limit of 3.
    if (record.cusineReward.empty()) {
        record.cusineReward = builtIn.cusineReward;
    }
    return record;
}

int ShortageData::reward() const {
    // A negative index becomes a huge unsigned number and so also falls back to entry 0. With
    // three rewards, cuisine 4 gets the first; an empty list makes at() throw.
    const auto cuisine = static_cast<std::size_t>(ckGameController::currentCuisineIndex);
    return cusineReward.at(cuisine < cusineReward.size() ? cuisine : 0);
}

}  // namespace zestora
