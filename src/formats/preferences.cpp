/*
 * Holds the preferences in memory as a map from key to int, float or string, loaded once by the
 * constructor. Getters and setters touch only the map; `changed` records that it differs from what
 * was last handed to the disk, and `flush` then writes the whole map.
 */
#include "formats/preferences.h"

#include "formats/files.h"
#include "formats/json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace formats {
namespace {

Json loadObject(const std::string& path) {
    if (!fileExists(path)) {
        return Json::object();
    }
    try {
        // A file that exists but cannot be read becomes an empty text, which fails to parse, so it
        // is kept aside like a damaged one.
        if (Json stored = parseJson(readFile(path).value_or("")); stored.is_object()) {
            return stored;
        }
    } catch (const Error&) {
        // As unreadable as a document of the wrong shape.
    }
    try {
        keepAside(path);
    } catch (const Error&) {
        // Where nothing can be renamed, nothing can be overwritten either.
    }
    return Json::object();
}

}  // namespace

Preferences::Preferences(std::string filePath) : path(std::move(filePath)) {
    const Json stored = loadObject(path);
    for (const auto& [key, value] : stored.items()) {
        // Integers must be tested first, as `is_number` holds for them too. Values of other kinds
        // are not loaded, so the next write leaves them out.
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // There is no conversion between types: a key holding the int 1 gives `getFloat` its fallback.
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void Preferences::set(std::string_view key, Value value) {
    // Setting an equal value again leaves `changed` alone and so costs no write.
    if (const auto found = values.find(key); found == values.end() || found->second != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        changed = true;
    }
}

bool Preferences::hasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::deleteKey(std::string_view key) {
    // `|=` keeps an earlier unsaved change when this key does not exist.
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::deleteAll() {
    values.clear();
    changed = true;
}

void Preferences::flush() {
    // The flag is cleared before writing, so a failing disk is not tried again on each call.
    // Nothing is lost from memory, and the next change writes all the values.
    if (!std::exchange(changed, false)) {
        return;
    }
    Json stored = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    replaceFile(path, writeJsonText(stored) + '\n');
}

}  // namespace formats
