#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace formats {

/// The system calls behind `replaceFile`, which tests override to make each one fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, 0666); }
    virtual ssize_t write(int file, const char* bytes, std::size_t count) { return ::write(file, bytes, count); }
    virtual int sync(int file) { return ::fsync(file); }
    virtual int close(int file) { return ::close(file); }
    virtual int rename(const char* from, const char* to) { return ::rename(from, to); }
};

void replaceFile(const std::string& path, std::string_view bytes, FileCalls& calls);

}  // namespace formats
