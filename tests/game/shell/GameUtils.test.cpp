/*
 * Checks two string helpers with tables of cases: splitting a text at a delimiter and putting a
 * name into a path pattern.
 */
#include "shell/GameUtils.h"

#include <gtest/gtest.h>

TEST(GameUtils, SplitsAtEveryDelimiter) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Each delimiter adds one piece, so n delimiters give n + 1 pieces, and empty ones are kept:
    // "a;b;" has two and gives three.
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}}, {"a;;b", {"a", "", "b"}}, {"alone", {"alone"}}, {"", {""}},
        {"a;b;", {"a", "b", ""}},   {";", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::getInstance()->split(c.text, ";"), c.pieces) << '"' << c.text << '"';
    }
}

TEST(GameUtilsFilled, EveryPlaceholderTakesTheWholeName) {
    const std::string longName(300, 'a');
    struct Case {
        std::string pattern, name, expected;
    };
    // An inserted name is not scanned again, so "%s" put into "%s" stays "%s". The 300-character
    // name must arrive uncut.
    const Case cases[] = {
        {"HardMode/Vexlo/%s.csb", "Doll_5", "HardMode/Vexlo/Doll_5.csb"},
        {"HardUpdate1/%s/%s.plist", "Prin3_China", "HardUpdate1/Prin3_China/Prin3_China.plist"},
        {"Language/en.json", "fr", "Language/en.json"},
        {"%s", "%s", "%s"},
        {"x/%s.png", longName, "x/" + longName + ".png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(GameUtils::filled(c.pattern, c.name), c.expected);
    }
}
