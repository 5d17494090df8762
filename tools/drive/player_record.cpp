/*
 * Reads the player record as JSON text and edits the saved copy of it. Reading goes to the live
 * record in memory, while merging goes to the file in the data folder, so a merge reaches the game
 * when that file is next loaded. A merge turns the save into JSON, lays the patch over it and
 * writes the result back.
 */
#include "drive/player_record.h"

#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "drive/playthrough.h"
#include "formats/binary.h"
#include "formats/files.h"
#include "formats/json.h"
#include "formats/text.h"

#include <nlohmann/json.hpp>

namespace drive {

using formats::Json;
using zestora::ckGameController;
using zestora::PlayerData;

namespace {

// Judges by the patch alone: [{...}], [null, 5] and [5, null] are laid over the old list entry by
// entry, while [1, 2] and [] replace it whole.
bool isMergedByEntry(const Json& list) {
    return !list.empty() && (list.front().is_object() || list.front().is_null() || list.back().is_null());
}

void merge(Json& value, const Json& patch) {
    if (value.is_object() && patch.is_object()) {
        for (const auto& [key, member] : patch.items()) {
            merge(value[key], member);
        }
    } else if (value.is_array() && patch.is_array() && isMergedByEntry(patch)) {
        // Indexing past the end of a JSON array fills the gap with nulls, so a patch [null, null,
        // {...}] on a list of one entry leaves null at index 1.
        for (std::size_t index = 0; index < patch.size(); ++index) {
            if (!patch[index].is_null()) {
                merge(value[index], patch[index]);
            }
        }
    } else {
        value = patch;
    }
}

}  // namespace

std::string recordAsJson() {
    return formats::toJson(ckGameController::playerDaya);
}

std::string recordMember(std::string_view path) {
    Json::json_pointer pointer;
    for (const std::string& step : formats::split(path, '.')) {
        pointer /= step;
    }
    const Json record = formats::parseJson(recordAsJson());
    if (!record.contains(pointer)) {
        throw StepError(fmt::format("the record has no {}", path));
    }
    return record[pointer].dump();
}

void mergeIntoSavedRecord(std::string_view json) {
    const std::string file = platform::services().dataFolder.file(zestora::DataLoaderController::dataFilename);
    const std::optional<std::string> saved = formats::readFile(file);
    PlayerData record = saved ? formats::fromBinary<PlayerData>(*saved) : PlayerData();
    record.Init();

    Json merged = formats::parseJson(formats::toJson(record));
    merge(merged, formats::parseJson(json));
    formats::readJson(merged, &record, formats::typeOf<PlayerData>(), {.strict = true});
    formats::replaceFile(file, formats::toBinary(record));
}

std::string gameStateName() {
    return ckGameController::controller ? formats::enumName(ckGameController::controller->gameState) : "";
}

}  // namespace drive
