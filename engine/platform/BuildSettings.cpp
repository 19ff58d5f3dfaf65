/*
 * Serves typed settings from one JSON document, layered from a base file and any number of
 * override files. The first lookup triggers load(), which reads the base and replays the
 * remembered overrides in the order they were given, so later files win. Getters go through
 * find(), which walks a dotted key down nested objects, and fall back to a default or an empty
 * list when the value is absent or of another type. The document's root has to stay a JSON object,
 * as both merging and lookup depend on it.
 */
#include "engine/platform/BuildSettings.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Override files are written by hand, so comments and trailing commas are welcome there.
constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
using Allocator = rapidjson::Document::AllocatorType;

std::unique_ptr<BuildSettings>& instanceSlot() {
    static std::unique_ptr<BuildSettings> instance;
    return instance;
}

// "store.playBaseUrl" gives "store" and "playBaseUrl". Empty parts are kept: "a..b" gives three
// parts and an empty key gives one empty part, which lets isUsableKey() refuse them for overrides.
std::vector<std::string> splitKey(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot = key.find('.'); dot != std::string::npos; dot = key.find('.', start)) {
        parts.push_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(key.substr(start));
    return parts;
}

bool isUsableKey(const std::vector<std::string>& parts) {
    return std::none_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); });
}

// `object` must be a JSON object. The lookup value only refers to the characters of `name`,
// without copying them.
rapidjson::Value* findMember(rapidjson::Value& object, const std::string& name) {
    const rapidjson::Value lookup(
        rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    const auto found = object.FindMember(lookup);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Adding a member may move the object's other members, so references to them taken earlier must
// not be used afterwards.
rapidjson::Value& memberOrNew(rapidjson::Value& object, const std::string& name, Allocator& allocator) {
    if (rapidjson::Value* existing = findMember(object, name))
        return *existing;
    // The name is copied into the allocator because the caller's string is short-lived. The value
    // starts as null.
    object.AddMember(rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                     rapidjson::Value(), allocator);
    return (object.MemberEnd() - 1)->value;
}

// Merging "store.playBaseUrl" into a "store" that already has other members adds or replaces that
// one member and keeps the rest.
void mergeMember(rapidjson::Value& target, const std::string& name, const rapidjson::Value& source,
                 Allocator& allocator) {
    const std::vector<std::string> parts = splitKey(name);
    if (!isUsableKey(parts)) {
        log("BuildSettings: ignored override key \"%s\"", name.c_str());
        return;
    }
    rapidjson::Value* node = &target;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        node = &memberOrNew(*node, parts[i], allocator);
        // A plain value in the middle of the path gives way to an empty object, and its old
        // content is lost.
        if (!node->IsObject())
            node->SetObject();
    }
    rapidjson::Value& slot = memberOrNew(*node, parts.back(), allocator);
    // Two objects merge member by member, so members the source does not name survive.
    if (slot.IsObject() && source.IsObject()) {
        for (const auto& member : source.GetObject())
            mergeMember(slot, member.name.GetString(), member.value, allocator);
    } else {
        // Copied with the target's allocator, since the parsed override document is gone once
        // applyOverrides() returns.
        slot.CopyFrom(source, allocator);
    }
}

// Parses `text` into `document`; false (logged) unless it is one JSON object.
bool parseObject(const std::string& text, const std::string& source, rapidjson::Document& document) {
    std::string error;
    if (!JsonText::parse<kParseFlags>(text, document, error)) {
        log("BuildSettings: malformed %s: %s", source.c_str(), error.c_str());
        return false;
    }
    if (!document.IsObject()) {
        log("BuildSettings: %s is not a JSON object", source.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Uses plain new because std::make_unique cannot reach the private constructor.
BuildSettings* BuildSettings::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new BuildSettings());
    return instance.get();
}

void BuildSettings::destroyInstance() {
    instanceSlot().reset();
}

BuildSettings::BuildSettings() : document_(std::make_unique<rapidjson::Document>()) {
    document_->SetObject();
}

// Defined here because the header only forward-declares the rapidjson document, and unique_ptr
// needs the complete type to delete it.
BuildSettings::~BuildSettings() = default;

void BuildSettings::ensureLoaded() {
    if (!loaded_)
        load();
}

bool BuildSettings::load() {
    // Set even if reading fails, so a missing file is not looked up again at every query.
    loaded_ = true;
    const bool ok = readBase();
    // Overrides apply on top of an empty object too; the result tells only how the base file
    // fared.
    for (const std::string& path : overridePaths_)
        applyOverrides(path);
    return ok;
}

bool BuildSettings::readBase() {
    document_->SetObject();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kFileName)) {
        log("BuildSettings: %s not found; using defaults", kFileName);
        return false;
    }
    const std::string path = files->fullPathForFilename(kFileName);
    if (!parseObject(files->getStringFromFile(path), path, *document_)) {
        // Discards whatever the failed parse left, which may be a valid JSON value that is no
        // object.
        document_->SetObject();
        return false;
    }
    return true;
}

