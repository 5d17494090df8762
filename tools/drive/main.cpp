/*
 * Turns a command line into one piece of work, runs it, prints a line of JSON figures, and exits
 * with 0 when nothing failed. Parsing merely stores the chosen subcommand's work; `run` carries it
 * out afterwards, so that its exceptions end up in the same report. The work reads members that
 * the options have filled, and adds to `figures` and `mistakes`. Commands that play in a single
 * game share it through `playthrough()`, while campaign, kills and gallery hand `options` to
 * functions of their own.
 */
#include "drive/bench.h"
#include "drive/campaign.h"
#include "drive/check.h"
#include "drive/gallery.h"
#include "drive/kills.h"
#include "drive/monkey.h"
#include "drive/script.h"
#include "formats/files.h"
#include "formats/json.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

/// What the command line asks for, and the figures that the run ends with.
class Driver {
public:
    int run(int argc, char** argv);

private:
    void addOptions();
    void addCommands();
    void runMonkey();
    void addCampaign();
    void playCampaign();
    void killRepeatedly();
    CLI::App& command(const std::string& name, const std::string& purpose, std::function<void()> work);
    drive::Playthrough& playthrough();

    CLI::App parser{"Plays Zestora without a window, through its real input."};
    drive::LaunchOptions options;
    // Shared by the script's file, the monkey's `--from` and the gallery's folder. Exactly one
    // subcommand runs, so these uses never meet.
    std::string path;
    int monkeyTaps = 5000;
    drive::CampaignOptions campaign;
    bool verifies = false;
    int killCount = 0;
    float smallText = 0;
    // Empty until `playthrough()` is first called. Campaign, kills and gallery leave it empty, and
    // `run` then takes its failure count as 0.
    std::optional<drive::Playthrough> game;
    std::function<void()> chosenWork;
    formats::Json figures{{"failures", 0}};
    // Counts the problems that the work itself finds, and an exception that ends it. The game
    // keeps a count of its own.
    int mistakes = 0;
};

void Driver::addOptions() {
    parser.add_option("--data-dir", options.dataFolder, "The player's folder; a fresh one by default");
    parser.add_option("--settings", options.settingsFile, "A JSON file that overrides single settings");
    parser.add_option("--seed", options.seed)->capture_default_str();
    parser.add_option("--now", options.now, "The local time at launch")->capture_default_str();
    parser.add_option("--size", options.size)->capture_default_str();
    parser.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    parser.add_flag("--verbose", options.verbose, "Print the game's log");
    parser
        .add_option_function<std::string>(
            "--record",
            [this](const std::string& file) {
                // Keeps a function instead of the text, so the file is read when that function is
                // called. The name is captured by copy, because the reference ends with this
                // callback.
                options.records.push_back([file] { return formats::readFile(file).value(); });
            },
            "A JSON file merged into the player record before launch")
        ->check(CLI::ExistingFile);
}

void Driver::addCommands() {
    command("script", "Play the commands of a file, or of - for the standard input",
            [this] { drive::Script(playthrough()).runFile(path); })
        .add_option("file", path)
        ->required();

    command("check", "Load and cross-check everything in data/", [this] {
        playthrough().prepare();
        for (const std::string& mistake : drive::checkData()) {
            // Mistakes go to the standard error, which leaves the standard output to the JSON
            // line.
            fmt::print(stderr, "{}\n", mistake);
            ++mistakes;
        }
    });

    CLI::App& monkey = command("monkey", "Tap at random, and look for failures and dead ends", [this] { runMonkey(); });
    monkey.add_option("--taps", monkeyTaps)->capture_default_str();
    monkey.add_option("--from", path, "A script to play first, such as one that prepares a save");

    command("kills", "Kill a game that keeps saving, and check its save each time", [this] { killRepeatedly(); })
        .add_option("count", killCount)
        ->required();

    command("bench", "Time the busiest level, undrawn", [this] {
        const drive::BenchResult result = drive::benchBusiestLevel(playthrough());
        figures["level"] = result.level;
        figures["steps"] = result.steps;
        figures["step_ms_p99"] = result.slowStepMs;
        figures["step_wall_ms_p99"] = result.slowStepWallMs;
        figures["times_real_time"] = result.timesRealTime;
    });

    CLI::App& gallery = command("gallery", "Save a picture of every screen, popup and kitchen",
                                [this] { drive::takeGallery(options, path, smallText); });
    gallery.add_option("folder", path)->required();
    gallery.add_option("--small-text", smallText,
                       "List the texts in each picture that are fewer pixels high than this");
}

