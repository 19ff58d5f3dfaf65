/*
 * Picks the text file for a language code, parses it as JSON and answers text lookups from it. The
 * language file and the game information go through the same loader into one document, so a
 * successful read of either replaces the texts of the other. A lookup that finds no text hands
 * back a placeholder instead of failing.
 */
#include "shell/LanguageManager.h"

#include <rapidjson/error/en.h>

#include <array>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "shell/AudioManager.h"
#include "shell/SettingsKeys.h"

namespace {

struct LanguageFile {
    const char* code;
    const char* file;
};

// The chooser stores the first code of each language; "zh", "tw", "ja" and "in" come from devices.
constexpr std::array<LanguageFile, 19> kLanguageFiles = {{
    {"en", "Language/en.json"}, {"nl", "Language/nl.json"}, {"ko", "Language/kr.json"},
    {"pt", "Language/pt.json"}, {"ru", "Language/ru.json"}, {"es", "Language/sp.json"},
    {"tr", "Language/tk.json"}, {"cn", "Language/cn.json"}, {"zh", "Language/cn.json"},
    {"tw", "Language/cn.json"}, {"jp", "Language/jp.json"}, {"ja", "Language/jp.json"},
    {"fr", "Language/fr.json"}, {"de", "Language/ge.json"}, {"id", "Language/id.json"},
    {"in", "Language/id.json"}, {"th", "Language/th.json"}, {"vi", "Language/vi.json"},
    {"it", "Language/it.json"},
}};
constexpr const char* kFallbackFile = "Language/en.json";

}  // namespace

LanguageManager* LanguageManager::getInstance() {
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

// Codes match exactly, case included: "ko" gives "Language/kr.json", while "pt-BR" and "FR" both
// end at the English file. A table entry whose code is not two characters long could not be
// reached.
std::string LanguageManager::languageFileFor(const std::string& code) {
    if (code.size() != 2)
        return kFallbackFile;
    for (const LanguageFile& entry : kLanguageFiles) {
        if (code == entry.code)
            return entry.file;
    }
    return kFallbackFile;
}

void LanguageManager::readFile() {
    const std::string code = engine::UserDefault::getInstance()->getStringForKey(
        SettingsKeys::kLanguage, engine::DeviceServices::getInstance()->getCurrentLanguageCode());
    AudioManager::languageCurrent = code;
    engine::log("AudioManager::languageCurrent :%s", code.c_str());
    // Set before the file is looked for, so the path names the wanted file even when the texts
    // held are still those of an earlier read.
    languageFilePath_ = languageFileFor(code);
    readInto(languageFilePath_);
}

void LanguageManager::readInfo() {
    infoFilePath_ = kInfoFile;
    readInto(infoFilePath_);
}

void LanguageManager::readInto(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path))
        return;
    // Checked before the read, so an oversized file is not pulled into memory and the texts held
    // stay. Exactly 262144 bytes still passes.
    if (files->getFileSize(path) > kMaxFileBytes) {
        engine::log("LanguageManager: %s is larger than %lld bytes", path.c_str(), kMaxFileBytes);
        engine::log("Error read file!");
        return;
    }
    const std::string text = files->getStringFromFile(path);
    // The iterative parser keeps a deeply nested hostile file from exhausting the stack.
    document_.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // The failed parse has already dropped the old texts: the document is null now, and lookups
    // give "KO CO" until a later read succeeds.
    if (document_.HasParseError()) {
        engine::log("Error read file!");
        engine::log("LanguageManager: %s at byte %zu: %s", path.c_str(), document_.GetErrorOffset(),
                    rapidjson::GetParseError_En(document_.GetParseError()));
    }
}

std::string LanguageManager::getStringForKey(const std::string& key) const {
    if (!document_.IsObject())
        return kMissingText;
    // With duplicate keys the first one decides, even when its value is not a string. Comparing
    // lengths first keeps memcmp inside both names.
    for (auto member = document_.MemberBegin(); member != document_.MemberEnd(); ++member) {
        const rapidjson::Value& name = member->name;
        if (name.GetStringLength() != key.size() ||
            std::memcmp(name.GetString(), key.data(), key.size()) != 0)
            continue;
        if (!member->value.IsString())
            return kMissingText;
        // Up to the first NUL, as a C string would read.
        return member->value.GetString();
    }
    return kMissingText;
}
