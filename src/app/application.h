#pragma once

#include "engine/scene/world.h"
#include "platform/services.h"

namespace zestora {

struct ApplicationOptions {
    engine::WorldOptions world;
    std::string settingsFile;                    ///< overrides the shipped settings, unless empty
    std::vector<std::string> settingsOverrides;  ///< JSON texts, applied after the file
    std::string dataFolder;
};

/// One run of the game without its window: the world and the outside services. The real game and the driver both
/// play through it.
class Application {
public:
    static constexpr std::string_view firstScene = "Loading";

    /// Throws, with a message for the player, when the game's files, the settings or the data folder cannot be used.
    explicit Application(const ApplicationOptions& options);

    /// Throws when the scene's data is missing or broken.
    void launch(std::string_view scene = firstScene) { world.open(scene); }

    /// One sixtieth of a second.
    void step();

    engine::World world;
    platform::Services services;
};

}  // namespace zestora
