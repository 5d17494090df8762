/*
 * Carries web requests over curl's multi interface, so that a frame gives them a slice of time and
 * moves on. prepare refuses a request or builds a Transfer with the common options; the caller
 * adds its own, and start hands it to curl and files it under its handle. Each poll moves the open
 * transfers on, takes the finished ones out and passes their results to answer. A file: address is
 * read during the call instead, even when the settings say offline. The settings are held by
 * reference, so a change counts from the next request on.
 */
#include "platform/http.h"

#include "formats/files.h"
#include "formats/text.h"
#include "platform/answer.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr long maxRedirections = 5;

bool hasPrefix(std::string_view address, std::string_view prefix) {
    return address.size() >= prefix.size() && strncasecmp(address.data(), prefix.data(), prefix.size()) == 0;
}

/// One request on the wire.
struct Transfer {
    // curl keeps plain pointers to the header list, the body and this object, so they live here
    // together until the transfer is over.
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::string sent;
    std::string received;
    std::size_t maxBytes = 0;
    bool connectOnly = false;
    Http::Done done;

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    // curl takes a count other than the one it passed as a failure, so returning 0 ends the
    // transfer with CURLE_WRITE_ERROR. With a limit of 100 and 90 bytes received, a piece of 10
    // still fits and one of 11 ends it.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        if (transfer.received.size() + count > transfer.maxBytes) {
            return 0;
        }
        transfer.received.append(bytes, count);
        return count;
    }

    HttpResponse response(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // A bare connection exchanges no HTTP, so its status of 0 is still a success. Otherwise
        // the integer division picks the 2xx range: 204 / 100 is 2, while 302 gives 3 and fails
        // with "HTTP 302".
        const bool ok = connectOnly || status / 100 == 2;
        return {ok, static_cast<int>(status), std::move(received), ok ? "" : "HTTP " + std::to_string(status)};
    }
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(const Settings::Network& settings) : settings(settings) {}

    // The handles leave the multi handle while both still exist; the members free them afterwards.
    // Requests still open get no answer.
    ~CurlHttp() override {
        for (const auto& [handle, transfer] : transfers) {
            curl_multi_remove_handle(multi.get(), handle);
        }
    }

    void get(const std::string& address, Done done) override {
        if (hasPrefix(address, "file:")) {
            answer(std::move(done), readLocal(address));
        } else if (auto transfer = prepare(address, std::move(done))) {
            transfer->set(CURLOPT_FOLLOWLOCATION, 1L);
            transfer->set(CURLOPT_MAXREDIRS, maxRedirections);
            // A request that began with https may not be redirected to plain http.
            transfer->set(CURLOPT_REDIR_PROTOCOLS_STR, hasPrefix(address, "https:") ? "https" : "http,https");
            start(std::move(transfer));
        }
    }

    void post(const std::string& address, const Headers& headers, std::string body, Done done) override {
        const auto breaksLine = [](const auto& header) {
            return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
        };
        if (std::ranges::any_of(headers, breaksLine)) {
            fail(std::move(done), "A header holds a line break");
        } else if (auto transfer = prepare(address, std::move(done))) {
            for (const auto& [name, value] : headers) {
                std::string line = name;
                line += value.empty() ? ";" : ": ";  // with ";", curl sends the header empty
                line += value;
                transfer->headers.reset(curl_slist_append(transfer->headers.release(), line.c_str()));
            }
            // CURLOPT_POSTFIELDS stores the pointer without copying, so the body moves to its
            // final place before data() is taken. The explicit size lets it hold zero bytes.
            transfer->sent = std::move(body);
            transfer->set(CURLOPT_HTTPHEADER, transfer->headers.get());
            transfer->set(CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->sent.size()));
            transfer->set(CURLOPT_POSTFIELDS, transfer->sent.data());
            start(std::move(transfer));
        }
    }

    void connect(const std::string& hostAndPort, Done done) override {
        if (auto transfer = prepare("http://" + hostAndPort, std::move(done))) {
            transfer->connectOnly = true;
            transfer->set(CURLOPT_CONNECT_ONLY, 1L);
            start(std::move(transfer));
        }
    }

    bool busy() const override { return !transfers.empty(); }

    void poll() override {
        if (!busy()) {
            return;
        }
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            // The message belongs to curl and is void once its handle is removed, so the result is
            // read first. The local pointer keeps the transfer alive until after the removal.
            const auto transfer = std::move(transfers.extract(message->easy_handle).mapped());
            answer(std::move(transfer->done), transfer->response(message->data.result));
            curl_multi_remove_handle(multi.get(), transfer->handle.get());
        }
    }

private:
    static void fail(Done done, std::string error) { answer(std::move(done), HttpResponse{.error = std::move(error)}); }

    // A negative setting counts as 0; cast as it is, it would become a huge limit.
    std::size_t maxBytes() const { return static_cast<std::size_t>(std::max(settings.maxDownloadBytes, 0)); }

    /// Takes "file:/path" and "file:///path". Only a regular file is read, so a pipe or a device cannot hold the frame.
    HttpResponse readLocal(std::string_view address) const {
        address.remove_prefix(hasPrefix(address, "file://") ? 7 : 5);
        if (auto bytes = formats::readFile(formats::unescapeUrl(address), maxBytes())) {
            return {.ok = true, .status = 200, .text = std::move(*bytes)};
        }
        return {.status = 404, .error = "The file is missing, unreadable or too long"};
    }

    /// Null when the request has failed already.
    std::unique_ptr<Transfer> prepare(const std::string& address, Done done) {
        if (settings.offline || !isWebAddress(address)) {
            fail(std::move(done), settings.offline ? "There is no network" : "Not a web address");
            return nullptr;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->done = std::move(done);
        transfer->maxBytes = maxBytes();
        transfer->set(CURLOPT_URL, address.c_str());
        transfer->set(CURLOPT_PROTOCOLS_STR, "http,https");
        // curl reads 0 as no time-out at all, so the lower bound turns a setting of 0 into 1 ms.
        // The upper bound is an hour, 3600000 ms.
        transfer->set(CURLOPT_TIMEOUT_MS,
                      static_cast<long>(std::clamp(settings.timeoutSeconds, 0.001f, 3600.f) * 1000));
        transfer->set(CURLOPT_NOSIGNAL, 1L);
        transfer->set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out would wait for a stuck name look-up
        transfer->set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        transfer->set(CURLOPT_WRITEDATA, transfer.get());
        return transfer;
    }

    void start(std::unique_ptr<Transfer> transfer) {
        if (!multi) {
            multi.reset(curl_multi_init());  // not before it is needed: it opens a socket pair
        }
        CURL* handle = transfer->handle.get();
        if (const CURLMcode result = curl_multi_add_handle(multi.get(), handle); result != CURLM_OK) {
            fail(std::move(transfer->done), curl_multi_strerror(result));
            return;
        }
        // Filed only after curl took it, so an entry in the map means that multi exists, which
        // poll relies on.
        transfers[handle] = std::move(transfer);
    }

    const Settings::Network& settings;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp(const Settings::Network& settings) {
    return std::make_unique<CurlHttp>(settings);
}

bool isWebAddress(std::string_view address) {
    return hasPrefix(address, "http://") || hasPrefix(address, "https://");
}

}  // namespace platform
