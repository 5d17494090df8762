/*
 * Wraps OpenSSL's EVP functions for Base64, MD5 and two block ciphers, with strings as byte
 * buffers. The four cipher functions differ only in the algorithm and direction they hand to
 * `runCipher`, which checks the key, runs the cipher and trims the result. Failures surface as
 * `Error`.
 */
#include "formats/ciphers.h"

#include <openssl/evp.h>

#include <algorithm>

namespace formats {
namespace {

// The numbers are passed straight to `EVP_CipherInit_ex`, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes lengths as `int`. The limit of 2^30 also leaves room for Base64, which grows the
// text by a third to about 1.43 billion characters, still below 2^31.
int lengthOf(std::string_view bytes) {
    if (bytes.size() > std::size_t{1} << 30) {
        throw Error("the text is too long");
    }
    return static_cast<int>(bytes.size());
}

std::string runCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view bytes, std::string_view key) {
    // OpenSSL gets the key as a bare pointer and reads as many bytes as the cipher needs, so the
    // length has to be checked first.
    if (lengthOf(key) != EVP_CIPHER_key_length(cipher)) {
        throw Error("the key must have " + std::to_string(EVP_CIPHER_key_length(cipher)) + " bytes");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one block: 16 bytes under AES encrypt to 32. The real size is known
    // only after the final call.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bulk = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, input(key), nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), output(result), &bulk, input(bytes), lengthOf(bytes)) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + bulk, &tail)) {
        // When deciphering, a length that is not a whole number of blocks or padding that does not
        // fit ends up here.
        throw Error(direction == Direction::Decrypt ? "the text cannot be deciphered" : "the cipher is not available");
    }
    result.resize(bulk + tail);
    return result;
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that `EVP_EncodeBlock` writes. Five bytes need 9, and the returned length of 8 cuts the zero
    // off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes)));
    return text;
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library lets padding stand anywhere and decodes it as zeros.
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(alphabet), packed.size()));
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw Error("the text is not Base64");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(output(bytes), input(packed), lengthOf(packed));
    // The decoder yields three bytes per group, padding included: "QUI=" gives three, and dropping
    // one leaves "AB".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return digest;
}

std::string encryptAes(std::string_view plain, std::string_view key) {
    return runCipher(EVP_aes_256_ecb(), Direction::Encrypt, plain, key);
}

std::string decryptAes(std::string_view enciphered, std::string_view key) {
    return runCipher(EVP_aes_256_ecb(), Direction::Decrypt, enciphered, key);
}

std::string encryptTripleDes(std::string_view plain, std::string_view key) {
    return runCipher(EVP_des_ede_ecb(), Direction::Encrypt, plain, key);
}

std::string decryptTripleDes(std::string_view enciphered, std::string_view key) {
    return runCipher(EVP_des_ede_ecb(), Direction::Decrypt, enciphered, key);
}

}  // namespace formats
