/*
 * Turns the current scene's draw list into a bitmap through the rasteriser, and can write that as
 * a PNG.
 */
#include "engine/draw/offscreen.h"

#include "engine/draw/rasteriser.h"
#include "formats/files.h"

namespace engine {

Bitmap Offscreen::capture() {
    return Rasteriser().render(drawScene());
}

void Offscreen::savePng(const std::string& path) {
    formats::replaceFile(path, capture().toPng());
}

}  // namespace engine
