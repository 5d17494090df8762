/*
 * Turns progress in the new Southern kitchen's teaching levels into analytics steps, by matching
 * the loaded level, a place and a half of the lesson against one constant table. A place comes in
 * directly, while a finished dish comes in by name and is first turned into a pick-up in one half
 * or the other. The caller keeps the combo flag between calls, and in other kitchens both report
 * functions return without touching it.
 */
#include "ui/ingame/tutorial/southern_funnel.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "core/level/level_configure.h"

namespace zestora {

namespace {

using enum FunnelPlace;

constexpr int comboLevel = 13;

struct Step {
    int level;
    FunnelPlace place;
    const char* name;
    int number;
    // Tells apart rows that share a level and a place: in the combo level, Plate is 221 in the
    // first half and 224 in the second.
    bool secondHalf = false;
};

// clang-format off
constexpr Step steps[] = {
    {1, Plate, "Pick_Dosa_Batter", 201},
    {1, Tawa, "Place_Dosa_Batter_on_Tawa", 202},
    {1, PickUp, "Pick_Dosa", 203},
    {1, Seat, "Serve_Dosa", 204},
    {2, Plate, "Pick_Veggies", 205},
    {2, Tawa, "Place_Veggies_on_Tawa", 206},
    {2, PickUp, "Pick_Veg_Stir_Fry", 207},
    {2, Seat, "Serve_Veg_Stir_Fry", 208},
    {3, Plate, "Pick_Idli_Batter", 209},
    {3, Fryer, "Place_Idli_Batter_in_Kadai", 210},
    {3, PickUp, "Pick_Idli", 211},
    {3, Seat, "Serve_Idli", 212},
    {5, Plate, "Pick_Rice", 213},
    {5, Tawa, "Place_Rice_on_Tawa", 214},
    {5, PickUp, "Pick_Lemon_Rice", 215},
    {5, Seat, "Serve_Lemon_Rice", 216},
    {comboLevel, Plate, "Pick_Veggies", 221},
    {comboLevel, Tawa, "Place_Veggies_on_Tawa", 222},
    {comboLevel, PickUp, "Pick_Veg_Stir_Fry", 223},
    {comboLevel, Plate, "Pick_Chicken", 224, true},
    {comboLevel, Tawa, "Place_Chicken_on_Tawa", 225, true},
    {comboLevel, PickUp, "Pick_Chicken_Tawa", 226, true},
    {comboLevel, Seat, "Serve_Veg_Stir_Fry_Chicken_Tawa", 227, true},
};
// clang-format on

int loadedLevel() {
    return LevelConfigure::instance->currentLevel.levelNumber;
}

}  // namespace

bool isInNewSouthernKitchen() {
    return ckGameController::CurrentCusine() == EnumCusine::Southern && DataConst::isNewSouthernKitchen();
}

void reportFunnelStep(FunnelPlace place, bool isCombo) {
    if (!isInNewSouthernKitchen()) {
        return;
    }
    const int level = loadedLevel();
    // Outside the combo level the flag counts as false. Those rows are all first-half ones, so a
    // flag left true would match none of them.
    const bool secondHalf = level == comboLevel && isCombo;
    for (const Step& step : steps) {
        if (step.level == level && step.place == place && step.secondHalf == secondHalf) {
            analytics().SetFTUE(level, step.name, step.number);
        }
    }
}

void reportFunnelPickUp(std::string_view dishName, bool& isCombo) {
    if (!isInNewSouthernKitchen()) {
        return;
    }
    if (loadedLevel() != comboLevel) {
        reportFunnelStep(PickUp, false);
    } else if (dishName == "Veg Stir Fry") {
        reportFunnelStep(PickUp, false);
        // If the caller hands this flag back, its next Plate in the combo level matches 224
        // instead of 221.
        isCombo = true;
    } else if (dishName == "Chicken Tawa") {
        reportFunnelStep(PickUp, true);
    }
}

}  // namespace zestora
