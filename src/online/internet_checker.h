#pragma once

#include "engine/scene/component.h"

namespace platform {
struct Ping;
}

namespace zestora {

/// Keeps the online flag for the whole run, by a ping every 5 s of game time.
class InternetChecker final : public engine::Component {
public:
    /// False until the first ping is answered.
    static inline bool isInternetAvailable = false;

    static void InternetAvailable() { isInternetAvailable = true; }
    static void InternetIsNotAvailable() { isInternetAvailable = false; }

    /// One check, which schedules the next. A ping that is still unanswered by then has failed.
    void InternetCheck();

private:
    void onCreate() override;
    void update() override;

    static inline engine::Ref<InternetChecker> instance;

    std::shared_ptr<const platform::Ping> ping;
};

}  // namespace zestora
