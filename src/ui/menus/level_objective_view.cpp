/*
 * Writes a level's coin goals, customer count and time into the view's texts; the level needs a
 * coin goal for each text in starGoals.
 */
#include "ui/menus/level_objective_view.h"

#include "core/level/level.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace zestora {

ENGINE_COMPONENT(LevelObjectiveView);

void LevelObjectiveView::describe(formats::Fields<LevelObjectiveView>& field) {
    field("starGoals", &LevelObjectiveView::starGoals);
    field("customers", &LevelObjectiveView::customers);
    field("time", &LevelObjectiveView::time);
}

void LevelObjectiveView::fill(const Level& level) {
    for (std::size_t star = 0; star < starGoals.size(); ++star) {
        starGoals.at(star)->setText(std::to_string(level.coinsRequiredForStars.at(star)));
    }
    customers->setText(std::to_string(level.totalNumberOfCustomersToServe));
    // Minutes, then seconds padded to two digits: 125 gives 2:05.
    time->setText(fmt::format("{}:{:02}", level.timeForLevel / 60, level.timeForLevel % 60));
}

}  // namespace zestora
