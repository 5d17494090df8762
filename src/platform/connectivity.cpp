/*
 * Answers whether there is a network, from the settings alone, and pings by connecting to the
 * configured probe address.
 */
#include "platform/connectivity.h"

#include "engine/base/time.h"
#include "platform/http.h"

namespace platform {
namespace {

class ProbedConnectivity final : public Connectivity {
public:
    ProbedConnectivity(const Settings::Network& settings, Http& http) : settings(settings), http(http) {}

    bool reachable() const override { return !settings.offline; }

    std::shared_ptr<const Ping> ping() override {
        // Shared with the callback, so the asker may drop its pointer before the answer arrives.
        const auto ping = std::make_shared<Ping>();
        if (settings.probeAddress.empty()) {
            // The state is taken now, at the call, and only its delivery waits.
            engine::post([ping, online = reachable()] { ping->answered = online; });
        } else {
            http.connect(settings.probeAddress, [ping](const HttpResponse& response) { ping->answered = response.ok; });
        }
        return ping;
    }

private:
    const Settings::Network& settings;
    Http& http;
};

}  // namespace

std::unique_ptr<Connectivity> makeProbedConnectivity(const Settings::Network& settings, Http& http) {
    return std::make_unique<ProbedConnectivity>(settings, http);
}

}  // namespace platform
