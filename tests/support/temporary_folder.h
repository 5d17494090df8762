#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new empty folder, removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return folder; }
    std::string file(std::string_view name) const { return folder + '/' + std::string(name); }

    /// Creates a file and the folders above it, and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string folder;
};

}  // namespace support
