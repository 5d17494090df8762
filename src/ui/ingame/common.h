#pragma once

#include "core/records/ads_rules.h"
#include "engine/base/ref.h"

#include <string>

namespace engine {
class Object;
}

/// Small things that the screens around a level all need.
namespace zestora::ingame {

/// "mm:ss".
std::string clockText(int seconds);

/// Both do nothing for an object that this screen lacks.
void setShown(const engine::Ref<engine::Object>& object, bool shown);
void trigger(const engine::Ref<engine::Object>& object, const std::string& name);

bool isFestival();
int currentLevelNumber();
/// The coins that the loaded level asks for a star, counted from 0.
int starGoal(std::size_t star);
/// A beginner cannot leave for the menus until the second Northern level is won.
bool mayGoHome();

void showForcedAd(InterstitialPointName point);

}  // namespace zestora::ingame
