/*
 * Finds downloaded level files on disk, ciphers and deciphers their text, and parses them into
 * levels. Paths are put together in storedPath alone, so the lookup by level number and the check
 * of a download address agree on where a file lies. The open cuisine picks the folder when the
 * caller names none. Reading a ciphered level takes two calls in order: Decrypt, then
 * DeserializeDecrypted.
 */
#include "core/level/stored_levels.h"

#include "core/game/game_controller.h"
#include "core/ports/online.h"
#include "engine/base/log.h"
#include "formats/ciphers.h"
#include "formats/files.h"
#include "formats/xml.h"
#include "platform/services.h"

#include <algorithm>

namespace zestora {

namespace {

/// The level-file key from the settings: 32 bytes, for AES-256.
const std::string& keyArray() {
    return platform::services().settings.secrets.levelKey;
}

std::optional<std::string> storedPath(std::string_view folder, std::string_view stem) {
    // Both parts can come from outside, the folder from remote names and the stem from an address,
    // so both are checked before they enter a path.
    if (!formats::isPlainName(folder) || !formats::isPlainName(stem)) {
        return std::nullopt;
    }
    return platform::services().dataFolder.file(fmt::format("Levels/{}/Level/{}.res", folder, stem));
}

/// Empty when it has none.
std::string openCuisineFolder() {
    std::vector<std::string> folders = ports::downloads().cuisineFolders();
    if (folders.empty()) {
        folders = {"north", "south", "coastal", "indoChina"};
    }
    const int index = cuisineIndex(ckGameController::currentGameCusine);
    // A remote list may be shorter than the row of cuisines: with 2 names, index 3 has no folder.
    // std::ssize keeps the comparison signed.
    return index >= 0 && index < regularCuisineCount && index < std::ssize(folders) ? folders[index] : "";
}

}  // namespace

std::string LevelFileCryptOperation::Encrypt(std::string_view text) {
    return formats::encodeBase64(formats::encryptAes(text, keyArray()));
}

// Undoes Encrypt in reverse order, since the cipher works on the bytes under the Base64.
std::string LevelFileCryptOperation::Decrypt(std::string_view text) {
    return formats::decryptAes(formats::decodeBase64(text), keyArray());
}

namespace ckFireLoadXmlOnLevelStart {

std::optional<std::string> storedLevelPath(std::string_view folder, int levelNumber) {
    return storedPath(folder, fmt::format("level{}", levelNumber));
}

std::optional<std::string> storedLevelPath(int levelNumber) {
    return storedLevelPath(openCuisineFolder(), levelNumber);
}

bool isCuisineXMLavailable(std::string_view folder, int levelNumber) {
    const auto path = storedLevelPath(folder, levelNumber);
    const bool exists = path && formats::fileExists(*path);
    engine::log("Level Load :: ckFireLoadXmlOnLevelStart file {} !!!", exists ? "exist" : "does not exist");
    return exists;
}

bool checkForCuisine(int levelNumber) {
    const std::string folder = openCuisineFolder();
    const bool isStored = isCuisineXMLavailable(folder, levelNumber);
    if (isStored) {
        engine::log("Level Load :: cuisine name {} | level no > {}", folder, levelNumber);
    }
    return isStored;
}

void loadXMLfromDirectory(int levelNumber) {
    if (checkForCuisine(levelNumber)) {
        engine::log("  File is LOADED ");
    }
}

Level Deserialize(const std::string& path) {
    if (formats::fileExists(path)) {
        engine::log("  file exists ");
    }
    return XMLTransport::Load(path);
}

Level DeserializeDecrypted(std::string_view text) {
    return formats::fromXml<Level>(text);
}

}  // namespace ckFireLoadXmlOnLevelStart

bool ckFireCheckXml::isCuisinXmlPresent(std::string_view url, const std::vector<std::string>& cuisineNames) {
    const std::string_view beforeExtension = url.substr(0, url.find(".xml"));
    // The last "level" counts, so an earlier folder with that word in its name does no harm:
    // "levels/north/level12.xml" gives the stem "level12".
    const std::size_t stemStart = beforeExtension.rfind("level");
    const auto folder =
        std::ranges::find_if(cuisineNames, [url](const std::string& name) { return url.find(name) != url.npos; });
    // True here means that there is nothing to download, because the address cannot be matched to
    // a stored file.
    if (stemStart == url.npos || folder == cuisineNames.end()) {
        return true;
    }
    const auto path = storedPath(*folder, beforeExtension.substr(stemStart));
    return !path || formats::fileExists(*path);
}

}  // namespace zestora
