/*
 * Draws the orders of one level from the menu, the mood and a seeded random generator. Drinks are
 * dealt first, because those ordered alone take customers away from the food; the rest are then
 * attached to food lines. For dishes, combos and drinks alike, choose picks what is on offer and
 * deal spreads the orders over it. The last shuffle sets the order of arrival, and after it one
 * line with the level's news is moved to the front.
 */
#include "levels/guest_list.h"

#include "core/level/data_const.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace levels {

using zestora::DataConst;
using zestora::LevelData;
using Kind = MenuItem::Kind;

namespace {

using Items = std::vector<const MenuItem*>;

constexpr float featuredShare = 0.4f;  ///< of the orders, for what a level introduces
constexpr int staysNewForLevels = 3;   ///< so long it is sure to be on the menu
constexpr int combosOfALevel = 3;
// One drink in three, rounded up, is a customer's whole order.
constexpr int drinksPerLoneDrink = 3;

// Rounds to the nearest whole number: 7 orders at 0.4 are 2.8, which gives 3.
int shareOf(int count, float share) {
    return static_cast<int>(std::lround(static_cast<float>(count) * share));
}

class GuestList {
public:
    // The seed sets kitchens and levels apart: level 12 of cuisine 3 draws from 1203.
    GuestList(const drive::Kitchen& kitchen, const std::vector<MenuItem>& menu, const Mood& mood, int level)
        : kitchen(kitchen), menu(menu), mood(mood), level(level),
          dice(static_cast<unsigned>(level) * 100 + static_cast<unsigned>(kitchen.cuisine)) {}

    std::vector<LevelData> draw(int customers);

private:
    Items choose(Kind kind, int most);
    Items deal(const Items& choice, int count);
    std::vector<LevelData> drawFood(int count);
    void addSides(std::vector<LevelData>& singles);
    void putNewsFirst(std::vector<LevelData>& lines) const;
    bool isIntroducing(Kind kind) const;

    /// The standard library's shuffle differs from one implementation to the next.
    template <class T>
    void shuffle(std::vector<T>& list) {
        // Swaps the last open place with a random one at or before it, then closes that place. The
        // generator's numbers are fixed by the C++ standard, so the result is the same everywhere.
        for (std::size_t left = list.size(); left > 1; --left) {
            std::swap(list[left - 1], list[dice() % left]);
        }
    }

