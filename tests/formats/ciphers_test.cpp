/*
 * Checks AES, triple DES, MD5 and Base64 against texts enciphered by other tools, then checks
 * which inputs are refused.
 */
#include "formats/ciphers.h"

#include <gtest/gtest.h>

namespace {

using namespace formats;

// The enciphered texts were made by "openssl enc" (-aes-256-ecb and -des-ede) and the digest by md5sum.
const std::string plain = "Tamsi runs super fast";
const std::string key = "0123456789abcdef0123456789ABCDEF";
const std::string byAes = "hph/+yAHqJy0zb72Dv/N+fvnZCnJKK6WzaqoX79yI/Q=";
const std::string byTripleDes = "gSFi+8eqb54AeqZXA0NpmsvMkyusO9sm";

TEST(Ciphers, AgreeWithTheCommandLineTools) {
    EXPECT_EQ(encodeBase64(encryptAes(plain, key)), byAes);
    // A line break at the end, as command line tools print it, must not disturb the decoding.
    EXPECT_EQ(decryptAes(decodeBase64(byAes + "\n"), key), plain);
    // Two-key triple DES takes 16 bytes, just the length of an MD5 digest.
    EXPECT_EQ(encodeBase64(encryptTripleDes(plain, md5("cumin"))), byTripleDes);
    EXPECT_EQ(decryptTripleDes(decodeBase64(byTripleDes), md5("cumin")), plain);
}

TEST(Ciphers, RefuseAWrongKeyAndACutText) {
    const std::string enciphered = decodeBase64(byAes);
    EXPECT_THROW(encryptAes(plain, "short"), Error);
    // ECB carries no checksum, so a wrong key shows only by padding that does not fit.
    EXPECT_THROW(decryptAes(enciphered, std::string(32, 'x')), Error);
    // Neither 20 bytes nor none can be right: padded text fills whole blocks of 16, at least one.
    EXPECT_THROW(decryptAes(enciphered.substr(0, 20), key), Error);
    EXPECT_THROW(decryptAes("", key), Error);
}

TEST(Base64, DropsItsPaddingAndRefusesOtherTexts) {
    for (const std::string bytes : {"", "a", "ab", "abc"}) {
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes);
    }
    // In turn: foreign characters, missing padding, one digit with too few bits for a byte,
    // padding in the middle, and padding alone.
    for (const char* text : {"<Level/>", "YWI", "Y===", "YQ==YQ==", "===="}) {
        EXPECT_THROW(decodeBase64(text), Error) << text;
    }
}

}  // namespace
