// The controller's own life: creation, start-up, going to the background, and its delayed calls.

#include "core/game/game_controller.h"

#include "core/config/remote_data_controller.h"
#include "core/config/remote_store.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/ports/live_ops.h"
#include "core/ports/market.h"
#include "core/ports/online.h"
#include "core/ports/reports.h"
#include "core/ports/screens.h"
#include "core/save/data_loader.h"
#include "engine/audio/music_source.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "platform/services.h"

#include <algorithm>
#include <span>

namespace zestora {

ENGINE_COMPONENT(ckGameController);

namespace {

constexpr float delayInvokeFunctionTime = 0.1f;
constexpr float delayInvokeButtonsFunctionTime = 0.05f;
// Added on top of the requested time: `NewInvoke` with 3 s calls its operation after about 3.01 s.
constexpr float triggerDelay = 0.01f;

// Statics outlive the scene, so they need a reset of their own. The values must match the
// initialisers in the class.
const engine::StaticReset reset([] {
    ckGameController::playerDaya.reset();
    ckGameController::currentGameCusine = EnumCusine::Northen;
    ckGameController::currentCuisineIndex = 0;
    ckGameController::isExistingUser = false;
});

void reportLoadingTime() {
    const std::string stored = platform::services().preferences.getString("SplashLoadingTime");
    // A missing or unreadable launch time sends no report. Both times are in UTC, since otherwise
    // the zone's offset would be counted as loading time.
    if (const auto launchTime = formats::DateTime::parse(stored)) {
        const formats::TimeSpan taken = engine::nowUtc() - launchTime->toUtc();
        ports::reports().reportLoadingTime(static_cast<int>(taken.totalSeconds()));
    }
}

void reportLaunch(const PlayerData& player) {
    // Only the first four records are counted, which leaves out the festival kitchen. The list
    // must hold at least that many, as `first` does not check. Two introduced cuisines out of four
    // are reported as 2.
    const auto unlocked = std::ranges::count_if(std::span(player.CuisinData).first(regularCuisineCount),
                                                &PlayerData::CuisineData::isCuisineIntroduced);
    ports::reports().reportLaunch({.overallLevel = player.overallLevel(),
                                   .userId = ports::cloud().signedInUserId(),
                                   .cuisinesUnlocked = static_cast<int>(unlocked)});
}

void prepareNotifications() {
    try {
        ports::reminders().prepareNotifications();
    } catch (const std::exception& error) {
        engine::logError(" notification and att launch failed {}", error.what());
    }
}

}  // namespace

void ckGameController::describe(formats::Fields<ckGameController>& field) {
    field("globalAudio", &ckGameController::globalAudio);
}

void ckGameController::expose(engine::Operations<ckGameController>& operation) {
    // `NewInvoke` finds operations by these strings, so a caller must use them exactly as spelt,
    // "CrabSoupProcss" included. Both soup names lead to the common food lesson.
    operation("StartInstructions", &ckGameController::StartInstructions);
    operation("DrinkProcess", &ckGameController::DrinkProcess);
    operation("TrashProcess", &ckGameController::TrashProcess);
    operation("TapAndHoldProcess", &ckGameController::TapAndHoldProcess);
    operation("WarmingProcess", &ckGameController::WarmingProcess);
    operation("TutorialFoodProcess", &ckGameController::TutorialFoodProcess);
    operation("CrabSoupProcss", &ckGameController::TutorialFoodProcess);
    operation("PrawnSoupProcess", &ckGameController::TutorialFoodProcess);
}

void ckGameController::onCreate() {
    controller = this;
    DataConst::forgetSouthernKitchen();
    // A record left from an earlier scene is kept; only the first scene makes one.
    if (!playerDaya) {
        playerDaya = std::make_shared<PlayerData>();
    }
    DataLoaderController::instance().LoadData();
    // Reads `playerDaya` afresh, because loading may have put another record in its place.
    playerDaya->Init();
}

void ckGameController::onEnable() {
    listen(Events::onGPGSignInRewardUpdate, &ckGameController::UpdateGPGSRewardStatus);
}

void ckGameController::start() {
    startRoutine(startUp());
}

engine::Routine ckGameController::startUp() {
    reportLoadingTime();
    if (ckAudioController::instance) {
        ckAudioController::instance->AudioUpdate();
    }
    CheckForMaxSupply();
    ports::market().SetAllCuisineRecommendFromRC();
    SetTipValue();
    ++playerDaya->sessionCounter;
    reportLaunch(*playerDaya);
    ports::screens().resetTrashCount();
    initSupplyTime();
    ports::reports().startFrameRateAudit();

    // Looks once per frame until the remote data controller exists. The steps above do not wait
    // for it; the appliance data and the notifications do.
    while (!ckRemoteDataController::instance) {
        co_await engine::nextFrame();
    }
    ckRemoteDataController::getApplianceData();
    prepareNotifications();
}

void ckGameController::SetTipValue() {
    // Needs the remote store to exist. A text that is not a number leaves `tipValue` as it was,
    // which is 50 at first.
    if (const auto percent = formats::parseInt(ckFireCompleteTask::instance->tipPercentage)) {
        tipValue = *percent;
    } else {
        engine::logError("getting error from converting tip value from rc");
    }
}

void ckGameController::onBackground() {
    PauseGameOnMinimization();
    // A mobile system may end an app in the background without further notice, so this saves as
    // much as a real quit does.
    onQuit();
}

void ckGameController::onForeground() {
    // The counterpart of `SaveSupplyTime` in `onQuit`: that stores the countdown when the player
    // leaves, and this adds what has grown since.
    initSupplyTime();
}

void ckGameController::onQuit() {
    // Writes the countdown into the record, so it must come before the save or the stored file
    // would keep the old one.
    SaveSupplyTime();
    DataLoaderController::instance().Save();
}

void ckGameController::SetCurrentCusine(EnumCusine cuisine) {
    currentGameCusine = cuisine;
    // The index is derived from the cuisine, so the two should change together through this
    // method.
    currentCuisineIndex = playerDaya->GetCuisineIndex(cuisine);
}

PlayerData::CuisineData& ckGameController::CuisineInfo() {
    // `at` throws for an index without a record. The reference belongs to the current player
    // record and must not be kept across a replacement.
    return playerDaya->CuisinData.at(currentCuisineIndex);
}

std::vector<int> ckGameController::Appliances() {
    return DataConst::applianceIds(currentGameCusine);
}

void ckGameController::replacePlayerData(std::shared_ptr<PlayerData> record) {
    playerDaya = std::move(record);
    // Without a controller the record is only stored; `onCreate` completes it when the scene
    // opens.
    if (!controller) {
        return;
    }
    playerDaya->Init();
    // The cuisine stays the same, but its index is looked up again in the new record.
    SetCurrentCusine(currentGameCusine);
    if (ckKitchenControllerBase::instance) {
        playerDaya->initCuisineData(currentGameCusine);
    }
}

void ckGameController::DoBlur(bool on) {
    if (const auto camera = engine::Camera::main()) {
        camera->blur = on;
    }
}

void ckGameController::InvokeMethod(MethodDelegate operation) {
    controller->defer(controller->methodDelegateCallback, std::move(operation), delayInvokeFunctionTime);
}

void ckGameController::InvokeButtonMethod(ButtonMethodDelegate operation) {
    controller->defer(controller->buttonMethodDelegateCallback, std::move(operation), delayInvokeButtonsFunctionTime);
}

void ckGameController::defer(PendingCall& call, MethodDelegate operation, float delay) {
    call.operation = std::move(operation);
    // A second request swaps the operation but does not restart the clock. With a delay of 0.1 s,
    // a request at 0 s and another at 0.06 s run only the second one, at 0.1 s.
    if (call.timer.isRunning()) {
        return;
    }
    call.timer = after(delay, [&call] {
        // The slot is emptied before the call, so that the operation can itself queue a new one
        // there. Clearing it afterwards would wipe out that new request.
        const PendingCall due = std::exchange(call, {});
        if (due.operation) {
            due.operation();
        }
    });
}

void ckGameController::NewInvoke(std::string name, float seconds) {
    startRoutine(TriggerThisAfter(std::move(name), seconds));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
engine::Routine ckGameController::TriggerThisAfter(std::string name, float seconds) {
    co_await engine::seconds(seconds);
    invoke(name, triggerDelay);
}

}  // namespace zestora
