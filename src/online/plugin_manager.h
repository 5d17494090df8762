#pragma once

#include "core/ports/online.h"
#include "engine/scene/component.h"

namespace zestora {

class LeagueClock;

/// The cloud save as the scene "Game" uses it; screens reach it as `ports::cloud()`. It also starts the daily caps
/// clock.
class ckPluginManager final : public engine::Component, public ports::CloudPort {
public:
    static void describe(formats::Fields<ckPluginManager>& field);
    static void expose(engine::Operations<ckPluginManager>& operation);

    static inline engine::Ref<ckPluginManager> instance;

    void saveDataToCloud() override;
    std::string signedInUserId() const override;

    /// Signs out when signed in, else signs in. Like `signOut`, it tells the player when there is no network.
    void authonticateUserWithGPS();
    void signOut();
    void loadCloudDataToLocal();
    void loadLocalData();

private:
    void onCreate() override;
    void start() override;
    void onQuit() override { saveDataToCloud(); }

    engine::Ref<LeagueClock> leagueClock;
};

}  // namespace zestora
