#pragma once

#include "core/game/cuisine.h"
#include "core/ports/plug.h"

namespace zestora {
struct RemoteAdsData;
}

namespace zestora::ports {

/// Sign-in and the cloud save.
class CloudPort {
public:
    virtual ~CloudPort() = default;

    /// Counts the attempt in the player's `fileID`, and uploads the record when that is possible.
    virtual void saveDataToCloud() {}
    /// The signed-in player's id.
    virtual std::string signedInUserId() const { return {}; }
};

/// The level downloader.
class DownloadsPort {
public:
    virtual ~DownloadsPort() = default;

    /// The remote names of the cuisines' level folders, by `cuisineIndex`; empty for the usual names.
    virtual std::vector<std::string> cuisineFolders() const { return {}; }
    /// A kitchen was built: queues that cuisine's newer levels.
    virtual void NewCuisineUnlocked(EnumCusine /*newCuisine*/) {}
};

/// Takes the remote values that are about advertising.
class AdsPort {
public:
    virtual ~AdsPort() = default;

    /// Replaces the forced-ad rules, filling in each point's name.
    virtual void setForcedAdRules(const RemoteAdsData& /*rules*/) {}
    /// How long, and in what steps, to wait for a rewarded video.
    virtual void setRewardedVideoWait(int /*waitTime*/, int /*waitStep*/) {}
    /// The largest coin shortfall that a video may cover.
    virtual void setVideoCoinLimit(int /*coins*/) {}
};

inline CloudPort& cloud() {
    return get<CloudPort>();
}

inline DownloadsPort& downloads() {
    return get<DownloadsPort>();
}

inline AdsPort& ads() {
    return get<AdsPort>();
}

}  // namespace zestora::ports
