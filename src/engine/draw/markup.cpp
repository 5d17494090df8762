/*
 * Splits marked-up text into coloured spans, and decodes UTF-8 one character at a time. Open
 * colour tags form a stack whose top colours the text that follows. The spans point into the given
 * text, which must outlive them.
 */
#include "engine/draw/markup.h"

#include <bit>
#include <stdexcept>

namespace engine {
namespace {

/// False when it is no tag of ours.
bool applyTag(std::string_view tag, std::vector<Color>& colors) {
    constexpr std::string_view colorTag = "color=";
    if (tag.starts_with(colorTag)) {
        std::string name(tag.substr(colorTag.size()));
        std::erase(name, '"');
        try {
            colors.push_back(Color::parse(name));
        } catch (const std::runtime_error&) {
            colors.push_back(colors.back());  // Texts also come from outside; a bad colour must not lose the words.
        }
        return true;
    }
    if (tag == "/color") {
        // The base colour at the bottom stays, so a closing tag too many does no harm.
        colors.resize(std::max<std::size_t>(colors.size() - 1, 1));
        return true;
    }
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.starts_with("size=");
}

}  // namespace

std::vector<Span> parseMarkup(std::string_view text, Color base) {
    std::vector<Span> spans;
    std::vector<Color> colors{base};
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        // Stopping at another `<` as well leaves the first one as ordinary text, and the search
        // then tries the second.
        const std::size_t close = text.find_first_of("<>", open + 1);
        // Read before the tag changes the stack, because the text up to the tag still has the old
        // colour.
        const Color before = colors.back();
        if (close != text.npos && text[close] == '>' && applyTag(text.substr(open + 1, close - open - 1), colors)) {
            spans.push_back({text.substr(start, open - start), before});
            start = close + 1;
        }
    }
    spans.push_back({text.substr(start), colors.back()});
    return spans;
}

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length in bytes: 0xe2 is 11100010, so three, and the mask 0x7f
    // >> 3 leaves its low bits, 2. None means ASCII, and a single one is a continuation byte out
    // of place.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacement;
    }
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not taken, so the next call can start a character with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            return replacement;
        }
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace engine
