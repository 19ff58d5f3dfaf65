// The whole app as a player walks it, headless: loading, home, selection, each mode and back by its menu
// button, home again, and out by the back key.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ProgramProcess.h"

namespace fs = std::filesystem;
using program_process::quoted;

namespace {

// What the player does, and the screen that must then be the one running scene.
struct Step {
    std::string actions;
    const char* screen;
};

// On a 1334 x 750 screen: the home's play button, the selection's home button, the modes' menu button,
// and each difficulty sign's touch area.
constexpr const char* kPlay = "tap 1062 445\n";
constexpr const char* kSelectionHome = "tap 66 684\n";
constexpr const char* kModeMenu = "tap 1272 690\n";

std::vector<Step> walk() {
    std::vector<Step> steps = {{"wait 2.8\n", "HomeScene"},
                               {std::string(kPlay) + "wait 2\n", "SelectionScene"}};
    const struct {
        const char* sign;
        const char* screen;
    } modes[] = {{"412 500", "EasyMode"},
                 {"922 500", "MainScene"},
                 {"447 200", "HardMode"},
                 {"887 200", "HardModeUpdate"}};
    for (const auto& mode : modes) {
        steps.push_back({"wait 2.6\ntap " + std::string(mode.sign) + "\nwait 6\n", mode.screen});
        // A dress-up doll is shown for a while before the menu listens.
        steps.push_back({"wait 4\n" + std::string(kModeMenu) + "wait 2\n", "SelectionScene"});
    }
    steps.push_back({"wait 1.5\n" + std::string(kSelectionHome) + "wait 0.6\n", "HomeScene"});
    return steps;
}

}  // namespace

class WholeFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-flow-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    [[nodiscard]] std::string dumpPath(std::size_t step) const {
        return dir_ + "/step" + std::to_string(step) + ".json";
    }

    std::string dir_;
};

TEST_F(WholeFlowTest, EveryScreenIsReachedAsAPlayerReachesItAndTheBackKeyEndsTheApp) {
    const std::vector<Step> steps = walk();
    std::string script;
    for (std::size_t i = 0; i < steps.size(); ++i)
        script += steps[i].actions + "expect-scene " + steps[i].screen + "\ndump " + dumpPath(i) + "\n";
    script += "key back\nwait 0.2\nkey back\nwait 0.5\n";
    const std::string scriptFile = dir_ + "/flow.script";
    std::ofstream(scriptFile) << script;
    const program_process::Run run = program_process::run(
        quoted(PRINCESS_BINARY) + " --headless --seed 5 --writable " + quoted(dir_ + "/writable") +
        " --log " + quoted(dir_ + "/log.txt") + " --script " + quoted(scriptFile) + " >/dev/null 2>&1");
    const std::string log = program_process::readText(dir_ + "/log.txt");
    ASSERT_EQ(run.status, 0) << log;

    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + steps[i].screen);
        rapidjson::Document dump;
        dump.Parse(program_process::readText(dumpPath(i)).c_str());
        ASSERT_FALSE(dump.HasParseError());
        EXPECT_STREQ(dump["sceneClass"].GetString(), steps[i].screen);
        const auto& scene = dump["scene"];
        EXPECT_STREQ(scene["class"].GetString(), "Scene") << "no transition still running";
        int screens = 0;
        for (const auto& child : scene["children"].GetArray())
            screens += std::string(child["class"].GetString()) == steps[i].screen ? 1 : 0;
        EXPECT_EQ(screens, 1) << "one screen, none left behind";
    }
    EXPECT_NE(log.find("CLICK2"), std::string::npos) << "closed by the second back press";
    EXPECT_NE(program_process::readText(dir_ + "/writable/UserDefault.xml").find("SETTING_DEFAULT"),
              std::string::npos)
        << "the settings kept";
}
