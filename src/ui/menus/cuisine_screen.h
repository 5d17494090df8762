#pragma once

#include "ui/menus/card_screen.h"

namespace zestora {

/// Where the player picks a cuisine, and unlocks the next ones with stars or, earlier, with gems.
class UICuisineScreen final : public CuisineCardScreen {
public:
    struct CardDetails {
        engine::Ref<engine::Text> mxStars;
        engine::Ref<engine::Text> unlockStars;
        engine::Ref<engine::Text> unlockGems;

        static void describe(formats::Fields<CardDetails>& field);
    };

    static void describe(formats::Fields<UICuisineScreen>& field);
    static void expose(engine::Operations<UICuisineScreen>& operation);

    /// The highlights of newly unlocked cards.
    engine::Ref<engine::Object> playcardeffectsSouthern;
    engine::Ref<engine::Object> playcardeffectsCoastal;
    engine::Ref<engine::Object> playcardeffectsIndoChina;

    void Show() override;
    void ShowRoot() override;
    void BackButton();
    void hideCardEffects() const;

    /// Opens a cuisine half a second later. From then on the screen ignores taps until it is shown again.
    void OnCardSelectPlay(int cardid);
    /// Offers a locked cuisine for gems.
    void OnSelectedCuisine(int cardId);
    /// The price in gems of the cuisine with that card id, by the stars that are still missing.
    static int StarDifferenceValue(int cardId);
    /// Unlocks a card before the player's eyes.
    engine::Routine ShowCardCoroutine(int index);

    /// Takes the Northern ingredients' names from the remote configuration.
    static void setRawItemDatafromRemote();

private:
    void start() override;

    void showProgress() const;
    void showPrices() const;
    void celebrate(int index) const;

    std::vector<CardDetails> cardDetails;
    engine::Ref<engine::Text> totalStars;
    bool isLeaving = false;  ///< a card was tapped since the screen last came into view
};

}  // namespace zestora
