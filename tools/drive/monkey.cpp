/*
 * Plays at random from a seed and checks the game after each deed: no negative balance, no lost
 * stars, no menu over a running level. `run` repeats a deed, a pause and the checks, and at
 * intervals `findWayHome` must reach the home screen. Rolls come from one generator through
 * `below`, so adding, removing or reordering a draw changes all that follows for the same seed.
 * Deeds are noted as they happen, and a failure is thrown on with the latest of them.
 */
#include "drive/monkey.h"

#include "core/game/game_controller.h"
#include "drive/play_level.h"
#include "drive/screen.h"
#include "ui/framework/base_property.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <fmt/format.h>

#include <algorithm>

namespace drive {

using zestora::ckGameController;

namespace {

constexpr int tapsBetweenTripsHome = 400;
constexpr double secondsToGetHome = 180;
constexpr std::size_t deedsRemembered = 600;

/// The festival's stars go when its streak starts over, so they are not watched.
constexpr std::size_t regularCuisines = 4;

/// A new player is led through these levels, with no way home until they are won.
constexpr int guidedLevels = 2;

/// The names of controls that lead away from where the player is, the likeliest first.
constexpr std::array waysOut{"Skip", "Stay",  "QuitLevel",   "Yes",  "OK",    "NoThanks", "Later",
                             "Home", "Close", "CloseRecipe", "Back", "Pause", "Next",     "Resume"};

// May be empty, for instance while nothing on the screen can be pressed, so callers must allow for
// that.
std::vector<Target> reachableControls() {
    std::vector<Target> all = controls();
    std::erase_if(all, [](const Target& control) { return !control.isReachable; });
    return all;
}

bool isInLevel() {
    return ckGameController::controller && ckGameController::controller->isPlaying();
}

// Counts levels with stars in the first cuisine: one won level still means guided, two do not. A
// record without cuisines is guided as well.
bool isGuided() {
    const auto& cuisines = ckGameController::playerDaya->CuisinData;
    const auto isWon = [](const zestora::PlayerData::Level& level) { return level.levelStars > 0; };
    return cuisines.empty() || std::ranges::count_if(cuisines.front().levels, isWon) < guidedLevels;
}

bool isLessonShown() {
    return zestora::UIRoot::root && zestora::isShown(zestora::uiRoot().tutorial);
}

void checkNoMenuCoversALevel() {
    const auto gameplay = ckGameController::controller;
    if (!gameplay || !gameplay->isGameStateInGame()) {
        return;
    }
    for (const auto& screen : zestora::uiRoot().object().findAllInChildren<zestora::UIBaseProperty>()) {
        if (zestora::isShown(screen)) {
            throw StepError(screen->object().path() + " covers a running level");
        }
    }
}

/// The navigation stack, and after a bar the screens that are showing.
std::string describeScreens() {
    // Notes can be written before the interface exists, and then show no screens.
    if (!zestora::UIRoot::root) {
        return {};
    }
    std::string line;
    for (const auto& screen : zestora::uiRoot().navigations.rootObjs) {
        line += screen->name + " ";
    }
    line += "|";
    for (const auto& screen : zestora::uiRoot().object().findAllInChildren<zestora::UIBaseProperty>()) {
        line += zestora::isShown(screen) ? " " + screen->object().name : "";
    }
    return line;
}

// Returns when the time is up or a result screen shows, whichever comes first.
void letBotPlay(Playthrough& playthrough, double seconds) {
    const double end = engine::realTime() + seconds;
    playLevel(playthrough, Pace::Brisk, [end] { return engine::realTime() < end; });
}

}  // namespace

void Monkey::run(int tapCount) {
    playthrough.game();
    try {
        while (taps < tapCount) {
            // The order matters: a deed may ask the game to quit, so it is relaunched before the
            // checks read its state.
            act();
            dawdle();
            relaunchIfQuit();
            checkRecord();
            checkNoMenuCoversALevel();
            // For 1000 taps the trips home come after 400, 800 and 1000.
            if (++taps % tapsBetweenTripsHome == 0 || taps == tapCount) {
                findWayHome();
            }
        }
    } catch (const std::exception& error) {
        // Any exception becomes a `StepError` here, with the original message first, so the caller
        // needs to catch just that type to report its figures.
        throw StepError(fmt::format("{}\nafter {} taps, lately:\n  {}\nthe screen is {}", error.what(), taps,
                                    fmt::join(lastDeeds, "\n  "), describeScreen()));
    }
}

// Callers write the note before doing the deed, so a deed that throws is still in the list.
void Monkey::note(std::string deed) {
    lastDeeds.push_back(fmt::format("{:.2f} [{}] {}", engine::realTime(), describeScreens(), deed));
    if (lastDeeds.size() > deedsRemembered) {
        lastDeeds.pop_front();
    }
}

engine::Vec2 Monkey::anyPixel() {
    const glm::ivec2 screen(engine::screenSize());
    // Gives 0 to width - 1. A statement of its own fixes that x is drawn before y.
    const int x = below(screen.x);
    return {x, below(screen.y)};
}

void Monkey::act() {
    const int roll = below(100);
    // Drawn even when the roll makes no use of it, which is part of the sequence that a seed
    // gives.
    const engine::Vec2 pixel = anyPixel();
    // Of 100 rolls, 72 tap a control, 14 tap any pixel, 3 hold, 3 drag, 4 go back, 2 call the bot
    // and 2 disturb. Outside a level the bot's rolls do nothing.
    if (roll < 72) {
        tapAnyControl();
    } else if (roll < 86) {
        note(fmt::format("tap {} {}", pixel.x, pixel.y));
        playthrough.tap(pixel);
    } else if (roll < 89) {
        note(fmt::format("hold {} {}", pixel.x, pixel.y));
        playthrough.hold(pixel, 1);
    } else if (roll < 92) {
        note("drag");
        playthrough.drag(pixel, anyPixel());
    } else if (roll < 96) {
        note("back");
        playthrough.back();
    } else if (roll < 98 && isInLevel()) {
        note("bot");
        // From 5 to 204 seconds, well within the limit that `playLevel` sets itself.
        letBotPlay(playthrough, 5 + below(200));
    } else if (roll >= 98) {
        disturb();
    }
}

void Monkey::tapAnyControl() {
    const std::vector<Target> all = reachableControls();
    if (all.empty()) {
        playthrough.tap(anyPixel());
        return;
    }
    // Most agreements to wipe the save are withheld, or the monkey would seldom leave the first lesson.
    const Target& control = all.at(static_cast<std::size_t>(below(static_cast<int>(all.size()))));
    const std::string path = control.object->path();
    // The second roll is made only for the wipe question, which is agreed to once in 50 times;
    // otherwise this turn passes without a tap.
    if (!path.ends_with("ResetQuestion/Yes") || below(50) == 0) {
        note("tap " + path);
        playthrough.tap(control.box.centre());
    }
}

void Monkey::disturb() {
    constexpr int secondsInADay = 24 * 60 * 60;
    const int roll = below(20);
    if (roll == 0) {
        note("kill");
        // The stars remembered here outlive the kill, so `checkRecord` notices if the relaunched
        // game has fewer.
        playthrough.kill();
        playthrough.game();
        return;
    }
    note("background");
    playthrough.game().world.enterBackground();
    // Rolls 1 to 7 move the clock while the game is in the background, so it meets the new time on
    // its return. The jump lies between 12 hours back and just under 60 hours forward.
    if (roll < 8) {
        const int jump = below(3 * secondsInADay) - secondsInADay / 2;
        note(fmt::format("clock {:+}", jump));
        playthrough.shiftClock(jump);
    }
    playthrough.game().world.enterForeground();
}

/// Quick taps find the races, and slow ones let things finish.
void Monkey::dawdle() {
    const int roll = below(10);
    // Four pauses in ten last 0 to 2 frames, five up to 39, and one up to 199.
    const int longestFrames = roll < 4 ? 3 : roll < 9 ? 40 : 200;
    playthrough.wait(static_cast<float>(below(longestFrames)) * engine::stepSeconds);
}

void Monkey::relaunchIfQuit() {
    if (playthrough.game().world.isQuitRequested()) {
        note("relaunch");
        playthrough.quit();
        playthrough.game();
    }
}

void Monkey::checkRecord() {
    if (!ckGameController::controller) {
        return;
    }
    const zestora::PlayerData& player = *ckGameController::playerDaya;
    if (std::min({player._coins, player._gems, player._supplies}) < 0) {
        throw StepError(fmt::format("a negative balance: {} coins, {} gems, {} supplies", player._coins, player._gems,
                                    player._supplies));
    }
    std::vector<int> now = player.iCurrentStars;
    // Drops the entries after the regular cuisines, and fills a shorter list with zeros so that
    // both sides have the same length.
    now.resize(regularCuisines);
    // A changed installation time means a new record, as after a wipe, and its lower stars are
    // accepted. The exchange also stores the time for the next check.
    const bool isSameRecord = std::exchange(installedAt, player.gameInstalledAtTime) == player.gameInstalledAtTime;
    // Compares cuisine by cuisine, not by the total: 9/4/0/0 after 8/5/0/0 is a loss. The first
    // check has nothing to compare with.
    if (isSameRecord && !stars.empty() && !std::ranges::equal(now, stars, std::greater_equal<>())) {
        throw StepError(fmt::format("stars were lost: {} became {}", fmt::join(stars, "/"), fmt::join(now, "/")));
    }
    stars = now;
}

void Monkey::findWayHome() {
    note("heading home");
    constexpr double secondsOfASpell = 30;
    int guidedSpellsLeft = 20;
    double spent = 0;
    while (!isPresent("SelectCuisine")) {
        if (spent > secondsToGetHome) {
            ++stuck;
            throw StepError("stuck");
        }
        // While the player is guided the bot must win levels to free the way. These spells are
        // limited in number and left out of `spent`, as 20 of them at 30 seconds would far exceed
        // the limit.
        if (isInLevel() && isGuided() && guidedSpellsLeft-- > 0) {
            letBotPlay(playthrough, secondsOfASpell);
        }
        const double before = engine::realTime();
        stepHomewards();
        playthrough.wait(0.7f);
        spent += engine::realTime() - before;
        relaunchIfQuit();
    }
    // Levels may have been played on the way, so the record is checked once more.
    checkRecord();
}

void Monkey::stepHomewards() {
    const std::vector<Target> all = reachableControls();
    // One step in four ignores the names, so that two controls leading to each other, such as
    // Pause and Resume, cannot hold it in a circle.
    if (below(4) > 0) {
        for (const std::string_view name : waysOut) {
            const auto way = std::ranges::find(all, name, [](const Target& each) { return each.object->name; });
            if (way != all.end()) {
                note("tap " + way->object->path());
                playthrough.tap(way->box.centre());
                return;
            }
        }
    }
    // Reached when the names were ignored or none was there. In a level the bot plays on briefly;
    // elsewhere a lesson's hand goes before a random control.
    if (isInLevel()) {
        letBotPlay(playthrough, 3);
    } else if (const auto hand = isLessonShown() ? findTarget("UItutorial/Pointer") : std::nullopt) {
        note("follow the hand");
        playthrough.tap(hand->box.centre());
    } else {
        tapAnyControl();
    }
}

}  // namespace drive
