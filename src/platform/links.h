#pragma once

#include <functional>
#include <string>

namespace platform {

/// The way out to the browser, the mail program and the clipboard.
class Links {
public:
    explicit Links(std::string sharedPicturePath) : sharedPicturePath(std::move(sharedPicturePath)) {}

    /// Opens an `http:`, `https:` or `mailto:` address and refuses any other. Answers whether it was handed on.
    bool open(const std::string& address) const;
    /// Saves the picture as "shared img.png" in the data folder and copies the text. Answers whether it was saved.
    bool share(const std::string& png, const std::string& text) const;

    /// Handed in by the app; without a window they stay empty.
    std::function<void(const std::string& address)> openAddress;
    std::function<void(const std::string& text)> copyText;

private:
    std::string sharedPicturePath;
};

}  // namespace platform
