/*
 * Writes each event as one JSON line at the end of a local file. logEvent builds the line, appends
 * it and, if the file has outgrown its cap, keeps only the newer part. It does not wait for init,
 * which affects just the answer and `initialised`.
 */
#include "platform/analytics.h"

#include "formats/files.h"
#include "formats/json.h"
#include "platform/answer.h"
#include "platform/writing.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {

std::string lineFor(std::string_view name, const std::vector<EventParameter>& parameters) {
    formats::Json values = formats::Json::object();
    for (const EventParameter& parameter : parameters) {
        // Keeps an int as a JSON number and a string as a string. A repeated name overwrites the
        // earlier value.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const formats::Json event{{"time", engine::nowUtc().toString()}, {"event", name}, {"parameters", values}};
    return formats::writeJsonText(event) + '\n';
}

class FileAnalytics final : public Analytics {
public:
    FileAnalytics(const Settings::Analytics& settings, std::string path) : settings(settings), path(std::move(path)) {}

    void init(std::function<void(bool)> done) override {
        const bool available = settings.behaviour == Behaviour::Normal;
        // Posted ahead of the answer, so that `initialised` is already true when `done` hears of
        // success.
        engine::post([this, available] { ready = available; });
        answerAs(settings.behaviour, std::move(done), available);
    }

    bool initialised() const override { return ready; }

    void logEvent(std::string_view name, const std::vector<EventParameter>& parameters) override {
        if (settings.enabled && append(lineFor(name, parameters)) > settings.maxFileBytes) {
            tryWriting([this] { dropOlderHalf(); });
        }
    }

private:
    /// Returns the file's new size. Events are not worth a wait for the disk, nor a complaint when it is full.
    std::streamoff append(const std::string& line) const {
        std::ofstream file(path, std::ios::binary | std::ios::app);
        file << line << std::flush;
        // A file that cannot be opened gives -1, which exceeds no cap of zero or more, so no
        // trimming follows.
        return file.tellp();
    }

    void dropOlderHalf() const {
        const std::string lines = formats::readFile(path).value_or("");
        const std::size_t kept = std::min<std::size_t>(lines.size(), std::max(settings.maxFileBytes / 2, 0));
        // Cuts at a line end, so no broken line stays at the top. With a cap of 1000 and a file of
        // 1040 bytes, the search starts at 540; a line end at 560 leaves the 479 bytes from 561
        // on.
        const std::size_t cut = lines.find('\n', lines.size() - kept);
        formats::replaceFile(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
    }

    const Settings::Analytics& settings;
    std::string path;
    bool ready = false;
};

}  // namespace

std::unique_ptr<Analytics> makeFileAnalytics(const Settings::Analytics& settings, std::string path) {
    return std::make_unique<FileAnalytics>(settings, std::move(path));
}

}  // namespace platform
