#pragma once

#include "core/game/cuisine.h"
#include "engine/scene/component.h"

namespace zestora {

/// The downloader without manifests. Once a run, if the remote key "LevelDownloadLimit" is set, it fetches from the
/// file store the next few levels that the cache lacks.
class FireStorageLevelDownload final : public engine::Component {
public:
    struct WantedLevel {
        EnumCusine cuisine = EnumCusine::Northen;
        std::string CuisineName;
        int levelNumber = 0;
    };

    static engine::Ref<FireStorageLevelDownload> Instance() { return instance; }

private:
    void onCreate() override;
    void start() override;
    engine::Routine Init();
    engine::Routine fetchLevel(WantedLevel level, int requestNumber);

    static inline engine::Ref<FireStorageLevelDownload> instance;
};

}  // namespace zestora