    // These references are not copies, so the arguments must outlive the object.
    const drive::Kitchen& kitchen;
    const std::vector<MenuItem>& menu;
    const Mood& mood;
    int level;
    // All draws share this one sequence, so an added, dropped or moved draw changes everything
    // drawn after it.
    std::mt19937 dice;
};

/// The newest come first, and chance or speed decides among the rest.
Items GuestList::choose(Kind kind, int most) {
    Items choice;
    for (const MenuItem& item : menu) {
        if (item.kind == kind && item.from <= level) {
            choice.push_back(&item);
        }
    }
    // Shuffling before a stable sort leaves equals in random order. The age is capped at 3: at
    // level 10, dishes from levels 10, 8, 5 and 1 get 0, 2, 3 and 3, so the last two are told
    // apart only by steps or chance.
    shuffle(choice);
    std::ranges::stable_sort(choice, {}, [this](const MenuItem* item) {
        return std::pair(std::min(level - item->from, staysNewForLevels), mood.prefersQuickDishes ? item->steps : 0);
    });
    choice.resize(std::min(choice.size(), static_cast<std::size_t>(most)));
    return choice;
}

/// Goes round the choice, so that everything in it is ordered about as often; a novelty gets more.
Items GuestList::deal(const Items& choice, int count) {
    Items dealt;
    if (choice.empty()) {
        return dealt;
    }
    // choose puts the newest first, so looking at the front is enough. Of 10 orders over three
    // dishes, a novelty gets 4 in advance and 2 of the other 6 in the round, 6 in all.
    if (choice.front()->from == level && choice.front()->hasLesson) {
        dealt.assign(static_cast<std::size_t>(shareOf(count, featuredShare)), choice.front());
    }
    for (std::size_t turn = 0; std::ssize(dealt) < count; ++turn) {
        dealt.push_back(choice[turn % choice.size()]);
    }
    shuffle(dealt);
    return dealt;
}

bool GuestList::isIntroducing(Kind kind) const {
    // At level 1 the whole menu is new, so nothing there counts as an introduction.
    return level > 1 &&
           std::ranges::any_of(menu, [&](const MenuItem& item) { return item.kind == kind && item.from == level; });
}

void GuestList::addSides(std::vector<LevelData>& singles) {
    if (kitchen.cuisine != zestora::EnumCusine::Coastal || level < DataConst::firstSaladLevel) {
        return;
    }
    const bool isNew = level <= DataConst::firstRiceLevel;
    const int count = shareOf(static_cast<int>(singles.size()), isNew ? featuredShare : mood.sides);
    for (int index = 0; index < count; ++index) {
        LevelData& line = singles.at(static_cast<std::size_t>(index));
        // Up to the first rice level the side is settled: salad before it, rice at it. Later each
        // side is a coin toss.
        line.isRice = isNew ? level == DataConst::firstRiceLevel : dice() % 2 == 0;
        line.isSalad = !line.isRice;
    }
}

std::vector<LevelData> GuestList::drawFood(int count) {
    // Combos are dealt first because dishes fill what is left: 20 orders with a share of 0.25 give
    // 5 combos and 15 dishes. With no combo on offer the dishes take all 20.
    const Items combos = deal(choose(Kind::Combo, combosOfALevel),
                              shareOf(count, isIntroducing(Kind::Combo) ? featuredShare : mood.combos));
    std::vector<LevelData> lines;
    for (const MenuItem* dish : deal(choose(Kind::Dish, mood.dishes), count - static_cast<int>(combos.size()))) {
        lines.push_back(dish->line);
    }
    // Sides go on before the combos join, since a combo's line brings its own salad or rice.
    addSides(lines);
    for (const MenuItem* combo : combos) {
        lines.push_back(combo->line);
    }
    shuffle(lines);
    return lines;
}

void GuestList::putNewsFirst(std::vector<LevelData>& lines) const {
    const auto news = std::ranges::find(menu, level, &MenuItem::from);
    if (news == menu.end()) {
        return;
    }
    // The slot alone is not enough, because the drink station's line also names a dish's slot.
    const auto line = std::ranges::find_if(lines, [&news](const LevelData& each) {
        return each.itemID == news->line.itemID &&
               each.drinkProablity.wantsDish() == news->line.drinkProablity.wantsDish();
    });
    if (line != lines.end()) {
        std::iter_swap(line, lines.begin());
    }
}

std::vector<LevelData> GuestList::draw(int customers) {
    const float thirst = isIntroducing(Kind::Drink) ? std::max(mood.drinks, featuredShare) : mood.drinks;
    Items drinks = deal(choose(Kind::Drink, mood.dishes), shareOf(customers, thirst));
    // New drinks move to the front so that they are the first to be ordered alone.
    std::ranges::stable_partition(drinks, [this](const MenuItem* drink) { return drink->from == level; });
    // Division rounded up: 7 drinks give (7 + 2) / 3 = 3 alone. With 20 customers that leaves 17
    // food lines, 4 of which get a drink as well.
    const std::size_t alone = (drinks.size() + drinksPerLoneDrink - 1) / drinksPerLoneDrink;

    std::vector<LevelData> lines = drawFood(customers - static_cast<int>(alone));
    for (std::size_t index = 0; index < drinks.size(); ++index) {
        if (index < alone) {
            lines.push_back(drinks[index]->line);
        } else {
            // The lone drinks were added behind the food, so counting from 0 meets food lines,
            // which drawFood has already shuffled.
            lines.at(index - alone).drinkProablity.*drinks[index]->besideDish = true;
        }
    }
    shuffle(lines);
    // Must follow the shuffle, which would otherwise move the news away from the front.
    putNewsFirst(lines);
    return lines;
}

}  // namespace

std::vector<LevelData> drawGuestList(const drive::Kitchen& kitchen, const std::vector<MenuItem>& menu, const Mood& mood,
                                     int level, int customers) {
    return GuestList(kitchen, menu, mood, level).draw(customers);
}

}  // namespace levels
