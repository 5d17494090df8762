#pragma once

#include "kitchen/groups/appliance_group.h"

namespace zestora {

/// The group of a processor, on the same object. Until it is introduced the processor takes no taps.
class ckMiddleBase : public ApplianceGroup {
public:
    void Activate() override;
    void SetCurrentUpgrade() override;
    void DisableifnotAvailforLevel() override;

    /// Moves the dishes that lie on the processor into a hand plate.
    void SetItemForMixing(engine::Object& obj);

protected:
    /// Shows that the appliance has opened.
    virtual void setStationLocks();
    virtual std::string_view logWord() const = 0;
    void logTimes() const;
};

/// A group whose processor fills a row of pots.
class PotRowGroup : public ckMiddleBase {
public:
    virtual std::vector<engine::Ref<engine::Object>> pots() const = 0;

protected:
    void GetCurrentChilds() override;
};

class ckChoppingStation final : public PotRowGroup {
public:
    std::vector<engine::Ref<engine::Object>> pots() const override;

private:
    std::string_view logWord() const override { return "CHOPPING"; }
};

class ckKessaStation final : public PotRowGroup {
public:
    std::vector<engine::Ref<engine::Object>> pots() const override;

private:
    std::string_view logWord() const override { return "KESSA"; }
};

class ckDippingStation final : public PotRowGroup {
public:
    std::vector<engine::Ref<engine::Object>> pots() const override;

private:
    std::string_view logWord() const override { return "Dipping"; }
};

class ckAutoContainer;

/// Rice or noodles.
class ckAutoStation final : public PotRowGroup {
public:
    static void describe(formats::Fields<ckAutoStation>& field);

    std::vector<engine::Ref<engine::Object>> storagePots;

    std::vector<engine::Ref<engine::Object>> pots() const override { return storagePots; }
    bool isPotAvailable() const;
    void PlaceItemToEmptyPot();

private:
    void GetCurrentChilds() override;
    std::string_view logWord() const override { return "STATION"; }
    engine::Ref<ckAutoContainer> firstEmptyPot() const;
};

class ckSauceStation final : public ckMiddleBase {
public:
    void OnTutorialStart() override { SetCurrentUpgrade(); }

private:
    void start() override {}
    std::string_view logWord() const override { return "SAUSE"; }
};

/// Has no working values: it only shows its ingredient once introduced.
class ckMixingStation final : public ckMiddleBase {
public:
    static void describe(formats::Fields<ckMixingStation>& field);

    int rawItemId = 0;

    void SetValuestoStations() override {}
    void OnTutorialStart() override {}
    void SetCurrentUpgrade() override;
    void SetSprite();

private:
    void start() override {}
    void setStationLocks() override;
    std::string_view logWord() const override { return "MIXING"; }
};

}  // namespace zestora
