/*
 * Asks for a rating and remembers the answer in the preferences. Show checks the stored answer
 * first; the three buttons each close the popup, store a mark and report the choice.
 */
#include "liveops/rate_us.h"

#include "analytics/analytics_manager.h"
#include "engine/engine.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

ENGINE_COMPONENT(UIRateUs);

namespace {

// Set by both Rate and NoThanks. Under another key, answers already stored would no longer be
// found and the question would return.
constexpr std::string_view answeredKey = "noThanks";
constexpr std::string_view postponedKey = "firstTimeRateUsShown";

// Writes 1 only if the key is absent, so an existing value is left as it is.
void markOnce(std::string_view key) {
    formats::Preferences& preferences = platform::services().preferences;
    if (!preferences.hasKey(key)) {
        preferences.setInt(key, 1);
    }
}

}  // namespace

void UIRateUs::describe(formats::Fields<UIRateUs>& field) {
    field.base<UIMonoProperty>();
    field("rateButnVFX", &UIRateUs::rateButnVFX);
}

void UIRateUs::expose(engine::Operations<UIRateUs>& operation) {
    operation.base<UIMonoProperty>();
    operation("Rate", &UIRateUs::Rate);
    operation("Later", &UIRateUs::Later);
    operation("NoThanks", &UIRateUs::NoThanks);
}

void UIRateUs::Show() {
    if (platform::services().preferences.getInt(answeredKey) != 1) {
        UIMonoProperty::Show();
        rateButnVFX->setActive(true);
    }
}

void UIRateUs::Hide() {
    UIMonoProperty::Hide();
    uiRoot().preLevelSelect->SetLevelsPlayedInCurrentSession(0);
    rateButnVFX->setActive(false);
}

void UIRateUs::Rate() {
    Hide();
    // Stored before the store page opens, since the player may leave the game there.
    markOnce(answeredKey);
    platform::services().links.open(platform::services().settings.links.storePage);
    analytics().SendRateUsData("Rate");
}

void UIRateUs::Later() {
    // Show does not look at this key, so the question can come up again after "Later".
    markOnce(postponedKey);
    Hide();
    analytics().SendRateUsData("Later");
}

void UIRateUs::NoThanks() {
    Hide();
    markOnce(answeredKey);
    analytics().SendRateUsData("NoThanks");
}

}  // namespace zestora
