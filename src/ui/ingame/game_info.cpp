/*
 * Runs the banner before a level and the one after it as chains of delayed calls. `SetStartInfo`
 * fills in the goals and schedules the sound, the entry and `HideStart`, which in turn schedules
 * `Hide`. The pause button is off from the first step of that chain to the last. `SetEndInfo`
 * starts a shorter chain in which `HideEnd` is the only delayed step.
 */
#include "ui/ingame/game_info.h"

#include "actors/customers/customer_generator.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UIGameInfo);

namespace {
constexpr float soundDelay = 0.15f;
constexpr float entryDelay = 0.5f;
constexpr float showSeconds = 3;
constexpr float exitSeconds = 0.5f;
}  // namespace

void UIGameInfo::describe(formats::Fields<UIGameInfo>& field) {
    field("startObject", &UIGameInfo::startObject);
    field("endObject", &UIGameInfo::endObject);
    field("startAnimation", &UIGameInfo::startAnimation);
    field("endGraphics", &UIGameInfo::endGraphics);
    field("endText", &UIGameInfo::endText);
    field("customerInfoText", &UIGameInfo::customerInfoText);
    field("coinsInfoText", &UIGameInfo::coinsInfoText);
    field("timeInfoText", &UIGameInfo::timeInfoText);
    field("levelTxt", &UIGameInfo::levelTxt);
    field("startAnimationName", &UIGameInfo::startAnimationName);
    field("idleAnimationName", &UIGameInfo::idleAnimationName);
    field("levelWinANimationName", &UIGameInfo::levelWinANimationName);
    field("levelLoseANimationName", &UIGameInfo::levelLoseANimationName);
}

void UIGameInfo::expose(engine::Operations<UIGameInfo>& operation) {
    operation("SetStartInfo", &UIGameInfo::SetStartInfo);
    operation("SetEndInfo", &UIGameInfo::SetEndInfo);
}

UIGameInfo& UIGameInfo::inUse() {
    // Both references are followed unchecked, so the popup for the current cuisine has to be set
    // before this is called.
    return ingame::isFestival() ? *uiPopups().holiGameInfo : *uiPopups().gameInfo;
}

void UIGameInfo::onEnable() {
    // The event hands over the name of the animation that ended, which `CompleteAnimation` uses to
    // tell them apart.
    listen(startAnimation->completed, &UIGameInfo::CompleteAnimation);
}

void UIGameInfo::SetStartInfo() {
    uiRoot().canvasBG->setActive(false);
    UIHUD::instance->ingameHud.pauseButton->setActive(false);
    uiPopups().backPanel->setActive(true);

    // The goals are read once, here. The customer generator and the level data must already hold
    // the coming level, as later changes to them do not reach the banner.
    customerInfoText->setText(std::to_string(ckCustomerGenerator::cGenerator->totalNumberOfCustomerToSpawn));
    coinsInfoText->setText(std::to_string(LevelConfigure::OneStarCoinsValue()));
    levelTxt->setText(fmt::format("Level {}", ingame::currentLevelNumber()));
    timeInfoText->setText(ingame::clockText(LevelConfigure::instance->currentLevel.timeForLevel));
    startObject->setActive(true);

    invoke(&UIGameInfo::StartSfx, soundDelay);
    invoke(&UIGameInfo::DelayAndPlay, entryDelay);
    // The same delay as the entry trigger, so the skeleton starts together with the banner's
    // entrance.
    invoke(&UIGameInfo::PlayStartAnimation, entryDelay);
    // All four delays count from this call. The entry begins at 0.5 s and the exit at 3 s, so the
    // banner has 2.5 s between them, and `Hide` follows at 3 + 0.5 = 3.5 s.
    invoke(&UIGameInfo::HideStart, showSeconds);
}

void UIGameInfo::StartSfx() {
    uiRoot().playSound(ckAudioController::instance->uiGameinWelcome);
}

void UIGameInfo::DelayAndPlay() {
    ingame::trigger(startObject, "In");
}

void UIGameInfo::PlayStartAnimation() {
    startAnimation->setAnimation(startAnimationName, false);
}

void UIGameInfo::CompleteAnimation(std::string name) {
    // Only the end of the start animation leads on to the idle one. Without this test the idle
    // animation would be set again whenever it completes itself.
    if (name == startAnimationName) {
        startAnimation->setAnimation(idleAnimationName);
    }
}

void UIGameInfo::HideStart() {
    ingame::trigger(startObject, "Out");
    ckGameController::DoBlur(false);
    uiPopups().backPanel->setActive(false);
    // The object stays active for another half second so that "Out" has time to play. The pause
    // button returns only after that, while the blur and the back panel go at once.
    invoke(&UIGameInfo::Hide, exitSeconds);
}

void UIGameInfo::Hide() {
    UIHUD::instance->ingameHud.pauseButton->setActive(true);
    startObject->setActive(false);
}

void UIGameInfo::SetEndInfo(bool isLevelWin) {
    uiPopups().backPanel->setActive(true);
    endObject->setActive(true);
    ingame::trigger(endObject, "In");
    endText->setText(isLevelWin ? "Congratulations!" : "Try Again !");
    PlayEndAnimation(isLevelWin);
    PlayGameEndSFX(isLevelWin);
    // There is no exit animation here: after 3 s the banner and the back panel are switched off
    // together.
    invoke(&UIGameInfo::HideEnd, showSeconds);
}

void UIGameInfo::PlayEndAnimation(bool isWin) {
    endGraphics->setAnimation(isWin ? levelWinANimationName : levelLoseANimationName, false);
}

void UIGameInfo::PlayGameEndSFX(bool isWin) {
    const ckAudioController& audio = *ckAudioController::instance;
    uiRoot().playSound(isWin ? audio.uiGameEnd : audio.uiGameLose);
}

void UIGameInfo::HideEnd() {
    endObject->setActive(false);
    uiPopups().backPanel->setActive(false);
}

}  // namespace zestora
