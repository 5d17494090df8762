/*
 * Reading functions answer with an empty result or false when something is missing, while those
 * that change the disk throw an `Error` built by `check`. `replaceFile` does the most: it writes a
 * temporary file through `OpenFile`, flushes it, renames it over the target and then flushes the
 * folder, and that order is what keeps the target wholly old or wholly new.
 */
#include "formats/files.h"

#include "formats/file_calls.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

namespace formats {
namespace {

namespace fs = std::filesystem;

void check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) {
        throw Error("cannot " + std::string(action) + " " + path + ": " + error.message());
    }
}

// Reads `errno`, so it must directly follow the call it judges; a library call in between could
// overwrite the reason.
void checkCall(bool succeeded, std::string_view action, const std::string& path) {
    if (!succeeded) {
        check({errno, std::generic_category()}, action, path);
    }
}

class OpenFile {
public:
    // `file` must be declared after `path`, because its initialiser opens `path`. When this
    // throws, no destructor runs, and with a negative descriptor there is nothing to close.
    OpenFile(std::string filePath, int flags, FileCalls& calls)
        : path(std::move(filePath)), calls(calls), file(calls.open(path.c_str(), flags)) {
        checkCall(file >= 0, "open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (file >= 0) {
            calls.close(file);
        }
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = calls.write(file, bytes.data(), bytes.size());
            // An interrupted call returns -1 with EINTR, counts as zero bytes and is tried again.
            // A short write, say 4 of 10 bytes, leaves 6 for the next round.
            checkCall(written >= 0 || errno == EINTR, "write", path);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    void syncAndClose() {
        checkCall(calls.sync(file) == 0 || errno == EINVAL, "flush", path);  // some file systems cannot sync
        // The descriptor is given up before the result is checked, so the destructor does not
        // close it a second time when this throws.
        checkCall(calls.close(std::exchange(file, -1)) == 0, "close", path);
    }

private:
    std::string path;
    FileCalls& calls;
    int file;
};

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    if (!fileExists(path)) {
        return std::nullopt;
    }
    // Measured on the open file, which a replacement under the same name leaves alone.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Gives -1 when the file could not be opened, which must be ruled out before the cast to an
    // unsigned size.
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > maxBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool folderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ignored)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> findFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && entry.path().native().ends_with(suffix)) {
            paths.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

void replaceFile(const std::string& path, std::string_view bytes, FileCalls& calls) {
    const std::string folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path().string() : ".";
    const std::string temporary = path + ".tmp";
    createFolders(folder);
    try {
        // The temporary lies beside the target so that the rename stays within one folder. O_TRUNC
        // clears what an interrupted run left, and O_NOFOLLOW refuses a symbolic link under that
        // name.
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, calls);
        file.write(bytes);
        file.syncAndClose();
        checkCall(calls.rename(temporary.c_str(), path.c_str()) == 0, "replace", path);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself last through a power cut. It stands outside the `try` because the
    // temporary name is gone by now; a failure still throws, with the new file already in place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY, calls).syncAndClose();
}

void replaceFile(const std::string& path, std::string_view bytes) {
    FileCalls calls;
    replaceFile(path, bytes, calls);
}

std::string keepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; fileExists(aside); ++number) {
        aside = path + ".damaged" + std::to_string(number);
    }
    renameFile(path, aside);
    return aside;
}

void createFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    check(error, "create", path);
}

void renameFile(const std::string& from, const std::string& to) {
    checkCall(::rename(from.c_str(), to.c_str()) == 0, "rename", from);
}

void removeFile(const std::string& path) {
    checkCall(::unlink(path.c_str()) == 0 || errno == ENOENT, "remove", path);
}

void removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    check(error, "remove", path);
}

bool isPlainName(std::string_view name) {
    // Taken as unsigned, so that the bytes of UTF-8 letters, negative in a signed `char`, do not
    // count as control characters.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

}  // namespace formats
