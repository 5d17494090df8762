/*
 * Turns a bucket and a path into a download address without contacting a server.
 */
#include "platform/file_store.h"

#include "formats/files.h"
#include "formats/text.h"
#include "platform/answer.h"
#include "platform/http.h"

#include <algorithm>

namespace platform {
namespace {

class StaticFileStore final : public FileStore {
public:
    explicit StaticFileStore(const Settings::Source& settings) : settings(settings) {}

    void downloadAddress(const std::string& bucket, const std::string& path,
                         std::function<void(const std::optional<std::string>&)> done) override {
        // A bucket that is itself a web address serves as the base; otherwise the address from the
        // settings does.
        answerAs(settings.behaviour, std::move(done),
                 addressOf(isWebAddress(bucket) ? bucket : settings.address, path));
    }

private:
    std::optional<std::string> addressOf(const std::string& base, const std::string& path) const {
        // One part of the path that is not a plain name refuses the whole request, as does an
        // empty base.
        if (base.empty() || settings.behaviour == Behaviour::Fail ||
            !std::ranges::all_of(formats::split(path, '/'), formats::isPlainName)) {
            return std::nullopt;
        }
        // A base with or without its final slash gives the same address.
        return base + (base.ends_with('/') ? "" : "/") + formats::escapeUrl(path, "/");
    }

    const Settings::Source& settings;
};

}  // namespace

std::unique_ptr<FileStore> makeStaticFileStore(const Settings::Source& settings) {
    return std::make_unique<StaticFileStore>(settings);
}

}  // namespace platform
