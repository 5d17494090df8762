#pragma once

#include "engine/scene/routine.h"
#include "platform/http.h"

#include <memory>
#include <optional>

namespace zestora {

/// A service's answer, for a routine to wait for. The routine may end before it comes.
///
///     const auto response = download(address);
///     co_await response.arrival();
template <class Answer>
class Pending {
public:
    /// The callback to hand to the service.
    auto receiver() const {
        return [slot = slot](const Answer& answer) { slot->emplace(answer); };
    }
    engine::Wait arrival() const {
        return engine::until([slot = slot] { return slot->has_value(); });
    }
    const Answer& answer() const { return slot->value(); }

private:
    std::shared_ptr<std::optional<Answer>> slot = std::make_shared<std::optional<Answer>>();
};

Pending<platform::HttpResponse> download(const std::string& address);
/// Asks the file store where a path is to be had. An empty bucket stands for the store of the settings.
Pending<std::optional<std::string>> findInStore(const std::string& bucket, const std::string& path);

}  // namespace zestora
