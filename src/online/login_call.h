#pragma once

#include <string>

namespace zestora {

/// Announces the device to our server. The answer is only logged, and this object need not wait for it.
class LoginCall {
public:
    /// Sends nothing offline or without an address in the settings, and is not retried.
    static void DeviceLogin();
    /// A secret: never log it.
    static const std::string& GameToken();
};

}  // namespace zestora
