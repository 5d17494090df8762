#pragma once

#include "core/game/views.h"

namespace engine {
class Text;
}

namespace zestora {

class UIDailyChallengeCard;
struct Countdown;

/// Today's three challenges, and the panels that sell new ones. `dcOperationManager` decides; this shows and asks.
class UIDailyChallengePopUp final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIDailyChallengePopUp>& field);
    static void expose(engine::Operations<UIDailyChallengePopUp>& operation);

    static inline engine::Ref<UIDailyChallengePopUp> instance;

    bool isExtraTask = false;  ///< the task being bought is the extra one, not a reroll

    void Show() override;
    void Hide() override;
    /// Hides a moment later.
    void OnClose();

    /// Opens by itself: once after the sixth level, and later when a task was completed.
    void CheckForDailyChallange();
    /// Opens for "worldMap" and "levelSelection", but not over the festival's screen.
    void OnDailyChallengeClick(const std::string& uiName);
    /// Opens once the challenges have started.
    void checkforDCForcePopup();
    static bool CanShowDailyChallangePopup();
    /// False hides those buttons in every slot; true changes nothing.
    void ToogleReRollButtons(bool reRoll, bool extraTask) const;

    /// A slot without a task is hidden.
    void showQuest(int slotNum) const;
    void showCountdown(const Countdown& left) const;
    void playCoins(int slotNum) const;
    void offerReroll(int left, int most, int gems) const;
    void showOutOfRerolls() const;
    void showOutOfGems(int gems) const;
    void CloseReRoll();

private:
    void onCreate() override { instance = this; }
    static bool IsValidLevelForDC();
    UIDailyChallengeCard& card(int slotNum) const;

    // Buttons
    void ClaimTaskButton(int buttonID);
    void ReRoll(int buttonId);
    void WatchAdReRoll();
    void GemBuyReRoll();
    void WatchAdExtraTask(int buttonIdRef);
    void GemBuyExtraTask(int buttonIdRef);
    void WatchAdGetGem();
    void CloseGemOutOff();
    void ContinueButton();

    std::vector<engine::Ref<UIDailyChallengeCard>> cards;
    engine::Ref<engine::Text> chestTimmer;
    // Each panel pops in by itself when it is shown.
    engine::Ref<engine::Object> reRollPopup;
    engine::Ref<engine::Text> reRollCountLabel;
    engine::Ref<engine::Text> gemValueReRoll;
    engine::Ref<engine::Object> oORPopup;
    engine::Ref<engine::Text> oORTime;
    engine::Ref<engine::Object> oOGPopup;
    engine::Ref<engine::Text> gemValueOOG;
    engine::Ref<engine::Object> congratsPopup;
};

}  // namespace zestora
