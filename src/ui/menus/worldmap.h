#pragma once

#include "ui/menus/card_screen.h"

namespace zestora {

/// The four cuisines on a map, and the door to the festival kitchen. It lies under the festival's level screen.
class UIWorldmap final : public CuisineCardScreen {
public:
    static void describe(formats::Fields<UIWorldmap>& field);
    static void expose(engine::Operations<UIWorldmap>& operation);

    void Show() override;
    void ShowRoot() override;
    void Hide() override;
    void HideRoot() override;
    void ContinueFlow();

    /// Opens a cuisine half a second later.
    void OnCardSelectPlay(int cardid);
    /// Builds the festival kitchen, card 5, at once.
    void OnSpecialEventPlay(int cardid);

    void OnSettingsButton();
    void OnHideSettings();
    void MoreFromVarnok();
    void IncreaseTutFocus();
    /// Makes the cards of the introduced cuisines tappable, or none.
    void ChangeWorldMapCards(bool value) const;
    /// Switches the maker's button at once, and the settings button half a second later.
    engine::Routine EnableSettings(bool isEnable);

private:
    void prepareCards();
    void rest();
    void leave();
    void showCornerButtons(bool shown) const;
    void showFestivalButton(bool idling) const;
    engine::Routine unlockCard(int index);
    void breakLock(int index) const;

    engine::Ref<engine::Object> settingsButton;
    engine::Ref<engine::Object> moreFromVarnok;
};

}  // namespace zestora
