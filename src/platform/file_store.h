#pragma once

#include "platform/settings.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// Tells where downloadable files are; `Http::get` fetches them.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// Answers the address of a path such as "Manifest/north.json", or none when there is no store or the path would
    /// lead out of it. A `bucket` that is not a web address, the empty one too, stands for the store of the settings.
    virtual void downloadAddress(const std::string& bucket, const std::string& path,
                                 std::function<void(const std::optional<std::string>& address)> done) = 0;
};

/// Any static host or folder: an address is the base address followed by the path.
std::unique_ptr<FileStore> makeStaticFileStore(const Settings::Source& settings);

}  // namespace platform
