/*
 * Watches the connection in two independent rhythms. fetchPage downloads a page and notes whether
 * that worked, while publish combines the latest result with the platform's own reachability.
 */
#include "online/connectivity_monitor.h"

#include "engine/engine.h"
#include "online/pending.h"
#include "platform/services.h"

namespace zestora {
namespace {

constexpr float fetchInterval = 5;
constexpr float publishInterval = 1;

}  // namespace

ENGINE_COMPONENT(ConnectivityMonitor);

bool ConnectivityMonitor::isNetworkAvailable() {
    return platform::services().connectivity.reachable();
}

void ConnectivityMonitor::start() {
    startRoutine(fetchPage());
    invokeRepeating(&ConnectivityMonitor::publish, publishInterval, publishInterval);
}

engine::Routine ConnectivityMonitor::fetchPage() {
    while (true) {
        const auto page = download(platform::services().settings.network.monitorPage);
        co_await page.arrival();
        engine::log("Monitor page: {}", page.answer().error);
        isConnectedWWW = page.answer().ok;
        // The pause starts after the answer, so downloads never overlap; one that takes 2 s makes
        // a round of about 7 s.
        co_await engine::seconds(fetchInterval);
    }
}

void ConnectivityMonitor::publish() {
    // Raised once a second even if nothing has changed.
    networkConnectivity.raise(isNetworkAvailable() && isConnectedWWW);
}

}  // namespace zestora
