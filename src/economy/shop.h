#pragma once

#include "ui/framework/base_property.h"

namespace engine {
class Text;
}

namespace zestora {

/// The older shop, which only the video offer opens: supplies for a video.
class UIShop final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UIShop>& field);
    static void expose(engine::Operations<UIShop>& operation);

    engine::Ref<engine::Object> SupplyTextTimer;
    int suppliesOnWatchVideoFirebase = 0;  ///< 0 until a remote value says

    int suppliesPerVideo() const;

    void Show() override;
    void OnClose();
    void ShowCoinShop();
    void OnVidAdButtonCoin();
    void PlayTapSound();

private:
    void onEnable() override;
    void giveSupplies() const;

    engine::Ref<engine::Object> coinShopPanel;
    engine::Ref<engine::Object> supplyShop;
    engine::Ref<engine::Object> SupplyWatchAd;
    engine::Ref<engine::Text> textSuppliesWatchVideo;
};

}  // namespace zestora
