/*
 * Posts the device's id as JSON to the address in the settings, with the game token in a header.
 * The answer comes back to `logAnswer`, which masks the token before anything is logged.
 */
#include "online/login_call.h"

#include "engine/base/log.h"
#include "formats/json.h"
#include "online/third_party_controller.h"
#include "platform/services.h"

namespace zestora {
namespace {

// `DeviceLogin` fills in the id alone; the other two fields go out with these defaults.
struct UserDeviceLogin {
    std::string deviceId;
    std::string platform = "Android";
    std::string country = "IN";

    static void describe(formats::Fields<UserDeviceLogin>& field) {
        field("deviceId", &UserDeviceLogin::deviceId);
        field("platform", &UserDeviceLogin::platform);
        field("country", &UserDeviceLogin::country);
    }
};

/// A server may echo the request's headers.
std::string withoutToken(std::string text) {
    const std::string& token = LoginCall::GameToken();
    // An empty token would be found at every position without moving the search on, and the loop
    // below would not end.
    if (token.empty()) {
        return text;
    }
    // The mask is as long as the token, so the search can go on right behind it: with the token
    // "abc", "x=abc" becomes "x=***".
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + token.size())) {
        text.replace(at, token.size(), token.size(), '*');
    }
    return text;
}

void logAnswer(const platform::HttpResponse& response) {
    if (response.ok) {
        engine::log("Login Data Send Successfull {}", withoutToken(response.text));
    } else {
        engine::log("Login Data Send UnSuccessful {}", withoutToken(response.error));
    }
}

}  // namespace

const std::string& LoginCall::GameToken() {
    return platform::services().settings.login.token;
}

void LoginCall::DeviceLogin() {
    platform::Services& services = platform::services();
    const std::string& postURL = services.settings.login.address;
    if (postURL.empty() || !ThirdPartyController::CheckInternetAvailibilty()) {
        return;
    }
    services.http.post(postURL, {{"Content-Type", "application/json"}, {"Game-Token", GameToken()}},
                       formats::toJson(UserDeviceLogin{services.device.id}), logAnswer);
}

}  // namespace zestora
