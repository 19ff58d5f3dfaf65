// The language chosen in the chooser, end to end: stored by one run of the program, spoken by the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/ProgramProcess.h"

namespace fs = std::filesystem;
using program_process::quoted;

class LanguageSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-language-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // One headless run on the same writable folder, in an English desktop, with `script`; returns its log.
    std::string runInEnglish(const std::string& start, const std::string& script) const {
        const std::string scriptFile = dir_ + "/script.txt";
        const std::string logFile = dir_ + "/log.txt";
        std::ofstream(scriptFile) << script;
        fs::remove(logFile);
        const program_process::Run run = program_process::run(
            "LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 " + quoted(PRINCESS_BINARY) +
            " --headless --size 1334x750" + " --writable " + quoted(dir_ + "/writable") + " --log " +
            quoted(logFile) + " --start " + start + " --script " + quoted(scriptFile) + " >/dev/null 2>&1");
        EXPECT_EQ(run.status, 0) << start;
        return program_process::readText(logFile);
    }

    std::string dir_;
};

TEST_F(LanguageSwitchTest, AFlagTappedInTheChooserIsTheLanguageOfTheNextRun) {
    // The chooser opens on the English flag at the top of its list; the third flag down is German.
    const std::string chooser = runInEnglish("language-popup", "wait 3\ntap 727 330\nwait 2\n");
    EXPECT_NE(chooser.find("AudioManager::languageCurrent :en"), std::string::npos);
    EXPECT_NE(chooser.find("AudioManager::languageCurrent :de"), std::string::npos)
        << "the home rebuilt in German";
    EXPECT_TRUE(std::regex_search(program_process::readText(dir_ + "/writable/UserDefault.xml"),
                                  std::regex(R"(<key>LANGUAGE</key>\s*<string>de</string>)")));

    const std::string selection = runInEnglish("selection", "wait 1\n");
    EXPECT_NE(selection.find("AudioManager::languageCurrent :de"), std::string::npos);
    EXPECT_EQ(selection.find("AudioManager::languageCurrent :en"), std::string::npos);
}
