#pragma once

#include <string>

namespace platform {

class DataFolder;

/// What the game may report about this computer.
struct Device {
    std::string id;  ///< random, made once and kept in the file "device-id" of the data folder
    std::string model;
    std::string systemName;
    int memoryMegabytes = 0;
    std::string gpuName = "None";  ///< the app fills it in once it has a window
    std::string appVersion;

    static Device describe(const DataFolder& folder);
};

/// A random GUID in its 36-character form. It takes nothing from the game's seeded random source.
std::string newGuid();

}  // namespace platform
