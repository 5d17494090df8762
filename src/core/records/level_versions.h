#pragma once

#include "formats/fields.h"

namespace zestora {

struct LevelUpdate {
    int Levelno = 0;
    int LevelVersion = 0;  ///< 0: never downloaded

    static void describe(formats::Fields<LevelUpdate>& field);
};

/// The manifest of one cuisine's downloadable levels.
struct LevelDownloadMeta {
    int CuisineID = 0;
    std::string CuisineName = "Default";
    int GenericVersion = 1;
    int TotalLevel = 0;
    formats::Array<zestora::LevelUpdate> LevelUpdate;

    static void describe(formats::Fields<LevelDownloadMeta>& field);
};

/// One level file that waits to be downloaded.
struct LevelUpdateDownloadList {
    int CuisineId = 0;
    std::string Cuisiname;
    int Levelno = 1;
    int LevelVersion = 1;

    static void describe(formats::Fields<LevelUpdateDownloadList>& field);
};

}  // namespace zestora
