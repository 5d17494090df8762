/*
 * Reads launch options: a screen size from a text, and the settings from the defaults and an
 * optional file.
 */
#include "app/launch_options.h"

#include "engine/scene/world.h"
#include "formats/files.h"
#include "formats/text.h"

namespace zestora {

engine::Vec2 parseScreenSize(const std::string& text) {
    constexpr int smallest = 240;
    constexpr int largest = 8192;
    const std::vector<std::string> sides = formats::split(text, 'x');
    const int width = formats::parseInt(sides.front()).value_or(0);
    const int height = formats::parseInt(sides.back()).value_or(0);
    // A side that is no number became 0 and fails the lower limit. The parts are counted too,
    // since "800" alone would give 800 for both sides and "1280x9x720" would lose its middle.
    // Sides of exactly 240 or 8192 are allowed.
    if (sides.size() != 2 || std::min(width, height) < smallest || std::max(width, height) > largest) {
        throw engine::Error(fmt::format("\"{}\" is not a screen size such as 1280x720", text));
    }
    return {width, height};
}

// The folders are checked before the settings file is read, so missing game files are reported
// ahead of bad settings.
platform::Settings loadSettings(const std::string& file) {
    const std::string content = engine::findContentFolder();
    for (const char* folder : {"data", "assets"}) {
        if (!formats::folderExists(content + "/" + folder)) {
            throw engine::Error(fmt::format("the game's files are missing: there is no {}/{}", content, folder));
        }
    }
    platform::Settings settings = platform::Settings::defaults();
    if (!file.empty()) {
        settings.overrideFromFile(file);
    }
    return settings;
}

}  // namespace zestora
