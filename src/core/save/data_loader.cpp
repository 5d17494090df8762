/*
 * Moves the player's record between memory, the save file and the bytes used for the cloud slot.
 * Loading and cloud conversion share one reader, which either yields a whole record or throws.
 * LoadData puts a record into the game only after that reader has succeeded, so a damaged file
 * leaves the one in memory in place.
 */
#include "core/save/data_loader.h"

#include "core/game/game_controller.h"
#include "core/records/daily_task.h"
#include "engine/engine.h"
#include "formats/binary.h"
#include "formats/files.h"
#include "platform/services.h"

namespace zestora {

namespace {

/// Throws `formats::Error` unless the bytes are one whole record.
std::shared_ptr<PlayerData> readRecord(std::string_view bytes) {
    auto record = std::make_shared<PlayerData>(formats::fromBinary<PlayerData>(bytes));
    // Stored task pointers can be null. Dropping them here covers records from the file and from
    // the cloud alike.
    std::erase(record->currentTaskList, nullptr);
    return record;
}

/// The next save would otherwise replace what may still be recovered by hand.
void keepUnreadableFile(const std::string& path) {
    try {
        engine::logWarning("The unreadable save file is kept as {}", formats::keepAside(path));
    } catch (const formats::Error& error) {
        engine::logError("The unreadable save file could not be kept: {}", error.what());
    }
}

}  // namespace

DataLoaderController& DataLoaderController::instance() {
    return engine::shared<DataLoaderController>();
}

void DataLoaderController::SetDataPath() {
    dataPath = platform::services().dataFolder.file(dataFilename);
}

const std::string& DataLoaderController::path() {
    if (dataPath.empty()) {
        // Resolved on first use, so callers need not call SetDataPath first.
        SetDataPath();
    }
    return dataPath;
}

void DataLoaderController::Save() {
    if (!ckGameController::playerDaya) {
        return;
    }
    try {
        formats::replaceFile(path(), formats::toBinary(*ckGameController::playerDaya));
    } catch (const formats::Error& error) {
        engine::logError("Failed to serialize. Reason: {}", error.what());
    }
}

void DataLoaderController::LoadData() {
    if (!formats::fileExists(path())) {
        // Writes the starting record; with no record in memory, Save does nothing and no file
        // appears.
        Save();
        ckGameController::reportFirstLaunch();
        return;
    }
    try {
        const auto bytes = formats::readFile(path());
        if (!bytes) {
            // Joins the path for malformed content, so an unreadable file is also logged and set
            // aside.
            throw formats::Error("the file cannot be read");
        }
        if (!bytes->empty()) {
            ckGameController::replacePlayerData(readRecord(*bytes));
        }
    } catch (const formats::Error& error) {
        engine::logError("Failed to deserialize. Reason: {}", error.what());
        keepUnreadableFile(path());
    }
}

std::string CKUtils::ckUtils::GetByteArray(const PlayerData& record) {
    engine::log("GPS :: GetByteArray");
    return formats::toBinary(record);
}

std::shared_ptr<PlayerData> CKUtils::ckUtils::ByteToObject(std::string_view bytes) {
    engine::log("GPS :: ByteToObject");
    try {
        return readRecord(bytes);
    } catch (const formats::Error& error) {
        engine::log("GPS :: Exception ByteToObject + {}", error.what());
        return nullptr;
    }
}

}  // namespace zestora
