#pragma once

#include "formats/json.h"

namespace zestora {

/// Reads a remote JSON text leniently: unknown members are ignored. None for an empty or malformed text.
template <class Record>
std::optional<Record> readRemote(std::string_view text) {
    try {
        return formats::fromJson<Record>(text);
    } catch (const formats::Error&) {
        return std::nullopt;
    }
}

/// "suppliesData"
struct RemoteSuppliesData {
    int suppliesCostPerLevel = 0;
    int suppliesRechargeRate = 0;  ///< seconds a unit
    int suppliesUpperLimit = 0;

    static void describe(formats::Fields<RemoteSuppliesData>& field);
};

/// "rateUsData"
struct RemoteRateUs {
    int rateUsAfterlevel = 0;
    int rateUsInterval = 0;

    static void describe(formats::Fields<RemoteRateUs>& field);
};

/// "VideoAdGemButtonData"
struct RemoteVideoAdGemButton {
    bool enableVideoButton = false;
    int dailyGemFeatureReward = 0;

    static void describe(formats::Fields<RemoteVideoAdGemButton>& field);
};

/// "GPGSIncentiviseData": the reward for signing in.
struct RemoteGPGSIncentivise {
    bool GPGSRewardOn = false;
    std::string GPGSRewardType;
    int GPGSRewardValue = 0;

    static void describe(formats::Fields<RemoteGPGSIncentivise>& field);
};

/// "CrossPromo"
struct RemoteCrosspromo {
    std::string crossPromoImageURL;
    std::string crossPromoStoreURL;

    static void describe(formats::Fields<RemoteCrosspromo>& field);
};

/// An entry of "LevelFail_Continue_Data": the extra seconds for levels up to `levelRange`.
struct LevelRangeSeconds {
    int levelRange = 0;
    int seconds = 0;

    static void describe(formats::Fields<LevelRangeSeconds>& field);
};

}  // namespace zestora
