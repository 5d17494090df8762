// The open kitchen's decor prices, from the remote configuration or from a downloaded file.

#include "core/config/remote_costs.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/stored_levels.h"
#include "engine/base/log.h"
#include "formats/files.h"
#include "platform/services.h"

namespace zestora {

namespace {

struct DecorSource {
    // A pointer to member, so the constant table holds no prices itself: the text is read from the
    // store at the moment of use.
    std::string ckFireCompleteTask::*text;
    std::string_view successName;
    std::string_view errorName;
    std::string_view fileWord;
};

/// By `cuisineIndex`. The festival kitchen keeps its own prices.
constexpr DecorSource sources[regularCuisineCount] = {
    {&ckFireCompleteTask::remoteNorthDecorData, "North", "north", "North"},
    {&ckFireCompleteTask::remoteSouthDecorData, "South", "south", "South"},
    {&ckFireCompleteTask::remoteCoastalDecorData, " Caostal", "coastal", "Coastal"},
    {&ckFireCompleteTask::remoteIndoChinaDecorData, "IndoChina", "indoChina", "Indochina"},
};

// Null for a cuisine whose index is at or past the end of the table. Callers must check before
// they follow the pointer.
const DecorSource* openCuisineSource() {
    const int index = cuisineIndex(ckGameController::currentGameCusine);
    return index < regularCuisineCount ? &sources[index] : nullptr;
}

void apply(const std::optional<CuisineDecorDataRemote>& remote, const DecorSource& source,
           std::vector<UIDecorUpgrades>& pieces) {
    // An empty record and a copyCosts that returns false both end in the error branch.
    if (remote && copyCosts(remote->decorUpgrades, pieces, DecorValues::CostAndPatience)) {
        engine::log("ckfireremote CHAnged {} DECOR data", source.successName);
    } else {
        engine::logError("ckfireremote Error Cuisine DECOR {}", source.errorName);
    }
}

}  // namespace

// Puts the remote prices and patience values into the kitchen's own decorUpgrades. The new
// Southern kitchen takes them from an already parsed record, the other regular kitchens from text
// that is parsed here.
void ckSectionGeomatry::UpdateDecoreDataRemote() {
    const DecorSource* source = openCuisineSource();
    if (source == nullptr) {
        return;
    }
    const ckFireCompleteTask& store = *ckFireCompleteTask::instance;
    const bool isSouthern = ckGameController::currentGameCusine == EnumCusine::Southern;
    std::vector<UIDecorUpgrades>& pieces = kitchenController->decorUpgrades;

    if (isSouthern && DataConst::isNewSouthernKitchen()) {
        if (store.newSouthCusineData && !store.newSouthCusineData->southDecoreNewRemote.empty()) {
            // Wrapped in the record type that parsing also yields, so both ways share apply.
            apply(CuisineDecorDataRemote{store.newSouthCusineData->southDecoreNewRemote}, *source, pieces);
        } else {
            engine::logError("ckfireremote Cuisine DECOR new south is missing");
        }
    } else if (const std::string& text = store.*source->text; !text.empty()) {
        apply(readRemote<CuisineDecorDataRemote>(text), *source, pieces);
    } else if (isSouthern) {
        // An empty text is logged for the old Southern kitchen only; the other cuisines keep their
        // prices without a message.
        engine::logError("ckfireremote Cuisine DECOR old south is missing");
    }
}

void ckSectionGeomatry::getUpdatedDecordata() {
    const DecorSource* source = openCuisineSource();
    // With the Southern kitchen open and an update code of 7 this gives
    // "UpdatedDecorDataSouth7.res". A cuisine without a source leaves the word out, giving
    // "UpdatedDecorData7.res".
    const std::string name = fmt::format("UpdatedDecorData{}{}.res", source != nullptr ? source->fileWord : "",
                                         ckFireCompleteTask::instance->updateCode);
    // The code is part of the file name, so the name is checked before it is joined to the data
    // folder.
    if (!formats::isPlainName(name)) {
        return;
    }
    const auto enciphered = formats::readFile(platform::services().dataFolder.file(name));
    if (!enciphered) {
        // Without a file the kitchen keeps the prices it has.
        return;
    }
    try {
        // The content is deciphered before it is parsed. A formats::Error from either step is
        // caught below and only logged, so the level can go on.
        const auto costs = readRemote<CuisineDecorDataNew>(LevelFileCryptOperation::Decrypt(*enciphered));
        // Asks for costs only, whereas the remote configuration asks for patience as well.
        if (!costs || !copyCosts(costs->decorUpgrades, kitchenController->decorUpgrades, DecorValues::Cost)) {
            engine::logError("^^^^Error occured for DecorJSON");
        }
    } catch (const formats::Error&) {
        engine::logError("^^^^ Error occured for Decor Data ");
    }
}

}  // namespace zestora
