#pragma once

#include "platform/settings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class DataFolder;
class Http;

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchResult {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::Invalid;  ///< of a failure
    formats::DateTime throttledUntil;                         ///< UTC
};

/// Tuning values by key. A key reads as its activated value, else its default, else "", 0 or false.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Adds to the defaults, which are readable at once. Numbers are given as their text.
    virtual void setDefaults(const std::map<std::string, std::string>& defaults) = 0;

    virtual void fetch(std::function<void(const FetchResult&)> done) = 0;
    /// Puts the values last fetched in force, for this run and the following ones.
    virtual void activate(std::function<void()> done) = 0;

    /// A value that the server sent as a JSON record or list reads as its JSON text.
    virtual std::string text(std::string_view key) const = 0;
    int integer(std::string_view key) const;
    bool boolean(std::string_view key) const;
};

/// Fetches one JSON object from the address. Without an address every fetch fails and only the defaults apply.
std::unique_ptr<RemoteConfig> makeJsonRemoteConfig(const Settings::Source& settings, Http& http,
                                                   const DataFolder& folder);

}  // namespace platform
