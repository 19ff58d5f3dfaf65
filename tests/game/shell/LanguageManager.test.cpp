/*
 * Checks how a language code becomes a text file and how texts are then looked up by key.
 * readFile() takes the stored code, or the device's language when none is stored, picks the file
 * and fills one table, which readInfo() fills from another file. getStringForKey() reads that
 * table, so the order of the reads decides what it answers. The tests put their own files in front
 * of the pack's to try odd values, broken content and sizes over the limit.
 */
#include "shell/LanguageManager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "game/shell/ShellFixture.h"
#include "shell/AudioManager.h"
#include "shell/SettingsKeys.h"

class LanguageManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A fixed locale keeps the results independent of the machine that runs the tests.
        setDeviceLocale("en_GB.UTF-8");
    }

    static void setDeviceLocale(const char* locale) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them would hide the value
        // set below.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", locale, 1);
    }

    static void store(const std::string& code) {
        engine::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLanguage, code);
    }

    // Puts text files of our own in front of the pack's.
    void overridePack(const std::string& name, const std::string& content) {
        writeFile("over/" + name, content);
        // The true puts the folder at the front of the search order, which lets a file here win
        // over the pack's file of the same name.
        engine::FileUtils::getInstance()->addSearchPath(writableDir() + "over/", true);
    }

    static LanguageManager* languages() { return LanguageManager::getInstance(); }
};

TEST_F(LanguageManagerTest, EveryCodeFindsItsFile) {
    // Codes match whole and in their exact case: "EN" and "por" fall back to English. File names
    // are not codes either: Korean is "ko" and lives in kr.json, while "kr" falls back to English.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en", "Language/en.json"}, {"fr", "Language/fr.json"},  {"de", "Language/ge.json"},
        {"it", "Language/it.json"}, {"pt", "Language/pt.json"},  {"es", "Language/sp.json"},
        {"nl", "Language/nl.json"}, {"ru", "Language/ru.json"},  {"tr", "Language/tk.json"},
        {"jp", "Language/jp.json"}, {"ja", "Language/jp.json"},  {"ko", "Language/kr.json"},
        {"cn", "Language/cn.json"}, {"zh", "Language/cn.json"},  {"tw", "Language/cn.json"},
        {"vi", "Language/vi.json"}, {"id", "Language/id.json"},  {"in", "Language/id.json"},
        {"th", "Language/th.json"}, {"kr", "Language/en.json"},  {"EN", "Language/en.json"},
        {"xx", "Language/en.json"}, {"por", "Language/en.json"}, {"", "Language/en.json"},
        {"e", "Language/en.json"},
    };
    for (const auto& [code, file] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(LanguageManager::languageFileFor(code), file);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
    }
}

