/*
 * Gives a test a world in a temporary folder, linked to the assets beside the test program.
 */
#include "support/own_data_test.h"

#include <filesystem>

namespace support {

// TemporaryFolder is the first base, so path() is ready when WorldTest needs it.
OwnDataTest::OwnDataTest() : WorldTest(path()) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::create_directory_symlink(program.parent_path() / "assets", file("assets"));
}

std::string OwnDataTest::loadError(std::string_view json) {
    try {
        engine::buildObject(json);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace support
