/*
 * Decides when a forced ad is due. The rules are read once at creation; a visit must then find its
 * rule, pass the general gate and the rule's own, and fall on the right count.
 */
#include "online/ads_data_validator.h"

#include "analytics/progress.h"
#include "core/config/remote_records.h"
#include "engine/base/resources.h"
#include "engine/engine.h"
#include "online/third_party_controller.h"

#include <algorithm>

namespace zestora {
namespace {

template <class Gate>
bool hasReached(const Gate& gate) {
    // Reaching the limit is enough: a gate of cuisine 2 and level 5 opens at exactly those values.
    return AdsDataValidator::GetMaxedCuisinePlayed() >= gate.CuisineToUnlock &&
           AdsDataValidator::GetMaxLevelPlayed() >= gate.LevelToUnlock;
}

}  // namespace

ENGINE_COMPONENT(AdsDataValidator);

void AdsDataValidator::onCreate() {
    instance = this;
    remoteAdsData =
        readRemote<RemoteAdsData>(engine::readData("config/adsData.json").value()).value_or(RemoteAdsData{});
}

void AdsDataValidator::ShowForcedAds(InterstitialPointName point) {
    const int index = remoteAdsData.GetIndexVisibility(static_cast<int>(point));
    if (index < 0) {
        return;
    }
    auto* entry = &remoteAdsData.FIvisibility[index];
    if (!entry->visibility || !hasReached(remoteAdsData) || !hasReached(*entry)) {
        return;
    }
    // A frequency of 0 would make the remainder below a division by zero.
    entry->frequency = std::max(entry->frequency, 1);
    // Visits stopped by a gate above are not counted. With a frequency of 3, the ad comes at
    // visits 3, 6 and 9.
    if (++visitCount[point] % entry->frequency == 0) {
        ThirdPartyController::Instance()->ShowInterstitialAd();
    }
}

void AdsDataValidator::PrintObject() {
    for (auto& entry : remoteAdsData.FIvisibility) {
        entry.pointName = formats::enumName(entry.point);
    }
}

int AdsDataValidator::GetMaxedCuisinePlayed() {
    // Turns the index from 0 into a number from 1, so index 0 counts as cuisine 1.
    return Progress::ofPlayer().lastCuisineIndex() + 1;
}

int AdsDataValidator::GetMaxLevelPlayed() {
    const Progress progress = Progress::ofPlayer();
    return progress.completedLevels.at(progress.unbrokenCuisineIndex());
}

}  // namespace zestora
