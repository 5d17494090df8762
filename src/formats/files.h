#pragma once

#include "formats/type.h"

#include <optional>

/// Paths and contents are plain strings. What changes the disk throws `Error`, naming the path and the reason.
namespace formats {

/// None when the file is missing, unreadable, not a regular file or longer than `maxBytes`.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = std::size_t{1} << 28);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

/// The names of a folder's entries, sorted; empty when there is no such folder.
std::vector<std::string> listFolder(const std::string& path);
/// The files ending in `suffix` at any depth below a folder, as sorted paths relative to it.
std::vector<std::string> findFiles(const std::string& folder, std::string_view suffix = {});

/// Creates or replaces a file, and any missing folder above it. Whatever fails, and whenever the process or the power
/// goes, the file is wholly old or wholly new.
void replaceFile(const std::string& path, std::string_view bytes);

/// Renames an unreadable file to "NAME.damaged" (or "NAME.damaged2", ...) so that nothing overwrites it.
/// Returns the new path.
std::string keepAside(const std::string& path);

void createFolders(const std::string& path);
void renameFile(const std::string& from, const std::string& to);
/// A missing file or folder is no failure.
void removeFile(const std::string& path);
void removeFolder(const std::string& path);

/// Whether a name from outside is safe as one step of a path: not empty, not "." or "..", no separator and no
/// control character.
bool isPlainName(std::string_view name);

}  // namespace formats
