/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by name, and deletes the tree on destruction.
 */
#include "support/temporary_folder.h"

#include "formats/files.h"

#include <cstdlib>
#include <filesystem>

namespace support {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "zestora-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so folder holds the real path from here on.
    if (!mkdtemp(folder.data())) {
        throw formats::Error("cannot create " + folder);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error that remove_all would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    formats::replaceFile(file(name), bytes);
    return file(name);
}

std::string TemporaryFolder::read(std::string_view name) const {
    return formats::readFile(file(name)).value_or("");
}

}  // namespace support
