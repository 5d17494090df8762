/*
 * Keeps the opening panel up for `disableTime` seconds after the start, then reports the progress
 * screen and swaps the panel for the loading screen.
 */
#include "ui/menus/splash.h"

#include "core/ports/reports.h"
#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(UISplash);

void UISplash::describe(formats::Fields<UISplash>& field) {
    field("root", &UISplash::root);
    field("LoadiingScreen", &UISplash::LoadiingScreen);
    field("loadingObject", &UISplash::loadingObject);
    field("disableTime", &UISplash::disableTime);
}

void UISplash::ShowLoading() const {
    loadingObject->setActive(true);
}

void UISplash::Hideloading() const {
    loadingObject->setActive(false);
}

void UISplash::start() {
    invoke(&UISplash::HideThis, disableTime);
}

void UISplash::HideThis() {
    ports::reports().reportScreen(Screens::ProgressBar_Screen);
    // The loading screen comes up before the panel goes down, within one call, so the two changes
    // show together.
    LoadiingScreen->setActive(true);
    root->setActive(false);
}

}  // namespace zestora
