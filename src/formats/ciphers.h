#pragma once

#include "formats/type.h"

/// Keys and results are raw bytes. A key of the wrong length and malformed input throw `Error`.
namespace formats {

/// The standard alphabet, padded, on one line. Decoding skips white space.
std::string encodeBase64(std::string_view bytes);
std::string decodeBase64(std::string_view text);

/// The 16 bytes of the digest.
std::string md5(std::string_view bytes);

/// AES-256 in ECB mode with PKCS7 padding, as stored level files use it. The key has 32 bytes.
std::string encryptAes(std::string_view plain, std::string_view key);
std::string decryptAes(std::string_view enciphered, std::string_view key);

/// Two-key Triple-DES in ECB mode with PKCS7 padding. The key has 16 bytes.
std::string encryptTripleDes(std::string_view plain, std::string_view key);
std::string decryptTripleDes(std::string_view enciphered, std::string_view key);

}  // namespace formats
