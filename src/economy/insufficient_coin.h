#pragma once

#include "core/game/views.h"
#include "economy/shortage_offer.h"

namespace engine {
class Text;
}

namespace zestora {

class UIUpgradeCard;

/// Opens when an upgrade costs more than the player has. A remote switch picks one of two designs: the new one gives a
/// fixed sum for a video; the old one settles the shortfall itself, by a video or by gems, and completes the upgrade.
class UIInsufficientCoin final : public ckUI::UIMonoProperty, public ShortageOffer {
public:
    static void describe(formats::Fields<UIInsufficientCoin>& field);
    static void expose(engine::Operations<UIInsufficientCoin>& operation);

    engine::Ref<UIUpgradeCard> uiUpgradeCard;
    CoinShortageData coinShortageData;
    bool isAdShowUpgrade = false;  ///< the game went to the background since the video was asked for

    void Show() override;
    void Hide() override;
    void OnShow() { Show(); }
    void OnHide();
    void OnStoreButton();

    // The old design
    void OnADWatchScreenShow() const;
    void OnGemScreenShow() const;
    void OnSingleStoreShow() const;
    void OnVideoAdButton();
    void OnGemButtonClicked();
    void WatchAdButtonUpgrade();
    void HideLoadingBar();

    // The new design
    void SetNewPopuP();
    void WatchAdButtonClick();

private:
    void onCreate() override;
    void showOffer(const engine::Ref<engine::Object>& offer, const std::string& message) const;
    static void settleByVideo(UIUpgradeCard& card, int shortfall);
    bool canWatchVideo() const;
    bool claimReward();
    void CloseInit();

    engine::Ref<engine::Object> storeButton;
    engine::Ref<engine::Object> watchAd;
    engine::Ref<engine::Object> midStoreButton;
    engine::Ref<engine::Object> gemButton;
    engine::Ref<engine::Text> gemButnValue;
    engine::Ref<engine::Text> contentRequiredCoin;
    engine::Ref<engine::Text> coinTextAd;

    int coinAdValue = 0;
};

}  // namespace zestora
