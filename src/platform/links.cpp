/*
 * Hands addresses and texts to the callbacks of the app and saves the picture to be shared,
 * reporting success as a bool.
 */
#include "platform/links.h"

#include "formats/files.h"
#include "platform/http.h"
#include "platform/writing.h"

#include <algorithm>

namespace platform {

bool Links::open(const std::string& address) const {
    // Unsigned, or the bytes of a UTF-8 letter would be negative where char is signed and count as
    // blanks.
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
    if (!isOneWord || !(isWebAddress(address) || address.starts_with("mailto:"))) {
        engine::logWarning("A link was not opened: it is neither a web nor a mail address");
        return false;
    }
    if (openAddress) {
        openAddress(address);
    }
    return static_cast<bool>(openAddress);
}

bool Links::share(const std::string& png, const std::string& text) const {
    if (copyText) {
        copyText(text);
    }
    return tryWriting([&] { formats::replaceFile(sharedPicturePath, png); });
}

}  // namespace platform
