/*
 * Brings tuning values from the remote configuration service into the fields of one long-lived
 * component. `StartRemoteProcess` sends the fetch and starts a timer beside it: the answer goes
 * through `FetchComplete`, and the timer covers an answer that is late. Both lead to
 * `ReadRemoteValues`, which fills the fields from two tables, acts on the few values that matter
 * at once and then raises the event that listeners wait for. Two flags, `isRemoteFetchDone` and
 * `isSlowInternetWaitingTimeOver`, tell each path how far the other has come.
 */
#include "core/config/remote_store.h"

#include "core/config/defaults.h"
#include "core/config/remote_records.h"
#include "core/game/events.h"
#include "core/game/run_long.h"
#include "core/ports/hud.h"
#include "core/ports/reports.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(ckFireCompleteTask);

namespace {

// Counted from the request, not from the start of the game.
constexpr float longestWaitSeconds = 15;

using Store = ckFireCompleteTask;

// A row joins the key asked of the service to the field that takes its number. The two names may
// differ: "RewardedAdWaitTime" fills `RewardedAdTime`. A new number needs a field and a row, but
// no change to the loop that reads them.
constexpr std::pair<std::string_view, int Store::*> numberKeys[] = {
    {"suppliesGivenOnVideoWatched", &Store::remoteSupplyOnwatchVideo},
    {"coinDifferenceForAdOption", &Store::remoteCoinDiffAdOption},
    {"dailyChallengeCommonPercentage", &Store::remoteDailyChallengeCommonpercent},
    {"dailyChallengeRarePercentage", &Store::remoteDailyChallengeRarePercent},
    {"RewardedAdWaitTime", &Store::RewardedAdTime},
    {"RewardedAdWaitSteps", &Store::RewardedAdSteps},
};

// Stored unparsed. Only `remoteVideoAdGemData` and `GPGSIncentiviseData` are parsed here, straight
// after the reading.
constexpr std::pair<std::string_view, std::string Store::*> textKeys[] = {
    {"NorthRawItem", &Store::remoteNorthRawItemData},
    {"SouthRawItem", &Store::remoteSouthRawItemData},
    {"CoastalRawItem", &Store::remoteCoastalRawItemData},
    {"IndoChinaRawItem", &Store::remoteIndoChinaRawItemData},
    {"NorthDecoreItem", &Store::remoteNorthDecorData},
    {"SouthDecoreItem", &Store::remoteSouthDecorData},
    {"CoastalDecoreItem", &Store::remoteCoastalDecorData},
    {"IndoChinaDecoreItem", &Store::remoteIndoChinaDecorData},
    {"CuisineAppliances", &Store::remoteApplianceData},
    {"RecommendData", &Store::recommendedListAllCuisine},
    {"TipPercentage", &Store::tipPercentage},
    {"adsData", &Store::adsData},
    {"GPGSIncentiviseData", &Store::GPGSIncentiviseData},
    {"suppliesData", &Store::suppliesData},
    {"rateUsData", &Store::rateUsdata},
    {"CrossPromo", &Store::CrossPromoFromRemote},
    {"VideoAdGemButtonData", &Store::remoteVideoAdGemData},
};

platform::RemoteConfig& service() {
    return platform::services().remoteConfig;
}

void logFetch(std::string_view outcome) {
    engine::log("Remote Config : ckFireRemoteConfig {}", outcome);
}

}  // namespace

std::string ckFireCompleteTask::text(std::string_view key) {
    return service().text(key);
}

void ckFireCompleteTask::onCreate() {
    if (becomeRunLong(*this, instance)) {
        service().setDefaults(loadRemoteDefaults());
    }
}

void ckFireCompleteTask::StartRemoteProcess() {
    isREmoteAllowed = true;
    fetchFromServer();
}

void ckFireCompleteTask::fetchFromServer() {
    service().fetch(whileAlive([this](const platform::FetchResult& result) { FetchComplete(result); }));
    // The timer is not cancelled when the answer comes; it looks at `isRemoteFetchDone` when it
    // fires.
    invoke(&ckFireCompleteTask::CheckForSlowInternetConnectionRemote, longestWaitSeconds);
}

void ckFireCompleteTask::CheckForSlowInternetConnectionRemote() {
    if (!isRemoteFetchDone) {
        // Set before the reading, so that an answer after, say, 20 s finds the wait closed.
        isSlowInternetWaitingTimeOver = true;
        ReadRemoteValues();
    }
}

