/*
 * Plays the opening of the due gift as a timed routine and pays it when the claim button is
 * pressed. OnShow resets the popup and starts the routine, which reveals first the prize and then
 * the button. The payment itself is made by claimGift(), and the coins and supplies that fly to
 * the HUD only illustrate it.
 */
#include "liveops/holi_reward_unlock_popup.h"

#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "liveops/holi_level.h"
#include "liveops/holi_progress.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(HoliRewardUnlockPopup);

namespace {

constexpr float burstDelay = 0.7f;
constexpr float prizeDelay = 0.5f;
constexpr float claimDelay = 1;
constexpr int piecesInStream = 5;
constexpr float pieceInterval = 0.15f;

// Sends five pieces 0.15 s apart, so it runs for 0.75 s. The arguments are taken by value because
// the routine goes on after its caller has returned.
engine::Routine stream(std::string effect, engine::Vec3 from, engine::Ref<engine::Object> to, UIHUD::Pulse pulse) {
    for (int count = 0; count < piecesInStream; ++count) {
        // Without a piece to fly, the sound and the pause still keep the rhythm.
        if (const auto piece = UIFlyToPos::take(effect, from)) {
            piece->FlyToPos(engine::Vec2(from), to, pulse);
        }
        uiRoot().playSound(uiRoot().uiAudio.coinReward);
        co_await engine::seconds(pieceInterval);
    }
}

}  // namespace

void HoliRewardUnlockPopup::describe(formats::Fields<HoliRewardUnlockPopup>& field) {
    field.base<UIMonoProperty>();
    field("giftGraphics", &HoliRewardUnlockPopup::giftGraphics);
    field("giftAnims", &HoliRewardUnlockPopup::giftAnims);
    field("rewardUnlockVfx", &HoliRewardUnlockPopup::rewardUnlockVfx);
    field("reward1", &HoliRewardUnlockPopup::reward1);
    field("reward2", &HoliRewardUnlockPopup::reward2);
    field("coinTexts", &HoliRewardUnlockPopup::coinTexts);
    field("supplyText", &HoliRewardUnlockPopup::supplyText);
    field("claimButton", &HoliRewardUnlockPopup::claimButton);
    field("pos1", &HoliRewardUnlockPopup::pos1);
    field("pos2", &HoliRewardUnlockPopup::pos2);
    field("pos3", &HoliRewardUnlockPopup::pos3);
}

void HoliRewardUnlockPopup::expose(engine::Operations<HoliRewardUnlockPopup>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnShow", &HoliRewardUnlockPopup::OnShow);
    operation("OnHide", &HoliRewardUnlockPopup::OnHide);
    operation("ClaimButton", &HoliRewardUnlockPopup::ClaimButton);
}

// Can be called again while an earlier unwrapping runs. That one is stopped before the parts are
// hidden, or it would switch them on again in the middle of the new one. With no gift due, the
// parts stay hidden.
void HoliRewardUnlockPopup::OnShow() {
    Show();
    unwrapping.stop();
    for (const auto& part : {reward1, reward2, claimButton, rewardUnlockVfx}) {
        part->setActive(false);
    }
    const festival::Gift* gift = festival::dueGift();
    giftGraphics->object().setActive(gift != nullptr);
    if (gift != nullptr) {
        // dueGift() points into the gifts array, so the distance from its start is the index: the
        // gift for level 5 gives 1.
        unwrapping = startRoutine(unwrap(static_cast<std::size_t>(gift - festival::gifts.data())));
    }
}

// The burst comes after 0.7 s, the prize after 1.2 s and the claim button after 2.2 s. The index
// selects both the clip and the gift, so giftAnims must follow the order of the gifts array.
engine::Routine HoliRewardUnlockPopup::unwrap(std::size_t giftIndex) {
    giftGraphics->setAnimation(giftAnims.at(giftIndex), false);
    uiRoot().playSound(uiRoot().uiAudio.giftboxOpen);
    co_await engine::seconds(burstDelay);
    rewardUnlockVfx->setActive(true);
    co_await engine::seconds(prizeDelay);

    const festival::Gift& gift = festival::gifts.at(giftIndex);
    giftGraphics->object().setActive(false);
    for (const auto& text : coinTexts) {
        text->setText(std::to_string(gift.coins));
    }
    supplyText->setText(std::to_string(gift.supplies));
    (gift.supplies > 0 ? reward2 : reward1)->setActive(true);
    co_await engine::seconds(claimDelay);
    claimButton->setActive(true);
}

// A second press during the exit finds no gift, so it neither pays nor starts a flight.
void HoliRewardUnlockPopup::ClaimButton() {
    rewardUnlockVfx->setActive(false);
    if (const festival::Gift* gift = festival::claimGift()) {
        const WorldMapHud& bar = uiRoot().hud->worldHud;
        const bool hasSupplies = gift->supplies > 0;
        startRoutine(stream("Coin_ToHUD", (hasSupplies ? pos2 : pos1)->position(), bar.coinRef, UIHUD::Coins));
        if (hasSupplies) {
            startRoutine(stream("supply", pos3->position(), bar.supplyImage, UIHUD::Supplies));
        }
    }
    // Comes after the claim, when the new claimed level is already stored.
    uiRoot().holiLevelSelect->CheckCollectedGifts();
    OnHide();
}

}  // namespace zestora
