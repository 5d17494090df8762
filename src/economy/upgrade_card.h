#pragma once

#include "core/records/market_card.h"
#include "core/save/player_data.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zestora {

struct ckRawItem;
struct UIDecorUpgrades;

/// One appliance, food or decor piece in the market: shows the player's level of it and sells the next step.
/// After a purchase it is locked for a second, and then shows the step after.
class UIUpgradeCard final : public engine::Component {
public:
    static void describe(formats::Fields<UIUpgradeCard>& field);
    static void expose(engine::Operations<UIUpgradeCard>& operation);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> txName;
    engine::Ref<engine::Button> btButton;

    UpgradeCardType Enumtype = UpgradeCardType::FoodUpgrade;
    int ID = 0;         ///< unique only within its kind
    int iCurrent = 0;   ///< the level shown
    int iMax = 0;       ///< the last step
    int iCoinCost = 0;  ///< of the next step
    bool isFullyUpgraded = false;
    bool isVideoWatchForMarketUpgrade = false;  ///< the shortfall being settled was paid by a video, not by gems

    /// The player's record of an item; null when there is none.
    static PlayerData::ItemUpgrades* recordOf(UpgradeCardType kind, int id);

    // What it shows: upgrade_card.cpp. A fill takes over `animation` and answers whether a step is left to buy.

    bool SetCurrentAppliance(const MarketCard& card, int level, engine::Ref<engine::Object> animation);
    bool SetCurrentFoodInfo(const ckRawItem& raw, int level, engine::Ref<engine::Object> animation);
    bool SetCurrentDecorInfo(const UIDecorUpgrades& piece, int level, engine::Ref<engine::Object> animation);
    void Show();
    void Hide();
    void SetRecommended() { isRecommendedTile = true; }
    void SetcardIcon(const engine::Sprite& icon) const;
    /// Red only when a video could not make up the difference either.
    void SetColorCoinText(int cost) const;
    /// Red whenever coins are short.
    void ChangeCoinColorInsufficientPopup();
    int GetID() const { return ID; }
    void SetCardType(UpgradeCardType kind) { Enumtype = kind; }
    void SetName(const std::string& name) const;
    void SetNotifyIcon(const engine::Sprite& icon) const;
    bool GetisUpgradedViaAd() const { return isUpgradedViaAd; }

    // Buying: upgrade_card_purchase.cpp

    /// False for a full card, and between a purchase and the refresh.
    bool canUpgrade() const { return !isFullyUpgraded && !isAwaitingRefresh; }
    bool hasEnoughCurrencyToUpgrade() const { return !isCoinNeeded(); }
    int CoinsNeeded() const;
    bool isCoinNeeded() const { return CoinsNeeded() > 0; }

    void OnUpgradeButton();
    void OnVideoAdButton();
    /// Follows a purchase made on the other card of the same item.
    void UpdateDuplicateCard();
    void DisplayWarningMessage();

    /// Prices the shortfall in gems, and opens the coin shortage popup's matching offer.
    void CoinToGemCalculation();
    /// Completes an upgrade whose shortfall was settled by gems or by a video.
    void UpgradeUsingGems();

    /// A test for later, when a video has ended, that this very step is still the one on sale.
    std::function<bool()> stillSellsThisStep();

    /// The card's tab, as analytics name it.
    const char* screenName() const;

private:
    /// What the three kinds of ladder have in common.
    struct Step {
        int cost = 0;
        bool isVideoStep = false;
        Enum_Market_Card_Detail improves = Enum_Market_Card_Detail::MoreCoinsOnServe;
        engine::Sprite picture;
    };

    void onEnable() override;
    void OnUpgradeDone();
    bool fill(const std::string& name, int level, engine::Ref<engine::Object> animation);
    void showLevel(int level);
    void SetCurrentnMax(int current, int max);
    void SetMainIcon(const engine::Sprite& picture) const;
    bool CheckFullyUpgraded() const;
    void SetDetails(Enum_Market_Card_Detail improves);
    void SetisUpgradedViaAd(bool isVideoStep);
    void SetCoins(int cost);
    void SetAnimation(engine::Ref<engine::Object> animation);
    void SetCurrentCapacity() const;
    const Step& step(int level) const { return steps.at(static_cast<std::size_t>(level)); }

    void OnInsufficientPopUpShow() const;
    void advance();
    void ReportCardUpgrade() const;
    void UpdateUpgradeLevel() const;
    void TriggerUpdateAfterEffect();
    void playUpgradeEffect();
    void RecommendedActions();
    /// Ends the lock that a purchase on a recommended card puts on all of them.
    static void RefreshRecommended();
    /// Spends the step's coins.
    void Validate() const;
    void UpdateUpgradeOnSlot();
    void recordPurchase() const;

    engine::Ref<engine::Text> txDetail;
    engine::Ref<engine::Text> txCoinCost;
    engine::Ref<engine::Text> txUpgradeStatus;
    engine::Ref<engine::Image> imIconMain;
    engine::Ref<engine::Image> imIconNotify;
    engine::Ref<engine::Image> cardIcon;
    engine::Ref<engine::Image> levelBar;
    engine::Ref<engine::Object> imageBG;
    engine::Ref<engine::Object> objVidAdBtn;
    engine::Ref<engine::Object> objCoinPurchase;
    engine::Ref<engine::Object> objFullUpgraded;
    engine::Ref<engine::Object> objNoFullUpgraded;
    engine::Ref<engine::Object> objAnimation;
    engine::Ref<engine::Object> watchAdbutton;

    std::vector<Step> steps;
    float conversionFactor = 0.4f;
    bool isUpgradedViaAd = false;
    bool isRecommendedTile = false;
    bool isAwaitingRefresh = false;
    bool wasBoughtHere = false;
};

}  // namespace zestora
