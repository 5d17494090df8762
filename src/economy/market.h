#pragma once

#include "core/level/catalogue.h"
#include "core/ports/market.h"
#include "core/records/decor.h"
#include "core/records/market_card.h"
#include "economy/recommended_map.h"
#include "ui/framework/base_property.h"

#include <array>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zestora {

class Market_UpgradeCapacity;
class UIUpgradeCard;

/// Where coins become upgrades of the open kitchen: four tabs of cards. The tabs are rebuilt when a kitchen opens and
/// when a level's result is stored, not when the screen is shown.
class UIMarket final : public UIBaseProperty, public ports::MarketPort {
public:
    using Cards = std::vector<engine::Ref<UIUpgradeCard>>;

    static void describe(formats::Fields<UIMarket>& field);
    static void expose(engine::Operations<UIMarket>& operation);

    engine::Ref<engine::Object> applianceMarket;
    engine::Ref<engine::Object> foodMarket;
    engine::Ref<engine::Object> decorMarket;
    engine::Ref<engine::Object> recommendedMarket;
    engine::Ref<engine::Object> upgradeEffect;
    engine::Ref<engine::Button> applianceBtn;
    engine::Ref<engine::Button> foodbutn;
    engine::Ref<engine::Button> decorbutn;
    engine::Ref<engine::Button> recommendbutn;
    engine::Ref<engine::Button> closeBtn;
    Cards AppliancesCards;
    Cards FoodCards;
    Cards DecorCards;
    Cards RecommendedCards;

    // Whether a tab had a card that could still be upgraded when it was built.
    bool isAnyApplianceAvailable = false;
    bool isAnyFoodAvailable = false;
    bool isAnyDecorAvailable = false;

    // Showing and closing: market.cpp

    void Show() override;
    void ShowRoot() override;
    void Hide() override;
    void HideRoot() override;
    void OnClose();
    /// Lock and unlock the close button around a purchase.
    void WaitTillUpgrade() const;
    void UpgradeDone() const;
    void PlayTapSound();
    void SetBgMarket();
    void DisableMarketComponent();

    // The tab buttons: market_tabs.cpp

    void OnApplianceMarketButn();
    void OnFoodMarketButn();
    void OnDecorMarketButn();
    /// Falls back to the appliances when nothing is recommended; `OpenRecommendedMarket` says so instead.
    void OnRecommendedMarketButn();
    /// The recommended tab, or the appliances when nothing is recommended.
    void ShowRecommended();
    void OpenRecommendedMarket();
    void SetRecommendPanelMsg(bool available);
    void ResizeBtns(const engine::Ref<engine::Button>& selected) const;

    // Filling the tabs: market_cards.cpp

    void SetCuisineMarket() override;
    void LoadNorthren() { buildTabs(EnumCusine::Northen); }
    int iMaxUpgrade(int stationId) override;
    bool ianyMarketActive() const { return isAppliaceCardinMarket || isFoodCardinMarket || isDecorCardinMarket; }
    engine::Sprite GetNotifySprite(Enum_Market_Card_Detail kind) const;
    const Cards& GetArryforType(UpgradeCardType kind) const;
    /// Null for the festival.
    std::vector<MarketCard>* GetApplianceForCuisine(EnumCusine cuisine);
    /// A new copy of the open kitchen's animated picture of that item; empty when it has none.
    engine::Ref<engine::Object> GetGenericAnimation(UpgradeCardType kind, int id) const;
    engine::Ref<engine::Object> GetCurrentApplianceAnimation(int id) const;
    engine::Ref<engine::Object> GetCurrentFoodAnimation(int id) const;
    engine::Ref<engine::Object> GetCurrentDecorAnimation(int id) const;
    engine::Ref<engine::Object> InitThisObject(const engine::Object& original);
    /// The player's level of an item; 0 without a record.
    static int GetCurrentUpgradeLevel(UpgradeCardType kind, int id);
    static int GetCurrentApplianceUpgradeLevel(int id);
    static int GetCurrentFoodUpgradeLevel(int id);
    static int GetCurrentDecorUpgradeLevel(int id);
    /// In the order in which the player meets them.
    static ckRawItemList getSortedRawItems();
    static std::vector<UIDecorUpgrades> getSortedDecorItems();
    /// By the level on which an item's first step comes.
    static bool RawItemSort(const std::shared_ptr<ckRawItem>& a, const std::shared_ptr<ckRawItem>& b);
    /// Likewise; a piece without steps goes last.
    static bool DecorSort(const UIDecorUpgrades& a, const UIDecorUpgrades& b);

    // Recommendations: market_recommended.cpp. An item keeps its card for as many purchases as it has marks.

