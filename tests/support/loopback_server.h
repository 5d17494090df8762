#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port, running on its own threads. An unknown path gets 404.
class LoopbackServer {
public:
    struct Reply {
        enum class Delivery {
            Whole,
            Cut,     ///< announces the whole body, sends half of it and hangs up
            Silent,  ///< never answers
            Slow,    ///< sends half of the body, and the rest at `finishSlowReplies`
        };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::map<std::string, std::string> headers;
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// Speaks HTTPS when it is given a PEM file with a certificate and its key.
    explicit LoopbackServer(const std::string& certificateFile = {});
    ~LoopbackServer();

    /// Sets the answer to GET and POST requests for a path such as "/config.json".
    void serve(const std::string& path, Reply reply);

    void finishSlowReplies();

    std::string hostAndPort() const;
    std::string address(const std::string& path = {}) const { return "http://" + hostAndPort() + path; }

    /// All received so far, oldest first.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
