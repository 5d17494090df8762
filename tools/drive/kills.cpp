/*
 * Tests that a save survives a sudden death of the game. killRepeatedly() gives each Killer a
 * player with up to 20 lives. In every life, killOnce() forks a game that credits itself frame by
 * frame and notes the result in a shared ledger; the parent waits for a random moment, kills it,
 * and compares the save on disk with that ledger. The next life makes the same comparison with
 * what it has loaded. A credit must be saved before it enters the ledger, or a kill in between
 * would look like a loss.
 */
#include "drive/kills.h"

#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "formats/files.h"
#include "liveops/holi_progress.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <numeric>
#include <random>
#include <thread>

namespace drive {

using zestora::ckGameController;
using zestora::EnumCusine;
using zestora::PlayerData;

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int killsPerPlayer = 20;  ///< then a new one starts, so that first launches are killed too
constexpr double shareOfLaunchKills = 0.25;
constexpr Seconds longestPlay{0.1};
constexpr int coinsPerStar = 4;
constexpr int starsPerLevel = 3;
constexpr int northernStars = 180;
constexpr int creditsPerFestivalWin = 7;
constexpr auto festivalIndex = static_cast<std::size_t>(zestora::cuisineIndex(EnumCusine::SpecialEventCuisine));

/// What the game has been credited. It lies in memory that both processes share, and is written only after the game's
/// call has returned.
struct Ledger {
    std::atomic<int> coins;
    std::atomic<int> stars;
    std::atomic<int> festivalWins;
    std::atomic<int> credits;
};

std::shared_ptr<Ledger> makeSharedLedger() {
    // A shared mapping stays common to both processes after fork(); ordinary memory would be
    // copied, and the parent would see no credits.
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw StepError("cannot share memory with the game");
    }
    // The ledger is constructed inside the mapping, so its deleter unmaps the memory instead of
    // freeing it.
    return {new (memory) Ledger{}, [](Ledger* ledger) { munmap(ledger, sizeof(Ledger)); }};
}

int festivalWins(const PlayerData& record) {
    if (record.CuisinData.size() <= festivalIndex) {
        return 0;
    }
    const auto& levels = record.CuisinData[festivalIndex].levels;
    return static_cast<int>(
        std::ranges::count_if(levels, [](const PlayerData::Level& level) { return level.levelStars > 0; }));
}

void checkAgainst(const Ledger& ledger, const PlayerData& record) {
    const int stars = std::reduce(record.iCurrentStars.begin(), record.iCurrentStars.end());
    // The save may be ahead, but not behind, for a kill can fall between the saving and the
    // ledger. With 41 coins in the ledger, a save with 42 passes and one with 40 throws.
    if (record._coins < ledger.coins || stars < ledger.stars) {
        throw StepError(fmt::format("{} coins and {} stars are left of {} and {}", record._coins, stars,
                                    ledger.coins.load(), ledger.stars.load()));
    }
    if (festivalWins(record) < ledger.festivalWins) {
        throw StepError(
            fmt::format("{} festival wins are left of {}", festivalWins(record), ledger.festivalWins.load()));
    }
}

/// As the festival's result: the level's record and its star, which that result saves at once, for it pays no coins.
/// False once the streak holds as many wins as the festival has levels.
bool creditFestivalWin() {
    PlayerData& record = *ckGameController::playerDaya;
    auto& levels = record.CuisinData.at(festivalIndex).levels;
    if (std::ssize(levels) >= zestora::festival::levelCount) {
        return false;
    }
    levels.push_back({.levelNumber = static_cast<int>(levels.size()) + 1, .timesLevelPlayed = 1, .levelStars = 1});
    // The larger of the two sizes is taken, so the list can grow but not lose stars of other
    // cuisines.
    record.iCurrentStars.resize(std::max(record.iCurrentStars.size(), festivalIndex + 1));
    ++record.iCurrentStars[festivalIndex];
    zestora::DataLoaderController::instance().Save();
    return true;
}

/// In the result screen's order: the level's record, and then the coins, which saves both. Now and then a festival win
/// instead, which only its own save keeps.
void credit(Ledger& ledger) {
    // Credits 6, 13, 20 and so on are festival turns. Once the festival is full, such a turn pays
    // a coin like the others.
    const bool isFestivalTurn = ledger.credits % creditsPerFestivalWin == creditsPerFestivalWin - 1;
    if (!isFestivalTurn || !creditFestivalWin()) {
        const int stars = ckGameController::GetStarsforCuisine(0);
        if (ledger.credits % coinsPerStar == 0 && stars < northernStars) {
            // Levels are filled in order, three stars each: with 7 stars, 7 / 3 + 1 picks level 3
            // for its second. The limit of 180 keeps this from going beyond level 60.
            ++ckGameController::GetLevelData(stars / starsPerLevel + 1).levelStars;
            ckGameController::AddTotalStars(1);
        }
        ckGameController::UpdateCurrencyAndUI(1, 0, 0);
    }
    ledger.coins = ckGameController::playerDaya->_coins;
    ledger.stars = ckGameController::getTotalStars();
    ledger.festivalWins = festivalWins(*ckGameController::playerDaya);
    // Raised last, because the parent takes a change here as the sign that the other figures are
    // in place.
    ++ledger.credits;
}

