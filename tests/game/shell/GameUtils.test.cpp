#include "shell/GameUtils.h"

#include <gtest/gtest.h>

TEST(GameUtils, SplitsAtEveryDelimiter) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}}, {"a;;b", {"a", "", "b"}}, {"alone", {"alone"}}, {"", {""}},
        {"a;b;", {"a", "b", ""}},   {";", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::getInstance()->split(c.text, ";"), c.pieces) << '"' << c.text << '"';
    }
}
