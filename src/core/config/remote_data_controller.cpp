/*
 * Reads remote texts from the store, checks them and hands usable values to the player, level,
 * market, ads, daily task and HUD objects. On start the new Southern record is parsed first,
 * because the price lists applied afterwards read it from the store. Each group is checked by
 * itself, so one malformed text does not keep the others from being applied. The appliance tables
 * and the rate-us rules are not part of start() and are loaded by separate static calls.
 */
#include "core/config/remote_data_controller.h"

#include "core/config/appliance_data.h"
#include "core/config/remote_costs.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/level/level_configure.h"
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/market.h"
#include "core/ports/menus.h"
#include "core/ports/online.h"
#include "core/ports/reports.h"
#include "core/records/ads_rules.h"
#include "engine/base/log.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(ckRemoteDataController);

namespace {

ckFireCompleteTask& store() {
    return *ckFireCompleteTask::instance;
}

template <class Record>
std::shared_ptr<Record> readKey(std::string_view key) {
    // Looks the text up by key rather than through a field of the store. Null stands for both an
    // empty and a malformed text.
    auto record = readRemote<Record>(ckFireCompleteTask::text(key));
    return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
}

void getSuppliesDataFromRemote() {
    const auto rules = readRemote<RemoteSuppliesData>(store().suppliesData);
    if (store().suppliesData.empty()) {
        engine::log("Remote : supplies data empty");
    } else if (!rules) {
        // The order of the tests matters: an empty text also yields no record, so emptiness is
        // tested first to log the two cases apart, and the values are read only once a record
        // exists.
        engine::log("Remote : supplies Supplies data is corrupted...!");
    } else if (rules->suppliesCostPerLevel <= 0 || rules->suppliesRechargeRate <= 0 || rules->suppliesUpperLimit <= 0) {
        engine::log("Remote : supplies all data is 0");
    } else {
        // The three values are taken together or not at all. A cost of 5 with a recharge rate of 0
        // and a limit of 30 changes nothing, so the player never gets a mixture of old and new
        // rules.
        PlayerData& player = *ckGameController::playerDaya;
        player._PerGameSupplyCost = rules->suppliesCostPerLevel;
        player.supplyunitGenerationTime = rules->suppliesRechargeRate;
        player.supplyMaxAmount = rules->suppliesUpperLimit;
    }
}

void applyUnlockStars() {
    const std::vector<int>& remote = store().remoteCuisineUnlockStars;
    for (std::size_t index = 0; index < remote.size(); ++index) {
        // The first cuisine can only be free, and the others never.
        if (index == 0 ? remote[index] == 0 : remote[index] > 0) {
            ckLevelController::instance->iCusineUnlockLevels.at(index) = remote[index];
        }
    }
}

// Zero or less counts as "not set" for each of these, and the receiver then keeps the value it
// has.
void applySingleValues() {
    if (store().remoteSupplyOnwatchVideo > 0) {
        ports::market().setSuppliesPerVideo(store().remoteSupplyOnwatchVideo);
    }
    if (store().remoteCoinDiffAdOption > 0) {
        ports::ads().setVideoCoinLimit(store().remoteCoinDiffAdOption);
    }
    if (store().remoteDailyChallengeCommonpercent > 0) {
        ports::dailyTasks().setPercentForCommon(store().remoteDailyChallengeCommonpercent);
    }
    if (store().remoteDailyChallengeRarePercent > 0) {
        ports::dailyTasks().setPercentForRare(store().remoteDailyChallengeRarePercent);
    }
}

// The error is logged both for a text that could not be read and for a list that did not fit. In
// the second case the prices copied before the mismatch remain in the catalogue.
void applyRawCosts(const std::optional<CuisineRawItemDataNew>& remote, const CusineData& lists, std::string_view name) {
    if (!remote || !copyCosts(remote->rawItems, lists.rawItemList)) {
        engine::logError("ckfireremote Error Cuisine RAW Item {}", name);
    }
}

// An empty text means that no prices were sent, which is no error; only a text with content can
// reach the error log.
void applyRawCosts(const std::string& text, const CusineData& lists, std::string_view name) {
    if (!text.empty()) {
        applyRawCosts(readRemote<CuisineRawItemDataNew>(text), lists, name);
    }
}

void applyCardCosts(const std::vector<CardCosts>& remote, EnumCusine cuisine) {
    std::vector<MarketCard>* cards = ports::market().applianceCards(cuisine);
    // No cards for this cuisine means there is nothing to price, so null is passed over silently.
    if (cards != nullptr && !copyCosts(remote, *cards)) {
        engine::logError("ckfireremote Error Cuisine Appliances {}", formats::enumName(cuisine));
    }
}

void applyCardCosts() {
    if (store().remoteApplianceData.empty()) {
        return;
    }
    const auto remote = readRemote<CuisineApplicanceNew>(store().remoteApplianceData);
    if (!remote) {
        engine::logError("ckfireremote Error Cuisine Appliances");
        return;
    }
    applyCardCosts(remote->ApplianceNorthern, EnumCusine::Northen);
    // The Southern cards have two sources. The new kitchen takes its prices from
    // NewSouthCusineData, and without that record its cards stay as they are instead of getting
    // the old kitchen's prices.
    if (!DataConst::isNewSouthernKitchen()) {
        applyCardCosts(remote->ApplianceSouthern, EnumCusine::Southern);
    } else if (store().newSouthCusineData) {
        applyCardCosts(store().newSouthCusineData->applianceSouthernNewRemote, EnumCusine::Southern);
    }
    applyCardCosts(remote->ApplianceCoastal, EnumCusine::Coastal);
    applyCardCosts(remote->ApplianceIndoChina, EnumCusine::IndoChiense);
}

void ApplyRemoteMarketData() {
    const LevelConfigure& catalogues = *LevelConfigure::instance;
    applyRawCosts(store().remoteNorthRawItemData, catalogues.northernData, "northernData");
    // These prices go to southernData_2, while the older text further down goes to southernData,
    // so neither list overwrites the other. Both log under the same name. An empty list is skipped
    // here, since copyCosts() would report it as too short.
    if (const auto& south = store().newSouthCusineData; south && !south->southRawItemNewRemote.rawItems.empty()) {
        applyRawCosts(south->southRawItemNewRemote, catalogues.southernData_2, "southernData");
    }
    applyRawCosts(store().remoteCoastalRawItemData, catalogues.coastalData, "coastalData");
    applyRawCosts(store().remoteIndoChinaRawItemData, catalogues.indoChinaData, "indoChinaData");
    applyRawCosts(store().remoteSouthRawItemData, catalogues.southernData, "southernData");
    applyCardCosts();
}

void getAdDataFromRemote() {
    if (store().adsData.empty()) {
        engine::log("Remote : Ads data currupted");
    } else if (const auto rules = readRemote<RemoteAdsData>(store().adsData)) {
        // The waiting time and steps for rewarded videos are separate store values, yet they are
        // passed on only when the ad rules could be read.
        ports::ads().setForcedAdRules(*rules);
        ports::ads().setRewardedVideoWait(store().RewardedAdTime, store().RewardedAdSteps);
    } else {
        engine::log("Remote : Ads data is corrupted...!");
    }
}

}  // namespace

