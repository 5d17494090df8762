/*
 * Pins down the edge cases of number parsing and URL escaping.
 */
#include "formats/text.h"

#include <gtest/gtest.h>

namespace {

using namespace formats;

TEST(Numbers, AreParsedWholeOrNotAtAll) {
    EXPECT_EQ(parseInt("007"), 7);
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseInt("-2147483648"), INT32_MIN);
    // The last text is INT32_MAX plus one, which must fail rather than wrap.
    for (const char* text : {"", " ", "3.5", "12a", "1 2", "+-1", "0x10", "2147483648"}) {
        EXPECT_FALSE(parseInt(text)) << text;
    }
    EXPECT_EQ(parseDouble("-1.5e2"), -150);
    EXPECT_FALSE(parseDouble("nan"));
}

TEST(Urls, AreEscapedByteForByte) {
    EXPECT_EQ(escapeUrl("a b&é/\n", "/"), "a%20b%26%C3%A9/%0A");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(unescapeUrl("a%20b%c3%A9 100% %2"), "a bé 100% %2");
}

}  // namespace
