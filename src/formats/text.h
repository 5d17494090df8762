#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

/// The whole text must be one decimal number that fits; a sign and white space around it are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
/// Finite numbers only, with a point whatever the locale.
std::optional<double> parseDouble(std::string_view text);

/// Without white space at either end.
std::string_view trimmed(std::string_view text);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string escapeUrl(std::string_view text, std::string_view keep = {});
/// Decodes the %XX sequences and leaves everything else as it is.
std::string unescapeUrl(std::string_view text);

}  // namespace formats
