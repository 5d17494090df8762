/*
 * Applies the menus' wishes to the world map's currency bar, which it reaches through uiRoot() on
 * each call, keeping no state of its own.
 */
#include "ui/menus/menu_hud.h"

#include "core/ports/live_ops.h"
#include "engine/engine.h"
#include "liveops/daily_challange.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora::menuHud {

void showCurrencies() {
    uiRoot().hud->worldHud.showAllGroups();
    uiRoot().hud->SetHUDGemAdsButton();
    uiRoot().dailyChallange->RefreshNotificationIcon();
}

// The two other icons go off in either case, so passing false leaves none of the three visible.
void showSupplyIcon(bool shown) {
    const WorldMapHud& bar = uiRoot().hud->worldHud;
    bar.simpleSupplyIcon->setActive(false);
    bar.upgradedSupplyIcon->setActive(false);
    bar.unlimitedSupplyIcon->setActive(shown);
}

void setLocked(bool locked) {
    const WorldMapHud& bar = uiRoot().hud->worldHud;
    bar.enableHudButns(!locked);
    if (locked) {
        bar.gemVideoRoot->setActive(false);
        ports::dailyTasks().hideDailyButton();
    } else {
        uiRoot().hud->SetHUDGemAdsButton();
        ports::dailyTasks().showDailyButton();
    }
}

}  // namespace zestora::menuHud
