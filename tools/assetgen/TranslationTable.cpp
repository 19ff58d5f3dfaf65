/*
 * Loads the translations JSON into memory in document order and fills in the build's own names on
 * the way. read either returns a complete table or logs the first problem and returns nothing, so
 * no caller gets a half-read one. Placeholders are replaced before a text is stored, so the
 * characters gathered by allText include those of the title and the publisher names.
 */
#include "TranslationTable.h"

#include <rapidjson/document.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

// A string at "group"/"name" of the build settings, or "" when absent.
std::string settingAt(const rapidjson::Document& settings, const char* group, const char* name) {
    // HasMember asserts on a value that is not an object, so the type is tested before each
    // lookup. Settings that failed to parse also leave here with an empty string.
    if (!settings.IsObject() || !settings.HasMember(group) || !settings[group].IsObject())
        return "";
    const rapidjson::Value& section = settings[group];
    if (!section.HasMember(name) || !section[name].IsString())
        return "";
    return section[name].GetString();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again and the loop ends. An empty from would match at every position and
    // never finish.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::optional<TranslationTable> TranslationTable::read(const std::string& path,
                                                       const BuildSettings& settings) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    // A file that could not be opened leaves the stream failed, and an empty one gives a parse
    // error; both take this exit.
    if (!stream || document.HasParseError() || !document.IsObject()) {
        engine::log("assetgen: translations '%s' are missing or not a JSON object", path.c_str());
        return std::nullopt;
    }
    rapidjson::Document settingsDocument;
    settingsDocument.Parse(settings.sourceText.c_str());
    const std::array<std::pair<std::string, std::string>, 3> placeholders = {{
        {"{title}", settings.appTitle},
        {"{publisher}", settingAt(settingsDocument, "publisher", "storeName")},
        {"{socialPage}", settingAt(settingsDocument, "publisher", "socialPageName")},
    }};
    TranslationTable table;
    for (auto file = document.MemberBegin(); file != document.MemberEnd(); ++file) {
        if (!file->value.IsObject()) {
            engine::log("assetgen: translations for '%s' are not an object", file->name.GetString());
            return std::nullopt;
        }
        File entry{file->name.GetString(), {}};
        for (auto member = file->value.MemberBegin(); member != file->value.MemberEnd(); ++member) {
            if (!member->value.IsString()) {
                engine::log("assetgen: translation %s/%s is not a text", entry.stem.c_str(),
                            member->name.GetString());
                return std::nullopt;
            }
            std::string value = member->value.GetString();
            // The passes run in order over the same text, so a title containing "{publisher}"
            // would itself be expanded by the second pass.
            for (const auto& [placeholder, replacement] : placeholders)
                replaceAll(value, placeholder, replacement);
            entry.texts.emplace_back(member->name.GetString(), std::move(value));
        }
        table.files_.push_back(std::move(entry));
    }
    return table;
}

std::string TranslationTable::allText() const {
    std::string all;
    for (const File& file : files_) {
        for (const auto& [key, text] : file.texts)
            all += text;
    }
    return all;
}

}  // namespace assetgen
