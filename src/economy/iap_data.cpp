/*
 * Runs the store screen, where one tab is open at a time and a card pays ten supplies for a
 * watched video. A tap on the card asks for the video, and its success leads to giveSupplies,
 * which credits the player and remembers the card's fly point, its counter and the kind of reward.
 * The flying pieces and StartCounter both work from that remembered state, so the counter has
 * nothing to write before the first reward that finds its card.
 */
#include "economy/iap_data.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/video_outcome.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/unlock_cuisine_popup.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckIAPData);

namespace {
constexpr const char* shopScreen = "Shop_Screen";
constexpr int suppliesPerVideo = 10;
constexpr float failedVideoAlpha = 162.0f / 255;
}  // namespace

void ckIAPData::Card::describe(formats::Fields<Card>& field) {
    field("number", &Card::number);
    field("flyPoint", &Card::flyPoint);
    field("counter", &Card::counter);
}

void ckIAPData::describe(formats::Fields<ckIAPData>& field) {
    field.base<UIBaseProperty>();
    field("CoinPanel", &ckIAPData::CoinPanel);
    field("GemsPanel", &ckIAPData::GemsPanel);
    field("PackPanel", &ckIAPData::PackPanel);
    field("coinButn", &ckIAPData::coinButn);
    field("GemButn", &ckIAPData::GemButn);
    field("packButn", &ckIAPData::packButn);
    field("gold", &ckIAPData::gold);
    field("blue", &ckIAPData::blue);
    field("SupplyWatchAdIcon", &ckIAPData::SupplyWatchAdIcon);
    field("cards", &ckIAPData::cards);
    field("rCoin", &ckIAPData::rCoin);
    field("rGem", &ckIAPData::rGem);
    field("rSupply", &ckIAPData::rSupply);
}

void ckIAPData::expose(engine::Operations<ckIAPData>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnCloseButtonClicked", &ckIAPData::OnCloseButtonClicked);
    operation("OnCoinButtonClicked", &ckIAPData::OnCoinButtonClicked);
    operation("OnGemsButtonClicked", &ckIAPData::OnGemsButtonClicked);
    operation("OnPackButtonClicked", &ckIAPData::OnPackButtonClicked);
    operation("OnSupplyAdWatched", &ckIAPData::OnSupplyAdWatched);
    operation("StartCounter", &ckIAPData::StartCounter);
}

void ckIAPData::onCreate() {
    // The static reference follows the instance created last; a second store screen would take the
    // place of the first.
    iapDaTa = this;
}

void ckIAPData::start() {
    uiRoot().hud->worldHud.mainSupplyBtn->interactable = false;
    // Going through the button's handler also replaces the "NA" in screenName and previousName.
    OnCoinButtonClicked();
}

void ckIAPData::Show() {
    // This resets only the look of the tabs. The two names for analytics keep their values until a
    // tab handler runs.
    ButnsInitialState();
    UIBaseProperty::Show();
    CheckUI();
    UIPopups& popups = uiPopups();
    if (isShown(popups.dailyPopUp)) {
        popups.dailyPopUp->Hide();
    }
    if (isShown(popups.unlockCuisinePopup)) {
        popups.unlockCuisinePopup->Hide();
    }
    // Only the dimmer goes here; the gems popup itself is not hidden.
    if (isShown(popups.uiinsufficienGems)) {
        popups.backPanel->setActive(false);
    }
    uiRoot().dailyChallange->animateButton("Out");
}

void ckIAPData::Hide() {
    uiRoot().dailyChallange->animateButton("In");
    UIBaseProperty::Hide();
}

void ckIAPData::OnCloseButtonClicked() {
    Hide();
}

void ckIAPData::ButnsInitialState() const {
    openTab(coinButn, CoinPanel);
}

void ckIAPData::CheckUI() const {
    // Replaces the whole colour, and with it the lowered alpha that a failed video leaves on the
    // icon.
    SupplyWatchAdIcon->color = {};
}

// Finds the chosen tab by comparing references, so the arguments must be one of the three buttons
// and its matching panel. With any other panel, all three would be switched off.
void ckIAPData::openTab(const engine::Ref<engine::Image>& button, const engine::Ref<engine::Object>& panel) const {
    for (const auto& each : {coinButn, GemButn, packButn}) {
        each->sprite = each == button ? gold : blue;
    }
    for (const auto& each : {CoinPanel, GemsPanel, PackPanel}) {
        each->setActive(each == panel);
    }
}