TEST_F(LanguageManagerTest, TheStoredCodeChoosesTheFileAndIsKeptAsItIs) {
    struct Case {
        const char* stored;
        const char* file;
        const char* playText;
    };
    const std::vector<Case> cases = {
        {"pt", "Language/pt.json", "Jogar"}, {"de", "Language/ge.json", "Spielen"},
        {"th", "Language/th.json", "เล่น"},   {"por", "Language/en.json", "Play"},
        {"", "Language/en.json", "Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store(c.stored);
        languages()->readFile();
        // The fallback concerns the file alone: "por" reads en.json and still stays "por" as the
        // current language.
        EXPECT_EQ(AudioManager::languageCurrent, c.stored);
        EXPECT_EQ(languages()->getLanguageFilePath(), c.file);
        EXPECT_EQ(languages()->getStringForKey("PLAY"), c.playText);
        EXPECT_TRUE(logged(std::string("AudioManager::languageCurrent :") + c.stored));
    }
}

TEST_F(LanguageManagerTest, WithNothingStoredTheDeviceLanguageDecides) {
    setDeviceLocale("zh_CN.UTF-8");
    languages()->readFile();
    // Only the language part of zh_CN is kept, and "zh" then leads to cn.json.
    EXPECT_EQ(AudioManager::languageCurrent, "zh");
    EXPECT_EQ(languages()->getLanguageFilePath(), "Language/cn.json");
    EXPECT_EQ(languages()->getStringForKey("PLAY"), "开始");
}

TEST_F(LanguageManagerTest, LooksKeysUpExactlyAndAnswersKoCoForMissingOnes) {
    EXPECT_EQ(languages()->getStringForKey("PLAY"), LanguageManager::kMissingText) << "nothing read yet";
    overridePack("Language/en.json", R"({"EMPTY": "", "PLAY": "Play", "NUMBER": 4, "NUL": "ab\u0000cd"})");
    store("en");
    languages()->readFile();
    EXPECT_EQ(languages()->getStringForKey("EMPTY"), "");
    EXPECT_EQ(languages()->getStringForKey("PLAY"), "Play");
    EXPECT_EQ(languages()->getStringForKey("play"), "KO CO");
    // A prefix of a stored key is no match.
    EXPECT_EQ(languages()->getStringForKey("PLA"), "KO CO");
    EXPECT_EQ(languages()->getStringForKey("NUMBER"), "KO CO");
    EXPECT_EQ(languages()->getStringForKey("NUL"), "ab");
}

TEST_F(LanguageManagerTest, TheInfoFileReplacesTheLanguageTexts) {
    store("fr");
    languages()->readFile();
    ASSERT_EQ(languages()->getStringForKey("PLAY"), "Jouer");
    languages()->readInfo();
    EXPECT_EQ(languages()->getInfoFilePath(), "Language/infoGame.json");
    // Both reads share one table, so after readInfo() the language texts are gone until readFile()
    // runs again.
    EXPECT_EQ(languages()->getStringForKey("PLAY"), "KO CO");
    for (const char* key : {"COMPANY", "FANPAGE", "IOS", "ANDROID", "COMPANY_CONTENT", "FANPAGE_CONTENT",
                            "IOS_CONTENT", "ANDROID_CONTENT"}) {
        EXPECT_NE(languages()->getStringForKey(key), "KO CO") << key;
        EXPECT_NE(languages()->getStringForKey(key), "") << key;
    }
}

TEST_F(LanguageManagerTest, ABrokenFileLogsAndKeepsWhatWasRead) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"malformed", R"({"PLAY": "Pla)"},
        {"not JSON at all", "PLAY=Play"},
        {"nested past any stack", std::string(100000, '[')},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // French is read again in each round, so the last check can tell texts that were kept from
        // a table that was emptied.
        store("fr");
        languages()->readFile();
        ASSERT_EQ(languages()->getStringForKey("PLAY"), "Jouer");
        const int errorsBefore = countLogged("Error read file!");
        overridePack("Language/it.json", content);
        store("it");
        languages()->readFile();
        EXPECT_EQ(countLogged("Error read file!") - errorsBefore, 1);
        EXPECT_EQ(languages()->getStringForKey("PLAY"), "Jouer");
    }
}

TEST_F(LanguageManagerTest, AMissingFileIsSkippedQuietly) {
    store("fr");
    languages()->readFile();
    // This replaces the whole search path with an empty folder, so neither the Italian file nor
    // the info file can be found.
    engine::FileUtils::getInstance()->setSearchPaths({writableDir() + "empty/"});
    store("it");
    languages()->readFile();
    languages()->readInfo();
    EXPECT_EQ(languages()->getStringForKey("PLAY"), "Jouer");
    EXPECT_FALSE(logged("Error read file!"));
}

TEST_F(LanguageManagerTest, AnOversizedFileIsNotRead) {
    overridePack("Language/it.json",
                 "{\"PLAY\": \"" + std::string(LanguageManager::kMaxFileBytes, 'a') + "\"}");
    store("it");
    languages()->readFile();
    EXPECT_EQ(countLogged("Error read file!"), 1);
    // Nothing was read before in this test, so there is no earlier text to keep.
    EXPECT_EQ(languages()->getStringForKey("PLAY"), "KO CO");
}
