#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Animator;
class Button;
class Image;
class ScrollView;
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

class UIComingSoon;

/// What the cuisine screen and the world map share: a card for each regular cuisine, its stars and its unlocking.
/// An `index` is a `cuisineIndex`; a card's id is one more.
class CuisineCardScreen : public UIBaseProperty {
public:
    struct Cards {
        engine::Ref<engine::Text> txStars;
        engine::Ref<engine::Button> btn;
        engine::Ref<engine::Animator> anim;  ///< the idle sway
        engine::Ref<engine::Image> btnImage;
        engine::Ref<engine::Skeleton> unlockGraphics;
        engine::Ref<engine::Object> StarsRoot;
        engine::Ref<engine::Object> lockObject;

        static void describe(formats::Fields<Cards>& field);
        void EnableCard(bool isActive) const;
        /// Takes the card out of reach, whatever it is asked.
        void EnableCardBtn(bool isactive) const;
        /// Throws confetti over the card.
        void playUnlockGraphics() const;
    };

    static void describe(formats::Fields<CuisineCardScreen>& field);

    std::vector<Cards> card;
    engine::Ref<engine::ScrollView> scrolRect;
    bool isGuidingPlayertoCard = false;

    /// "12/180"
    static std::string starsText(int index);
    void SetInteractableCards(bool value) const;

protected:
    /// From a card's tap to its kitchen, and from there to the level select.
    static constexpr float transitionSeconds = 0.5f;

    /// The cuisine that the player's stars unlock now; 0 when there is none.
    static int pendingUnlock();
    /// No kitchen was ever built.
    static bool isFirstVisit();

    void refreshBanners() const;
    void SetStarsValue() const;
    void SetCardDetails() const;
    /// As `SetCardDetails`, but enables no card.
    void SetCardDetailsBeforeUnlockAnimation() const;
    void showOpenPicture(int index) const;

    /// Where "In" and "Out" go.
    void animate(const std::string& trigger) const;

    /// Stops the strip for the tutorial that points at the first card.
    void beginFirstVisit();
    void pointAtCard(int index) const;
    /// Brings the last card into view; the others are in view already.
    engine::Routine scrollToCard(int index);
    /// Points at a card that was just unlocked, and leaves it ready for the tap.
    void guideToCard(int index);

    /// From the tap on a card: what opens with its kitchen is readied meanwhile.
    static void readyToEnter(int cardid);
    /// Builds the cuisine's kitchen behind the menus and lets this screen fade.
    void enterCuisine(int cardid);
    /// Goes on to the level select, unless the first lesson takes over.
    void openCuisine(int cardid);

    const Cards& cardAt(int index) const { return card.at(static_cast<std::size_t>(index)); }

    std::vector<engine::Ref<UIComingSoon>> moreLevels;

private:
    void TransitionToStats();

    std::vector<engine::Sprite> introducedSprite;
    std::vector<engine::Ref<engine::Animator>> cardButtonAnim;
};

}  // namespace zestora
