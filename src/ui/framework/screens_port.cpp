#include "core/game/events.h"
#include "core/ports/screens.h"
#include "economy/insufficient_coin.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/outof_supplies.h"
#include "engine/draw/draw_list.h"
#include "ui/framework/base_property.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_info.h"
#include "ui/ingame/pause.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/menus/settings_panel.h"

namespace zestora {

namespace {

/// Passes what gameplay asks of the interface on to the screens that `UIRoot` knows.
class UIScreensPort final : public engine::Component, public ports::ScreensPort {
public:
    void clearMenus() override {
        // A level starts a moment after the tap that asks for it, which is time enough to open the store.
        for (const auto& entry : uiRoot().navigations.rootObjs) {
            if (const auto screen = entry ? entry->find<UIBaseProperty>() : nullptr) {
                screen->DeactivateRoot();
            }
        }
        uiRoot().ClearNavigations();
        uiRoot().backGround->setActive(false);
    }
    void showLoadingSpinner(bool shown) override { uiPopups().ActiveLoadingBar(shown); }
    void playInterfaceSound(const engine::AudioClip& clip) override { uiRoot().playSound(clip); }

    void showDimmer() override { uiPopups().backPanel->setActive(true); }
    void releaseDimmer() override {
        // These stay open under a notice.
        const UIPopups& popups = uiPopups();
        if (!isShown(popups.settings) && !isShown(popups.inSufficientCoinPopup) && !isShown(popups.uiinsufficienGems) &&
            !isShown(popups.outofSupplies)) {
            uiPopups().backPanel->setActive(false);
        }
    }

    void pointHandAt(engine::Object& target) override { uiRoot().hand->SetHandObject(target); }
    void hideHand() override { uiRoot().hand->Disablehand(); }

    bool isStartBannerShown() const override { return isShown(UIGameInfo::inUse().startObject); }
    bool isEndBannerShown() const override { return isShown(UIGameInfo::inUse().endObject); }
    void showPausePopup() override { uiPopups().pausemenu->Show(); }

    void showResults() override { UIResultScreen::inUse().ShowWinScreen(); }
    void countTrash(int penalty) override {
        UIResultScreen::inUse().foodTrashAmount += penalty;
        ++UIResultScreen::inUse().foodTrashCount;
    }
    void resetTrashCount() override {
        UIResultScreen::inUse().foodTrashAmount = 0;
        UIResultScreen::inUse().foodTrashCount = 0;
    }

private:
    void onCreate() override { ports::plug<ports::ScreensPort>(*this); }

    /// The result screen opens with some fifty pictures, too many to decode in the frame that ends a level.
    void onEnable() override {
        listen(Events::onInGame, [] { engine::readyAhead(*UIResultScreen::inUse().root); });
        for (Events::Event* leaving : {&Events::onGameForceQuit, &Events::onGameOver}) {
            listen(*leaving, [] {
                for (const auto& screen : {uiRoot().resultScreen, uiRoot().holiUIResultScreen}) {
                    if (screen && screen->root) {
                        engine::stopReadying(*screen->root);
                    }
                }
            });
        }
    }
};

}  // namespace

ENGINE_COMPONENT(UIScreensPort);

}  // namespace zestora
