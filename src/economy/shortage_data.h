#pragma once

#include "formats/fields.h"

namespace zestora {

/// The remote record behind a shortage popup's offer of a video.
struct ShortageData {
    bool enableAd = false;
    bool newUiEnable = false;
    int adLimit = 0;                ///< coin videos a day; the gem popup has another cap
    std::vector<int> cusineReward;  ///< by the cuisine's index

    /// The record under a remote key; its in-app default when it is unreadable or names no reward.
    static ShortageData read(std::string_view key);

    /// The open cuisine's reward; the first entry for one that has none.
    int reward() const;

    static void describe(formats::Fields<ShortageData>& field);
};

using CoinShortageData = ShortageData;
using GemShortageData = ShortageData;

}  // namespace zestora
