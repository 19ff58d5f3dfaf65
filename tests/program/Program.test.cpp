// The princess program end to end: a real headless run driven by automation scripts.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

// Standard output only: the debug log goes to standard error.
using ProgramRun = program_process::Run;
using program_process::quoted;

}  // namespace

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program headless in the test folder with `flags`, feeding `input` on standard input.
    ProgramRun runProgram(const std::string& flags, const std::string& input = "") const {
        const std::string inputFile = dir_ + "/stdin.txt";
        std::ofstream(inputFile) << input;
        const std::string command = std::string(quoted(PRINCESS_BINARY)) + " --headless --writable " +
                                    quoted(dir_ + "/writable") + " --log " + quoted(dir_ + "/log.txt") + " " +
                                    flags + " < " + quoted(inputFile) + " 2>/dev/null";
        return program_process::run(command);
    }

    std::string writeScript(const std::string& text) const {
        const std::string path = dir_ + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }

    [[nodiscard]] std::string log() const { return program_process::readText(dir_ + "/log.txt"); }

    std::string dir_;
};

TEST_F(ProgramTest, AScriptWaitsDumpsAndShoots) {
    const std::string script =
        writeScript("wait 0.1\nexpect-scene LoadScene\ndump " + dir_ + "/tree.json\nshot " + dir_ +
                    "/frame.png\nwait 2.6\nexpect-scene HomePlaceholderScene\nquit\n");
    const ProgramRun run = runProgram("--script " + quoted(script));
    ASSERT_EQ(run.status, 0) << log();

    std::ifstream in(dir_ + "/tree.json");
    std::stringstream json;
    json << in.rdbuf();
    rapidjson::Document tree;
    tree.Parse(json.str().c_str());
    ASSERT_FALSE(tree.HasParseError());
    EXPECT_STREQ(tree["sceneClass"].GetString(), "LoadScene");
    EXPECT_EQ(tree["visibleSize"][0].GetDouble(), 1334.0);
    const auto& children = tree["scene"]["children"];
    ASSERT_EQ(children.Size(), 3u) << "background, logo and indicator";
    EXPECT_STREQ(children[0]["texture"].GetString(), "Home/white.png");
    EXPECT_STREQ(children[2]["class"].GetString(), "ProgressTimer");

    std::ifstream png(dir_ + "/frame.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_NE(log().find("storage path = "), std::string::npos);
}

TEST_F(ProgramTest, CommandsFromStandardInputDumpToStandardOutput) {
    const ProgramRun run = runProgram("--script -", "wait 0.5\ndump -\nquit\n");
    ASSERT_EQ(run.status, 0);
    rapidjson::Document tree;
    tree.Parse(run.output.c_str());
    ASSERT_FALSE(tree.HasParseError()) << run.output;
    EXPECT_STREQ(tree["sceneClass"].GetString(), "LoadScene");
}

TEST_F(ProgramTest, FailuresExitNonZeroAndNameTheLine) {
    struct Case {
        const char* what;
        std::string flags;
        int status;
    };
    const Case cases[] = {
        {"a failed expectation", "--script " + quoted(writeScript("wait 0.1\nexpect-scene HomeScene\n")), 1},
        {"a malformed line", "--script " + quoted(writeScript("wait 0.1\njump 3\n")), 1},
        {"a missing script", "--script " + quoted(dir_ + "/nothing.txt"), 2},
        {"an unknown flag", "--fly", 2},
        {"an unknown start mode", "--start moon", 2},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.flags);
        EXPECT_EQ(run.status, c.status) << c.what;
    }
    runProgram("--script " + quoted(writeScript("wait 0.1\nexpect-scene HomeScene\n")));
    EXPECT_NE(log().find("line 2"), std::string::npos) << log();
}

TEST_F(ProgramTest, StartEntersAScreenDirectly) {
    const ProgramRun run =
        runProgram("--start home --script -", "wait 0.1\nexpect-scene HomePlaceholderScene\nquit\n");
    EXPECT_EQ(run.status, 0) << log();
}

TEST_F(ProgramTest, TheDemoTourLeavesAScreenshotOfEveryScreen) {
    const ProgramRun run = runProgram("--demo " + quoted(dir_ + "/shots"));
    ASSERT_EQ(run.status, 0) << log();
    for (const char* shot :
         {"01-loading.png", "03-home.png", "04-easy.png", "07-easy-end-buttons.png", "08-easy-next-level.png",
          "15-normal-end-buttons.png", "09-celebration-effects.png", "11-celebration-poppers.png",
          "12-celebration-balls.png"}) {
        EXPECT_TRUE(fs::exists(dir_ + "/shots/" + shot)) << shot;
        if (fs::exists(dir_ + "/shots/" + shot)) {
            EXPECT_GT(fs::file_size(dir_ + "/shots/" + shot), 1000u) << shot;
        }
    }
}
