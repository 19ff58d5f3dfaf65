/*
 * Serves settings from a map in memory and touches the store file at two points: the first use,
 * when the property list is read in, and flush, which writes the whole map out. Getters go through
 * find and setters through store, and both load the file first, so a change is never laid over a
 * file not yet read. A file that does not parse to a dict is renamed, and the map then starts
 * empty.
 */
#include "engine/platform/UserDefault.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Kept outside the instance, so the folder outlives destroyInstance and can be set before the
// first getInstance.
std::string& storeFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

// Emptiness is tested first because back() on an empty string is undefined. "saves" becomes
// "saves/", so the file name can be appended directly. A store that is already loaded keeps its
// path.
void UserDefault::setFolder(const std::string& folder) {
    storeFolder() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

UserDefault* UserDefault::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new UserDefault());
    return instance.get();
}

void UserDefault::destroyInstance() {
    instanceSlot().reset();
}

void UserDefault::ensureLoaded() {
    if (loaded_)
        return;
    // Set before loading, so a missing or damaged file is tried once and not again on every
    // access.
    loaded_ = true;
    const std::string& folder = storeFolder();
    path_ = (folder.empty() ? FileUtils::getInstance()->getWritablePath() : folder) + kFileName;
    // A flush cut short by a kill leaves its temporary file behind; each would stay for ever.
    FileUtils::getInstance()->removeStaleTemporaryFiles(path_);
    load();
}

void UserDefault::load() {
    FileUtils* files = FileUtils::getInstance();
    // Asked first because isFileExist stays silent about a missing file, while reading one logs a
    // line.
    if (!files->isFileExist(path_))
        return;  // first run
    const std::string bytes = files->getStringFromFile(path_);
    std::string error;
    const std::optional<Value> root = files->parsePropertyList(bytes.data(), bytes.size(), error);
    if (!root)
        return setAside(error);
    // A well-formed list may still have an array as its root, which cannot fill the key map.
    if (root->getType() != Value::Type::Map)
        return setAside("the root is not a dict");
    values_ = root->asValueMap();
}

// Keeping the damaged bytes lets someone look at them later; the next flush writes a fresh store.
void UserDefault::setAside(const std::string& reason) {
    const std::string aside = path_ + ".broken";
    log("UserDefault: damaged store %s (%s); moved aside to %s, starting from defaults", path_.c_str(),
        reason.c_str(), aside.c_str());
    // On POSIX, rename replaces an earlier ".broken" file, so only the latest damaged store is
    // kept.
    if (std::rename(path_.c_str(), aside.c_str()) != 0)
        log("UserDefault: cannot move %s aside: %s", path_.c_str(), std::strerror(errno));
}

// The pointer leads into values_ and holds only until that entry is erased, so the getters convert
// the value at once and do not keep it.
const Value* UserDefault::find(const std::string& key) {
    ensureLoaded();
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Refused at once rather than lost at the next flush, so what a getter answers is what survives.
void UserDefault::store(const std::string& key, Value value) {
    ensureLoaded();
    if (!FileUtils::canBePropertyListKey(key)) {
        log("UserDefault: refused a key with control characters (%zu bytes)", key.size());
        return;
    }
    // An existing entry is replaced together with its type: a key holding an int may hold a string
    // afterwards.
    values_.insert_or_assign(key, std::move(value));
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, Value(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Value(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, Value(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, Value(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Value(value));
}

// Loads first, since erasing from a map not yet filled would let the later load bring the key
// back. An absent key is no error.
void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool UserDefault::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

// Loads first, so a flush before any other access writes back what the file held and not an empty
// map.
bool UserDefault::flush() {
    ensureLoaded();
    return FileUtils::getInstance()->writeValueMapToFile(values_, path_);
}

const std::string& UserDefault::getFilePath() {
    ensureLoaded();
    return path_;
}

}  // namespace engine
