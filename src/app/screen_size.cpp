/*
 * Splits the text at "x" and accepts exactly two whole numbers from 240 to 8192, both limits
 * included.
 */
#include "app/screen_size.h"

#include "engine/base/failure.h"
#include "formats/text.h"

#include <fmt/core.h>

namespace zestora {

engine::Vec2 parseScreenSize(const std::string& text) {
    constexpr int smallest = 240;
    constexpr int largest = 8192;
    const std::vector<std::string> sides = formats::split(text, 'x');
    // A side that is no number becomes 0 and fails the minimum. For "800" front and back are the
    // same part, so only the count of parts rejects it.
    const int width = formats::parseInt(sides.front()).value_or(0);
    const int height = formats::parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < smallest || std::max(width, height) > largest) {
        throw engine::Error(fmt::format("\"{}\" is not a screen size such as 1280x720", text));
    }
    return {width, height};
}

}  // namespace zestora
