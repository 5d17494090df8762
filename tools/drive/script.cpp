/*
 * Runs a driver script against one Playthrough. runFile reads the text, runText takes it line by
 * line and adds the place to errors, and runLine expands the folders, splits the words and calls
 * the command found in the table. Some commands only change the options of the playthrough, while
 * those that look at the screen or the record call its game() first. A failing step throws, and
 * the exception leaves the script at that line.
 */
#include "drive/script.h"

#include "drive/campaign.h"
#include "drive/kitchens.h"
#include "drive/menus.h"
#include "drive/play_level.h"
#include "drive/player_record.h"
#include "drive/screen.h"
#include "engine/draw/offscreen.h"
#include "formats/files.h"
#include "formats/text.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace drive {

namespace {

// In seconds. It applies when a waiting command gives no limit, and to the wait for the hand in
// follow.
constexpr float defaultPatience = 30;

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

const std::string& Script::Arguments::word(std::size_t index) const {
    // The commands rely on this check instead of counting their arguments: a missing one becomes
    // an error of the step that names the script line.
    if (index >= words.size()) {
        throw StepError("an argument is missing");
    }
    return words[index];
}

float Script::Arguments::number(std::size_t index) const {
    const std::optional<double> value = formats::parseDouble(word(index));
    if (!value) {
        throw StepError(fmt::format("\"{}\" is not a number", word(index)));
    }
    return static_cast<float>(*value);
}

const std::map<std::string, Script::Command, std::less<>>& Script::commands() {
    using In = const Arguments&;
    // Built at the first call and shared by all scripts, which is why each command receives the
    // script as an argument. The transparent comparison lets runLine search with a string_view
    // without making a string.
    static const std::map<std::string, Command, std::less<>> table = {
        {"settings", [](Script& s, In in) { s.playthrough.options.settings.push_back(in.rest); }},
        {"prepare",
         [](Script& s, In in) { s.playthrough.options.records.push_back([json = in.rest] { return json; }); }},
        {"progress",
         [](Script& s, In in) {
             // The kitchen and the count are worked out while the line runs, so a count that is
             // missing or not a number is reported there. The record itself is made only when the
             // stored function is called.
             s.playthrough.options.records.push_back(
                 [kitchen = kitchenNamed(in.word(0)), won = static_cast<int>(in.number(1))] {
                     return progressRecord(kitchen, won);
                 });
         }},
        {"upgraded",
         [](Script& s, In in) {
             s.playthrough.options.records.push_back(
                 [kitchen = kitchenNamed(in.word(0))] { return fullyUpgradedRecord(kitchen); });
         }},
        {"now", [](Script& s, In in) { s.playthrough.setLaunchClock(in.word(0)); }},
        {"size", [](Script& s, In in) { s.playthrough.options.size = in.word(0); }},
        {"scene", [](Script& s, In in) { s.playthrough.options.scene = in.word(0); }},
        {"include", [](Script& s, In in) { s.runFile(std::filesystem::path(s.scriptFolder) / in.word(0)); }},

        {"wait", [](Script& s, In in) { s.playthrough.wait(in.number(0)); }},
        {"until", [](Script& s, In in) { s.await(in, true); }},
        {"gone", [](Script& s, In in) { s.await(in, false); }},
        {"tap", [](Script& s, In in) { s.playthrough.tap(s.place(in)); }},
        {"hold", [](Script& s, In in) { s.playthrough.hold(s.place({{in.word(0)}}), in.number(1)); }},
        {"drag", [](Script& s, In in) { s.playthrough.drag(in.point(0), in.point(2)); }},
        {"back", [](Script& s, In) { s.playthrough.back(); }},
        {"play", &Script::play},
        {"level",
         [](Script& s, In in) {
             const Kitchen& kitchen = kitchenNamed(in.word(0));
             const auto number = static_cast<int>(in.number(1));
             // Both arguments are read before this, so a bad number fails without ending the
             // running game. The record is then prepared between the end of the old game and the
             // walk through the menus.
             s.playthrough.kill();
             prepareRecord(s.playthrough.options, kitchen, number);
             Menus(s.playthrough).startLevel(kitchen, number);
         }},

        {"follow", &Script::follow},
        {"background", [](Script& s, In) { s.playthrough.game().world.enterBackground(); }},
        {"foreground", [](Script& s, In) { s.playthrough.game().world.enterForeground(); }},
        {"clock", [](Script& s, In in) { s.playthrough.shiftClock(in.number(0)); }},
        {"quit", [](Script& s, In) { s.playthrough.quit(); }},
        {"kill", [](Script& s, In) { s.playthrough.kill(); }},
        {"send",
         [](Script& s, In in) {
             s.playthrough.game();
             engine::Object& object = findAnyObject(in.word(0));
             // Checked before sending, so that a misspelt operation fails the step with the
             // object's path.
             if (object.findOperation(in.word(1)) == nullptr) {
                 throw StepError(fmt::format("{} has no operation \"{}\"", object.path(), in.word(1)));
             }
             // Only the third word is sent, so a value with spaces needs quotes; without one an
             // empty string goes out.
             object.sendMessage(in.word(1), in.words.size() > 2 ? in.word(2) : "");
             s.playthrough.step();
         }},

        {"screen", [](Script& s, In) { s.playthrough.game(), fmt::print("{}\n", describeScreen()); }},
        {"record", [](Script& s, In) { s.playthrough.game(), fmt::print("{}\n", recordAsJson()); }},
        {"where", &Script::where},
        {"expect", &Script::expect},
        {"shot", &Script::shot},
        {"legible", &Script::legible},
        {"roomy", &Script::roomy},
        {"unhidden", &Script::unhidden},
    };
    return table;
}

void Script::runFile(const std::string& path) {
    if (path == "-") {
        // Standard input has no folder of its own, so $HERE and include keep using the current
        // scriptFolder.
        runText(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
        return;
    }
    const std::optional<std::string> text = formats::readFile(path);
    if (!text) {
        throw StepError("cannot read " + path);
    }
    // An include is resolved from the folder of the file that holds it. If a/main includes b/part,
    // an include of c in part means a/b/c, and afterwards main's includes start from a again.
    const std::string outerFolder = std::exchange(scriptFolder, std::filesystem::absolute(path).parent_path());
    runText(*text, path);
    scriptFolder = outerFolder;
}

void Script::runText(std::string_view text, const std::string& name) {
    int lineNumber = 0;
    for (const std::string& written : formats::split(text, '\n')) {
        // Blank lines and comments are counted too, so the number agrees with what an editor
        // shows.
        ++lineNumber;
        const std::string_view line = formats::trimmed(written);
        try {
            if (!line.empty() && !line.starts_with('#')) {
                runLine(line);
            }
        } catch (const std::exception& error) {
            // An error in an included file passes through here once for each level, so the message
            // reads from the outer script inwards, as in main:3: include part: part:7: and then
            // the cause. At most 60 characters of each line are quoted.
            throw StepError(fmt::format("{}:{}: {:.60}: {}", name, lineNumber, line, error.what()));
        }
    }
}

void Script::runLine(std::string_view line) {
    // Without a space, find gives npos and the whole line is the name.
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = commands().find(name);
    if (command == commands().end()) {
        throw StepError("unknown command");
    }
    // Folders are filled in before the words are split, so a folder with a space in its name stays
    // one word only if the script puts it in quotes.
    Arguments arguments{.rest = withFolders(std::string(formats::trimmed(line.substr(name.size()))))};
    std::istringstream words(arguments.rest);
    // A quoted run becomes one word without its quotes, while rest keeps them.
    for (std::string word; words >> std::quoted(word);) {
        arguments.words.push_back(word);
    }
    command->second(*this, arguments);
}

std::string Script::withFolders(std::string text) const {
    replaceAll(text, "$DATA", playthrough.options.dataFolder);
    replaceAll(text, "$HERE", scriptFolder);
    return text;
}

engine::Vec2 Script::place(const Arguments& arguments) {
    playthrough.game();
    // Exactly two words with a number first are read as x and y. An unquoted 3 Stars is thus taken
    // for a point and fails at Stars, whereas in quotes it is a single word and a name.
    if (arguments.words.size() == 2 && formats::parseDouble(arguments.word(0))) {
        return arguments.point(0);
    }
    // Several words are taken as one name just as written, so tap Start level needs no quotes. A
    // single word comes from the word list, where its quotes are already gone.
    return placeToTap(arguments.words.size() > 1 ? arguments.rest : arguments.word(0));
}

void Script::await(const Arguments& arguments, bool present) {
    // A lone number is the name and not a limit: until 30 waits for the text 30. In until Level
    // won 10 the name is "Level won" and the limit 10 seconds.
    const bool hasLimit = arguments.words.size() > 1 && formats::parseDouble(arguments.words.back());
    std::string name = arguments.word(0);
    for (std::size_t index = 1; index < arguments.words.size() - (hasLimit ? 1 : 0); ++index) {
        name += " " + arguments.word(index);
    }
    const float patience = hasLimit ? arguments.number(arguments.words.size() - 1) : defaultPatience;
    // Since isPresent treats a covered button as absent, gone is also satisfied once something
    // covers the button.
    if (!playthrough.waitUntil([&] { return isPresent(name) == present; }, patience)) {
        throw StepError(fmt::format("{} after {} s; the screen is {}", present ? "not there" : "still there", patience,
                                    describeScreen()));
    }
}

void Script::play(const Arguments& arguments) {
    playthrough.game();
    const double end = engine::realTime() + (arguments.words.empty() ? 0 : arguments.number(0));
    // With a number, the condition turns false that many seconds of real time after the start;
    // without one, it stays true and the end time plays no part.
    playLevel(playthrough, Pace::Brisk, [&] { return arguments.words.empty() || engine::realTime() < end; });
}

void Script::follow(const Arguments& arguments) {
    constexpr std::string_view hand = "UItutorial/Pointer";
    constexpr float readingSeconds = 0.6f;
    // Passed as a single word, the name can't be mistaken for a limit, so the default patience
    // applies.
    await({{arguments.word(0)}}, true);
    playthrough.wait(readingSeconds);
    if (!playthrough.waitUntil([hand] { return isPresent(hand); }, defaultPatience)) {
        throw StepError("no hand points at anything; the screen is " + describeScreen());
    }
    // The wait has just found the hand, so there is a target to read. Its box is used directly
    // because placeToTap would refuse a picture that something else covers.
    const engine::Vec2 spot = findTarget(hand)->box.centre();
    if (arguments.words.size() > 1) {
        playthrough.hold(spot, arguments.number(1));
    } else {
        playthrough.tap(spot);
    }
}

void Script::where(const Arguments& arguments) {
    playthrough.game();
    const std::optional<Target> target = findTarget(arguments.word(0));
    if (!target) {
        throw StepError("it is not on the screen");
    }
    // Reachability is not asked for, so a covered control is printed as well.
    fmt::print("{} {:.0f} {:.0f}\n", arguments.word(0), target->box.centre().x, target->box.centre().y);
}

void Script::expect(const Arguments& arguments) {
    playthrough.game();
    const std::string actual = recordMember(arguments.word(0));
    // The value starts after as many characters as the member's name has, so the name must be
    // written without quotes.
    const std::string_view expected =
        formats::trimmed(std::string_view(arguments.rest).substr(arguments.word(0).size()));
    // The comparison is of text, so 1 and 1.0 differ. A string may be given without its JSON
    // quotes: a member that reads "north" with quotes also fits a plain north.
    if (actual != expected && actual != fmt::format("\"{}\"", expected)) {
        throw StepError("it is " + actual);
    }
}

void Script::shot(const Arguments& arguments) {
    playthrough.game();
    // An absolute name replaces shotFolder, by the rule of the path operator.
    engine::Offscreen::savePng(std::filesystem::path(shotFolder) / arguments.word(0));
    // Small texts are only printed here and do not fail the step, unlike in legible.
    if (smallTextLimit > 0) {
        for (const std::string& text : smallTexts(smallTextLimit)) {
            fmt::print("{}: {}\n", arguments.word(0), text);
        }
    }
}

void Script::legible(const Arguments& arguments) {
    playthrough.game();
    const std::vector<std::string> besides(arguments.words.begin() + 1, arguments.words.end());
    const std::vector<std::string> small = smallTexts(arguments.number(0), besides);
    if (!small.empty()) {
        // All the texts go into one error, so a single run shows the full list.
        throw StepError(fmt::format("{} texts are too small:\n  {}", small.size(), fmt::join(small, "\n  ")));
    }
}

void Script::roomy(const Arguments& arguments) {
    playthrough.game();
    // The limit is in look pixels and not screen pixels, so the result does not depend on the
    // window's size.
    const std::vector<std::string> cramped = crampedTapAreas(arguments.number(0));
    if (!cramped.empty()) {
        throw StepError(
            fmt::format("{} tap areas are too small or overlap:\n  {}", cramped.size(), fmt::join(cramped, "\n  ")));
    }
}

void Script::unhidden(const Arguments&) {
    playthrough.game();
    // hiddenStations returns nothing while the chef moves, so this check passes then; a script has
    // to let her stop first.
    const std::vector<std::string> hidden = hiddenStations();
    if (!hidden.empty()) {
        throw StepError(fmt::format("Tamsi hides what she stands in front of:\n  {}", fmt::join(hidden, "\n  ")));
    }
}

}  // namespace drive
