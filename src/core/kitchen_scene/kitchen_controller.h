#pragma once

#include "core/records/decor.h"
#include "core/records/drink_data.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace zestora {

class ckStationBase;

/// Which object hears "Activate" when an appliance opens.
struct ApplianceIdDuo {
    engine::Ref<engine::Object> Appliance;
    int StationID = 0;

    static void describe(formats::Fields<ApplianceIdDuo>& field);
};

/// The open kitchen's layout, decor and drinks. It opens appliances and dresses the room when a level starts.
class ckKitchenControllerBase : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// What a lesson points at for one process.
    struct StationsColliders {
        int stationID = 0;
        engine::Ref<engine::Object> obj;
        engine::Ref<engine::Object> alternateObject;  ///< where the result is picked up, if elsewhere

        static void describe(formats::Fields<StationsColliders>& field);
    };

    /// Positions in `stationsColliders` that lessons rely on.
    struct LessonTarget {
        enum : std::size_t {
            FirstTandoor = 0,
            CrabSoup = 3,
            PrawnSoup = 4,
            FirstTable = 5,
            Dustbin = 6,
            PowerUpTable = 7
        };
    };

    /// Positions in `decorUpgrades`. The feature is the plants, the aquarium or the lamp.
    struct DecorPiece {
        enum : std::size_t { Table, Chairs, Carpet, Feature };
    };

    static void describe(formats::Fields<ckKitchenControllerBase>& field);

    static inline engine::Ref<ckKitchenControllerBase> instance;
    static void Init();

    std::vector<ApplianceIdDuo> ApplianceMapping;
    Objects stationObject;
    Objects fryStationSpace;
    Objects platesForRowItem;
    Objects warmingStationSpace;
    Objects customerSeatsSpace;
    Objects spicesStoragePot;
    Objects customerLocations;
    Objects kessaStorage;
    Objects chopperStorage;
    std::vector<engine::Ref<ckStationBase>> processingStations;
    std::vector<StationsColliders> stationsColliders;
    std::vector<engine::Ref<engine::AudioSource>> ingameAudioSources;

    std::vector<engine::Ref<engine::SpriteRenderer>> spritePlants;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteSeats;
    engine::Ref<engine::SpriteRenderer> spriteCustomerTable;
    engine::Ref<engine::SpriteRenderer> spriteCarpet;
    std::vector<UIDecorUpgrades> decorUpgrades;
    std::vector<UIDrinkData> drinks;

    /// At a level's start: records the level's appliances as introduced, then opens all that are.
    void UpdateProcessIdsActive();
    void EnableKitchenAppliances();
    /// Takes their locks off now. They would otherwise wait for the level, or for a lesson's first step.
    void showIntroducedAppliancesOpen();
    /// Empty when there is none.
    engine::Ref<engine::Object> ApplianceforID(int id) const;

    /// Shows the decor that the player owns and gives the customers its patience bonus.
    void SetUpgradedKitchen();
    /// The kitchen's own decor looks, after the shared ones; none by default.
    virtual void SetUpgradedKitchen_() {}

    /// An unknown id gives the first drink, and no coins.
    const UIDrinkData& getDrinkDataForID(int id) const;
    engine::Sprite getDrinkIconForID(int id) const { return getDrinkDataForID(id).icon; }
    int getDrinkCoinsForID(int id) const;
    /// Soup 0 is prawn and any other is crab.
    static int getSoupCoinsForID(int processID);
    static int getMoMoCoinsForID(int rawItemId);

    /// Opens or locks a station: its "Lock" and "Effects" children, and its tap collider.
    static void SetLocks(engine::Object& station, bool isEnabled);
    /// Opening also shows the cover, if there is one.
    static void SetLocks(engine::Object& station, engine::Ref<engine::Object> openCover, bool isEnabled);
    static engine::Ref<engine::Object> getLockObject(const engine::Object& station);
    static engine::Ref<engine::Object> getEffectsObject(const engine::Object& station);
    static void UpdateColliders(engine::Object& station, bool on);

protected:
    void onCreate() override;
    void onEnable() override;

    /// The saved level of a `DecorPiece`.
    static int decorLevel(std::size_t piece);

private:
    void tellIntroducedAppliances(std::string_view message) const;
};

}  // namespace zestora
