#include "platform/folders.h"

#include "formats/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

/// The XDG rules: a variable counts only when it holds an absolute path.
std::string gameFolderIn(const char* variable, const char* belowHome) {
    if (const char* base = std::getenv(variable); base && base[0] == '/') {
        return std::string(base) + "/zestora";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + '/' + belowHome + "/zestora";
}

}  // namespace

std::string defaultDataFolder() {
    return gameFolderIn("XDG_DATA_HOME", ".local/share");
}

std::string userSettingsFile() {
    return gameFolderIn("XDG_CONFIG_HOME", ".config") + "/settings.json";
}

DataFolder::DataFolder(const std::string& path) {
    formats::createFolders(path);
    folder = std::filesystem::absolute(path);
    // The folder itself is locked: that needs no right to write, and a crash leaves nothing behind.
    lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        throw formats::Error("cannot open " + folder + ": " + std::strerror(errno));
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw formats::Error("another copy of Zestora is using " + folder);
    }
}

DataFolder::~DataFolder() {
    ::close(lock);
}

}  // namespace platform
