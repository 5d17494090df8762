#pragma once

#include "formats/xml.h"

/// The cipher of the player-data export: Base64 of Triple-DES, keyed by the pass phrase in the settings.
namespace zestora::Cipher {

std::string Encrypt(std::string_view text);
/// Throws `formats::Error` for malformed input.
std::string Decrypt(std::string_view text);

template <class T>
std::string SerializeObject(const T& value) {
    return formats::toXml(value);
}

}  // namespace zestora::Cipher
