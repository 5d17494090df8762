#pragma once

#include "drive/bot/bot.h"
#include "drive/playthrough.h"

namespace drive {

/// Lets the bot play the level that is starting or running until its result screen shows. It reads the recipes that
/// lessons show, follows the lessons, and declines the offer to continue. Throws when no result comes.
/// `eachFrame` may end the play early by answering false.
void playLevel(Playthrough& playthrough, Pace pace, const std::function<bool()>& eachFrame = {});

bool isResultShown();

}  // namespace drive
