/*
 * Sends the events that describe a session, the device and the set-up, among them the launch, the
 * loading time, the test variant, the sign-in and the average frame rate. sendDayCountAnalytics is
 * the one function here that also changes the player's record; the others turn arguments, the
 * record or device data into one event apiece.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace zestora {

using P = EventParameter;

// Counts the days on which the game was launched, at most one per UTC date. Launches at 23:50 and
// 00:10 UTC thus make two active days, though only 20 minutes lie between them. If the second
// counted launch comes 5 days after the install, ActiveDay becomes 2 and DaysFromInstall 5.
void ckAnalyticsManager::sendDayCountAnalytics() const {
    PlayerData& player = *ckGameController::playerDaya;
    const formats::DateTime now = engine::nowUtc();
    // Read before ActiveDay is raised, as both tests below depend on it.
    const bool isFirstCount = player.ActiveDay == 0;
    // A first run that was quit during the story has left no install time.
    const bool hasInstallTime = player.gameInstalledAtTime != formats::DateTime();
    // Without an install time the difference would be taken from the default DateTime, so 1 is
    // used instead. This comes before the early return, so a second launch on the same day
    // refreshes the value too.
    player.DaysFromInstall = isFirstCount || !hasInstallTime ? 1 : (now - player.gameInstalledAtTime).days();
    // The first count skips the date test, so it raises ActiveDay to 1 whatever lastLaunchTime
    // holds.
    if (!isFirstCount && player.lastLaunchTime.date() == now.date()) {
        return;
    }
    ++player.ActiveDay;
    player.lastLaunchTime = now;
    SendDataForPlayerLifeTime(player.ActiveDay, player.DaysFromInstall);
}

void ckAnalyticsManager::SendDataForPlayerLifeTime(Value ActiveDay, Value DaysFromInstall) const {
    setEvent(EventName::Player_Lifetime, {{P::ActiveDay, ActiveDay}, {P::DaysFromInstall, DaysFromInstall}});
}

void ckAnalyticsManager::SetGameLaunchEvent(const Launch& launch) const {
    engine::log("Data>> {}", EventName::Game_Launch.Value);
    const PlayerData& player = *ckGameController::playerDaya;
    setEvent(EventName::Game_Launch, {{P::Level_Number, launch.overallLevel},
                                      {P::User_Id, launch.userId},
                                      {P::Coins_Balance, player._coins},
                                      {P::Gems_Balance, player._gems},
                                      {P::Coins_Earned, player.TotalCoins_Earned},
                                      {P::Coins_Spend, player.TotalCoins_Spend},
                                      {P::Gems_Earned, player.TotalGems_Earned},
                                      {P::Gems_Spent, player.TotalGems_Spend},
                                      {P::Total_Success_Ads, player.Total_Success_Ads},
                                      {P::Total_Cuisine_Unlocked, launch.cuisinesUnlocked},
                                      {P::Session_Number, player.sessionCounter}});
}

void ckAnalyticsManager::SetLoadingTimeEvent(Value loadingTime) const {
    engine::log("Data>> {}", EventName::Loading_Time.Value);
    setEvent(EventName::Loading_Time, {{P::Load_Time, loadingTime}});
}

void ckAnalyticsManager::SetABTestVariantNameEvent(Value abTestVarName) const {
    setEvent(EventName::AB_Test_Variant, {{P::AB_Test_Variant_Name, abTestVarName}});
}

void ckAnalyticsManager::SetFireBaseFailure(Value place, Value reason) const {
    setEvent(EventName::Rc_Failure, {{P::RC_Fail_location, place}, {P::RC_Fail_Reason, reason}});
}

void ckAnalyticsManager::SetOnGPG_Sign_In_Success() const {
    setEvent(EventName::Google_SignIn_Success);
}

void ckAnalyticsManager::DeviceInfo() const {
    const platform::Device& device = platform::services().device;
    const engine::Vec2 screen = engine::screenSize();
    // The screen size is rounded to whole numbers, as in 1280x720.
    setEvent(EventName::Device_info, {{P::Device_Name, device.model},
                                      {P::Resolution, fmt::format("{:.0f}x{:.0f}", screen.x, screen.y)},
                                      {P::RAM, device.memoryMegabytes},
                                      {P::GPU, device.gpuName},
                                      {P::Build, device.appVersion}});
}

// FPSAuditing::report passes whole numbers here, of 25 or less.
void ckAnalyticsManager::SetAverageFPS(Value avgFpsValue) const {
    setEvent(EventName::Average_FPS, {{P::Average_Fps_Value, avgFpsValue}});
}

}  // namespace zestora
