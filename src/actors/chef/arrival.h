#pragma once

#include "kitchen/dishes.h"

namespace zestora {

class PlayerController;
class TwoInputPan;
class ckAppam;
class ckAutoContainer;
class ckAutoStation;
class ckChatniStation;
class ckChoppedContainer;
class ckChopper;
class ckContainer;
class ckCustomer;
class ckCustomerLocation;
class ckDipping;
class ckDosa;
class ckDippingContainer;
class ckDrinkStation;
class ckDustbin;
class ckFryer;
class ckIdli;
class ckKadhai;
class ckKessaContainer;
class ckKessaMix;
class ckMixing;
class ckMomo;
class ckPowerUpTableStation;
class ckRawItemPlate;
class ckSaladAndRiceStation;
class ckSauce;
class ckSoup;
class ckTandoor;
class ckTawa;
class ckWarming;

/// What the chef does on reaching her `curTargetObj`: she decides which of the held dishes it is offered, and the
/// station does the rest. Lives for one arrival.
class Arrival {
public:
    Arrival(PlayerController& chef, bool isPriorityOff);

    /// Runs the handler for the target's kind. A kind that the open cuisine does not cook with is ignored.
    void act();

    /// What any station of that process would be offered, going by everything that is in the kitchen.
    Dishes FoodPriorityFunction(int processID) const;

private:
    template <class... Stations>
    void handle(void (Arrival::*... handlers)(Stations&));
    void handleCommonTargets();
    void handleChoppingAndFrying();

    // Targets that give or take without a choice among dishes: arrival.cpp
    void OnRawPlateClicked(ckRawItemPlate& plate);
    void OnTrashClicked(ckDustbin& bin);
    void OnWarmingStationClicked(ckWarming& slot);
    void OnKessaContainerClick(ckKessaContainer& pot);
    void OnChopperContainerClick(ckChoppedContainer& pot);
    void OnDippingContainerClick(ckDippingContainer& pot);
    void OnAutoStationClicked(ckAutoStation& group);
    void OnDrinkStaionClick(ckDrinkStation& station);
    void OnPowerUpStaionClick(ckPowerUpTableStation& table);
    void OnCustomerLocationClick(ckCustomerLocation& table);
    void serveCombo(ckCustomerLocation& table, const ckCustomer& customer);
    void serveDish(ckCustomerLocation& table, const ckCustomer& customer);

    // Stations that take food: arrival_at_stations.cpp
    void OnTandoorClicked(ckTandoor& tandoor);
    void OnFryingStationClick(ckFryer& fryer);
    void OnTawaClicked(ckTawa& tawa);
    void OnKadhaiClicked(ckKadhai& kadhai);
    void OnIdliClicked(ckIdli& steamer);
    void OnSoupClick(ckSoup& pot);
    void OnDosaClicked(ckDosa& pan);
    void OnAppamClicked(ckAppam& pan);
    void OnPanClicked(TwoInputPan& pan);  ///< what the dosa and the appam pan share
    void OnChopperClicked(ckChopper& chopper);
    void OnKessaMixClick(ckKessaMix& mixer);
    void OnDippingStationClick(ckDipping& station);
    void OnMixingStationClicked(ckMixing& station);
    void OnMomoClick(ckMomo& steamer);
    void OnSauceStationClicked(ckSauce& station);
    void OnAutoContainerClicked(ckAutoContainer& pot);
    void OnSupplementsStaion(ckChatniStation& station);
    void OnSaladAndRiceStation_(ckSaladAndRiceStation& station);

    // The held dishes that a process could take.
    Dishes uncooked(int processID) const;
    Dishes cookedOrNot(int processID) const;
    Dishes fromFirstHand(int processID) const;
    Dishes fromFirstPick(int processID) const;

    /// With priority on: the candidate that is most needed, else the load that was picked up first. Otherwise, and
    /// when that gives nothing, the fallback.
    Dishes choose(int processID, const Dishes& candidates, const Dishes& underWay, const Dishes& fallback) const;
    Dishes chooseAmongPeers(int processID, const Dishes& candidates, const Dishes& fallback) const;
    Dishes chooseForTawa(int processID) const;
    Dishes underWayAround(const std::vector<engine::Ref<engine::Object>>& firstObjects) const;

    PlayerController& chef;
    ckContainer& hands;
    engine::Ref<engine::Object> target;
    bool disable_Fp;
};

}  // namespace zestora
