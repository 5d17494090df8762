#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Publishes once a second whether there is a network and the monitor page of the settings could last be fetched.
/// No scene carries one.
class ConnectivityMonitor final : public engine::Component {
public:
    static inline engine::Event<bool> networkConnectivity;

    static bool isNetworkAvailable();

private:
    void start() override;
    engine::Routine fetchPage();
    void publish();

    bool isConnectedWWW = false;
};

}  // namespace zestora
