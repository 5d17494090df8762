// The input is a digit that picks the cuisine, and then the text of a downloaded level.

#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/level/level_rules.h"
#include "core/level/stored_levels.h"
#include "formats/xml.h"
#include "fuzz/gameplay.h"
#include "fuzz/target.h"

#include <utility>

using namespace zestora;

namespace {

// Slots number the dishes first and the combos after them, so 12 dishes and 4 combos give the
// slots 0 to 15.
int slotCount(EnumCusine cuisine) {
    const CusineData& catalogue = LevelConfigure::instance->GetCuisineFoodData(cuisine);
    return static_cast<int>(catalogue.foodListObject.size() + catalogue.comboItemList.size());
}

// Only formats::Error counts as a refusal. Any other exception leaves tryInput and becomes a
// finding.
std::optional<Level> readSoundLevel(std::string_view text, EnumCusine cuisine) {
    try {
        Level level = ckFireLoadXmlOnLevelStart::DeserializeDecrypted(text);
        checkLevel(level, cuisine, slotCount(cuisine));
        return level;
    } catch (const formats::Error&) {
        return std::nullopt;
    }
}

/// With the premium item's extra customers. It needs no kitchen, so the one that stands is left alone.
void buildOrders(const Level& level, EnumCusine cuisine) {
    constexpr int extraCustomers = 3;
    // The cuisine is swapped only while the orders are drawn. openKitchen compares this value to
    // decide whether to rebuild, so without putting it back the old kitchen would pass for the new
    // cuisine's.
    const EnumCusine standing = std::exchange(ckGameController::currentGameCusine, cuisine);
    LevelConfigure& levels = *LevelConfigure::instance;
    levels.useLevel(level);
    // A level with 2 customers is drawn for 5, of whom 3 are extra.
    levels.SetDrinksProbability(levels.currentLevel.totalNumberOfCustomersToServe + extraCustomers, extraCustomers, 1);
    ckGameController::currentGameCusine = standing;
}

}  // namespace

std::vector<std::string> fuzz::seeds(Gameplay&) {
    std::vector<std::string> texts;
    for (int index = 0; index < regularCuisineCount; ++index) {
        // The last slot is a combo wherever the cuisine has combos, so each seed orders from both
        // ends of the catalogue.
        const int lastSlot = slotCount(cuisineAt(index)) - 1;
        for (const bool isNewXML : {false, true}) {
            const Level level{.levelNumber = 20,
                              .totalNumberOfCustomersToServe = 2,
                              .timeForLevel = 60,
                              .coinsRequiredForStars = {100, 200, 300},
                              .waveSpeed = 5,
                              .isNewXML = isNewXML,
                              .currentLevelItemNeeded = {{0, 1}, {lastSlot, 1}}};
            texts.push_back(std::to_string(index) + formats::toXml(level));
        }
    }
    return texts;
}

void fuzz::tryInput(Gameplay& game, std::string_view input) {
    if (input.empty()) {
        return;
    }
    // The cast keeps bytes above 127 from giving a negative remainder, so whatever the first byte
    // is, it picks a cuisine.
    const EnumCusine cuisine = cuisineAt(static_cast<unsigned char>(input.front()) % regularCuisineCount);
    const std::optional<Level> level = readSoundLevel(input.substr(1), cuisine);
    if (!level) {
        return;
    }
    buildOrders(*level, cuisine);
    if (isPickedForPlay(input)) {
        game.openKitchen(cuisine);
        ckGameController::CuisineInfo().currentLevel = level->levelNumber;
        // buildOrders has changed the level in use by adding customers, so the level is set afresh
        // before it is played.
        LevelConfigure::instance->useLevel(*level);
        game.playLevel();
    }
}
