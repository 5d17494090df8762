#pragma once

#include <string>
#include <string_view>

namespace platform {

/// $XDG_DATA_HOME/zestora and $XDG_CONFIG_HOME/zestora/settings.json. Neither need exist.
std::string defaultDataFolder();
std::string userSettingsFile();

/// The folder of the player's files, held against a second copy of the game for as long as this lives.
class DataFolder {
public:
    /// Creates the folder. Throws `formats::Error` when it cannot be opened or another copy holds it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute.
    const std::string& path() const { return folder; }
    /// The path of a file in the folder, such as "CookingData" or "Levels/north/Level/level3.res".
    std::string file(std::string_view name) const { return folder + '/' + std::string(name); }

private:
    std::string folder;
    int lock = -1;
};

}  // namespace platform
