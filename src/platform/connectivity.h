#pragma once

#include "platform/settings.h"

#include <memory>

namespace platform {

class Http;

struct Ping {
    bool answered = false;  ///< stays false when the server cannot be reached
};

class Connectivity {
public:
    virtual ~Connectivity() = default;

    /// The cheap test: whether there is a network at all.
    virtual bool reachable() const = 0;
    /// Starts a ping of the server named in the settings; look at it in the following frames.
    virtual std::shared_ptr<const Ping> ping() = 0;
};

/// Online unless forced offline. Without a probe address a ping is answered in the next frame.
std::unique_ptr<Connectivity> makeProbedConnectivity(const Settings::Network& settings, Http& http);

}  // namespace platform
