#pragma once

#include "platform/settings.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

struct HttpResponse {
    bool ok = false;  ///< a whole body within the size limit, with a 2xx status
    int status = 0;   ///< 0 when no server answered
    std::string text;
    std::string error;  ///< empty when `ok`

    /// "Success", "ConnectionError" or "ProtocolError".
    std::string resultName() const { return ok ? "Success" : status == 0 ? "ConnectionError" : "ProtocolError"; }
};

/// Web requests that never block a frame. Each gets exactly one answer, at the latest after the network time-out.
class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    virtual ~Http() = default;

    /// From an `http:`, `https:` or `file:` address; any other, the empty one too, fails without touching the network.
    virtual void get(const std::string& address, Done done) = 0;
    /// Follows no redirection, since the headers may carry a token.
    virtual void post(const std::string& address, const Headers& headers, std::string body, Done done) = 0;
    /// Opens a TCP connection to "host:port" and closes it again.
    virtual void connect(const std::string& hostAndPort, Done done) = 0;

    /// Whether a request is on the wire. Lets a run that is faster than real time give the network its due.
    virtual bool busy() const = 0;
    virtual void poll() = 0;
};

/// Verifies certificates, and opens no socket before the first request.
std::unique_ptr<Http> makeCurlHttp(const Settings::Network& settings);

/// Whether an address begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

}  // namespace platform
