/*
 * Resets the player's daily counters when at least one full 24-hour interval has passed since the
 * stored reset time. The check runs once per call, not on a timer.
 */
#include "liveops/league_clock.h"

#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(LeagueClock);

namespace {

constexpr std::string_view lastResetKey = "LastReset";
constexpr float checkDelay = 2;

std::uint64_t ticksNow() {
    return static_cast<std::uint64_t>(engine::now().ticks());
}

}  // namespace

engine::Routine LeagueClock::CheckDataReset() {
    co_await engine::seconds(checkDelay);
    LeagueClockInit();
}

void LeagueClock::LeagueClockInit() {
    formats::Preferences& preferences = platform::services().preferences;
    // A missing or unreadable entry counts as 0, which makes the interval enormous and causes a
    // reset.
    TimeLastReset = static_cast<std::uint64_t>(formats::parseLong(preferences.getString(lastResetKey)).value_or(0));
    if (GetIntervalsPassed() <= 0) {
        return;
    }
    // The time is stored last, so an interruption before that only repeats the reset. The next
    // interval starts now, not at midnight.
    ResetValue();
    DataLoaderController::instance().Save();
    TimeLastReset = ticksNow();
    preferences.setString(lastResetKey, std::to_string(TimeLastReset));
}

// Whole intervals only: 23 hours give 0 and 36 hours give 1. The subtraction is unsigned, so a
// stored time in the future wraps round to a huge difference.
int LeagueClock::GetIntervalsPassed() const {
    const std::uint64_t milliseconds = (ticksNow() - TimeLastReset) / formats::TimeSpan::ticksPerMillisecond;
    const auto elapsed = static_cast<float>(milliseconds);
    const auto intervals = static_cast<int>(elapsed / msToWait);
    engine::log("SecondsLeft: {} | Intervals: {}", (msToWait - elapsed) / 1000, intervals);
    return intervals;
}

void LeagueClock::ResetValue() {
    PlayerData& player = *ckGameController::playerDaya;
    player.totalRVadsWatched = 0;
    player.totalBallonClicked = 0;
    player.totalSpecialOfferClicked = 0;
    player.continueDailyCap = 0;
    player.coinsAdd = 0;
    player.gemsAdd = 0;
}

}  // namespace zestora
