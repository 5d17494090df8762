/*
 * Names the JSON members of the remote records, so that readRemote() can fill them from a text.
 * Nothing is checked for sense here: ranges are left to the code that applies a record, such as
 * ckRemoteDataController.
 */
#include "core/config/remote_records.h"

#include "core/config/appliance_data.h"

namespace zestora {

// One description serves both the default values and the upgrade steps of an appliance, so a
// member added here is read in both places.
void Upgrades::describe(formats::Fields<Upgrades>& field) {
    field("capacity", &Upgrades::capacity);
    field("processTime", &Upgrades::processTime);
    field("burningTime", &Upgrades::burningTime);
    field("coinGeneration", &Upgrades::coinGeneration);
}

void ApplianceData::describe(formats::Fields<ApplianceData>& field) {
    field("processID", &ApplianceData::processID);
    // This member is a shared_ptr, so copies of an ApplianceData share one set of default values,
    // while each copy has its own upgrades.
    field("defaultValue", &ApplianceData::defaultValue);
    field("upgrades", &ApplianceData::upgrades);
}

void ApplianceRemoteData::describe(formats::Fields<ApplianceRemoteData>& field) {
    field("applianceData", &ApplianceRemoteData::applianceData);
}

// The three members start at 0, which getSuppliesDataFromRemote() rejects, so a record left at its
// initial values cannot change the player's supplies.
void RemoteSuppliesData::describe(formats::Fields<RemoteSuppliesData>& field) {
    field("suppliesCostPerLevel", &RemoteSuppliesData::suppliesCostPerLevel);
    field("suppliesRechargeRate", &RemoteSuppliesData::suppliesRechargeRate);
    field("suppliesUpperLimit", &RemoteSuppliesData::suppliesUpperLimit);
}

// Both numbers have to be above 0 before getRateUsDataFromRemote() stores either of them.
void RemoteRateUs::describe(formats::Fields<RemoteRateUs>& field) {
    field("rateUsAfterlevel", &RemoteRateUs::rateUsAfterlevel);
    field("rateUsInterval", &RemoteRateUs::rateUsInterval);
}

void RemoteVideoAdGemButton::describe(formats::Fields<RemoteVideoAdGemButton>& field) {
    field("enableVideoButton", &RemoteVideoAdGemButton::enableVideoButton);
    // Counts only while the button is enabled, and a reward of 0 or less is not shown.
    field("dailyGemFeatureReward", &RemoteVideoAdGemButton::dailyGemFeatureReward);
}

void RemoteGPGSIncentivise::describe(formats::Fields<RemoteGPGSIncentivise>& field) {
    field("GPGSRewardOn", &RemoteGPGSIncentivise::GPGSRewardOn);
    field("GPGSRewardType", &RemoteGPGSIncentivise::GPGSRewardType);
    field("GPGSRewardValue", &RemoteGPGSIncentivise::GPGSRewardValue);
}

void RemoteCrosspromo::describe(formats::Fields<RemoteCrosspromo>& field) {
    field("crossPromoImageURL", &RemoteCrosspromo::crossPromoImageURL);
    field("crossPromoStoreURL", &RemoteCrosspromo::crossPromoStoreURL);
}

void LevelRangeSeconds::describe(formats::Fields<LevelRangeSeconds>& field) {
    field("levelRange", &LevelRangeSeconds::levelRange);
    field("seconds", &LevelRangeSeconds::seconds);
}

}  // namespace zestora
