/*
 * Parses numbers, trims and splits text, and encodes URLs, all byte by byte and independent of the
 * locale. The number parsers share `parseWhole`, which reports bad input as an empty optional
 * instead of throwing; `unescapeUrl` uses it too, for its hexadecimal digits.
 */
#include "formats/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace formats {
namespace {

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // Requiring `stop` to reach the end refuses trailing characters, as in "12x". Empty and
    // overflowing texts come back as errors.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and is
    // therefore refused, where removing it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return parseWhole<Number>(text);
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseDecimal<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parseDecimal<std::int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    const auto value = parseDecimal<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // For " a b " the first and last positions are 1 and 3, giving the 3 characters "a b". The
    // result points into the caller's text and must not outlive it.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string escapeUrl(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (char c : text) {
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers; the two
            // bytes of "é" become "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string unescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool marked = text.size() >= 3 && text.front() == '%';
        // A sequence that is cut short or not hexadecimal gives no byte, so its "%" is copied and
        // reading goes on one character later. Decoded output is not read again: "%2541" becomes
        // "%41".
        const auto byte = marked ? parseWhole<unsigned char>(text.substr(1, 2), 16) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

}  // namespace formats