void Driver::runMonkey() {
    // The script and the monkey use the same game, so the taps begin where the script left off.
    if (!path.empty()) {
        drive::Script(playthrough()).runFile(path);
    }
    drive::Monkey monkey(playthrough());
    const auto report = [&] {
        figures["taps"] = monkey.taps;
        figures["stuck"] = monkey.stuck;
    };
    // A failed run still reports its taps. The exception then goes on to `run`, which counts it as
    // a mistake.
    try {
        monkey.run(monkeyTaps);
    } catch (const drive::StepError&) {
        report();
        throw;
    }
    report();
}

void Driver::addCampaign() {
    const std::map<std::string, drive::Pace> paces{{"brisk", drive::Pace::Brisk}, {"relaxed", drive::Pace::Relaxed}};
    CLI::App& own =
        command("campaign", "Let the bot play level after level, shopping as it goes", [this] { playCampaign(); });
    CLI::Option* kitchen =
        own.add_option("--kitchen", campaign.kitchen, "north, south, south2, coastal, indochina or festival");
    // `needs` makes `--from` without `--kitchen` a parsing error.
    own.add_option("--from", campaign.firstLevel, "Begin at this level, with nothing bought")
        ->check(CLI::PositiveNumber)
        ->needs(kitchen);
    own.add_option("--pace", campaign.pace, "brisk or relaxed")
        ->transform(CLI::CheckedTransformer(paces).description(""));
    // The exclamation mark makes this a negative flag: giving it sets `shops` to false.
    own.add_flag("!--no-shopping", campaign.shops, "Buy only what the lessons insist on");
    own.add_flag("--verify", verifies, "Fail unless the balance of docs/levels.md holds");
}

void Driver::playCampaign() {
    drive::KitchenTally total;
    // The qualified name is needed, as the plain one would find this method.
    for (const drive::KitchenTally& tally : drive::playCampaign(options, campaign)) {
        // Counts are summed over the kitchens, but the share bought stays under its own kitchen's
        // name.
        total.levels += tally.levels;
        total.won += tally.won;
        total.threeStars += tally.threeStars;
        figures["percent_bought"][tally.kitchen] = tally.percentBought;
        // Without `--verify` the list is empty and nothing is compared.
        for (const std::string& miss : verifies ? drive::missedFigures(tally, campaign) : std::vector<std::string>()) {
            fmt::print(stderr, "{}: {}\n", tally.kitchen, miss);
            ++mistakes;
        }
    }
    figures["levels"] = total.levels;
    figures["won"] = total.won;
    figures["three_stars"] = total.threeStars;
}

void Driver::killRepeatedly() {
    const drive::KillCounts counts = drive::killRepeatedly(options, killCount);
    figures["kills"] = counts.kills;
    figures["during_launch"] = counts.duringLaunch;
    figures["during_write"] = counts.duringWrite;
    figures["credits"] = counts.credits;
}

// `fallthrough` lets the general options follow the subcommand's name, as in `check --seed 3`. The
// caller adds the subcommand's own options to what is returned.
CLI::App& Driver::command(const std::string& name, const std::string& purpose, std::function<void()> work) {
    return *parser.add_subcommand(name, purpose)->fallthrough()->callback([this, work] { chosenWork = work; });
}

drive::Playthrough& Driver::playthrough() {
    return game ? *game : game.emplace(options);
}

int Driver::run(int argc, char** argv) {
    addOptions();
    addCommands();
    addCampaign();
    parser.require_subcommand(1);
    // On a parsing error or `--help` this macro returns from `run`, with no figures printed.
    CLI11_PARSE(parser, argc, argv);

    try {
        chosenWork();
        // The game is quit here only after work that succeeded; an exception from quitting is
        // caught below as well.
        if (game) {
            game->quit();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zestora-drive: {}\n", error.what());
        ++mistakes;
    }
    // The larger count is taken, not the sum, since one failure may be in both: 1 mistake and 3
    // failures of the game give 3.
    const int failures = std::max(mistakes, game ? game->failureCount() : 0);
    figures["failures"] = failures;
    fmt::print("{}\n", figures.dump());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Driver().run(argc, argv);
    } catch (const std::exception& error) {
        // Only a mistake of the driver's own gets this far: even a report could not be printed.
        fmt::print(stderr, "zestora-drive: {}\n", error.what());
        return 1;
    }
}
