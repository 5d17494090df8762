/*
 * Puts chutney on the first dish or combo that still lacks it. The two SetItemForAddon overloads
 * search, addChutney creates the chutney object, and the food is marked only after that has
 * worked.
 */
#include "kitchen/stations/chatni_station.h"

#include "engine/engine.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

namespace {

// The hasAddOn of foodItem says that this kind of dish takes chutney; the dish's own hasAddOn says
// that it has been given some.
bool takesChutney(const engine::Ref<ckFoodItem>& dish) {
    return dish->foodItem->hasAddOn && dish->isCooked();
}

bool lacksChutney(const engine::Ref<ckFoodItem>& dish) {
    return takesChutney(dish) && !dish->hasAddOn;
}

}  // namespace

ENGINE_COMPONENT(ckChatniStation);

void ckChatniStation::describe(formats::Fields<ckChatniStation>& field) {
    field("processID", &ckChatniStation::processID);
    field("supplementTemplate", &ckChatniStation::supplementTemplate);
    field("comboSupplementTemplate", &ckChatniStation::comboSupplementTemplate);
}

// An empty list gives false, and so do two cooked dishes of which one still lacks chutney.
bool ckChatniStation::alreadyHasAddon(const Dishes& item) {
    return std::ranges::any_of(item, takesChutney) && std::ranges::none_of(item, lacksChutney);
}

void ckChatniStation::SetItemForAddon(const Dishes& item) {
    const auto found = std::ranges::find_if(item, lacksChutney);
    if (found == item.end() || !addChutney((*found)->object(), false)) {
        return;
    }
    ckFoodItem& dish = **found;
    dish.hasAddOn = true;
    dish.nextPID = ckFoodItem::finished;
    ResetOtherItems(dish);
    sound.playProcessing();
    play::completeLessonOrTrashStep();
}

void ckChatniStation::SetItemForAddon(const Combos& item) {
    // Unlike a dish, a combo isn't checked for being cooked.
    const auto found =
        std::ranges::find_if(item, [](const auto& combo) { return combo->comboItem->hasAddOn && !combo->hasAddOn; });
    if (found != item.end() && addChutney((*found)->object(), true)) {
        (*found)->hasAddOn = true;
        play::completeLessonOrTrashStep();
    }
}

bool ckChatniStation::addChutney(engine::Object& food, bool isCombo) {
    const engine::Template& chutney = isCombo ? comboSupplementTemplate : supplementTemplate;
    // A template without a name counts as unset. Returning false leaves the food unmarked and the
    // lesson step open.
    if (chutney.name().empty()) {
        engine::log("obj null");
        return false;
    }
    chutney.instantiate(food).setLocalPosition({0, 0, -0.26f});
    return true;
}

}  // namespace zestora
