#pragma once

#include "engine/base/event.h"
#include "platform/settings.h"

#include <memory>

namespace platform {

class Connectivity;

enum class AdKind { Rewarded, Interstitial };

/// The advert on show, for the screen that draws it. It counts down in real time and closes itself at zero.
struct AdCard {
    bool showing = false;
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    float seconds = 0;
    float secondsLeft = 0;
};

/// Rewarded videos and interstitials. Nothing is ready before `init`; rewarded videos reload by themselves.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void init(const std::string& key) = 0;

    virtual bool rewardedReady() const = 0;
    virtual void showRewarded(const std::string& placement) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual const AdCard& card() const = 0;
    /// The card's close button. A video closed before its end pays nothing.
    virtual void closeCard() = 0;

    virtual void poll() = 0;

    engine::Event<> closed;    ///< a rewarded video has gone, watched or not
    engine::Event<> rewarded;  ///< follows `closed` when it was watched to its end
    engine::Event<> showFailed;
    engine::Event<> interstitialShown;
    engine::Event<> interstitialShowFailed;
};

/// Shows a card of our own in place of an advert.
std::unique_ptr<Ads> makeCardAds(const Settings::Ads& settings, const Connectivity& connectivity);

}  // namespace platform
