#pragma once

#include "engine/base/event.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct PushMessage {
    std::string title;
    std::string body;
};

/// Push messages. A desktop has no such service: there is never a token, and no message arrives.
class Push {
public:
    void requestToken(std::function<void(const std::optional<std::string>& token)> done);

    engine::Event<const std::string&> token;
    engine::Event<const PushMessage&> message;
};

}  // namespace platform
