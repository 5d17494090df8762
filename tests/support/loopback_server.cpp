/*
 * Wraps an httplib server whose replies can be whole, cut short, silent or held back. Its threads
 * look up the reply for a path and record the request, while the test's thread sets replies and
 * reads the record, all under one mutex. Held replies sleep on a condition variable until
 * finishSlowReplies or the destructor wakes them.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace support {

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    // Guards the fields below. The server and the port above are set before the listening thread
    // starts.
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool finishing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the reply is chosen, so requests that get a 404 or silence are listed
        // too.
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{.status = 404};
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        switch (reply.delivery) {
        case Reply::Delivery::Whole: response.set_content(reply.body, "application/octet-stream"); break;
        // Waiting releases the mutex, so other requests and the test go on meanwhile.
        case Reply::Delivery::Silent: changed.wait(lock, [this] { return stopping; }); break;
        case Reply::Delivery::Cut:
        case Reply::Delivery::Slow:
            // The provider runs after this method has returned and released the mutex, so
            // sendHalves can lock it again. It keeps its own copy of the reply, and the full size
            // is announced before any of the body is sent.
            response.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) { return sendHalves(reply, sink); });
            break;
        }
    }

    bool sendHalves(const Reply& reply, httplib::DataSink& sink) {
        const std::size_t half = reply.body.size() / 2;
        sink.write(reply.body.data(), half);
        if (reply.delivery == Reply::Delivery::Cut) {
            // Ends the connection early: of a 12-byte body the client gets 6 bytes.
            return false;
        }
        std::unique_lock lock(mutex);
        // The flag stays set, so slow replies requested after finishSlowReplies do not pause.
        changed.wait(lock, [this] { return finishing || stopping; });
        return sink.write(reply.body.data() + half, reply.body.size() - half);
    }
};

LoopbackServer::LoopbackServer(const std::string& certificateFile) : state(std::make_unique<State>()) {
    const char* pem = certificateFile.c_str();
    state->server =
        certificateFile.empty() ? std::make_unique<httplib::Server>() : std::make_unique<httplib::SSLServer>(pem, pem);
    setenv("no_proxy", "127.0.0.1", 1);  // whatever proxy this computer uses
    const auto answer = [this](const auto& request, auto& response) { state->answer(request, response); };
    state->server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to hostAndPort at once.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port < 0) {
        throw std::runtime_error("no loopback port is free");
    }
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    // Returns only when the server is running, since stop has an effect only on a running server.
    while (!state->server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a waiting reply from missing the wake-up. Silent
        // and slow replies must wake before join, or their threads would hold up the end of
        // listening.
        const std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->server->stop();
    state->thread.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::finishSlowReplies() {
    const std::scoped_lock lock(state->mutex);
    state->finishing = true;
    state->changed.notify_all();
}

std::string LoopbackServer::hostAndPort() const {
    return "127.0.0.1:" + std::to_string(state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace support
