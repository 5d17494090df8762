/*
 * Plays adverts as a timed card: a show call fills `current`, poll counts it down, and closeCard
 * ends it. Events are posted instead of raised on the spot, so listeners run after the call that
 * caused them.
 */
#include "platform/ads.h"

#include "engine/base/time.h"
#include "platform/connectivity.h"

#include <algorithm>

namespace platform {
namespace {

// Holds the event by reference, so the ads object must outlive the posted call.
void raiseLater(engine::Event<>& event) {
    engine::post([&event] { event.raise(); });
}

class CardAds final : public Ads {
public:
    CardAds(const Settings::Ads& settings, const Connectivity& connectivity)
        : settings(settings), connectivity(connectivity) {}

    void init(const std::string& /*key*/) override { started = true; }

    bool rewardedReady() const override { return settings.rewarded && canShow(); }

    void showRewarded(const std::string& placement) override {
        show(AdKind::Rewarded, placement, rewardedReady(), showFailed);
    }

    void loadInterstitial() override {
        engine::post([this] { interstitialLoaded = true; });
    }

    bool interstitialReady() const override { return settings.interstitials && interstitialLoaded && canShow(); }

    void showInterstitial() override {
        if (show(AdKind::Interstitial, {}, interstitialReady(), interstitialShowFailed)) {
            // Each interstitial uses up its load; the next needs another loadInterstitial.
            interstitialLoaded = false;
            raiseLater(interstitialShown);
        }
    }

    const AdCard& card() const override { return current; }

    void closeCard() override {
        if (current.showing && current.kind == AdKind::Rewarded) {
            raiseLater(closed);
            // Closing with 3 seconds left raises just `closed`. At zero `rewarded` is posted too,
            // after it.
            if (current.secondsLeft <= 0) {
                raiseLater(rewarded);
            }
        }
        // Cleared last, since the test above reads it; a second closeCard then raises nothing.
        current.showing = false;
    }

    void poll() override {
        if (!current.showing) {
            return;
        }
        // Measured against a fixed end time, so uneven frames do not stretch the card. The clamp
        // makes the last value exactly 0.
        current.secondsLeft = static_cast<float>(std::max(endTime - engine::realTime(), 0.0));
        if (current.secondsLeft <= 0) {
            closeCard();
        }
    }

private:
    bool canShow() const { return started && connectivity.reachable() && !current.showing; }

    bool show(AdKind kind, const std::string& placement, bool ready, engine::Event<>& failed) {
        // Silent gives neither a card nor a failure event, while Fail reports failure even when an
        // advert is ready.
        if (settings.behaviour == Behaviour::Silent) {
            return false;
        }
        if (!ready || settings.behaviour == Behaviour::Fail) {
            raiseLater(failed);
            return false;
        }
        current = {true, kind, placement, settings.seconds, settings.seconds};
        endTime = engine::realTime() + settings.seconds;
        return true;
    }

    const Settings::Ads& settings;
    const Connectivity& connectivity;
    bool started = false;
    bool interstitialLoaded = false;
    AdCard current;
    double endTime = 0;
};

}  // namespace

std::unique_ptr<Ads> makeCardAds(const Settings::Ads& settings, const Connectivity& connectivity) {
    return std::make_unique<CardAds>(settings, connectivity);
}

}  // namespace platform
