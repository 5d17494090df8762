#pragma once

#include "formats/fields.h"

namespace zestora {

/// The moments at which a forced ad may show.
enum class InterstitialPointName {
    NONE,
    LEVELWIN,
    LEVELLOSS,
    LEVELQUIT,
    PAUSEBUTTON,
    GAMESTART,
    GAMEEXIT,
    REWARDEDADCLOSED,
    ONETIMEOFFERCLOSED,
    BEFORERESULTSCREEN
};
FORMATS_ENUM(InterstitialPointName, NONE, LEVELWIN, LEVELLOSS, LEVELQUIT, PAUSEBUTTON, GAMESTART, GAMEEXIT,
             REWARDEDADCLOSED, ONETIMEOFFERCLOSED, BEFORERESULTSCREEN);

/// The remote record "adsData". No ad shows before the player has reached a gate's cuisine and level.
struct RemoteAdsData {
    struct PointData {
        InterstitialPointName point = InterstitialPointName::NONE;
        std::string pointName;
        bool visibility = true;
        int frequency = 0;  ///< an ad at every so many visits
        int CuisineToUnlock = 0;
        int LevelToUnlock = 0;

        static void describe(formats::Fields<PointData>& field);
    };

    std::vector<PointData> FIvisibility;
    int CuisineToUnlock = 0;
    int LevelToUnlock = 0;

    /// The place in `FIvisibility` of the first entry for this point, or -1.
    int GetIndexVisibility(int point) const {
        for (int index = 0; index < std::ssize(FIvisibility); ++index) {
            if (static_cast<int>(FIvisibility[index].point) == point) {
                return index;
            }
        }
        return -1;
    }

    static void describe(formats::Fields<RemoteAdsData>& field);
};

}  // namespace zestora
