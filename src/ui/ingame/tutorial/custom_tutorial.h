#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace zestora {

/// Single full-screen cards that explain a feature, one at a time.
class UICustomTutorial final : public engine::Component {
public:
    static void describe(formats::Fields<UICustomTutorial>& field);
    static void expose(engine::Operations<UICustomTutorial>& operation);

    engine::Ref<engine::Object> root;

    void ShowPowerUpSelectionTut();
    void ShowDailyChallengeTut();
    /// On level 6 this also marks the daily challenges as explained.
    void HideCustomTutorial();
    void HideExistingTutorial();

    void OnClaimGemReward();
    void OnWhatsNewClaimButtonPressed();
    void ShowDailyChallengePopUpForFirstTime();
    /// Turns to the next picture, and closes after the last.
    void ShowExistUserNextTutorial_byButton();
    void SetExistingUserTutorialSpriteAtIndex(int index);

private:
    void showOnly(const engine::Ref<engine::Object>& card);

    engine::Ref<engine::Object> powerUpSelectionTut;
    engine::Ref<engine::Object> dailyChallengeTut;
    engine::Ref<engine::Object> existingUserTut;
    engine::Ref<engine::Object> whatsNewInCK;
    engine::Ref<engine::Image> existUserTutImageUI;
    std::vector<engine::Sprite> existingUserTutSprites;
    int noOfTutCompleted = 0;
};

}  // namespace zestora
