#pragma once

#include "core/level/level.h"

namespace zestora {

/// The cipher of downloaded files: Base64 of AES-256, with the key from the settings. Both throw `formats::Error`,
/// for a key that is not 32 bytes long too.
namespace LevelFileCryptOperation {
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);
}  // namespace LevelFileCryptOperation

/// Downloaded levels, which lie in the data folder as Levels/<cuisine folder>/Level/level<N>.res.
namespace ckFireLoadXmlOnLevelStart {
/// None when the folder's name, which comes from outside, is not one plain step of a path.
std::optional<std::string> storedLevelPath(std::string_view folder, int levelNumber);
/// Where the open cuisine's level would be stored; none when the cuisine has no folder.
std::optional<std::string> storedLevelPath(int levelNumber);

bool isCuisineXMLavailable(std::string_view folder, int levelNumber);
/// Whether the open cuisine has a stored file of that level, sound or not.
bool checkForCuisine(int levelNumber);
/// Says in the log that it has.
void loadXMLfromDirectory(int levelNumber);

/// The level in a deciphered text. Throws `formats::Error`.
Level DeserializeDecrypted(std::string_view text);
/// The level in a plain file. Throws `formats::Error`.
Level Deserialize(const std::string& path);
}  // namespace ckFireLoadXmlOnLevelStart

namespace ckFireCheckXml {
/// False when the level at that address should be downloaded: the address names a level and one of the cuisines, and
/// its file is not stored yet.
bool isCuisinXmlPresent(std::string_view url, const std::vector<std::string>& cuisineNames);
}  // namespace ckFireCheckXml

}  // namespace zestora
