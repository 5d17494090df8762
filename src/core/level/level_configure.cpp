/*
 * Loads a level and makes it the one in play. A downloaded, enciphered file is tried first and the
 * built-in one second, and both go through useLevel, which checks the level against the open
 * kitchen before it replaces the current one and rebuilds slots and queue. The level-load event
 * then prepares the ingredients, the customer waves and the report counters from that state, so
 * loading must come first. A separate routine refreshes the stored files.
 */
#include "core/level/level_configure.h"

#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/level/level_rules.h"
#include "core/level/stored_levels.h"
#include "core/ports/reports.h"
#include "engine/engine.h"
#include "formats/files.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(LevelConfigure);

namespace {

// Star goals count from zero here. checkLevel demands at least three of them, so indexes 0 to 2
// exist for a level that came through useLevel.
int starGoal(std::size_t star) {
    return LevelConfigure::instance->currentLevel.coinsRequiredForStars.at(star);
}

Level readStoredLevel(const std::string& path) {
    // A missing file becomes empty text and takes the same path through decryption and parsing as
    // a present one.
    const std::string enciphered = formats::readFile(path).value_or("");
    return ckFireLoadXmlOnLevelStart::DeserializeDecrypted(LevelFileCryptOperation::Decrypt(enciphered));
}

}  // namespace

void LevelConfigure::describe(formats::Fields<LevelConfigure>& field) {
    field("northernData", &LevelConfigure::northernData);
    field("southernData", &LevelConfigure::southernData);
    field("southernData_2", &LevelConfigure::southernData_2);
    field("coastalData", &LevelConfigure::coastalData);
    field("indoChinaData", &LevelConfigure::indoChinaData);
}

engine::Ref<LevelConfigure> LevelConfigure::Initialize() {
    if (!instance) {
        instance = engine::findComponent<LevelConfigure>();
    }
    return instance;
}

void LevelConfigure::Init() {
    Initialize()->AddItemsToList();
}

void LevelConfigure::onCreate() {
    instance = this;
}

void LevelConfigure::onEnable() {
    listen(Events::onLevelLoad, &LevelConfigure::HandleOnLevelLoad);
}

void LevelConfigure::HandleOnLevelLoad() {
    // Ingredients of the previous level must not linger in the list that SetRawIds fills again
    // below.
    rawItemIds.clear();
    AddItemsToList();
    SetRawIds();
    ckLevelController::instance->LoadRawItems();

    ckCustomerGenerator& customers = *ckCustomerGenerator::cGenerator;
    customers.ResetDataOnLoadlevel();
    customers.SetWaveData(currentLevel.totalNumberOfCustomersToServe, static_cast<float>(currentLevel.waveSpeed));
    ports::reports().ItemBurenCount = 0;
    ports::reports().ItemTrashCount = 0;
}

bool LevelConfigure::LoadLevel(int levelNumber) {
    engine::log("LEVEL {}", levelNumber);
    // A stored file that is absent, unreadable or unfit for the kitchen is no failure yet:
    // useStoredLevel then returns false and the built-in level gets its turn.
    if (instance->useStoredLevel(levelNumber)) {
        return true;
    }
    try {
        instance->useLevel(XMLTransport::LoadFromResources(DataConst::LoadLevel() + std::to_string(levelNumber)));
        return true;
    } catch (const formats::Error& error) {
        engine::logError("Level Load :: {}", error.what());
        return false;
    }
}

bool LevelConfigure::useStoredLevel(int levelNumber) {
    if (!ckFireLoadXmlOnLevelStart::checkForCuisine(levelNumber)) {
        engine::log("Level Load :: LevelConfig load xml from res... 2");
        return false;
    }
    try {
        useLevel(readStoredLevel(ckFireLoadXmlOnLevelStart::storedLevelPath(levelNumber).value()));
        engine::log("Level Load :: XML file is safe");
        return true;
    } catch (const formats::Error& error) {
        engine::log("Level Load :: LevelConfig load xml from res... 1 ({})", error.what());
        return false;
    }
}

void LevelConfigure::LoadDefaultLevel(const std::string& path) {
    // Nothing is caught here, so the caller receives the errors of both reading and checking.
    useLevel(XMLTransport::Load(path));
}

void LevelConfigure::useLevel(Level level) {
    // Dishes take the first slots and combos the rest: 8 dishes and 3 combos make 11 slots,
    // numbered 0 to 10.
    const auto slotCount = static_cast<int>(getFoodItemDB().size() + getComboItemDB().size());
    // This must stay ahead of the assignments below. It throws for an unfit level, and the level
    // in play is then still whole.
    checkLevel(level, ckGameController::currentGameCusine, slotCount);

    currentLevel = std::move(level);
    isNewXML = currentLevel.isNewXML;
    if (isNewXML) {
        engine::log("HURRAY NEW LEVEL");
        drinksList.clear();
        // With one line per customer, the number of lines replaces whatever count the file gives.
        // The customer waves are later set from this value.
        currentLevel.totalNumberOfCustomersToServe = static_cast<int>(currentLevel.currentLevelItemNeeded.size());
    }
    // Slots come before the queue, because order lines name their dishes by slot.
    AddItemsToList();
    SetConfiguredItem();
}

engine::Routine LevelConfigure::ReDownloadXML(std::string url, int levelNumber) {
    const auto path = ckFireLoadXmlOnLevelStart::storedLevelPath(levelNumber);
    // Shared with the callback, so the answer has a place to go even if the routine is destroyed
    // before the response arrives.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::services().http.get(url, [answer](const platform::HttpResponse& response) { *answer = response; });
    while (!*answer) {
        co_await engine::nextFrame();
    }
    if (!path || !(*answer)->ok) {
        co_return;
    }
    try {
        // A trial parse whose result is dropped: text that does not parse throws here, before the
        // stored file is replaced. The fit with the kitchen is tested only when the level is
        // loaded.
        ckFireLoadXmlOnLevelStart::DeserializeDecrypted((*answer)->text);
        engine::log("XML file is safe");
        // Enciphered again, because readStoredLevel decrypts whatever it finds in the file.
        formats::replaceFile(*path, LevelFileCryptOperation::Encrypt((*answer)->text));
        engine::log("ckFireRemoteStore =>> {}", *path);
    } catch (const formats::Error& error) {
        engine::logError("Level Load :: {}", error.what());
    }
}

int LevelConfigure::OneStarCoinsValue() {
    return starGoal(0);
}

int LevelConfigure::TwoStarCoinsValue() {
    return starGoal(1);
}

int LevelConfigure::ThreeStarCoinsValue() {
    return starGoal(2);
}

}  // namespace zestora