void ckRemoteDataController::onCreate() {
    instance = this;
}

void ckRemoteDataController::start() {
    // Has to precede SetRemoteData(), which takes the new Southern ingredient and card prices from
    // this record. It is replaced at every start, with null if the text is missing or malformed.
    store().newSouthCusineData = readKey<NewSouthCusineData>("NewSouthCusineData");
    SetRemoteData();
    setCrossPromoData();
}

void ckRemoteDataController::SetRemoteData() {
    // Nothing is applied unless the reports are ready and the store allows remote values. The two
    // other calls in start() do not depend on this test.
    if (!ports::reports().isReady() || !store().isREmoteAllowed) {
        engine::log("Remote Config : ckFireRemoteConfig not available");
        return;
    }
    getSuppliesDataFromRemote();
    applyUnlockStars();
    applySingleValues();
    applyGemVideoButton();
    ApplyRemoteMarketData();
    getAdDataFromRemote();
}

void ckRemoteDataController::applyGemVideoButton() {
    if (store().remoteVideoAdGemData.empty()) {
        return;
    }
    const auto button = readRemote<RemoteVideoAdGemButton>(store().remoteVideoAdGemData);
    if (!button) {
        engine::log("Remote Config : VideoAD Gem Button Error");
        return;
    }
    // The flag follows the record even if the reward is unusable. Enabled with a reward of 0, the
    // button is neither hidden nor relabelled, and videoAdGemReward keeps its earlier value.
    isRemoteVideoAdGemButtonEnabled = button->enableVideoButton;
    if (!button->enableVideoButton) {
        ports::hud().hideGemVideoButton();
    } else if (button->dailyGemFeatureReward > 0) {
        videoAdGemReward = button->dailyGemFeatureReward;
        ports::hud().showGemVideoReward(videoAdGemReward);
        engine::log("Remote Config : VideoAD Gem Button gems reward collected");
    }
}

