// The field tables of the records in this folder.

#include "core/records/ads_rules.h"
#include "core/records/daily_task.h"
#include "core/records/decor.h"
#include "core/records/drink_data.h"
#include "core/records/level_versions.h"
#include "core/records/market_card.h"
#include "core/records/power_ups.h"

namespace zestora {

// PlayerData keeps these tasks in currentTaskList, so the quoted names and their order are part of
// the save format. A C++ member can be renamed as long as its quoted name stays; renaming or
// moving an entry here parts the code from saves already written.
void ckTask::describe(formats::Fields<ckTask>& field) {
    // Of the tables here, only the four whose records end up inside PlayerData set a stored type
    // name. The string is separate from the C++ type name, so renaming the struct must leave it
    // alone.
    field.storedAs("ckTask");
    field("name", &ckTask::name);
    field("id", &ckTask::id);
    // Stored as the enumerator's number: serveDrink is 9, so a new enumerator placed before it
    // would make it 10 and turn saved tasks of that kind into collectTip.
    field("taskName", &ckTask::taskName);
    field("description", &ckTask::description);
    field("taskType", &ckTask::taskType);
    field("taskQuantity", &ckTask::taskQuantity);
    field("cusineNumber", &ckTask::cusineNumber);
    field("levelNumber", &ckTask::levelNumber);
    // Optional, so a task without a status stays distinct from one whose status is an empty
    // string.
    field("taskStatus", &ckTask::taskStatus);
    field("chestStartTime", &ckTask::chestStartTime);
    field("isTaskCompleted", &ckTask::isTaskCompleted);
    field("isTaskClaimed", &ckTask::isTaskClaimed);
    field("chestNextValidTime", &ckTask::chestNextValidTime);
    field("rewardCoinCount", &ckTask::rewardCoinCount);
    field("canET", &ckTask::canET);
}

// Not held by PlayerData directly, but nested in each LevelDownloadMeta, and so bound to the same
// save format.
void LevelUpdate::describe(formats::Fields<LevelUpdate>& field) {
    field.storedAs("LevelUpdate");
    field("Levelno", &LevelUpdate::Levelno);
    field("LevelVersion", &LevelUpdate::LevelVersion);
}

void LevelDownloadMeta::describe(formats::Fields<LevelDownloadMeta>& field) {
    field.storedAs("LevelDownloadMeta");
    field("CuisineID", &LevelDownloadMeta::CuisineID);
    field("CuisineName", &LevelDownloadMeta::CuisineName);
    field("GenericVersion", &LevelDownloadMeta::GenericVersion);
    field("TotalLevel", &LevelDownloadMeta::TotalLevel);
    // The member shares its name with its element type. Inside the struct the plain name means the
    // member, which is why the header writes the type as zestora::LevelUpdate.
    field("LevelUpdate", &LevelDownloadMeta::LevelUpdate);
}

// The spelling differs from the manifest above: CuisineId here against CuisineID there, and
// Cuisiname against CuisineName. Both are stored names, so they must not be brought into line.
void LevelUpdateDownloadList::describe(formats::Fields<LevelUpdateDownloadList>& field) {
    field.storedAs("LevelUpdateDownloadList");
    field("CuisineId", &LevelUpdateDownloadList::CuisineId);
    field("Cuisiname", &LevelUpdateDownloadList::Cuisiname);
    field("Levelno", &LevelUpdateDownloadList::Levelno);
    field("LevelVersion", &LevelUpdateDownloadList::LevelVersion);
}

// Also serves as the base part of PowerUpsData and as the element of the remote list, so an entry
// added here appears in both.
void PowerUpTuning::describe(formats::Fields<PowerUpTuning>& field) {
    field("typePower", &PowerUpTuning::typePower);
    field("typeCusine", &PowerUpTuning::typeCusine);
    field("name", &PowerUpTuning::name);
    field("details", &PowerUpTuning::details);
    field("iPercentageIncrease", &PowerUpTuning::iPercentageIncrease);
    field("coinValue", &PowerUpTuning::coinValue);
}

void PowerUpsData::describe(formats::Fields<PowerUpsData>& field) {
    // Puts the six tuning entries in front of id and showIcon, so they are listed in one place
    // only.
    field.base<PowerUpTuning>();
    field("id", &PowerUpsData::id);
    field("showIcon", &PowerUpsData::showIcon);
}

void RemotePowerUpWithVideo::describe(formats::Fields<RemotePowerUpWithVideo>& field) {
    field("enablePowerUpOnNoVideo", &RemotePowerUpWithVideo::enablePowerUpOnNoVideo);
    field("powerUPCostOnNoVideo", &RemotePowerUpWithVideo::powerUPCostOnNoVideo);
}

void PowerUpRemoteData::describe(formats::Fields<PowerUpRemoteData>& field) {
    field("superWomanSpeed", &PowerUpRemoteData::superWomanSpeed);
    field("preTimePwUp", &PowerUpRemoteData::preTimePwUp);
    field("powerup1Cost", &PowerUpRemoteData::powerup1Cost);
    field("powerup2Cost", &PowerUpRemoteData::powerup2Cost);
    field("powerupForNoVideoCost", &PowerUpRemoteData::powerupForNoVideoCost);
    // Elements are plain PowerUpTuning, without id or showIcon. As they are matched by position,
    // leaving one out of the middle would shift every later one onto the wrong definition.
    field("powerUpsDatas", &PowerUpRemoteData::powerUpsDatas);
    // Optional, so a configuration without this block can be told from one that switches the offer
    // off.
    field("remotePowerUpWithVideo", &PowerUpRemoteData::remotePowerUpWithVideo);
}

void MarketUpgrade::describe(formats::Fields<MarketUpgrade>& field) {
    field("stDetails", &MarketUpgrade::stDetails);
    field("icost", &MarketUpgrade::icost);
    field("isVidAdUpgrade", &MarketUpgrade::isVidAdUpgrade);
    // Holds an Enum_Market_Card_Detail, what the step improves, and not an UpgradeCardType,
    // despite the name.
    field("CardType", &MarketUpgrade::CardType);
}

void MarketCard::describe(formats::Fields<MarketCard>& field) {
    field("id", &MarketCard::id);
    field("iActiveLvl", &MarketCard::iActiveLvl);
    field("stName", &MarketCard::stName);
    field("spImage", &MarketCard::spImage);
    field("upgrades", &MarketCard::upgrades);
}

void RemoteAdsData::PointData::describe(formats::Fields<PointData>& field) {
    // GetIndexVisibility compares this number alone and ignores pointName. If two entries have the
    // same point, the first one in the list is used.
    field("point", &PointData::point);
    field("pointName", &PointData::pointName);
    field("visibility", &PointData::visibility);
    field("frequency", &PointData::frequency);
    field("CuisineToUnlock", &PointData::CuisineToUnlock);
    field("LevelToUnlock", &PointData::LevelToUnlock);
}

void RemoteAdsData::describe(formats::Fields<RemoteAdsData>& field) {
    field("FIvisibility", &RemoteAdsData::FIvisibility);
    // A gate for the record as a whole, kept apart from the pair of the same name in each
    // PointData.
    field("CuisineToUnlock", &RemoteAdsData::CuisineToUnlock);
    field("LevelToUnlock", &RemoteAdsData::LevelToUnlock);
}

void UIDrinkData::describe(formats::Fields<UIDrinkData>& field) {
    field("Name", &UIDrinkData::Name);
    field("id", &UIDrinkData::id);
    field("icon", &UIDrinkData::icon);
    field("showIcon", &UIDrinkData::showIcon);
    field("isSpecialDrink", &UIDrinkData::isSpecialDrink);
    field("coins", &UIDrinkData::coins);
    field("PercentOfCustomerIncrease", &UIDrinkData::PercentOfCustomerIncrease);
    // The spelling is part of the data format, so correcting it here alone would lose the value in
    // existing data.
    field("MininimAdditon", &UIDrinkData::MininimAdditon);
}

void DecorUpgrade::describe(formats::Fields<DecorUpgrade>& field) {
    field("iconSprite", &DecorUpgrade::iconSprite);
    field("cardSprite", &DecorUpgrade::cardSprite);
    field("levelAvailableOn", &DecorUpgrade::levelAvailableOn);
    field("coinCost", &DecorUpgrade::coinCost);
    field("patienceLevelPercentIncrease", &DecorUpgrade::patienceLevelPercentIncrease);
    field("isUpgradableViaVid", &DecorUpgrade::isUpgradableViaVid);
}

void UIDecorUpgrades::describe(formats::Fields<UIDecorUpgrades>& field) {
    field("DecorName", &UIDecorUpgrades::DecorName);
    // InitDecorUpgrade uses this enum's number as the itemID in the player's save, so renumbering
    // enDecor would attach saved upgrades to other pieces.
    field("type", &UIDecorUpgrades::type);
    // Position is the step number, and step 0 is the starting look. Four entries therefore allow
    // three upgrades, levels 1 to 3.
    field("upgrades", &UIDecorUpgrades::upgrades);
}

}  // namespace zestora