void ckIAPData::OnCoinButtonClicked() {
    screenName = "IAPSCREEN";
    previousName = "CoinIAP";
    openTab(coinButn, CoinPanel);
}

void ckIAPData::OnGemsButtonClicked() {
    screenName = "IAPSCREEN";
    previousName = "GemIAP";
    openTab(GemButn, GemsPanel);
}

void ckIAPData::OnPackButtonClicked() {
    screenName = previousName = "SpecialOfferPack";
    openTab(packButn, PackPanel);
}

// Starts the video rather than following it; the supplies come later, from the callback.
void ckIAPData::OnSupplyAdWatched(int cardNumber) {
    VideoOutcome outcome = reportedOutcome(shopScreen, [this, cardNumber] { giveSupplies(cardNumber); });
    // The capture copies the old handler before the assignment replaces it, so the new one can
    // fade the icon and still run the old one after that.
    outcome.failed = [this, tellPlayer = outcome.failed] {
        SupplyWatchAdIcon->color.a = failedVideoAlpha;
        tellPlayer();
    };
    showVideo(*this, PointName::Shop_Screen, outcome);
}

// The credit comes before the search for the card. A number that matches no card therefore still
// gives the ten supplies and is reported, and just the animation is left out.
void ckIAPData::giveSupplies(int cardNumber) {
    suppliesAmount = suppliesPerVideo;
    ckGameController::UpdateCurrencyAndUI(0, 0, suppliesAmount);
    if (const auto card = std::ranges::find(cards, cardNumber, &Card::number); card != cards.end()) {
        RefrancePointImg = card->flyPoint;
        CounterText = card->counter;
        iapRewardType = IapRewardData::SUPPLIES;
        startRoutine(playEffect("supply", iapRewardType));
    }
    analytics().reportVideoWatched(shopScreen);
}

// The kind is the index into both tables, so their order must follow IapRewardData: SUPPLIES is 2
// and picks supplyImage. The name is taken by value because the routine goes on after the caller
// has returned. Five pieces with 0.15 s after each make it last about 0.75 s.
engine::Routine ckIAPData::playEffect(std::string effectName, IapRewardData kind) {
    constexpr int pieces = 5;
    constexpr float gapSeconds = 0.15f;
    constexpr std::array pulses{UIHUD::Coins, UIHUD::Gems, UIHUD::Supplies};
    constexpr std::array icons{&WorldMapHud::coinImage, &WorldMapHud::gemImage, &WorldMapHud::supplyImage};
    const auto index = static_cast<std::size_t>(kind);
    for (int piece = 0; piece < pieces; ++piece) {
        const engine::Vec3 from = RefrancePointImg->position();
        // If no flyer is handed out, that piece is skipped, but the bar still pulses and the pace
        // stays the same.
        if (const auto flyer = UIFlyToPos::take(effectName, from)) {
            flyer->FlyToPos(engine::Vec2(from), uiRoot().hud->worldHud.*icons.at(index), pulses.at(index));
        }
        uiRoot().hud->PlayFeedback(pulses.at(index));
        co_await engine::seconds(gapSeconds);
    }
}

int ckIAPData::CurrencyValue() const {
    // The order must follow IapRewardData here too. After a supplies reward the index is 2 and the
    // result is 10.
    return std::array{coinsAmount, gemsAmount, suppliesAmount}.at(static_cast<std::size_t>(iapRewardType));
}

void ckIAPData::StartCounter() {
    // An earlier count is stopped first, or two routines would write to the same text in turn.
    counting.stop();
    if (CounterText) {
        counting = startRoutine(countUp());
    }
}

engine::Routine ckIAPData::countUp() {
    constexpr float smoothingFrames = 5;
    engine::Vec3 shown(0);
    engine::Vec3 velocity(0);
    // For a target of 10 the loop ends once the shown value reaches 9, because the damping would
    // take ever longer over the last step. A target of 1 or less skips the loop.
    while (static_cast<float>(CurrencyValue()) - shown.x > 1) {
        CounterText->setText(std::to_string(static_cast<int>(shown.x)));
        co_await engine::nextFrame();
        const float frame = engine::deltaTime();
        // The smoothing time is five times the length of the current frame, so the pace goes by
        // frames rather than by seconds.
        shown = engine::smoothDamp(shown, {CurrencyValue(), 0, 0}, velocity, smoothingFrames * frame, frame);
    }
    // The final text is one of the three described fields, not the amount that the loop was
    // counting towards.
    CounterText->setText(std::to_string(std::array{rCoin, rGem, rSupply}.at(static_cast<std::size_t>(iapRewardType))));
}

}  // namespace zestora
