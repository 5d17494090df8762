#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

enum class IapRewardData { COINS, GEMS, SUPPLIES };

/// The store screen. It sells nothing: its tabs say how each currency is earned, and one card gives supplies for a
/// video. Show it, then pick a tab.
class ckIAPData final : public UIBaseProperty {
public:
    static void describe(formats::Fields<ckIAPData>& field);
    static void expose(engine::Operations<ckIAPData>& operation);

    static inline engine::Ref<ckIAPData> iapDaTa;

    /// Where supplies came from, for analytics.
    std::string screenName = "NA";
    std::string previousName = "NA";

    void Show() override;
    void Hide() override;
    void OnCloseButtonClicked();
    void OnCoinButtonClicked();
    void OnGemsButtonClicked();
    void OnPackButtonClicked();
    void ButnsInitialState() const;
    void CheckUI() const;

    void OnSupplyAdWatched(int cardNumber);
    /// Five pieces fly from the last card to the currency bar.
    engine::Routine playEffect(std::string effectName, IapRewardData kind);

    /// Counts the last reward up in its card's text.
    void StartCounter();
    int CurrencyValue() const;

private:
    struct Card {
        int number = 0;
        engine::Ref<engine::Object> flyPoint;
        engine::Ref<engine::Text> counter;

        static void describe(formats::Fields<Card>& field);
    };

    void onCreate() override;
    void start() override;
    void openTab(const engine::Ref<engine::Image>& button, const engine::Ref<engine::Object>& panel) const;
    void giveSupplies(int cardNumber);
    engine::Routine countUp();

    engine::Ref<engine::Object> CoinPanel;
    engine::Ref<engine::Object> GemsPanel;
    engine::Ref<engine::Object> PackPanel;
    engine::Ref<engine::Image> coinButn;
    engine::Ref<engine::Image> GemButn;
    engine::Ref<engine::Image> packButn;
    engine::Ref<engine::Image> SupplyWatchAdIcon;
    engine::Sprite gold;
    engine::Sprite blue;
    std::vector<Card> cards;

    IapRewardData iapRewardType = IapRewardData::COINS;
    int coinsAmount = 0;
    int gemsAmount = 0;
    int suppliesAmount = 0;
    engine::Ref<engine::Object> RefrancePointImg;
    engine::Ref<engine::Text> CounterText;

    // What the counting text ends on.
    int rCoin = 0;
    int rGem = 0;
    int rSupply = 0;
    engine::RoutineHandle counting;
};

}  // namespace zestora
