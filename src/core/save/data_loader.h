#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zestora {

struct PlayerData;

/// Keeps `ckGameController::playerDaya` in the save file. Failures are logged, and play goes on.
class DataLoaderController {
public:
    static constexpr std::string_view dataFilename = "CookingData";

    static DataLoaderController& instance();

    void SetDataPath();
    const std::string& path();

    /// Replaces the file; whatever goes wrong, it holds the old record or the new one.
    void Save();

    /// Replaces the record in memory by a complete read. A missing file is written from memory, an empty one ignored,
    /// and an unreadable one kept under another name.
    void LoadData();

private:
    std::string dataPath;
};

/// The bytes of the save file, for the cloud slot.
namespace CKUtils::ckUtils {
std::string GetByteArray(const PlayerData& record);
/// Null for bytes that are not a player's record.
std::shared_ptr<PlayerData> ByteToObject(std::string_view bytes);
}  // namespace CKUtils::ckUtils

}  // namespace zestora
