#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace engine {

/// A stretch of text in one colour. It points into the marked-up text.
struct Span {
    std::string_view text;
    Color color;
};

/// Follows `<color=...>` tags, which nest, and drops `<b>`, `<i>` and `<size=...>`. Anything else is ordinary text.
std::vector<Span> parseMarkup(std::string_view text, Color base);

/// Takes the first character off UTF-8 text, which must not be empty. Broken bytes give U+FFFD.
char32_t takeCharacter(std::string_view& text);

}  // namespace engine
