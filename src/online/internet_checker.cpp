/*
 * Keeps isInternetAvailable current: InternetCheck settles the previous ping and sends the next,
 * while update notes an answer without waiting for that check.
 */
#include "online/internet_checker.h"

#include "core/game/run_long.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace zestora {
namespace {

constexpr float checkInterval = 5;

const engine::StaticReset reset([] { InternetChecker::isInternetAvailable = false; });

}  // namespace

ENGINE_COMPONENT(InternetChecker);

void InternetChecker::onCreate() {
    if (becomeRunLong(*this, instance)) {
        InternetCheck();
    }
}

void InternetChecker::InternetCheck() {
    invoke(&InternetChecker::InternetCheck, checkInterval);
    // update drops an answered ping, so one still held here usually had no answer, and the flag
    // turns false.
    if (ping) {
        isInternetAvailable = ping->answered;
    }
    platform::Connectivity& connectivity = platform::services().connectivity;
    if (connectivity.reachable()) {
        ping = connectivity.ping();
    } else {
        ping.reset();
        isInternetAvailable = false;
    }
}

void InternetChecker::update() {
    if (ping && ping->answered) {
        ping.reset();
        isInternetAvailable = true;
    }
}

}  // namespace zestora
