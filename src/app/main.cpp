/*
 * Turns the command line into a running game: the options are parsed into a CommandLine, and
 * play() builds the application and the window from it. A std::exception thrown on the way ends as
 * one line on stderr and exit code 1. Options write straight into fields that already hold
 * defaults, so an option left out keeps its default.
 */
#include "app/main_loop.h"
#include "app/screen_size.h"
#include "formats/files.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>

namespace {

struct CommandLine {
    std::string dataFolder = platform::defaultDataFolder();
    std::string settingsFile = formats::fileExists(platform::userSettingsFile()) ? platform::userSettingsFile() : "";
    std::string size = "1280x720";
    std::string scene{zestora::Application::firstScene};
    bool fullscreen = false;
};

formats::DateTime systemClock() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return formats::DateTime::fromUnixSeconds(sinceEpoch.count());
}

void printLogLine(engine::LogLevel, std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

void play(const CommandLine& commandLine) {
    // Parsed first, so that a bad size fails before the application or a window exists.
    const engine::Vec2 size = zestora::parseScreenSize(commandLine.size);
    zestora::Application application({
        .world = {.seed = std::random_device()(), .clock = systemClock, .logSink = printLogLine},
        .settingsFile = commandLine.settingsFile,
        .dataFolder = commandLine.dataFolder,
    });
    engine::Window window({.title = "Zestora", .size = size, .fullscreen = commandLine.fullscreen});
    // This has to come before launch(), so that the first scene starts with the window's pixel
    // size and the device services in place.
    zestora::moveIn(application, window);
    application.launch(commandLine.scene);
    zestora::runMainLoop(application, window);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CommandLine commandLine;
        CLI::App parser("Zestora: help the chef Tamsi run five Indian kitchens.");
        parser.set_version_flag("--version", "Zestora " ZESTORA_VERSION);
        parser.add_option("--data-dir", commandLine.dataFolder, "Where progress is kept");
        parser.add_option("--settings", commandLine.settingsFile, "A JSON file that overrides single settings");
        parser.add_option("--size", commandLine.size, "The window's size")->capture_default_str();
        parser.add_flag("--fullscreen", commandLine.fullscreen, "Start in full screen; F11 switches");
        parser.add_option("--scene", commandLine.scene, "For developers: the scene to start in");
        // On a parse error, and for --help or --version, this macro returns from main with the
        // parser's exit code, so play() is not reached.
        CLI11_PARSE(parser, argc, argv);
        play(commandLine);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zestora: {}\n", error.what());
        return 1;
    }
}
