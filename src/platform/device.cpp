/*
 * Collects the facts about this computer from the kernel, the DMI files and a stored id.
 */
#include "platform/device.h"

#include "formats/files.h"
#include "formats/text.h"
#include "platform/folders.h"
#include "platform/writing.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace platform {
namespace {

// A file that cannot be read gives an empty string, which sets off the fallbacks for the id and
// the model.
std::string firstLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(formats::trimmed(line));
}

std::string storedId(const std::string& path) {
    std::string id = firstLineOf(path);
    if (id.empty()) {
        id = newGuid();
        // If this write fails, the new id still serves this run, but the next run makes another.
        tryWriting([&] { formats::replaceFile(path, id + '\n'); });
    }
    return id;
}

}  // namespace

Device Device::describe(const DataFolder& folder) {
    utsname system{};
    uname(&system);
    const std::string product = firstLineOf("/sys/class/dmi/id/product_name");
    // The shift turns bytes into megabytes: 4,194,304 pages of 4096 bytes give 16384.
    return {.id = storedId(folder.file("device-id")),
            .model = product.empty() ? system.machine : product,
            .systemName = fmt::format("{} {}", system.sysname, system.release),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .appVersion = ZESTORA_VERSION};
}

std::string newGuid() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device random;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') {
            place = digits[random() % 16];
        } else if (place == 'y') {
            // Gives 8, 9, a or b, the variant digit of a version 4 GUID.
            place = digits[8 + random() % 4];
        }
    }
    return guid;
}

}  // namespace platform
