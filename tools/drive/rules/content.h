#pragma once

#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/catalogue.h"
#include "drive/rules/facts.h"
#include "engine/scene/object.h"
#include "formats/json.h"

namespace zestora {
class ckLevelController;
class IUpgradable;
}  // namespace zestora

namespace drive::rules {

/// Holds templates switched off, so that they are read in full but none of their code runs.
class Shelf {
public:
    Shelf();
    ~Shelf();
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    engine::Object& load(const std::string& templateName) const;

private:
    engine::Ref<engine::Object> holder;
};

/// One kitchen as its files have it. Throws when one of them does not load.
class Content {
    Shelf shelf;

public:
    using Dish = zestora::ckItem;

    explicit Content(const Kitchen& kitchen);

    const Kitchen& kitchen;
    const Facts& facts;
    const zestora::CusineData catalogue;
    const engine::Object& layout;
    const zestora::ckKitchenControllerBase& controller;
    const zestora::ckLevelController& levelController;
    const int customerCount;

    bool is(zestora::EnumCusine cuisine) const { return kitchen.cuisine == cuisine; }

    /// These are null for what the kitchen lacks.
    const Dish* dishWithId(int id) const;
    const zestora::IUpgradable* ladderOf(int applianceId) const;

    /// The level that opens the drink station or the warming slots; 0 without one.
    int openingLevelOf(Kind kind) const;

    /// The appliance's stations, in the order in which they open.
    std::vector<engine::Ref<engine::Object>> stationsOf(const Appliance& appliance) const;

    /// It is made only to be joined into another dish on a pan.
    bool isPartner(const Dish& dish) const;
    /// A soup or momos, which are ordered as a drink is.
    bool isBowl(const Dish& dish) const;
};

/// With three seats, a list of fewer regulars than this seats the same person twice too often.
constexpr std::size_t leastDiners = 8;

/// How many different characters a list of customer indexes names.
std::size_t distinctCount(std::vector<int> characters);

/// A part of a file in data/config, named as "file#pointer".
std::string configText(std::string_view source);
std::string configFile(std::string_view source);

template <class Record>
Record configured(std::string_view source) {
    return formats::fromJson<Record>(configText(source));
}

}  // namespace drive::rules
