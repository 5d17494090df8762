/*
 * Shows one of four cards under a shared root and keeps the books when a card is closed or
 * claimed. Cards open through showOnly, which sets the root and all four together. Closing or
 * claiming can also set tutorial flags on the current cuisine and save them. The existing-user
 * card has several pictures, and noOfTutCompleted holds the index of the one reached.
 */
#include "ui/ingame/tutorial/custom_tutorial.h"

#include "analytics/analytics_manager.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UICustomTutorial);

namespace {

constexpr int giftGems = 20;
constexpr int lastBeginnerLevel = 5;
constexpr int dailyChallengeLevel = 6;

bool isPowerUpCardDue() {
    const auto& cuisine = ckGameController::CuisineInfo();
    // Someone not marked as an existing user counts as a beginner at any level; an existing user
    // does so up to 5 levels played in this cuisine.
    const bool isBeginner =
        !ckGameController::playerDaya->isThisExistingUser || cuisine.totalLevelPlayed <= lastBeginnerLevel;
    return !cuisine.isPowerupSelectionTutorialFinished && ckGameController::CurrentCusine() == EnumCusine::Northen &&
           isBeginner;
}

}  // namespace

void UICustomTutorial::describe(formats::Fields<UICustomTutorial>& field) {
    field("root", &UICustomTutorial::root);
    field("powerUpSelectionTut", &UICustomTutorial::powerUpSelectionTut);
    field("dailyChallengeTut", &UICustomTutorial::dailyChallengeTut);
    field("existingUserTut", &UICustomTutorial::existingUserTut);
    field("whatsNewInCK", &UICustomTutorial::whatsNewInCK);
    field("existUserTutImageUI", &UICustomTutorial::existUserTutImageUI);
    field("existingUserTutSprites", &UICustomTutorial::existingUserTutSprites);
}

void UICustomTutorial::expose(engine::Operations<UICustomTutorial>& operation) {
    operation("ShowPowerUpSelectionTut", &UICustomTutorial::ShowPowerUpSelectionTut);
    operation("ShowDailyChallengeTut", &UICustomTutorial::ShowDailyChallengeTut);
    operation("HideCustomTutorial", &UICustomTutorial::HideCustomTutorial);
    operation("OnClaimGemReward", &UICustomTutorial::OnClaimGemReward);
    operation("OnWhatsNewClaimButtonPressed", &UICustomTutorial::OnWhatsNewClaimButtonPressed);
    operation("ShowDailyChallengePopUpForFirstTime", &UICustomTutorial::ShowDailyChallengePopUpForFirstTime);
    operation("ShowExistUserNextTutorial_byButton", &UICustomTutorial::ShowExistUserNextTutorial_byButton);
}

void UICustomTutorial::ShowPowerUpSelectionTut() {
    showOnly(powerUpSelectionTut);
}

void UICustomTutorial::ShowDailyChallengeTut() {
    showOnly(dailyChallengeTut);
}

void UICustomTutorial::HideExistingTutorial() {
    showOnly({});
}

// An empty reference switches the root off along with the cards. Because each card is compared
// with the one wanted, opening a card also closes the one before it, and callers need not hide
// anything first.
void UICustomTutorial::showOnly(const engine::Ref<engine::Object>& card) {
    root->setActive(static_cast<bool>(card));
    for (const auto& each : {powerUpSelectionTut, dailyChallengeTut, existingUserTut, whatsNewInCK}) {
        each->setActive(each == card);
    }
}

void UICustomTutorial::HideCustomTutorial() {
    root->setActive(false);
    auto& cuisine = ckGameController::CuisineInfo();
    // Both level checks matter: a player who returns to level 6 with 9 levels played does not set
    // the flag. The last check keeps later closings from saving again.
    if (cuisine.currentLevel == dailyChallengeLevel && cuisine.totalLevelPlayed <= dailyChallengeLevel &&
        !cuisine.isDailyChallengeTutorialFinished) {
        cuisine.isDailyChallengeTutorialFinished = true;
        DataLoaderController::instance().Save();
    }
}

void UICustomTutorial::OnClaimGemReward() {
    uiRoot().playSound(ckAudioController::instance->uiButtonTap);
    ckGameController::UpdateCurrencyAndUI(0, giftGems, 0);
    analytics().SetAfterLevel4TutorialFreeGems(giftGems);
    HideCustomTutorial();
    // Claiming counts as having seen the power-up card, so the flag is set and saved here. Once it
    // is set, isPowerUpCardDue returns false and later claims skip the save.
    if (isPowerUpCardDue()) {
        ckGameController::CuisineInfo().isPowerupSelectionTutorialFinished = true;
        DataLoaderController::instance().Save();
    }
    // The gems are credited above; this part is just the show. The effect needs a button to start
    // from, so without a last pressed one both it and its sound are left out.
    if (const auto button = engine::Button::lastPressed()) {
        uiRoot().PlayRewardCollectedEffect("diamond", button->object().position(),
                                           uiRoot().hud->worldHud.gemImage->position());
        uiRoot().playSound(uiRoot().uiAudio.gemAudioClip);
    }
}

void UICustomTutorial::OnWhatsNewClaimButtonPressed() {
    // The root stays active while the cards change over, so the existing-user card directly
    // replaces this one.
    showOnly(existingUserTut);
    ckGameController::UpdateCurrencyAndUI(0, giftGems, 0);
}

void UICustomTutorial::ShowDailyChallengePopUpForFirstTime() {
    uiPopups().dailyPopUp->Show();
}

void UICustomTutorial::ShowExistUserNextTutorial_byButton() {
    // With three pictures the index goes 0, 1, 2, and the press after that closes the card, since
    // 2 + 1 reaches the size. An empty list closes on the first press.
    if (noOfTutCompleted + 1 >= static_cast<int>(existingUserTutSprites.size())) {
        HideExistingTutorial();
    } else {
        SetExistingUserTutorialSpriteAtIndex(++noOfTutCompleted);
    }
}

void UICustomTutorial::SetExistingUserTutorialSpriteAtIndex(int index) {
    // The index must lie within the list: `at` throws for one past the end, and a negative one
    // becomes a huge unsigned number and throws too.
    existUserTutImageUI->sprite = existingUserTutSprites.at(static_cast<std::size_t>(index));
}

}  // namespace zestora
