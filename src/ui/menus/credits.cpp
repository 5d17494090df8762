/*
 * Rolls the credits by moving their content a little on each update, and starts over once it
 * leaves its range. Both ways out share close() and differ in how they bring the settings back.
 */
#include "ui/menus/credits.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/settings_panel.h"

namespace zestora {

namespace {

constexpr float startY = -150;

/// The roll slows a little while the team is in view.
constexpr float slowFromY = 12;
constexpr float slowToY = 321;
constexpr float slowPace = 0.9f;

}  // namespace

ENGINE_COMPONENT(UICredits);

void UICredits::describe(formats::Fields<UICredits>& field) {
    field.base<UIBaseProperty>();
    field("content", &UICredits::content);
    field("speed", &UICredits::speed);
    field("yUpper", &UICredits::yUpper);
    field("yLower", &UICredits::yLower);
}

void UICredits::expose(engine::Operations<UICredits>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnClose", &UICredits::OnClose);
}

void UICredits::Show() {
    isactive = true;
    content->rect().anchoredPosition = {0, startY};
    root->setActive(true);
    menuHud::showSupplyIcon(false);
}

void UICredits::Hide() {
    // Switches the settings' root on and triggers its animation directly, where OnClose goes
    // through the settings' own Show.
    close();
    const engine::Ref<engine::Object> settings = uiPopups().settings->root;
    settings->setActive(true);
    settings->get<engine::Animator>().setTrigger("In");
    uiPopups().backPanel->setActive(true);
}

void UICredits::OnClose() {
    close();
    uiPopups().settings->Show();
}

void UICredits::close() {
    isactive = false;
    root->setActive(false);
    uiRoot().RemoveNavigation(object());
    menuHud::showSupplyIcon(true);
}

void UICredits::update() {
    if (!isactive) {
        return;
    }
    float& y = content->rect().anchoredPosition.y;
    // The start of -150 must lie strictly between yLower and yUpper, or each update would reset
    // the roll and it would never move.
    if (y >= yUpper || y <= yLower) {
        y = startY;
    } else {
        // At the default speed of 60 this gives 54 units a second for y from 12 to 321, and 60
        // elsewhere.
        y += speed * (y >= slowFromY && y <= slowToY ? slowPace : 1) * engine::deltaTime();
    }
}

}  // namespace zestora
