/*
 * Checks the data that the kitchens share: pooled effects, customers, the stars that unlock
 * kitchens, market card places and story templates. checkCommonGround builds the game scene once
 * and takes the component for each check out of it, so the rules see the values as the scene holds
 * them. The customer check also reads the template's JSON and loads each character by itself. Each
 * mistake is filed under the template where the value is set.
 */
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "core/kitchen_scene/level_controller.h"
#include "drive/rules/rules.h"
#include "economy/market.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_data.h"
#include "engine/ui/pointer_area.h"
#include "kitchen/effects/effect.h"
#include "kitchen/effects/vfx_controller.h"
#include "ui/menus/progressive_story_controller.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive::rules {

using namespace zestora;

namespace {

// The daily challenges name the first seven regulars one by one.
constexpr std::size_t challengedCharacters = 7;

// How an effect gets back to its pool. ByItself asks for useStaticTime to be true and WhenTold for
// false; Free leaves the setting unchecked.
enum class Return { Free, ByItself, WhenTold };

// `least` is the smallest amountToPool that passes. An entry that names just the effect asks for
// one and leaves its return free.
struct Effect {
    std::string_view name;
    Return returns = Return::Free;
    int least = 1;
};

/// A tick stands for each of the chef's queued visits until she has made it.
constexpr Effect effects[] = {{"FoodReady", Return::ByItself},
                              {"BurntFood", Return::ByItself},
                              {"FoodPickup", Return::ByItself},
                              {"GreenCheckMark", Return::WhenTold, 26},
                              {"ChoppingEffect"},
                              {"Kessa_Mix"},
                              {"Redsauce_FX"},
                              {"Blacksauce_FX"},
                              {"MomoStationSteamVFX"},
                              {"RiceStationVFX"},
                              {"Coin_ToHUD", Return::Free, 15},
                              {"diamond"},
                              {"supply"},
                              {"Powerup_ToHUD"}};

// The scene must hold such a component, since the result is used without a test. Hidden objects
// are searched too, so a screen that starts out closed is found.
template <class Component>
const Component& the(const engine::Object& scene) {
    return *scene.findInChildren<Component>(engine::Hidden::Include);
}

void checkEffects(const ckVFXController& pool, const Findings& file) {
    for (const Effect& effect : effects) {
        const Findings found = file.about(effect.name);
        const auto entry = std::ranges::find_if(
            pool.vfxObjectTemplates, [&effect](const auto& each) { return each.vfxTemplate->name == effect.name; });
        const bool isPooled = entry != pool.vfxObjectTemplates.end() && entry->amountToPool >= effect.least;
        // The test of useStaticTime reads the pool entry, so it runs after the entry is known to
        // exist. GreenCheckMark, for example, needs 26 in the pool and then useStaticTime false.
        if (found.require(isPooled, "the pool needs at least {}", effect.least) && effect.returns != Return::Free) {
            const bool byItself = effect.returns == Return::ByItself;
            found.require(entry->vfxTemplate->get<ckEffect>().useStaticTime == byItself, "useStaticTime must be {}",
                          byItself);
        }
    }
}

void checkCustomers(const ckCustomerGenerator& generator, Mistakes& mistakes) {
    const Findings file(mistakes, "templates/game/customers.json");
    const int characterCount = static_cast<int>(generator.customerTemplates.size());
    file.require(generator.customerTemplates.size() >= challengedCharacters, "daily tasks count on {} characters",
                 challengedCharacters);
    // Both values are multipliers despite the word percentage in one name: 1.2 passes, while 1,
    // which changes nothing, and 0.2 fail.
    file.require(generator.drink_CustomerTimeBoostMultiplier > 1 && generator.food_CustomerTimeBoostPercentage > 1,
                 "a patience boost is a factor above 1");

    // Going through the JSON finds the lists by the start of their name, so a further list named
    // in the same way is checked without a change here.
    const formats::Json description = engine::SceneData().expandFile("templates/game/customers");
    for (const auto& [name, list] : description.at("components").at("ckCustomerGenerator").items()) {
        if (!name.starts_with("iCustomerindexs")) {
            continue;
        }
        const auto isCharacter = [characterCount](const formats::Json& index) {
            return index >= 0 && index < characterCount;
        };
        if (file.require(!list.empty() && std::all_of(list.begin(), list.end(), isCharacter), "{} must list characters",
                         name)) {
            // The conversion to integers waits until the entries have passed the range test above.
            file.require(distinctCount(list.get<std::vector<int>>()) >= leastDiners,
                         "{} must list at least {} characters", name, leastDiners);
        }
    }

    // Holds the loaded characters and removes them when it goes out of scope, so the references
    // taken in the loop must not outlive it.
    const Shelf shelf;
    int place = 0;
    for (const engine::Template& character : generator.customerTemplates) {
        const Findings found(mistakes, "templates/" + character.name() + ".json");
        const engine::Object& object = shelf.load(character.name());
        // Places count from 0, so the third template must have the id 2. The counter moves on
        // whether or not the rule holds.
        found.require(object.get<ckCustomer>().iCustomerID == place++, "iCustomerID is its place in customerTemplates");
        found.require(bool(object.findChild("InGameTimer")), "a customer needs the child InGameTimer");
        found.require(bool(object.findInChildren<engine::PointerArea>(engine::Hidden::Include)),
                      "a customer needs a touch area, for the long press");
    }
}

void checkUnlocking(const ckLevelController& controller, const Findings& file) {
    constexpr int starsPerLevel = 3;
    // Players know the stars that open each cuisine.
    constexpr std::array<int, 4> starsToUnlock{0, 80, 200, 450};
    // The stars that the kitchens before the current one can give in all. The order of `kitchens`
    // therefore matters, and the first one counted must open with 0 stars.
    int starsBefore = 0;
    for (const Kitchen& kitchen : kitchens) {
        // Kitchens skipped here add no stars for later ones and are not looked up in the four
        // thresholds.
        if (kitchen.card.empty() || kitchen.isNewSouthern()) {
            continue;
        }
        const Findings found = file.about(kitchen.name);
        const int stars = kitchen.levelCount * starsPerLevel;
        found.require(controller.iCusineMaxStars.at(kitchen.cuisineIndex()) == stars, "iCusineMaxStars must be {}",
                      stars);
        const int unlock = controller.iCusineUnlockLevels.at(kitchen.cuisineIndex());
        // A threshold of 80, for example, needs at least 27 levels in the kitchens before it: 27
        // levels give 81 stars and 26 give 78.
        found.require(unlock <= starsBefore, "the earlier kitchens give only {} stars to unlock it with", starsBefore);
        found.require(unlock == starsToUnlock.at(kitchen.cuisineIndex()), "iCusineUnlockLevels must be {}",
                      starsToUnlock.at(kitchen.cuisineIndex()));
        starsBefore += stars;
    }
}

void checkCardPlaces(const UIMarket& market, const Findings& file) {
    // More places than asked for are fine; too few are reported with the tab's name.
    const auto need = [&file](const UIMarket::Cards& places, std::size_t least, std::string_view tab) {
        file.require(places.size() >= least, "the {} tab needs {} card places", tab, least);
    };
    need(market.AppliancesCards, 8, "appliance");
    need(market.FoodCards, 8, "food");
    need(market.DecorCards, 4, "decor");
    need(market.RecommendedCards, 19, "recommended");
}

void checkStories(const UIProgressiveStoryController& stories, const Findings& file) {
    for (const StoryElement& story : stories.StoryElements) {
        // Asks whether the template can be found by the name given in the story, without loading
        // it.
        file.require(engine::Template("ProgressiveStory/" + story.PrefebName).exists(),
                     "story {} names no template in ProgressiveStory/", story.storyId);
    }
}

}  // namespace

void checkCommonGround(Mistakes& mistakes) {
    // The checks take references into this scene, so it must stay alive until the last of them has
    // run.
    const auto scene = engine::SceneBuilder::buildScene("Game");
    checkEffects(the<ckVFXController>(*scene), {mistakes, "templates/game/effects.json"});
    checkCustomers(the<ckCustomerGenerator>(*scene), mistakes);
    checkUnlocking(the<ckLevelController>(*scene), {mistakes, "templates/game/level_controller.json"});
    checkCardPlaces(the<UIMarket>(*scene), {mistakes, "templates/screens/market.json"});
    checkStories(the<UIProgressiveStoryController>(*scene), {mistakes, "templates/screens/progressive_story.json"});
}

}  // namespace drive::rules