void ckFireCompleteTask::FetchComplete(const platform::FetchResult& result) {
    using platform::FetchFailureReason;
    using platform::FetchStatus;

    logFetch(result.status == FetchStatus::Failure ? "Fetch encountered an error." : "Fetch completed successfully!");
    // A late answer is neither activated nor read, so the fields do not change under listeners
    // that have already used them.
    if (isSlowInternetWaitingTimeOver) {
        return;
    }
    if (result.status == FetchStatus::Success) {
        // Fetched values take effect only once they are activated, so the reading waits for that
        // callback.
        service().activate(whileAlive([this] { ReadRemoteValues(); }));
    } else if (result.status == FetchStatus::Pending) {
        // Nothing is read here; if no other answer follows, the timer does the reading.
        logFetch("Latest Fetch call still pending.");
    } else if (result.reason == FetchFailureReason::Throttled) {
        logFetch("Fetch throttled until " + result.throttledUntil.toString());
        // A failed fetch still has to end in a reading, because that raises the event. The fields
        // then get earlier activated values or the defaults.
        ReadRemoteValues();
    } else if (result.reason == FetchFailureReason::Error) {
        logFetch("Fetch failed for unknown reason");
        ReadRemoteValues();
    }
}

void ckFireCompleteTask::ReadRemoteValues() {
    // The keys count from 1 while the list counts from 0: its four entries ask for
    // "starsToUnlockCuisine1" to "starsToUnlockCuisine4".
    for (std::size_t index = 0; index < remoteCuisineUnlockStars.size(); ++index) {
        remoteCuisineUnlockStars[index] = service().integer(fmt::format("starsToUnlockCuisine{}", index + 1));
    }
    for (const auto& [key, member] : numberKeys) {
        this->*member = service().integer(key);
    }
    for (const auto& [key, member] : textKeys) {
        this->*member = text(key);
    }
    abTestVariantName = text("AB_Test_Variant_Name");
    // These three calls work on the texts stored just above, so they must come after them.
    CheckForAbTestVar();
    showGemVideoButton();
    getGPGSIncentiviseDataFromRemote();

    // Set before the event, so that a listener that checks the flag sees the reading as done.
    isRemoteFetchDone = true;
    Events::onRemoteDataFetchProcess.raise();
}

void ckFireCompleteTask::CheckForAbTestVar() const {
    // A name of a single character counts as no variant: "B" is not reported, "B1" is.
    if (abTestVariantName.size() > 1) {
        ports::reports().reportVariant(abTestVariantName);
    }
}

void ckFireCompleteTask::showGemVideoButton() const {
    const auto button = readRemote<RemoteVideoAdGemButton>(remoteVideoAdGemData);
    if (!button || !ports::isPlugged<ports::HudPort>()) {
        return;
    }
    // Switched off hides the button, and a reward of 5 shows it with 5. Switched on with a reward
    // of 0 or less leaves the HUD as it is and only logs.
    if (!button->enableVideoButton) {
        ports::hud().hideGemVideoButton();
        engine::log("Remote Config : VideoAD Gem Button is disabled on loading");
    } else if (button->dailyGemFeatureReward > 0) {
        ports::hud().showGemVideoReward(button->dailyGemFeatureReward);
        engine::log("Remote Config : VideoAD Gem Button gems reward collected on loading");
    } else {
        engine::log("Remote Config : VideoAD Gem Button gems reward 0 on loading");
    }
    engine::log("Remote Config : Video ad gem on loading {}", remoteVideoAdGemData);
}

void ckFireCompleteTask::getGPGSIncentiviseDataFromRemote() {
    const auto incentive = readRemote<RemoteGPGSIncentivise>(GPGSIncentiviseData);
    // An empty text is told apart from an unreadable one only for the log. `incentive` must be
    // tested before the branches that look inside it.
    if (GPGSIncentiviseData.empty()) {
        engine::log("Remote : GPGS Incentivise data empty");
    } else if (!incentive) {
        engine::log("Remote : GPGS Incentivise data is corrupted...!");
    } else if (!incentive->GPGSRewardOn) {
        engine::log("Remote : GPGS Incentivise all data is 0");
    } else {
        isGPGSIncentiviseOn = true;
        GPGSIncentiviseType = incentive->GPGSRewardType;
        GPGSIncentiviseValue = incentive->GPGSRewardValue;
    }
}

}  // namespace zestora
