#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Signs in at the launch, and from then on attempts an upload every minute, at each change between foreground and
/// background, and at the quit. Run-long.
class UserAuthenticationManager final : public engine::Component {
public:
    static void expose(engine::Operations<UserAuthenticationManager>& operation);

    static inline engine::Ref<UserAuthenticationManager> instance;

    /// A second start replaces the first one's timers.
    void StartAuthentication();
    void saveDataToCloud();

    /// Signs out when signed in, else signs in. Like `signOut`, it does nothing offline.
    void authonticateUserWithGPS();
    void signOut();
    void loadCloudDataToLocal();
    /// Keeps the local record in place of the cloud copy.
    void loadLocalData();
    /// Reloads the save file.
    void LoadLocalData();
    void loadDataWhenGameStart();

private:
    void onCreate() override;
    void onBackground() override { saveDataToCloud(); }
    void onForeground() override { saveDataToCloud(); }
    void onQuit() override { saveDataToCloud(); }
    void signIn();
};

}  // namespace zestora
