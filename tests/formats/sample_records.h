/*
 * Provides the record that the JSON and XML tests share. Each struct lists its members in a static
 * describe, pairing a stored name with a member pointer, and stockedPantry fills one with values
 * that are awkward to store.
 */
#pragma once

#include "formats/fields.h"

namespace sample {

struct Pantry {
    // Saffron is third in the list but has the value 7, so position and value cannot be confused
    // unnoticed.
    enum class Spice { None, Cumin, Saffron = 7 };

    struct Jar {
        // A default other than zero shows whether an absent member was left alone or cleared.
        int grams = 5;
        Spice spice = Spice::None;

        bool operator==(const Jar&) const = default;

        static void describe(formats::Fields<Jar>& field) {
            field.storedAs("Pantry+Jar");
            field("grams", &Jar::grams);
            field("spice", &Jar::spice);
        }
    };

    std::string owner = "Tamsi";
    bool open = false;
    float warmth = 0;
    formats::DateTime stocked;
    formats::TimeSpan keeps;
    formats::Array<int> shelves;
    std::vector<std::string> labels;
    std::optional<std::vector<int>> orders;
    std::vector<Jar> jars;
    std::vector<std::shared_ptr<Jar>> favourites;

    static void describe(formats::Fields<Pantry>& field) {
        field.storedAs("Pantry");
        field("owner", &Pantry::owner);
        field("open", &Pantry::open);
        field("warmth", &Pantry::warmth);
        field("stocked", &Pantry::stocked);
        field("keeps", &Pantry::keeps);
        field("shelves", &Pantry::shelves);
        field("labels", &Pantry::labels);
        field("orders", &Pantry::orders);
        field("jars", &Pantry::jars);
        field("favourites", &Pantry::favourites);
    }
};
FORMATS_ENUM(Pantry::Spice, None, Cumin, Saffron);

/// Has something other than the default in every field but `orders`.
inline Pantry stockedPantry() {
    const auto favourite = std::make_shared<Pantry::Jar>(Pantry::Jar{1, Pantry::Spice::Saffron});
    // The owner mixes markup characters, a long run and a non-ASCII letter. Designated
    // initializers must follow the order of declaration.
    return {.owner = "Dadi <&> " + std::string(200, 'a') + "é",
            .open = true,
            .warmth = 0.1f,
            .stocked = formats::DateTime(2027, 1, 5, 9, 30, 0, formats::DateTime::Kind::Utc),
            .keeps = formats::TimeSpan::fromSeconds(180),
            .shelves = {3, -1},
            .labels = {"hot", ""},
            .jars = {{20, Pantry::Spice::Cumin}, {}},
            .favourites = {favourite, favourite}};
}

}  // namespace sample
