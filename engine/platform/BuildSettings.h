#pragma once

#include <rapidjson/fwd.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The settings of the build (titles, URLs, store ids, links, names, time-outs): one JSON object,
// "settings.json" at the resources root (found through the search paths), with keys overridden from
// --settings files. Keys may name nested members with dots: "store.playBaseUrl". Read at first use.
// Main thread only.
class BuildSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The process-wide instance, created on first use.
    static BuildSettings* getInstance();
    // Drops the instance and its overrides (tests).
    static void destroyInstance();

    // Reads settings.json again, then applies every override file given so far. False (logged, settings
    // empty apart from the overrides) when it is missing or malformed.
    bool load();
    // Merges the JSON object in `path` over the settings, member by member (objects merge, anything else
    // replaces; a member name with dots reaches into nested objects). Kept for later load() calls. False
    // (logged, nothing changed) when the file is missing or malformed.
    bool loadOverrides(const std::string& path);

    // The value at `key` when it exists and has the asked type (any number for getInt/getFloat, which
    // truncate or round as a cast does); `defaultValue` otherwise.
    [[nodiscard]] std::string getString(const std::string& key, const std::string& defaultValue = "");
    [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0);
    [[nodiscard]] float getFloat(const std::string& key, float defaultValue = 0.f);
    [[nodiscard]] bool getBool(const std::string& key, bool defaultValue = false);
    // The strings of the array at `key` (other items skipped); empty when absent.
    [[nodiscard]] std::vector<std::string> getStringList(const std::string& key);
    // The unsigned 32-bit numbers of the array at `key` (other items skipped); empty when absent.
    [[nodiscard]] std::vector<uint32_t> getUnsignedList(const std::string& key);
    // Whether `key` names any value.
    [[nodiscard]] bool has(const std::string& key);

    ~BuildSettings();

private:
    BuildSettings();

    void ensureLoaded();
    bool readBase();
    bool applyOverrides(const std::string& path);
    [[nodiscard]] const rapidjson::Value* find(const std::string& key);

    bool loaded_ = false;
    std::unique_ptr<rapidjson::Document> document_;
    std::vector<std::string> overridePaths_;
};

}  // namespace engine
