#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Holds the place of another platform's cloud sign-in, where nobody is ever signed in. Run-long.
class iCloudDataManager final : public engine::Component {
public:
    static inline engine::Ref<iCloudDataManager> instance;

    bool isPlayerAuth = false;

private:
    void onCreate() override;
};

}  // namespace zestora
