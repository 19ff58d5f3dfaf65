#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Finds, reads and writes the game's files. Names are looked up through an ordered list of folders (the
// asset update folder first once the update manager adds it, then the resources folder), so an updated
// file wins over the packaged one. Every failure logs one line and returns an empty or false result.
class FileUtils {
public:
    // The process-wide instance, created on first use.
    static FileUtils* getInstance();
    // Whether `key` survives a property list unchanged: no NUL, CR or other control character but tab
    // and line feed (XML text cannot hold them, and readers fold CR into line feeds).
    [[nodiscard]] static bool canBePropertyListKey(const std::string& key);
    // Drops the instance and its settings; the next getInstance starts fresh (tests).
    static void destroyInstance();

    // Sets the resources folder (from --resources); it replaces the old root in the search paths.
    void setResourceRoot(const std::string& folder);
    // The resources folder, ending in "/"; by default "Resources/" next to the program.
    [[nodiscard]] std::string getResourceRoot() const;

    // Replaces the search folders, in order; relative folders are taken inside the resources folder.
    void setSearchPaths(const std::vector<std::string>& folders);
    // Adds a folder at the front or the back; a folder already listed moves there instead of repeating.
    void addSearchPath(const std::string& folder, bool front = false);
    // The search folders in lookup order, each ending in "/".
    [[nodiscard]] std::vector<std::string> getSearchPaths() const;

    // The absolute path of `name`: an existing absolute path as given, else the first search folder that
    // has it. "" when it is nowhere (logged once per name) or when the name holds ".." or a NUL (refused).
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    // Whether `name` resolves to a regular file; never logs a missing file.
    [[nodiscard]] bool isFileExist(const std::string& name) const;
    // The whole file as text or bytes; empty when missing or unreadable (logged).
    [[nodiscard]] std::string getStringFromFile(const std::string& name) const;
    [[nodiscard]] std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // The size in bytes, or -1 when the file cannot be found.
    [[nodiscard]] long long getFileSize(const std::string& name) const;

    // Replace the file at `path` (a relative path is taken inside the writable folder) atomically and
    // durably: readers see the old or the new content, never a mix, even after a crash. The folder must
    // exist. False (logged) on any failure, in which case the old file is untouched.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    // Deletes the temporary files that writes of `path` cut short by a crash or a kill left next to it.
    // Only for a process that owns the file: another one writing it at the same moment would fail.
    void removeStaleTemporaryFiles(const std::string& path) const;
    // Creates `path` and any missing parents; true when it exists as a folder afterwards.
    bool createDirectory(const std::string& path) const;
    // Deletes one file; false (logged) when it could not be removed.
    bool removeFile(const std::string& path) const;

    // An XML property list whose root is a dict (or an array) read into values. Missing or malformed
    // input logs a line and yields an empty container.
    [[nodiscard]] ValueMap getValueMapFromFile(const std::string& name) const;
    [[nodiscard]] ValueVector getValueVectorFromFile(const std::string& name) const;
    [[nodiscard]] ValueMap getValueMapFromData(const std::string& bytes) const;
    [[nodiscard]] ValueMap getValueMapFromData(const std::vector<uint8_t>& bytes) const;
    // Parses a property list without logging; nullopt with `error` set when it is malformed. Callers that
    // must tell "empty" from "broken" (the settings store) use this.
    [[nodiscard]] std::optional<Value> parsePropertyList(const char* data, size_t size,
                                                         std::string& error) const;
    // `root` as an XML property list; keys come out sorted so equal maps give equal bytes. Null values
    // inside a dict are left out, inside an array they become empty strings. Strings that XML text
    // cannot hold go out as <data>; keys cannot, so a key that is not canBePropertyListKey is left out
    // (logged).
    [[nodiscard]] std::string serializePropertyList(const Value& root) const;
    // serializePropertyList written with writeStringToFile.
    bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;

    // The game's data folder ($XDG_DATA_HOME or ~/.local/share, then "princess/", or the folder given to
    // setWritablePath), created on demand; always ends in "/".
    [[nodiscard]] std::string getWritablePath() const;
    // Uses `folder` as the writable folder from now on (--writable).
    void setWritablePath(const std::string& folder);

private:
    FileUtils();

    [[nodiscard]] std::string resolve(const std::string& name, bool logMissing) const;
    [[nodiscard]] std::string toWritePath(const std::string& path) const;
    [[nodiscard]] std::string folderPath(const std::string& folder) const;
    // The root of a property list when it has the `expected` type; null (logged) otherwise.
    [[nodiscard]] Value loadPropertyList(const std::string& bytes, const std::string& source,
                                         Value::Type expected) const;
    bool writeBytes(const char* data, size_t size, const std::string& path) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
    mutable bool writablePathReady_ = false;
    mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
