/*
 * Resolves clip names through the index in sound/index.txt, for the length when a clip is made and
 * for the path when filePath is called.
 */
#include "engine/audio/audio_clip.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"
#include "engine/base/system.h"
#include "engine/base/time.h"
#include "formats/files.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <sstream>

namespace engine {
namespace {

class SoundIndex {
public:
    struct Entry {
        std::string file;
        float length = 0;
    };

    SoundIndex() {
        const std::string path = assetPath("sound/index.txt");
        const auto text = formats::readFile(path);
        if (!text) {
            throw Error(fmt::format("{} is missing; the target zestora_sound makes it", path));
        }
        std::istringstream lines(*text);
        std::string name;
        // An entry is three words parted by white space: name, file and length. A name that occurs
        // twice keeps its last entry.
        for (Entry entry; lines >> name >> entry.file >> entry.length;) {
            entries[name] = entry;
        }
    }

    const Entry& named(std::string_view name) const {
        const auto found = entries.find(name);
        if (found == entries.end()) {
            throw Error(fmt::format("there is no sound \"{}\"", name));
        }
        return found->second;
    }

private:
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace

// An empty name skips the lookup, so an empty clip can be made even without the index.
AudioClip::AudioClip(std::string_view name)
    : clipName(name), duration(name.empty() ? 0 : shared<SoundIndex>().named(name).length) {}

std::string AudioClip::filePath() const {
    return assetPath("sound/" + shared<SoundIndex>().named(clipName).file);
}

double AudioClip::endTime(bool loop) const {
    return loop ? std::numeric_limits<double>::infinity() : realTime() + duration;
}

}  // namespace engine
