#pragma once

#include "core/game/views.h"
#include "engine/draw/sprite.h"
#include "online/video_reward_type.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

class UIUpgradeCard;

/// Offers a video in place of the coins or supplies that the player lacks.
class UIVideoAdAI final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIVideoAdAI>& field);
    static void expose(engine::Operations<UIVideoAdAI>& operation);

    int iMinLevel = 0;     ///< no offer before the open cuisine has been played this far
    int iCoinLimit = 0;    ///< the largest shortfall that a video may cover
    int iSupplyLimit = 0;  ///< the same for supplies

    // What the pending video pays. With a card, its coins go on to buy that card's upgrade.
    UIVideoRewardType currentType = UIVideoRewardType::SUPPLIES;
    int iQuantity = 0;
    engine::Ref<UIUpgradeCard> referenceCard;

    /// Remembers a card's shortfall for `ShowUpgradeCardOffer`.
    void noteCoinsNeeded(int coins) {
        isCoinsNeeded = coins > 0;
        coinsNeeded = coins;
    }

    /// Whether a video may make up what the player lacks of that amount.
    bool isVideoAdOffer(UIVideoRewardType type, int required) const;

    /// Opens the popup, and forgets the card.
    void ShowVideoAdOffer(UIVideoRewardType type, int quantity);
    void ShowUpgradeCardOffer();

    void OnWatchNowButton();
    void WatchVideoForSupplies();
    /// Declining a coin offer leads to the store's coin page.
    void OnCloseButton();
    void OnClose();

    void Show() override;
    void Hide() override;

private:
    void watchFor(UIVideoRewardType type);
    void playVideo();
    void SuccessVideoAdPlay();

    bool isCoinsNeeded = false;
    int coinsNeeded = 0;
    engine::Ref<engine::Text> txHeader;
    engine::Ref<engine::Text> txCurrency;
    engine::Ref<engine::Text> textVideoAdLimit;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Object> offerPage;
    engine::Sprite spCoin;
    engine::Sprite spPowerUp;
};

}  // namespace zestora
