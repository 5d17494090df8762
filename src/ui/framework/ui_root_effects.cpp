/*
 * Sends streams of five pieces to or from the HUD, as routines that space the pieces out in time.
 * The `Play` methods only start a routine, so their callers carry on while the pieces fly. Only
 * the reward stream takes a callback and clears the pending reward; the other two just show
 * movement.
 */
#include "core/game/audio_controller.h"
#include "engine/engine.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

namespace {
constexpr int piecesInStream = 5;
constexpr int coinPulse = 1;
constexpr float streamDelay = 0.5f;
constexpr float pieceInterval = 0.15f;
constexpr float supplyInterval = 0.1f;
constexpr float settleSeconds = 0.2f;
}  // namespace

void UIRoot::PlayRewardCollectedEffect(std::string effectName, engine::Vec3 from, engine::Vec3 to,
                                       std::function<void()> finish) {
    startRoutine(EffectToHUD(std::move(effectName), from, to, std::move(finish)));
}

void UIRoot::PlayCoinToHUD(engine::Vec3 start) {
    startRoutine(CoinToHUD(start));
}

void UIRoot::PlayHUDtoSupply(engine::Ref<engine::Object> end) {
    startRoutine(HUDtoSupply(std::move(end)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine UIRoot::EffectToHUD(std::string effectName, engine::Vec3 from, engine::Vec3 to,
                                    std::function<void()> finish) {
    co_await engine::seconds(streamDelay);
    for (int count = 0; count < piecesInStream; ++count) {
        // Without a piece, the pulse, the sound and the wait still happen, so `finish` is not
        // delayed or lost.
        if (const auto piece = UIFlyToPos::take(effectName, from)) {
            piece->FlyToPos(engine::Vec2(from), engine::Vec2(to));
        }
        hud->PlayFeedback(coinPulse);
        playSound(uiAudio.coinReward);
        co_await engine::seconds(pieceInterval);
    }
    // The waits so far add up to 0.5 + 5 × 0.15 + 0.2 = 1.45 s.
    co_await engine::seconds(settleSeconds);
    // `finish` is empty by default, and calling an empty `std::function` throws.
    if (finish) {
        finish();
    }
    co_await engine::seconds(settleSeconds);
    // Comes after `finish`, which can therefore still read the pending reward. Whatever is pending
    // by now is cleared, even if it was set during the flight.
    ResetFinalReward();
}

engine::Routine UIRoot::CoinToHUD(engine::Vec3 start) {
    co_await engine::seconds(streamDelay);
    for (int count = 0; count < piecesInStream; ++count) {
        if (const auto piece = UIFlyToPos::take("Coin_ToHUD", start)) {
            piece->FlyToPos(engine::Vec2(start), hud->worldHud.coinRef);
        }
        hud->PlayFeedback(coinPulse);
        co_await engine::seconds(pieceInterval);
    }
}

// There is no opening delay here: the pieces leave at about 0, 0.1, 0.2, 0.3 and 0.4 s.
engine::Routine UIRoot::HUDtoSupply(engine::Ref<engine::Object> end) {
    for (int count = 0; count < piecesInStream; ++count) {
        playSound(ckAudioController::instance->uiCoinReward);
        // Looked up again for each piece, so that each starts where the basket is at that moment.
        const engine::Object& basket = *hud->worldHud.supplyImage;
        if (const auto piece = UIFlyToPos::take("supply", basket.position())) {
            piece->FlyToPos(basket, end);
        }
        co_await engine::seconds(supplyInterval);
    }
}

}  // namespace zestora
