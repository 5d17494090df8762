/*
 * Prepares the settings, builds the world and the services, and advances both one step at a time.
 */
#include "app/application.h"

#include "engine/base/resources.h"
#include "formats/files.h"

namespace zestora {

namespace {

platform::Settings loadSettings(const ApplicationOptions& options) {
    for (const std::string& folder : {engine::dataPath(""), engine::assetPath("")}) {
        if (!formats::folderExists(folder)) {
            throw engine::Error("the game's files are missing: there is no " + folder);
        }
    }
    platform::Settings settings = platform::Settings::defaults();
    if (!options.settingsFile.empty()) {
        settings.overrideFromFile(options.settingsFile);
    }
    // Applied last and in order, so these win over the file.
    for (const std::string& overrides : options.settingsOverrides) {
        settings.overrideWith(overrides);
    }
    return settings;
}

}  // namespace

// The world is declared first and so is built first; loadSettings runs only after that, as an
// argument for the services.
Application::Application(const ApplicationOptions& options)
    : world(options.world), services(loadSettings(options), options.dataFolder) {}

void Application::step() {
    engine::guarded("the outside services", [this] { services.poll(); });
    world.step();
}

}  // namespace zestora
