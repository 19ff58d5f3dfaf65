/*
 * Runs a table of texts through the percent encoder and compares each result with its exact
 * expected form.
 */
#include "engine/network/UrlEncoding.h"

#include <gtest/gtest.h>

#include <string>

using engine::UrlEncoding;

TEST(UrlEncoding, KeepsOnlyUnreservedCharactersAndEncodesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // The case with a zero byte gives its length, 3, since a bare literal would end at "a".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Princess Games", "Princess%20Games"},
        {"a&b=c?d#e/f:g%", "a%26b%3Dc%3Fd%23e%2Ff%3Ag%25"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {std::string("a\0b", 3), "a%00b"},
        {"\x7f\xff", "%7F%FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(UrlEncoding::percentEncoded(c.text), c.encoded);
    }
}