bool BuildSettings::loadOverrides(const std::string& path) {
    // The base has to be in place before the merge, because reading it starts from an empty
    // object.
    ensureLoaded();
    // With an error_code these calls return an empty path on failure instead of throwing.
    std::error_code ignored;
    // A path from the command line may well climb with "..": settle it before the file lookup refuses it.
    const std::string fullPath = fs::weakly_canonical(fs::absolute(path, ignored), ignored).string();
    if (!applyOverrides(fullPath))
        return false;
    // Remembered only after a successful merge, so load() does not replay a file that was refused.
    overridePaths_.push_back(fullPath);
    return true;
}

bool BuildSettings::applyOverrides(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("BuildSettings: settings override %s not found", path.c_str());
        return false;
    }
    // Parsed into a document of its own, so a malformed file leaves the current settings
    // untouched.
    rapidjson::Document overrides;
    if (!parseObject(files->getStringFromFile(path), path, overrides))
        return false;
    for (const auto& member : overrides.GetObject())
        mergeMember(*document_, member.name.GetString(), member.value, document_->GetAllocator());
    return true;
}

// Returns null when a part is missing or when the path runs through a value that is no object. The
// pointer refers into the document, so it must not be kept across load() or loadOverrides().
const rapidjson::Value* BuildSettings::find(const std::string& key) {
    ensureLoaded();
    rapidjson::Value* node = document_.get();
    for (const std::string& part : splitKey(key)) {
        node = node->IsObject() ? findMember(*node, part) : nullptr;
        if (!node)
            return nullptr;
    }
    return node;
}

std::string BuildSettings::getString(const std::string& key, const std::string& defaultValue) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsString())
        return defaultValue;
    // Passing the length keeps text after an embedded null character.
    return std::string(value->GetString(), value->GetStringLength());
}

int BuildSettings::getInt(const std::string& key, int defaultValue) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsNumber())
        return defaultValue;
    if (value->IsInt())
        return value->GetInt();
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, which is undefined for values out of range: 2.9 gives 2, -2.9 gives
    // -2 and 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(value->GetDouble()), lowest, highest));
}

float BuildSettings::getFloat(const std::string& key, float defaultValue) {
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsNumber())
        return defaultValue;
    constexpr double highest = std::numeric_limits<float>::max();
    // A number such as 1e40 becomes the largest float, as casting it directly would be undefined.
    return static_cast<float>(std::clamp(value->GetDouble(), -highest, highest));
}

// Only JSON true and false count; a 0 or 1 yields the default.
bool BuildSettings::getBool(const std::string& key, bool defaultValue) {
    const rapidjson::Value* value = find(key);
    return value && value->IsBool() ? value->GetBool() : defaultValue;
}

std::vector<std::string> BuildSettings::getStringList(const std::string& key) {
    std::vector<std::string> items;
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsArray())
        return items;
    for (const auto& item : value->GetArray()) {
        if (item.IsString())
            items.emplace_back(item.GetString(), item.GetStringLength());
    }
    return items;
}

std::vector<uint32_t> BuildSettings::getUnsignedList(const std::string& key) {
    std::vector<uint32_t> items;
    const rapidjson::Value* value = find(key);
    if (!value || !value->IsArray())
        return items;
    for (const auto& item : value->GetArray()) {
        // Skips negative numbers, those above 4294967295 and any written with a fraction, even
        // 5.0.
        if (item.IsUint())
            items.push_back(item.GetUint());
    }
    return items;
}

// A member set to null counts as present, although the typed getters return their defaults for it.
bool BuildSettings::has(const std::string& key) {
    return find(key) != nullptr;
}

}  // namespace engine
