#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG bytes from any source. Throws an `Error` for anything else, and for a huge picture.
    static Bitmap decode(std::string_view bytes);
    std::string toPng() const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Multiplies the colours by their opacity, which is the form that filters and blends without dark fringes.
    void premultiply();

    /// Half the size each way, rounded up.
    Bitmap halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