[[noreturn]] void playUntilKilled(const LaunchOptions& options, Ledger& ledger) {
    constexpr float longestLaunch = 120;  // with the story
    try {
        Playthrough playthrough(options);
        if (!playthrough.waitUntil([] { return static_cast<bool>(ckGameController::controller); }, longestLaunch)) {
            throw StepError("the game does not start");
        }
        checkAgainst(ledger, *ckGameController::playerDaya);
        // If the parent dies, the game gets another parent process, and the loop ends instead of
        // running on as an orphan.
        for (const pid_t killer = getppid(); getppid() == killer;) {
            playthrough.step();
            credit(ledger);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "zestora-drive: {}\n", error.what());
    }
    // Reached after an error or the parent's death. _exit() skips the exit handlers and static
    // destructors inherited from the parent, and the normal exit tells killOnce() that no kill
    // ended this life.
    _exit(1);
}

/// Kills one player's game again and again.
class Killer {
public:
    // The seed moves on with the kills, so players starting after 0, 20 and 40 kills get different
    // moments, yet the same options repeat them.
    Killer(const LaunchOptions& options, KillCounts& counts)
        : inspector(options), counts(counts), random(options.seed + counts.kills) {}

    void killOnce() {
        const int creditsBefore = ledger->credits;
        const pid_t game = fork();
        if (game < 0) {
            throw StepError("cannot start the game's process");
        }
        if (game == 0) {
            playUntilKilled(inspector.options, *ledger);
        }
        awaitMoment(game, creditsBefore);
        ::kill(game, SIGKILL);
        int status = 0;
        // A game that had already ended stays a zombie until this call, so the signal changes
        // nothing and its own exit status shows up here.
        if (waitpid(game, &status, 0) != game || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            throw StepError("the game ended by itself");
        }
        ++counts.kills;
        const int credits = ledger->credits - creditsBefore;
        // Judged by the credits and not by the branch in awaitMoment(), since a launch can be over
        // before its random sleep is.
        counts.duringLaunch += credits == 0 ? 1 : 0;
        counts.credits += credits;
        inspectSave(credits > 0);
    }

private:
    static bool hasEnded(pid_t game) {
        siginfo_t info{};
        // WNOWAIT leaves the process for waitpid() to collect. While it still runs, the call
        // succeeds and si_pid stays 0; a failed call counts as ended, so that the waiting loop
        // cannot hang.
        return waitid(P_PID, game, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    }

    double fraction() { return std::uniform_real_distribution<>()(random); }

    void awaitMoment(pid_t game, int creditsBefore) {
        if (fraction() < shareOfLaunchKills) {
            // Sleeps for a random part of the last measured launch: after one of 2 seconds, a
            // fraction of 0.5 kills after 1 second.
            std::this_thread::sleep_for(launchTime * fraction());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        while (ledger->credits == creditsBefore && !hasEnded(game)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        launchTime = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(longestPlay * fraction());
    }

    void inspectSave(bool hasSaved) {
        const std::string path =
            inspector.prepare().services.dataFolder.file(zestora::DataLoaderController::dataFilename);
        // A left-over file stays for the next life to cope with, so only a life that has saved can be counted.
        if (hasSaved && formats::fileExists(path + ".tmp")) {
            ++counts.duringWrite;
        }
        // Before the player's first credit, a missing save is accepted. After it, the check runs
        // even without a file.
        if (const auto bytes = formats::readFile(path); bytes || ledger->credits > 0) {
            const auto record = zestora::CKUtils::ckUtils::ByteToObject(bytes.value_or(""));
            if (!record) {
                throw StepError("the save is missing or unreadable");
            }
            checkAgainst(*ledger, *record);
        }
        inspector.kill();
    }

    Playthrough inspector;  ///< owns the data folder, and opens no scene
    KillCounts& counts;
    std::mt19937_64 random;
    // One ledger serves all lives of this player, so a save must also keep what earlier lives were
    // credited.
    std::shared_ptr<Ledger> ledger = makeSharedLedger();
    Seconds launchTime = longestPlay;
};

}  // namespace

KillCounts killRepeatedly(const LaunchOptions& options, int count) {
    KillCounts counts;
    while (counts.kills < count) {
        Killer killer(options, counts);
        // The last player gets what remains: 50 kills are split into 20, 20 and 10.
        for (int left = std::min(killsPerPlayer, count - counts.kills); left > 0; --left) {
            killer.killOnce();
        }
    }
    return counts;
}

}  // namespace drive