void ckRemoteDataController::getApplianceData() {
    // The pairs hold references to the store's own pointers, so the assignment in the loop writes
    // into the store. A table that cannot be read becomes null there, replacing one loaded before,
    // so readers must allow for null.
    const std::pair<std::string_view, std::shared_ptr<ApplianceRemoteData>&> tables[] = {
        {"ApplianceRemoteNorth", store().applianceRemoteNorth},
        {"ApplianceRemoteSouth", store().applianceRemoteSouth},
        {"ApplianceRemoteSouthNew", store().applianceRemoteSouthNew},
        {"ApplianceRemoteCostal", store().applianceRemoteCostal},
        {"ApplianceRemoteChinese", store().applianceRemoteChinese},
    };
    // Counts from 1 and only identifies the table in the log: 3 is ApplianceRemoteSouthNew.
    int place = 0;
    for (const auto& [key, table] : tables) {
        ++place;
        table = readKey<ApplianceRemoteData>(key);
        if (!table) {
            engine::log("getApplianceData {}:  data empty", place);
        }
    }
}

void ckRemoteDataController::setCrossPromoData() {
    const auto promotion = readRemote<RemoteCrosspromo>(store().CrossPromoFromRemote);
    if (store().CrossPromoFromRemote.empty()) {
        engine::log("CrossPromo : url not available");
    } else if (!promotion) {
        // An address of at most one character counts as none, and it shares its log message with a
        // missing connection. The connection is asked about last, only when there is something to
        // download.
        engine::log("CrossPromo : error::");
    } else if (promotion->crossPromoImageURL.size() <= 1 || !platform::services().connectivity.reachable()) {
        engine::log("CrossPromo : internet not available");
    } else {
        SetImageInUrl(*promotion);
    }
}

void ckRemoteDataController::SetImageInUrl(const RemoteCrosspromo& promotion) {
    FetchServerImage(promotion.crossPromoImageURL);
}

void ckRemoteDataController::FetchServerImage(const std::string& address) {
    // The picture is passed on from the response callback, and a failed download leaves only a log
    // line.
    platform::services().http.get(address, whileAlive([](const platform::HttpResponse& response) {
                                      if (response.ok) {
                                          ports::menus().showCrossPromoPicture(response.text);
                                      } else {
                                          engine::log("Error while fetching server image");
                                      }
                                  }));
}

void ckRemoteDataController::getRateUsDataFromRemote() {
    const auto rules = readRemote<RemoteRateUs>(store().rateUsdata);
    if (store().rateUsdata.empty()) {
        engine::log("Remote : rateUS data empty");
    } else if (!rules) {
        engine::log("Remote : rateUS rateUS data is corrupted...!");
    } else if (rules->rateUsAfterlevel <= 0 || rules->rateUsInterval <= 0) {
        engine::log("Remote : rateUS all data is 0");
    } else {
        // Stored as one less than the configured level: 5 becomes 4. Since both values must be
        // positive, rateUsFirst cannot fall below 0 here.
        store().rateUsFirst = rules->rateUsAfterlevel - 1;
        store().rateUsInterval = rules->rateUsInterval;
    }
}

}  // namespace zestora
