#pragma once

#include "actors/tables/table_object.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace zestora {

class ckCustomer;
class ckFoodItem;
struct ckComboItem;
struct ckItem;
struct iObjects;

/// The table before one seat: the chef serves here, and the customer leaves a pile of coins to be tapped.
class ckCustomerLocation final : public engine::Component {
public:
    /// Positions in `customerCoinsVariations`.
    enum class Pile { Large, Medium, Small };

    static void describe(formats::Fields<ckCustomerLocation>& field);

    engine::Ref<engine::Object> tableRefPoint;  ///< carries the `ckSeat`
    TableObject tableObject;
    int locationIndex = 0;  ///< which of the HUD's points belongs to this table
    int coins = 0;          ///< earned from the seated customer so far
    int tips = 0;

    /// Empty when nobody sits here.
    engine::Ref<ckCustomer> customer() const;

    void LocationCollider(bool on);
    void PlayLocationAudio(bool loop);

    // Serving: serving.cpp. What does not match the order stays in the chef's hand.

    void SetLocationRef();
    /// Notes the seated customer's single dish, if that is the order.
    void SetItem();
    bool customerHasComboItem() const;
    /// -1 without an open order.
    int getComboID() const;
    /// 0 when no dish was noted.
    int getItemID() const;
    bool isValidItem(const ckFoodItem& dish) const;

    /// Food is refused in the customer's last two seconds.
    void ServeItemToCustomer(ckFoodItem& dish);
    void ServeItemToCustomer(const iObjects& combo);
    /// Takes the hand plate that holds the drink; an empty one serves nothing.
    void ServeDrinkToCustomer(engine::Ref<engine::Object> hand);

    // Payment: customer_location.cpp

    void AddCoins(int amount) { coins += amount; }
    void ResetCoins() { coins = 0; }
    void ActivateCoin(Pile pile);
    /// Shows the chosen pile.
    void EnableCoins(bool isTip, int tipPercent);
    void CalculateTips(int percent);
    void ShowTip(int tip);
    bool isCoinAvailable() const;

    /// The player's tap on the pile: `DisableCoins`, with coins flying to the HUD.
    void CollectCoin();
    /// Scores a pile that shows, and frees the seat half a second later.
    void DisableCoins();
    void ResetLocationRef();

private:
    void onCreate() override;
    void onEnable() override;
    void OnGameOver();

    bool acceptsFood() const;
    void takeDish(ckFoodItem& dish);
    void takeCombo(const ckComboItem& combo);

    engine::Routine PlayCoinFeedback();
    engine::Routine CoinToInGameHUD();

    std::shared_ptr<ckItem> tLocationItem;
    std::vector<engine::Ref<engine::Object>> customerCoinsVariations;
    engine::Ref<engine::Object> customerCoins;
    engine::Ref<engine::Object> tipObject;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Object> doubleTipText;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace zestora
