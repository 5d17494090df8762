#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Starts a mail to the support address in the player's mail program.
class ckFeedback final : public engine::Component {
public:
    static void expose(engine::Operations<ckFeedback>& operation);

    void FeedbackFunction();
    /// A space becomes "%20", never "+".
    static std::string MyEscapeURL(std::string_view url);

private:
    void start() override;

    std::string appInstanceToken;  ///< of the push service; empty until it has answered
};

}  // namespace zestora
