/*
 * Works out the due gift from two numbers: the levels won in the open cuisine and the last claimed
 * level, kept in the preferences.
 */
#include "liveops/holi_progress.h"

#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "platform/services.h"

#include <algorithm>

namespace zestora::festival {

namespace {

constexpr std::string_view claimedKey = "HoliRewardStatus";

}  // namespace

int levelsWon() {
    return std::min(ckGameController::iMaxLevelSuccessPlayed(), levelCount);
}

int lastClaimedLevel() {
    return platform::services().preferences.getInt(claimedKey);
}

// Only an exact match counts: 5 wins after a claim at 3 give the second gift, while 4 wins match
// none and give null.
const Gift* dueGift() {
    const auto* gift = std::ranges::find(gifts, levelsWon(), &Gift::level);
    return gift != gifts.end() && lastClaimedLevel() < gift->level ? gift : nullptr;
}

const Gift* claimGift() {
    const Gift* gift = dueGift();
    if (gift != nullptr) {
        // Recorded before paying, so a repeated call finds nothing due.
        platform::services().preferences.setInt(claimedKey, gift->level);
        ckGameController::UpdateCurrencyAndUI(gift->coins, 0, gift->supplies);
    }
    return gift;
}

// Leaves the claimed level alone, so a new streak can't earn the same gifts again.
void forgetStreak() {
    PlayerData& player = *ckGameController::playerDaya;
    const auto index = static_cast<std::size_t>(cuisineIndex(EnumCusine::SpecialEventCuisine));
    player.CuisinData.at(index).levels.clear();
    if (index < player.iCurrentStars.size()) {
        player.iCurrentStars.at(index) = 0;
    }
    DataLoaderController::instance().Save();
}

}  // namespace zestora::festival
