/*
 * Admits listed devices to the developer tools, feeds the level-jump panel and carries out its
 * commands. Init must run first: it checks the device against the remote record and sets
 * debugEnabled, which also decides whether the GUI buttons are wanted. The two sliders then keep
 * cusineValue and levelValue up to date, and LevelJump applies these to the player's record and
 * saves it. The remaining commands reset daily counters and request a test reminder.
 */
#include "devtools/cheat_manager.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "devtools/level_jump.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "formats/text.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/notification_manager.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/ingame/tutorial/tutorial_controller.h"

#include <algorithm>

namespace zestora {
namespace {

// A fixed text, unlike the app version, which Init reads from the device; a new build number has
// to be entered here.
constexpr const char* buildCode = "558";

/// The remote record "EnableDebug".
struct EnableDebugMain {
    bool EnableDebug = false;
    std::vector<std::string> DeviceList;

    static void describe(formats::Fields<EnableDebugMain>& field) {
        field("EnableDebug", &EnableDebugMain::EnableDebug);
        field("DeviceList", &EnableDebugMain::DeviceList);
    }
};

// False when the record cannot be read, when its switch is off, or when the list lacks this
// device's id. A record with EnableDebug on and an empty list therefore admits no device.
bool isDeveloperDevice() {
    const auto record = readRemote<EnableDebugMain>(ckFireCompleteTask::text("EnableDebug"));
    return record && record->EnableDebug && std::ranges::count(record->DeviceList, platform::services().device.id) > 0;
}

}  // namespace

ENGINE_COMPONENT(CheatManager);

void CheatManager::describe(formats::Fields<CheatManager>& field) {
    field("frameRateDisplay", &CheatManager::frameRateDisplay);
    field("cheatPannel", &CheatManager::cheatPannel);
    field("cusineInputSlider", &CheatManager::cusineInputSlider);
    field("levelInputSlider", &CheatManager::levelInputSlider);
    field("cusineValueText", &CheatManager::cusineValueText);
    field("levelValueText", &CheatManager::levelValueText);
    field("budleVersion", &CheatManager::budleVersion);
    field("bundleCode", &CheatManager::bundleCode);
    field("timeInputField", &CheatManager::timeInputField);
}

void CheatManager::expose(engine::Operations<CheatManager>& operation) {
    operation("ToogleCheatPannel", &CheatManager::ToogleCheatPannel);
    operation("LevelJump", &CheatManager::LevelJump);
    operation("DeleteLocalFiles", &CheatManager::DeleteLocalFiles);
    operation("SetDummpyNotification", &CheatManager::SetDummpyNotification);
}

void CheatManager::Init() {
    analytics().DeviceInfo();
    debugEnabled = isDeveloperDevice();
    if (const engine::Ref<engine::Object> logViewer = ThirdPartyController::Instance()->reporter) {
        if (debugEnabled) {
            logViewer->setActive(true);
        } else {
            logViewer->destroy();
        }
    }
    // Without the return, the lines below would switch on logging and connect the sliders for a
    // device that is not listed.
    if (!debugEnabled) {
        object().destroy();
        return;
    }
    engine::setLoggingEnabled(true);
    frameRateDisplay->setActive(true);

    cusineInputSlider->setMaxValue(regularCuisineCount);
    cusineInputSlider->changed.subscribe(*this, [this](float) { onCuisineChanged(); });
    levelInputSlider->changed.subscribe(*this, [this](float) { onLevelChanged(); });
    // Sets the level slider's range and the labels before a slider is moved, and replaces the
    // starting values of cusineValue and levelValue.
    onCuisineChanged();
    budleVersion->setText(platform::services().device.appVersion);
    bundleCode->setText(buildCode);
}

// The cast drops the fraction, so 2.7 selects cuisine 2. Cuisines count from 1 on the slider and
// from 0 in totalLevels, hence the minus one; the slider must not go below 1, as at() would throw.
// The range is set before the level is read again, because a level picked in a cuisine of 96 can
// be too high for one of 60.
void CheatManager::onCuisineChanged() {
    cusineValue = static_cast<int>(cusineInputSlider->value());
    cusineValueText->setText(std::to_string(cusineValue));
    levelInputSlider->setMaxValue(static_cast<float>(totalLevels.at(cusineValue - 1)));
    onLevelChanged();
}

void CheatManager::onLevelChanged() {
    levelValue = static_cast<int>(levelInputSlider->value());
    levelValueText->setText(std::to_string(levelValue));
}

void CheatManager::ToogleCheatPannel() {
    cheatPannel->setActive(!cheatPannel->isActiveSelf());
}

void CheatManager::LevelJump() {
    // The cuisine is tested first so that at() is not reached with an index past the end. Cuisine
    // 1 with level 61 is refused, since it has 60, and the panel stays open.
    if (cusineValue > regularCuisineCount || levelValue > totalLevels.at(cusineValue - 1)) {
        engine::log("WRONG INPUT");
        return;
    }
    std::vector<int> uiTutorialIds;
    for (const auto& tutorial : TutorialController::instance->UItutorialData) {
        uiTutorialIds.push_back(tutorial.id);
    }
    completeLevelsUpTo(*ckGameController::playerDaya, cuisineAt(cusineValue - 1), levelValue, uiTutorialIds);
    DataLoaderController::instance().Save();
    ToogleCheatPannel();
}

void CheatManager::DeleteLocalFiles() {
    PlayerData& player = *ckGameController::playerDaya;
    player.totalReRoll = ckDailyChallengeController::instace->dailyChallengeData.maxReroll;
    player.isERused = false;
    for (int* counter :
         {&player.totalExtratask, &player.totalGemsAd, &player.totalRVadsWatched, &player.totalBallonClicked,
          &player.totalSpecialOfferClicked, &player.continueDailyCap, &player.coinsAdd, &player.gemsAdd}) {
        *counter = 0;
    }
}

void CheatManager::SetDummpyNotification() {
    // Text that does not parse as a number requests nothing.
    if (const std::optional<int> seconds = formats::parseInt(timeInputField->text())) {
        ThirdPartyController::Instance()->notificationManager->RetentionReminderTest(
            Msg::msg_2daysinactivity(), Msg::msg_2daysinactivity_header(), *seconds);
    }
}

}  // namespace zestora
