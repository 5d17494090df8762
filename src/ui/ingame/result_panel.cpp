/*
 * Switches between two sub-views under one root and starts a timed play. The play button clears
 * the menu pieces and shows the level HUD, then shares the restart path, which hides the panel and
 * starts UIHUD's timer.
 */
#include "core/ports/live_ops.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

/// A plain panel that starts a timed play. No flow opens it; its own buttons and messages work it.
class UIResult final : public engine::Component {
public:
    // The operation takes a plain int, so these values are what callers pass: 0 for the result
    // view, 1 for level selection.
    enum window { RESULTSCREEN, LEVELSELECTION };

    static void describe(formats::Fields<UIResult>& field) {
        field("root", &UIResult::root);
        field("levelselection", &UIResult::levelselection);
        field("resultscreen", &UIResult::resultscreen);
        field("MinTimer", &UIResult::MinTimer);
        field("SecTimer", &UIResult::SecTimer);
    }

    static void expose(engine::Operations<UIResult>& operation) {
        operation("show", &UIResult::show);
        operation("onPlayButoonPressed", &UIResult::onPlayButoonPressed);
        operation("onRestartButtonPressed", &UIResult::onRestartButtonPressed);
        // These four names all just close the panel; the store, back and next-level buttons open
        // nothing from here.
        for (const char* name : {"Hide", "onStoreButtonPressed", "onBackButtonPressed", "onNextLevelButtonPressed"}) {
            operation(name, &UIResult::Hide);
        }
    }

private:
    // Hides the other view before showing the chosen one, so the two never overlap. Anything but 0
    // selects level selection.
    void show(int screen) {
        root->setActive(true);
        (screen == RESULTSCREEN ? levelselection : resultscreen).Hide();
        (screen == RESULTSCREEN ? resultscreen : levelselection).Show();
    }

    void Hide() { root->setActive(false); }

    void onPlayButoonPressed() {
        uiPopups().backPanel->setActive(false);
        ports::dailyTasks().hideDailyButton();
        ports::hud().showLevelHud();
        onRestartButtonPressed();
    }

    void onRestartButtonPressed() {
        Hide();
        // The length comes from the described MinTimer and SecTimer fields, not from the level.
        UIHUD::instance->startTimer(MinTimer, SecTimer);
    }

    engine::Ref<engine::Object> root;
    ckUI::UIProperty levelselection;
    ckUI::UIProperty resultscreen;
    int MinTimer = 0;
    int SecTimer = 0;
};

ENGINE_COMPONENT(UIResult);

}  // namespace zestora
