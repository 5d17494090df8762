/*
 * Numbers the level cards once and dresses them again on each showing. SetLevels gives every card
 * its default look, lets showRecord fill in picture and stars, and hands the card after
 * currentLevel to markAsNext, which starts the delayed unlock. The flag isNewLevel travels from
 * showRecord to markAsNext within one pass, so the cards have to be walked in level order.
 */
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/menus/level_card.h"
#include "ui/menus/level_select.h"

namespace zestora {
namespace {

/// Positions in `cardImageSprite`.
enum CardFace { Played, ThreeStars, Perfect, Locked };

constexpr int allStars = 3;
constexpr int pointedOutLevel = 3;
constexpr float unlockDelay = 0.4f;
constexpr float unlockDelayAfterStars = 2;
constexpr float shineSeconds = 0.3f;

// The objective counts only once all three stars are won: two stars with the objective completed
// still give Played.
CardFace faceOf(const PlayerData::Level& record) {
    if (record.levelStars < allStars) {
        return Played;
    }
    return record.isLevelObjCompleted ? Perfect : ThreeStars;
}

void flashOn(engine::Object& effect, const engine::Object& card) {
    effect.setPosition(card.position());
    effect.setActive(true);
}

}  // namespace

void UILevelSelect::collectCards() {
    for (const auto& day : dayObjs) {
        for (int i = 0; i < DataConst::levelsPerDay; ++i) {
            auto& card = day->child(i).get<UILevelCard>();
            levelCards.emplace_back(card);
            card.SetUISelectInstance(this);
            // Taken after the card was added, so numbering starts at 1 and runs on across days:
            // the second page begins with 13.
            card.currentLevel = static_cast<int>(levelCards.size());
            card.object().name = fmt::format("Level{}", card.currentLevel);
            card.levelText->setText(fmt::format("{:02}", card.currentLevel));
        }
    }
}

void UILevelSelect::SetLevels() {
    // An unlock left over from the last showing would otherwise change a card after it has been
    // reset here.
    unlocking.stop();
    levelUnloackShine->setActive(false);
    levelUnloackRing->setActive(false);
    isNewLevel = false;

    const int nextLevel = ckGameController::CuisineInfo().currentLevel + 1;
    for (const auto& card : levelCards) {
        card->levelText->size = static_cast<float>(sizeForDefaultLevelTextNo);
        card->highlight->setActive(false);
        card->playMark->setActive(false);
        card->object().localScale = engine::Vec3(scaleForDefaultLevel);
        // With currentLevel 7, cards 1 to 8 can be tapped and the later ones cannot.
        card->ButtonClick(card->currentLevel <= nextLevel);
        showRecord(*card);
        // With all 60 levels won the next would be 61, which must not be marked even if a card has
        // that number.
        if (card->currentLevel == nextLevel && nextLevel <= levelCount()) {
            markAsNext(*card);
        }
    }
}

void UILevelSelect::showRecord(UILevelCard& card) {
    auto& records = ckGameController::CuisineInfo().levels;
    // Records run in level order from level 1, so seven of them cover cards 1 to 7.
    const bool hasRecord = card.currentLevel <= std::ssize(records);
    card.levelText->object().setActive(hasRecord);
    card.BaseStarVisibility(hasRecord);
    if (!hasRecord) {
        card.ChangeImage(cardImageSprite.at(Locked));
        card.ShowLockedNumber(true);
        card.ResetStars();
        return;
    }

    PlayerData::Level& record = records.at(card.currentLevel - 1);
    card.ChangeImage(cardImageSprite.at(faceOf(record)));
    card.ShowLockedNumber(false);
    // Only the newest record pops its stars, and just once, as the flag is cleared in the record
    // itself; record must therefore stay a reference.
    if (record.isNewLevel && &record == &records.back()) {
        record.isNewLevel = false;
        isNewLevel = true;
        card.AnimateStars(record.levelStars);
    } else {
        card.SetStars(record.levelStars);
    }
}

void UILevelSelect::markAsNext(UILevelCard& card) {
    // Overrides what showRecord did, as the next level can have a record too; this also stops a
    // star animation just started.
    card.ResetStars();
    card.BaseStarVisibility(false);
    card.ChangeImage(cardImageSprite.at(Locked));
    card.ShowLockedNumber(true);
    card.highlight->setActive(true);
    card.levelText->size = static_cast<float>(sizeForCurrentLevelTextNo);
    card.levelText->object().setActive(false);
    card.object().localScale = engine::Vec3(scaleForCurrentLevel);
    // Three popping stars take 0.5 + 3 * 0.35 = 1.55 s, so the 2 s wait lets them finish first.
    unlocking = startRoutine(unlock(card, std::exchange(isNewLevel, false) ? unlockDelayAfterStars : unlockDelay));
}

// Changes looks only: SetLevels has already made the card tappable, even while it still wears its
// padlock.
engine::Routine UILevelSelect::unlock(engine::Ref<UILevelCard> card, float wait) {
    co_await engine::seconds(wait);
    uiRoot().playSound(ckAudioController::instance->uiLevelFlash);
    if (!isCurrentCuisineFinished()) {
        flashOn(*levelUnloackShine, card->object());
        flashOn(*levelUnloackRing, card->object());
    }
    card->ChangeImage(cardImageSprite.at(Played));
    card->ShowLockedNumber(false);
    card->playMark->setActive(true);
    card->levelText->object().setActive(true);

    co_await engine::seconds(shineSeconds);
    // The ring stays on until the next SetLevels.
    levelUnloackShine->setActive(false);
    const bool isInView = card->object().isActiveInHierarchy() && rectSnap->page() == 0;
    if (card->currentLevel == pointedOutLevel && ckGameController::CurrentCusine() == EnumCusine::Northen && isInView) {
        uiRoot().hand->SetHandObject(card->object());
    }
}

}  // namespace zestora
