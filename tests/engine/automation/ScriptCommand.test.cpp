/*
 * Feeds single script lines to ScriptCommand::parse and checks its outcomes: a command with its
 * kind, line number and operands, or no value. A malformed line also puts its line number into the
 * error text, while a comment or blank line leaves that text empty, which is how a caller can tell
 * the two empty results apart.
 */
#include "engine/automation/ScriptCommand.h"

#include <gtest/gtest.h>

using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(ScriptCommand, ParsesEveryVerb) {
    struct Case {
        const char* line;
        Kind kind;
    };
    const Case cases[] = {
        {"wait 1.5", Kind::Wait},
        {"tap 10 20", Kind::Tap},
        {"drag 1 2 3 4 0.5", Kind::Drag},
        {"drag-node vay 3 4 0.5", Kind::DragNode},
        {"key back", Kind::KeyBack},
        {"shot out.png", Kind::Shot},
        {"dump -", Kind::Dump},
        {"expect-scene EasyMode", Kind::ExpectScene},
        {"expect-log storage path = ", Kind::ExpectLog},
        {"  quit  ", Kind::Quit},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto command = ScriptCommand::parse(c.line, 3, &error);
        ASSERT_TRUE(command.has_value()) << c.line << ": " << error;
        EXPECT_EQ(command->kind, c.kind) << c.line;
        EXPECT_EQ(command->lineNumber, 3);
    }
    // A null error pointer is accepted. The third and fourth numbers become `to`, here (3, 4), and
    // the fifth the seconds.
    const auto drag = ScriptCommand::parse("drag 1 2 3 4 0.5", 1, nullptr);
    EXPECT_EQ(drag->to, engine::Vec2(3, 4));
    EXPECT_FLOAT_EQ(drag->seconds, 0.5f);
    const auto dragNode = ScriptCommand::parse("drag-node vay 3 4 0.5", 1, nullptr);
    EXPECT_EQ(dragNode->argument, "vay");
    EXPECT_EQ(dragNode->to, engine::Vec2(3, 4));
    // The argument runs to the end of the line, inner spaces included.
    EXPECT_EQ(ScriptCommand::parse("expect-log storage path = x", 1, nullptr)->argument, "storage path = x");
}

TEST(ScriptCommand, RejectsMalformedLinesAndSkipsComments) {
    // In "drag-node 1 2 0.5" the name is missing: "1" would take its place and leave two numbers
    // where three are needed.
    for (const char* bad :
         {"wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "drag 1 2 3 4", "key home", "shot", "fly 1 2",
          "wait nan", "quit now", "wait 86401", "wait 1e9", "drag 0 0 1 1 1e12", "drag-node",
          "drag-node 1 2 0.5", "drag-node vay 1 2", "drag-node vay 1 2 -1"}) {
        std::string error;
        EXPECT_FALSE(ScriptCommand::parse(bad, 7, &error).has_value()) << bad;
        EXPECT_NE(error.find("line 7"), std::string::npos) << bad;
    }
    std::string error;
    EXPECT_TRUE(ScriptCommand::parse("wait 86400", 1, &error).has_value()) << "a day is the longest span";
    EXPECT_FALSE(ScriptCommand::parse("# a comment", 1, &error).has_value());
    EXPECT_FALSE(ScriptCommand::parse("   ", 1, &error).has_value());
    EXPECT_TRUE(error.empty());
}
