/*
 * Binds the members of the reward and offer records to the keys they are read by. The records
 * nest: the balloon's holds a list of `RewardSet` and the special offer's holds lists of
 * `SpecialRewardSet`, so a changed key in an inner type affects the outer record too.
 */
#include "ui/framework/reward_records.h"

namespace zestora {

// One set can hold several rewards at once, but only one kind of power-up: `powerUpValue` belongs
// to `powerUpType`.
void RewardSet::describe(formats::Fields<RewardSet>& field) {
    field("coinValue", &RewardSet::coinValue);
    field("gemValue", &RewardSet::gemValue);
    field("supplyValue", &RewardSet::supplyValue);
    field("powerUpValue", &RewardSet::powerUpValue);
    field("powerUpType", &RewardSet::powerUpType);
}

// The keys say "Ballon" although the record's own name says "Balloon". Respelling a key here alone
// would part it from its data.
void BallonRewardData::describe(formats::Fields<BallonRewardData>& field) {
    field("enableBallon", &BallonRewardData::enableBallon);
    field("minLevelSession", &BallonRewardData::minLevelSession);
    field("adsWatched", &BallonRewardData::adsWatched);
    field("levelUnlock", &BallonRewardData::levelUnlock);
    field("maxBallonReward", &BallonRewardData::maxBallonReward);
    field("rewardBallonSets", &BallonRewardData::rewardBallonSets);
}

void SpecialRewardSet::describe(formats::Fields<SpecialRewardSet>& field) {
    field("min", &SpecialRewardSet::min);
    field("max", &SpecialRewardSet::max);
}

void SpecialOfferData::describe(formats::Fields<SpecialOfferData>& field) {
    field("enableOffer", &SpecialOfferData::enableOffer);
    field("enableTimer", &SpecialOfferData::enableTimer);
    field("duration", &SpecialOfferData::duration);
    field("levelUnlock", &SpecialOfferData::levelUnlock);
    field("maxAdWatched", &SpecialOfferData::maxAdWatched);
    field("dailyCap", &SpecialOfferData::dailyCap);
    field("minLevelSession", &SpecialOfferData::minLevelSession);
    field("north", &SpecialOfferData::north);
    field("south", &SpecialOfferData::south);
    field("costal", &SpecialOfferData::costal);
    field("indoChina", &SpecialOfferData::indoChina);
}

// `gemValue` is a price here, while the same key in `RewardSet` is a reward. The four lists hold
// seconds for ranges of levels, not coins as in the special offer.
void LevelFail_Continue_Data::describe(formats::Fields<LevelFail_Continue_Data>& field) {
    field("enableAd", &LevelFail_Continue_Data::enableAd);
    field("gemValue", &LevelFail_Continue_Data::gemValue);
    field("totalTrigger", &LevelFail_Continue_Data::totalTrigger);
    field("dailyCap", &LevelFail_Continue_Data::dailyCap);
    field("north", &LevelFail_Continue_Data::north);
    field("south", &LevelFail_Continue_Data::south);
    field("costal", &LevelFail_Continue_Data::costal);
    field("indoChina", &LevelFail_Continue_Data::indoChina);
}

}  // namespace zestora
