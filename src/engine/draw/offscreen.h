#pragma once

#include "engine/draw/bitmap.h"

namespace engine {

/// Takes pictures of the current world at `screenSize()`, as the window would show it. Needs no display.
class Offscreen {
public:
    static Bitmap capture();

    /// Throws when the file cannot be written.
    static void savePng(const std::string& path);
};

}  // namespace engine
