/*
 * Lists the kinds of video reward; a new kind belongs in both lists.
 */
#pragma once

#include "formats/fields.h"

namespace zestora {

enum class UIVideoRewardType { SUPPLIES, COINS, POWERUP, DOUBLE_REWARD, UPGRADE, HOLI_REPLAY, GEMS };
FORMATS_ENUM(UIVideoRewardType, SUPPLIES, COINS, POWERUP, DOUBLE_REWARD, UPGRADE, HOLI_REPLAY, GEMS);

}  // namespace zestora
