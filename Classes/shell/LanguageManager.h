#pragma once

#include <rapidjson/document.h>

#include <string>

// The interface language and the one text file in memory that screens look texts up in: the chosen
// language's file after readFile, the game-information file after readInfo.
class LanguageManager {
public:
    static constexpr const char* kMissingText = "KO CO";
    static constexpr const char* kInfoFile = "Language/infoGame.json";
    // Text files arrive with asset updates; anything larger is not a text file of ours.
    static constexpr long long kMaxFileBytes = 256LL * 1024;

    static LanguageManager* getInstance();

    // Takes the stored "LANGUAGE" code (the device's language when none is stored) as
    // AudioManager::languageCurrent and reads that language's file; a missing file keeps the texts held.
    void readFile();
    // Reads the game-information file in place of what was held; a missing file keeps the texts held.
    void readInfo();
    // The text of `key` in the file read last, or "KO CO" when it has no such text.
    [[nodiscard]] std::string getStringForKey(const std::string& key) const;

    // The language file of a code: the table's file, "Language/en.json" for any other code.
    [[nodiscard]] static std::string languageFileFor(const std::string& code);

    [[nodiscard]] const std::string& getLanguageFilePath() const { return languageFilePath_; }
    [[nodiscard]] const std::string& getInfoFilePath() const { return infoFilePath_; }

private:
    LanguageManager() = default;
    void readInto(const std::string& path);

    rapidjson::Document document_;
    std::string languageFilePath_;
    std::string infoFilePath_;
};