    void SetAllCuisineRecommendFromRC() override;
    void LoadRecommendedData(EnumCusine cuisine);
    void LoadTheseRecommended(const std::vector<RecommendedMap>& entries, int level, EnumCusine cuisine);
    /// Adds a mark, and answers whether it is the item's first.
    bool isIdAvailable(UpgradeCardType kind, int id);
    /// Takes a mark away, and answers whether one is left.
    bool isIDStillRecommended(int id, UpgradeCardType kind);
    void SetRecommendWindowStatus();
    bool isRecommenedeAvailable() const;
    const std::vector<RecommendedMap>& GetRecomandedList() const { return availableRecommended; }
    bool IsRecommedCardinMarket() const { return isRecommedCardinMarket; }
    bool IsAnyRecommedAvailable() const { return isAnyRecommedAvailable; }
    /// The open kitchen's item with that id; null when it has none.
    static const MarketCard* ReturnCard(int id, const std::vector<MarketCard>& cards);
    static const ckRawItem* ReturnRawitem(int id);
    static const UIDecorUpgrades* ReturnDecorUpgrade(int id);
    /// Advance the other card of the same item: the one in its own tab, or the recommended one.
    void UpdateGivenID(int id, UpgradeCardType kind) const { FindAndUpdateID(GetArryforType(kind), id, kind); }
    void UpdateRecommendedID(int id, UpgradeCardType kind) const { FindAndUpdateID(RecommendedCards, id, kind); }

private:
    /// In the order of `namesMarket`.
    enum class Tab { Recommended, Appliance, Food, Decor };

    void onCreate() override;
    void openFirstTab();
    void InvokeMarketTutorialPending();
    void teach(int lesson);
    void StartTutorial();
    void highlightSuggestedTab();
    void offerRating() const;

    std::array<engine::Ref<engine::Button>, 4> tabButtons() const;
    std::array<engine::Ref<engine::Object>, 4> tabPanels() const;
    void UpdateButtons() const;
    void highlight(Tab tab) const;
    void showTitle(Tab tab) const;
    bool selectTab(Tab tab);
    void openPanel(Tab tab);
    void closeUpRow(Tab tab);

    void buildTabs(EnumCusine cuisine);
    void loadAnimations(EnumCusine cuisine);
    void buildApplianceTab(EnumCusine cuisine);
    void buildFoodTab();
    void buildDecorTab();
    bool fill(UIUpgradeCard& slot, const MarketCard& card) const;
    bool fill(UIUpgradeCard& slot, const ckRawItem& raw) const;
    bool fill(UIUpgradeCard& slot, const UIDecorUpgrades& piece) const;
    /// Picks among five things in the order Northern, Southern, new Southern, Coastal, IndoChinese.
    static std::optional<std::size_t> kitchenIndex(EnumCusine cuisine);

    bool fillRecommended(UIUpgradeCard& slot, const RecommendedMap& entry, EnumCusine cuisine);
    std::vector<int>& marksOf(UpgradeCardType kind);
    static void FindAndUpdateID(const Cards& cards, int id, UpgradeCardType kind);

    // The rest of the port, which belongs to the store and the popups.
    std::vector<MarketCard>* applianceCards(EnumCusine cuisine) override { return GetApplianceForCuisine(cuisine); }
    void showGemShortage() override;
    void setSuppliesPerVideo(int supplies) override;
    void setSupplyTimer(const std::string& text) override;
    void hideSupplyTimer() override;

    engine::Ref<engine::Object> recomendedNoUpgradeMsg;
    engine::Ref<engine::Object> recommendedRibbin;
    engine::Ref<engine::Object> bgMarket;
    engine::Ref<engine::Object> recommendCard;
    engine::Ref<engine::Image> currentBgMarket;
    engine::Ref<engine::Text> marketHeading;
    engine::Ref<engine::Text> marketName;
    std::vector<std::string> namesMarket;
    std::vector<engine::Sprite> NotifyImages;  ///< by `Enum_Market_Card_Detail`
    std::vector<engine::Sprite> cardIcon;      ///< by `UpgradeCardType`
    engine::Sprite gold;
    engine::Sprite blue;

    std::vector<MarketCard> ApplianceNorthern;
    std::vector<MarketCard> ApplianceSouthern;
    std::vector<MarketCard> ApplianceSouthern_2;
    std::vector<MarketCard> ApplianceCoastal;
    std::vector<MarketCard> ApplianceIndoChina;
    engine::Ref<engine::Object> animationShelf;  ///< hidden; holds `AnimArray`
    std::vector<engine::Ref<Market_UpgradeCapacity>> AnimArray;

    std::array<std::vector<RecommendedMap>, 5> recommendedByKitchen;
    std::vector<RecommendedMap> availableRecommended;
    std::vector<int> RidsFood;
    std::vector<int> RidsAppliance;
    std::vector<int> RidsDecor;

    bool isAppliaceCardinMarket = false;
    bool isFoodCardinMarket = false;
    bool isDecorCardinMarket = false;
    bool isRecommedCardinMarket = false;
    bool isAnyRecommedAvailable = false;
    int tempid = 0;  ///< the lesson that is about to start
    bool isClosingPopUp = false;
    bool isAutoDirectFromRecommended = false;
};

}  // namespace zestora
