/*
 * Asks for the push token once at start, and on request opens a mail that carries it together with
 * device and app details.
 */
#include "liveops/feedback_mail.h"

#include "core/ports/reports.h"
#include "engine/engine.h"
#include "formats/text.h"
#include "platform/services.h"

namespace zestora {

ENGINE_COMPONENT(ckFeedback);

void ckFeedback::expose(engine::Operations<ckFeedback>& operation) {
    operation("FeedbackFunction", &ckFeedback::FeedbackFunction);
}

void ckFeedback::start() {
    if (!ports::reports().isReady()) {
        engine::log("The push token is unavailable: analytics is not ready");
        return;
    }
    platform::services().push.requestToken(whileAlive([this](const std::optional<std::string>& token) {
        if (token) {
            // Until this arrives, or when start gave up early, a mail is opened with the token
            // left blank.
            appInstanceToken = *token;
        } else {
            engine::log("No Token Found");
        }
    }));
}

void ckFeedback::FeedbackFunction() {
    const platform::Services& services = platform::services();
    const platform::Device& device = services.device;
    const std::string body =
        fmt::format("Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: {}"
                    "\n\nApp Version :{}\n\nApp Token: {}\n\nDevice ID: {}\n\n________",
                    device.model, device.systemName, device.appVersion, appInstanceToken, device.id);
    // The body has to be escaped: its spaces and line breaks are not allowed in a link, and an &
    // in a device name would end the field.
    services.links.open(fmt::format("mailto:{}?subject={}&body={}", services.settings.links.supportMail,
                                    MyEscapeURL("Zestora Customer Feedback"), MyEscapeURL(body)));
}

std::string ckFeedback::MyEscapeURL(std::string_view url) {
    return formats::escapeUrl(url);
}

}  // namespace zestora
