/*
 * Shares a picture together with an invitation text. A press starts one routine, which shares,
 * shows the outcome and then holds off further presses until the player is back in the game.
 */
#include "ui/menus/native_share_script.h"

#include "engine/engine.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/links.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

// Without a store address the text goes out alone, with no trailing space.
std::string invitation() {
    const std::string text = "Hey Vezozuraza, join me in playing Zestora!";
    const std::string& link = addressOf(Link::StorePage);
    return link.empty() ? text : text + ' ' + link;
}

}  // namespace

ENGINE_COMPONENT(NativeShareScript);

void NativeShareScript::describe(formats::Fields<NativeShareScript>& field) {
    field("sharedImg", &NativeShareScript::sharedImg);
}

void NativeShareScript::expose(engine::Operations<NativeShareScript>& operation) {
    operation("ShareBtnPress", &NativeShareScript::ShareBtnPress);
}

void NativeShareScript::ShareBtnPress() {
    if (!std::exchange(isProcessing, true)) {
        startRoutine(share());
    }
}

engine::Routine NativeShareScript::share() {
    constexpr float restSeconds = 1.3f;
    co_await engine::endOfFrame();
    // A desktop has no chooser to show that something happened.
    const bool isSaved = platform::services().links.share(sharedImg.toPng(), invitation());
    uiPopups().infopopup->showNotice(isSaved ? InfoText::Shared : InfoText::ShareFailed);
    // Real seconds pass even while game time is stopped. The button comes back after at least 1.3
    // s, and later still if the game is in the background, since onForeground() has to set isFocus
    // first.
    co_await engine::realSeconds(restSeconds);
    co_await engine::until([this] { return isFocus; });
    isProcessing = false;
}

}  // namespace zestora
