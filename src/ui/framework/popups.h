#pragma once

#include "engine/scene/component.h"

namespace zestora {

class DummyAdController;
class HoliEventWarningPopup;
class HoliInfoPopup;
class HoliRewardUnlockPopup;
class StreakLostPopup;
class UIDailyChallengePopUp;
class UIFoodProcess;
class UIGameInfo;
class UIInsufficientCoin;
class UIInsufficientGemsPopup;
class UIOutofSupplies;
class UIPause;
class UIPopupInfo;
class UIPopupsWarning;
class UISettingsPanel;
class UIVideoAdAI;
class UnlockCuisinePopup;

/// The popups that all screens share, with their dimmer and the waiting spinner.
class UIPopups final : public engine::Component {
public:
    static void describe(formats::Fields<UIPopups>& field);

    engine::Ref<engine::Object> backPanel;          ///< the dimmer
    engine::Ref<engine::Object> iapProgressObject;  ///< the spinner

    engine::Ref<UIPause> pausemenu;
    engine::Ref<UIGameInfo> gameInfo;
    engine::Ref<UIFoodProcess> foodProcess;

    engine::Ref<UIPopupsWarning> warning;
    engine::Ref<UIPopupInfo> infopopup;
    engine::Ref<UISettingsPanel> settings;
    engine::Ref<UnlockCuisinePopup> unlockCuisinePopup;

    engine::Ref<UIOutofSupplies> outofSupplies;
    engine::Ref<UIInsufficientGemsPopup> uiinsufficienGems;
    engine::Ref<UIInsufficientCoin> inSufficientCoinPopup;

    engine::Ref<UIVideoAdAI> VidAdAi;
    engine::Ref<DummyAdController> dummyAdController;

    engine::Ref<UIDailyChallengePopUp> dailyPopUp;
    engine::Ref<UIGameInfo> holiGameInfo;
    engine::Ref<HoliInfoPopup> holiEventInfoScreen;
    engine::Ref<StreakLostPopup> holiStreakPopup;
    engine::Ref<HoliRewardUnlockPopup> holiRewardPopup;
    engine::Ref<HoliEventWarningPopup> holiEventWarningPopup;

    /// Shows or hides the spinner, which takes every press while a video or a remote answer is awaited.
    void ActiveLoadingBar(bool say);
    bool isLoadingbarActive() const;

    /// The back key's turn at the small popups, the settings and the pause. True when it has dealt with the press.
    bool isClosingAnyPopup();
};

}  // namespace zestora
