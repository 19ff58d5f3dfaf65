#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// The persistent key-value settings store: "UserDefault.xml", an XML property list in the writable folder.
// Values live in memory; only flush() touches the disk. The file is read at first use, from the writable
// folder of that moment, after removing the temporary files of flushes a kill cut short. A damaged file
// is moved aside to "UserDefault.xml.broken" and the store starts empty. Keys a property list cannot
// hold (control characters) are refused when set. Main thread only.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    // The process-wide store, created on first use.
    static UserDefault* getInstance();
    // Drops the store without flushing, as a process that ends would; the next getInstance reads the
    // file again (tests).
    static void destroyInstance();
    // Keeps the store in `folder` (which must exist) instead of the writable folder, from the next first
    // use on; empty goes back to the writable folder.
    static void setFolder(const std::string& folder);

    // The stored value converted to the asked type, or `defaultValue` when the key is absent.
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue = false);
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue = 0);
    [[nodiscard]] float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    [[nodiscard]] double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    // Store a value in memory; it survives a restart only after flush().
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Forgets the key (in memory, until the next flush).
    void deleteValueForKey(const std::string& key);
    [[nodiscard]] bool hasKey(const std::string& key);

    // Writes every value atomically and durably: after a crash at any moment the file holds either the
    // previous or the new contents. False (logged) when the file could not be written.
    bool flush();
    // Where the store lives (fixed at first use).
    [[nodiscard]] const std::string& getFilePath();

private:
    UserDefault() = default;

    void ensureLoaded();
    void load();
    void setAside(const std::string& reason);
    [[nodiscard]] const Value* find(const std::string& key);
    void store(const std::string& key, Value value);

    bool loaded_ = false;
    std::string path_;
    ValueMap values_;
};

}  // namespace engine
