/*
 * Keeps the stack of open screens and the static `root` through which other code reaches them.
 * `Init` or `onCreate` must have set `root` before `uiRoot()` is used. The end of `rootObjs` is
 * the top of the stack.
 */
#include "ui/framework/ui_root.h"

#include "core/game/audio_controller.h"
#include "economy/market.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "platform/services.h"
#include "ui/menus/worldmap.h"

#include <algorithm>
#include <fstream>

namespace zestora {

ENGINE_COMPONENT(UIRoot);

void UIRoot::expose(engine::Operations<UIRoot>& operation) {
    operation.base<UIRootRewards>();
    operation("OpenMarket", &UIRoot::OpenMarket);
    operation("PlayCommingSoon", &UIRoot::PlayCommingSoon);
    operation("OnStartMenuPlayButton", &UIRoot::OnStartMenuPlayButton);
}

void UIRoot::Init() {
    // Hidden objects are included, so a root that is still switched off is found too.
    root = engine::findComponent<UIRoot>(engine::Hidden::Include);
}

void UIRoot::onCreate() {
    root = this;
    uiAudioSource = object().get<engine::AudioSource>();
}

void UIRoot::SetINAnimation(const engine::Ref<engine::Animator>& animator) {
    animator->setTrigger("In");
}

void UIRoot::SetIOutAnimation(const engine::Ref<engine::Animator>& animator) {
    animator->setTrigger("Out");
}

void UIRoot::AddNavigations(engine::Ref<engine::Object> obj) {
    const auto top = navigations.LastRoot();
    // Without this, a screen opened twice in a row would be told to hide itself.
    if (top == obj) {
        return;
    }
    // Dropping an older entry keeps the screen from being listed twice: with A, B, C open, adding
    // A hides C and leaves B, C, A.
    RemoveNavigation(obj);
    if (top) {
        top->sendMessage("HideRoot");
    }
    navigations.Add(std::move(obj));
}

void UIRoot::ClearNavigations() {
    navigations.rootObjs.clear();
}

void UIRoot::RemoveNavigation(engine::Ref<engine::Object> obj) {
    auto& stack = navigations.rootObjs;
    // An object that is not in the stack leaves it unchanged, so callers need not check first.
    if (const auto entry = std::find(stack.begin(), stack.end(), obj); entry != stack.end()) {
        stack.erase(entry);
    }
}

void UIRoot::ReplaceNavigationFromTo(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to) {
    RemoveNavigation(std::move(from));
    navigations.Add(std::move(to));
}

void UIRoot::ReplaceNavigationToWorldMap(engine::Ref<engine::Object> obj) {
    // Whatever was open before, exactly two entries remain, with the world map below `obj`.
    navigations.rootObjs = {worldMap->object(), std::move(obj)};
}

void UIRoot::OpenMarket() {
    playSound(ckAudioController::instance->uiButtonTap);
    // Set before `Show`, so that the flag is already on while the market opens.
    uiMarketButton = true;
    market->Show();
    backGround->setActive(true);
}

void UIRoot::CreateOrAppendLogs(const std::string& message) {
    // The temporary stream closes at the end of the statement, which writes the text out. No line
    // break is added, and a file that cannot be opened drops the message silently.
    std::ofstream(platform::services().dataFolder.file("Logs.txt"), std::ios::app) << message;
}

}  // namespace zestora
