/*
 * Reads the generator's build settings from JSON and checks them before anything is built from
 * them. Reading a file only loads its text and passes it to the parser, which can also be given
 * text directly. Small helpers each fetch one value and return nothing when it is absent or of the
 * wrong kind. The parser then decides which gaps end the read with a log line and which get a
 * default.
 */
#include "BuildSettingsReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

// The text of member `name`, or nothing when it is absent or not a non-empty string.
std::optional<std::string> memberText(const rapidjson::Value& object, const char* name) {
    // The order matters: RapidJSON may only be asked for a member that exists, and for a string's
    // length only when the value is a string.
    if (!object.HasMember(name) || !object[name].IsString() || object[name].GetStringLength() == 0)
        return std::nullopt;
    return std::string(object[name].GetString(), object[name].GetStringLength());
}

// The text at "group"/"name", the same way.
std::optional<std::string> stringAt(const rapidjson::Value& root, const char* group, const char* name) {
    if (!root.HasMember(group) || !root[group].IsObject())
        return std::nullopt;
    return memberText(root[group], name);
}

std::optional<engine::TextureKey> textureKeyOf(const rapidjson::Value& root) {
    if (!root.HasMember("textureKey") || !root["textureKey"].IsArray() || root["textureKey"].Size() != 4)
        return std::nullopt;
    engine::TextureKey key;
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        const rapidjson::Value& part = root["textureKey"][i];
        // Refuses negative numbers, fractions and anything above 4294967295, so each part fits 32
        // bits unchanged.
        if (!part.IsUint())
            return std::nullopt;
        key.parts[i] = part.GetUint();
    }
    return key;
}

std::optional<MoreGame> moreGameOf(const rapidjson::Value& entry) {
    // Only a whole number passes: 3 is taken, while 3.0 and "3" are refused.
    if (!entry.IsObject() || !entry.HasMember("weight") || !entry["weight"].IsInt())
        return std::nullopt;
    const auto name = memberText(entry, "name");
    const auto storeId = memberText(entry, "storeId");
    const auto otherStoreId = memberText(entry, "otherStoreId");
    const auto character = memberText(entry, "character");
    if (!name || !storeId || !otherStoreId || !character)
        return std::nullopt;
    return MoreGame{*name, *storeId, *otherStoreId, *character, entry["weight"].GetInt()};
}

// The maker's other games; nothing when any entry lacks a field.
std::optional<std::vector<MoreGame>> moreGamesOf(const rapidjson::Value& root) {
    std::vector<MoreGame> games;
    // An absent list is valid and gives an empty vector. An empty optional is kept for a list that
    // is malformed, and the caller must tell the two apart.
    if (!root.HasMember("moreGames"))
        return games;
    if (!root["moreGames"].IsArray())
        return std::nullopt;
    for (const rapidjson::Value& entry : root["moreGames"].GetArray()) {
        const auto game = moreGameOf(entry);
        // One bad entry refuses the whole list, so a mistake in the settings is reported and not
        // silently dropped from the panel.
        if (!game)
            return std::nullopt;
        games.push_back(*game);
    }
    return games;
}

}  // namespace

std::optional<BuildSettings> BuildSettingsReader::read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, since the text is also stored whole in the
    // settings.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::log("assetgen: cannot open build settings '%s'", file.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser then reports it as a parse error.
    text << stream.rdbuf();
    return parse(text.str(), file.string());
}

std::optional<BuildSettings> BuildSettingsReader::parse(std::string_view json, std::string_view origin) {
    // The log needs a terminated string, which a string_view does not promise; for the same reason
    // the parser below is given the length.
    const std::string name(origin);
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("assetgen: build settings '%s' are not a JSON object: %s", name.c_str(),
                    document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError())
                                             : "wrong root type");
        return std::nullopt;
    }
    const auto title = stringAt(document, "app", "title");
    // No update server is a valid build: its pack never asks for updates.
    const auto manifestUrl = stringAt(document, "update", "remoteManifestUrl");
    const auto packageUrl = stringAt(document, "update", "packageUrl");
    const auto key = textureKeyOf(document);
    // Only the title and the key are required. The update addresses and the promoted game may be
    // absent.
    if (!title || !key) {
        engine::log("assetgen: build settings '%s' lack app.title or a textureKey of four 32-bit numbers",
                    name.c_str());
        return std::nullopt;
    }
    const auto moreGames = moreGamesOf(document);
    if (!moreGames) {
        engine::log(
            "assetgen: build settings '%s' list a more-games entry without name, storeId, otherStoreId, "
            "character or a whole-number weight",
            name.c_str());
        return std::nullopt;
    }
    // The values follow the field order of BuildSettings, and several neighbours are strings, so a
    // swap would compile unnoticed. Each address falls back to empty on its own, and the promoted
    // game falls back to the app's title.
    return BuildSettings{std::string(json),
                         *title,
                         *key,
                         manifestUrl.value_or(""),
                         packageUrl.value_or(""),
                         stringAt(document, "promotion", "gameName").value_or(*title),
                         *moreGames};
}

}  // namespace assetgen
