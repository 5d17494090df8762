/*
 * Decides whether signing in still earns a reward and, if so, writes it into a badge; otherwise
 * the badge stays untouched.
 */
#include "ui/menus/sign_in_badge.h"

#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"

namespace zestora {

namespace {

// A reward already given is noted in the preferences and in the player record, and either mark
// alone is enough to refuse another.
bool isSignInRewarded() {
    const PlayerData& player = *ckGameController::playerDaya;
    return ckFireCompleteTask::instance->isGPGSIncentiviseOn &&
           platform::services().preferences.getInt("IsGPGSSignInRewardGiven") == 0 && !player.isLogedInGPS &&
           !player.isRewardedOnLoggedInGPS;
}

}  // namespace

bool fillSignInBadge(engine::Image& icon, engine::Text& value) {
    if (!isSignInRewarded()) {
        return false;
    }
    static constexpr std::pair<std::string_view, std::string_view> icons[] = {
        {"coins", "ui/icons/coin"}, {"gems", "ui/icons/gem"}, {"supplies", "ui/icons/basket"}};
    const ckFireCompleteTask& remote = *ckFireCompleteTask::instance;
    // A type outside the table leaves the icon as it was, but the value is still written. "gems"
    // with 50 gives the gem picture and "+50".
    for (const auto& [type, picture] : icons) {
        if (type == remote.GPGSIncentiviseType) {
            icon.sprite = engine::Sprite::named(picture);
        }
    }
    value.setText(fmt::format("+{}", remote.GPGSIncentiviseValue));
    return true;
}

}  // namespace zestora
