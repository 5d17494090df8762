/*
 * Runs the .play scripts of the source tree one after another, each in a playthrough of its own,
 * with one folder for all their pictures.
 */
#include "drive/gallery.h"

#include "drive/script.h"
#include "formats/files.h"

#include <filesystem>

namespace drive {

void takeGallery(const LaunchOptions& options, const std::string& folder, float smallText) {
    // In a build folder, data/ is a link into the source tree.
    const std::filesystem::path sources =
        std::filesystem::canonical(engine::findContentFolder() + "/data").parent_path();
    const std::filesystem::path scripts = sources / "tools" / "drive" / "gallery";
    formats::createFolders(folder);
    for (const std::string& file : formats::findFiles(scripts, ".play")) {
        Playthrough playthrough(options);
        Script script(playthrough);
        // The folder and the limit must be set before runFile(), which plays the whole script.
        script.shotFolder = folder;
        script.smallTextLimit = smallText;
        script.runFile(scripts / file);
    }
}

}  // namespace drive
