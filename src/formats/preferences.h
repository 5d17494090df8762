#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace formats {

/// Small named values kept in one JSON file. A key read as another type than it was set with gives the fallback.
class Preferences {
public:
    /// Loads the file if there is one. An unreadable file is kept aside, and the store starts empty.
    explicit Preferences(std::string path);

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Replaces the file if anything has changed. The platform calls it every frame, so the game need not.
    /// Throws `Error`; the values are then written with the next change.
    void flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace formats
