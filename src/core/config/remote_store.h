#pragma once

#include "engine/scene/component.h"

namespace platform {
struct FetchResult;
}

namespace zestora {

struct ApplianceRemoteData;
struct NewSouthCusineData;

/// The run-long store of remote tuning values. It registers the defaults in data/config/ when it is created, and its
/// fields are filled once a fetch has been answered or 15 s have passed. Other keys are read with `text`.
class ckFireCompleteTask final : public engine::Component {
public:
    static inline engine::Ref<ckFireCompleteTask> instance;
    static engine::Ref<ckFireCompleteTask> Instance() { return instance; }

    /// A key's activated value, else its default, else empty.
    static std::string text(std::string_view key);

    /// Starts the run's one fetch. `Events::onRemoteDataFetchProcess` follows in a later frame, whatever happens.
    void InitializeRemoteConfig() { StartRemoteProcess(); }
    void StartRemoteProcess();
    /// Fills the fields from the values that the service has now, and raises the event.
    void ReadRemoteValues();
    void CheckForAbTestVar() const;
    void getGPGSIncentiviseDataFromRemote();

    bool isREmoteAllowed = false;  ///< the fetch was started
    bool isRemoteFetchDone = false;
    bool isSlowInternetWaitingTimeOver = false;
    std::string updateCode;  ///< of the latest content update

    std::vector<int> remoteCuisineUnlockStars{0, 0, 0, 0};
    int remoteSupplyOnwatchVideo = 0;
    int remoteCoinDiffAdOption = 0;
    int remoteDailyChallengeCommonpercent = 0;
    int remoteDailyChallengeRarePercent = 0;
    int RewardedAdTime = 0;
    int RewardedAdSteps = 0;

    // Texts as they came.
    std::string remoteNorthRawItemData;
    std::string remoteSouthRawItemData;
    std::string remoteCoastalRawItemData;
    std::string remoteIndoChinaRawItemData;
    std::string remoteNorthDecorData;
    std::string remoteSouthDecorData;
    std::string remoteCoastalDecorData;
    std::string remoteIndoChinaDecorData;
    std::string remoteApplianceData;
    std::string recommendedListAllCuisine;
    std::string tipPercentage;
    std::string adsData;
    std::string GPGSIncentiviseData;
    std::string suppliesData;
    std::string rateUsdata;
    std::string CrossPromoFromRemote;
    std::string remoteVideoAdGemData;

    bool isGPGSIncentiviseOn = false;
    std::string GPGSIncentiviseType;  ///< "coins", "gems" or "supplies"
    int GPGSIncentiviseValue = 0;

    // Filled by `ckRemoteDataController` in the scene "Game"; null until then, and for a malformed text.
    std::shared_ptr<NewSouthCusineData> newSouthCusineData;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteNorth;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteSouth;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteSouthNew;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteCostal;
    std::shared_ptr<ApplianceRemoteData> applianceRemoteChinese;
    int rateUsFirst = 0;
    int rateUsInterval = 0;

private:
    void onCreate() override;
    void fetchFromServer();
    void FetchComplete(const platform::FetchResult& result);
    void CheckForSlowInternetConnectionRemote();
    void showGemVideoButton() const;

    std::string abTestVariantName;
};

}  // namespace zestora
