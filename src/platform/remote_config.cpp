/*
 * Serves tuning values from three maps: the defaults, the values in force and those last fetched.
 * fetch asks the server and only sets the parsed answer aside; activate puts it in force and
 * stores it, and the constructor loads the stored values in the next run. A lookup tries the
 * values in force before the defaults. Values are kept as text, which integer and boolean
 * interpret on reading.
 */
#include "platform/remote_config.h"

#include "formats/files.h"
#include "formats/json.h"
#include "formats/text.h"
#include "platform/answer.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/writing.h"

#include <nlohmann/json.hpp>
#include <strings.h>

#include <algorithm>

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr int tooManyRequests = 429;
constexpr FetchResult failure{FetchStatus::Failure, FetchFailureReason::Error};

// None when the text is not a JSON object; after a parse error json is still null and takes the
// same way out. Nulls are skipped, so such a key falls back to its default: {"a": 5, "b": null}
// yields only a, as "5".
std::optional<Values> parseValues(std::string_view text) {
    formats::Json json;
    try {
        json = formats::parseJson(text);
    } catch (const formats::Error& error) {
        engine::logWarning("The remote configuration is malformed: {}", error.what());
    }
    if (!json.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_null()) {
            values[key] = value.is_string() ? value.get<std::string>() : formats::writeJsonText(value);
        }
    }
    return values;
}

class JsonRemoteConfig final : public RemoteConfig {
public:
    // The body needs this->storePath, as the parameter of that name has been moved from.
    JsonRemoteConfig(const Settings::Source& settings, Http& http, std::string storePath)
        : settings(settings), http(http), storePath(std::move(storePath)) {
        // Taking the address out of the settings brings the built-in values back.
        if (const auto stored = formats::readFile(this->storePath); stored && !settings.address.empty()) {
            active = parseValues(*stored).value_or(Values{});
        }
    }

    void setDefaults(const std::map<std::string, std::string>& added) override {
        for (const auto& [key, value] : added) {
            defaults[key] = value;
        }
    }

    void fetch(std::function<void(const FetchResult&)> done) override {
        if (settings.address.empty() || settings.behaviour != Behaviour::Normal) {
            answerAs(settings.behaviour, std::move(done), failure);
            return;
        }
        http.get(settings.address, [this, done = std::move(done)](const HttpResponse& response) {
            // The answer is taken in before done runs, so done may call activate at once.
            const FetchResult result = receive(response);
            if (done) {
                done(result);
            }
        });
    }

    void activate(std::function<void()> done) override {
        // The fetched set replaces the old one whole: a key the server no longer sends reads as
        // its default again. Equal values cause no write.
        if (fetched && *fetched != active) {
            active = *fetched;
            tryWriting([this] { formats::replaceFile(storePath, formats::writeJsonText(formats::Json(active))); });
        }
        answer(std::move(done));
    }

    std::string text(std::string_view key) const override {
        // A key in force hides its default even when its value is empty.
        for (const Values* values : {&active, &defaults}) {
            if (const auto found = values->find(key); found != values->end()) {
                return found->second;
            }
        }
        return {};
    }

private:
    FetchResult receive(const HttpResponse& response) {
        if (response.status == tooManyRequests) {
            return {FetchStatus::Failure, FetchFailureReason::Throttled, engine::nowUtc()};
        }
        auto values = response.ok ? parseValues(response.text) : std::nullopt;
        // A failure keeps what an earlier fetch brought.
        if (!values) {
            return failure;
        }
        fetched = std::move(values);
        return {FetchStatus::Success};
    }

    const Settings::Source& settings;
    Http& http;
    std::string storePath;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
};

}  // namespace

int RemoteConfig::integer(std::string_view key) const {
    return formats::parseInt(text(key)).value_or(0);
}

// "TRUE" and "On" count as true; "2", "" and a missing key do not.
bool RemoteConfig::boolean(std::string_view key) const {
    constexpr const char* spellings[] = {"1", "true", "yes", "on"};
    const std::string value = text(key);
    return std::ranges::any_of(spellings, [&](const char* word) { return strcasecmp(value.c_str(), word) == 0; });
}

std::unique_ptr<RemoteConfig> makeJsonRemoteConfig(const Settings::Source& settings, Http& http,
                                                   const DataFolder& folder) {
    return std::make_unique<JsonRemoteConfig>(settings, http, folder.file("remote-config.json"));
}

}  // namespace platform
