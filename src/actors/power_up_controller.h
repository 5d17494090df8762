#pragma once

#include "core/records/power_ups.h"
#include "engine/scene/component.h"

namespace zestora {

struct UIDrinkData;

/// Offers power-ups before a level, applies the one that was taken, and holds its effect until the level is over.
class ckPowerUpController final : public engine::Component {
public:
    using Power = std::shared_ptr<PowerUpsData>;

    static void describe(formats::Fields<ckPowerUpController>& field);

    static inline engine::Ref<ckPowerUpController> instance;
    static engine::Ref<ckPowerUpController> getInstance() { return instance; }

    std::vector<Power> PowerData;
    std::vector<Power> availablePowerUps{3};  ///< null where the level offers nothing
    Power selectedPower;                      ///< may be null, even while `isPowerUpActivated` is set
    bool isPowerUpActivated = false;          ///< the player took `selectedPower`
    PowerUpRemoteData powerUpRemoteData;

    bool isGurantedTip = false;
    bool isNoBurn = false;
    bool isDoubleTip = false;
    bool isHeadStart = false;
    bool isCookingBoost = false;

    bool givepowerup = false;  ///< set it to be granted the video's power-up in the next frame

    const Power& SelectedPower() const { return selectedPower; }
    void SetSelectedPowerUp(Power power) { selectedPower = std::move(power); }

    /// Takes the definitions, the prices and the head start from the remote configuration.
    void InitPowerUPRemote();

    /// Fills the pre-level screen's offers for the loaded level, on which the player has that many stars.
    void SetPowerUpDetails(int stars);
    void SetPowerUp(bool isOneStar);
    void GetPowerUptoLoad(EnumPowerUps kind);
    /// The `EnumCusine` number of the open kitchen.
    static int getCurrentCuisine();

    /// A head start begins at once, anything else a little into the level.
    void ApplyPowerUp();
    void TurnOnPowerUp();

    /// Begins a head start that was taken, unless it is running already.
    void beginHeadStart();

    /// The premium item, if one was taken; else null. It lasts as long as the kitchen.
    const UIDrinkData* GetSpecialDish() const;

    void ResetPowerUp();
    void ResetPowerupOnGameQuit() { ResetPowerUp(); }

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;

    bool isTaken(EnumPowerUps kind) const;
    void SetPowerUpData();
    void applyNoVideoOffer() const;
    Power offerOf(EnumPowerUps kind) const;
    void switchOn(const PowerUpsData& power);
};

}  // namespace zestora
