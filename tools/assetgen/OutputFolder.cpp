/*
 * Writes generated files under one root and tallies what happened to each. A write checks the
 * relative path, records it in claimed_ and hands it to store, which compares, writes and renames;
 * count then adds the outcome to its counter. removeUnwritten reads the same claimed_ set to tell
 * which files to delete, so it must come after the last write: a file not yet claimed would be
 * taken for a leftover. Claims and counters last as long as the object, so one object stands for
 * one run.
 */
#include "OutputFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

// Gives the reason a path is refused, or null when no rule is broken. The empty test comes first
// because front() and back() need at least one character. Dots are looked for anywhere, so
// "a..b.png" is refused as well as "../b.png".
const char* problemWith(const std::string& path) {
    if (path.empty())
        return "empty path";
    if (path.front() == '/')
        return "absolute path";
    if (path.find("..") != std::string::npos)
        return "contains \"..\"";
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return "contains a backslash or NUL";
    if (path.back() == '/' || path.find("//") != std::string::npos)
        return "empty path segment";
    return nullptr;
}

bool sameBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::error_code error;
    // For a missing file file_size sets the error, which ends the comparison; a different length
    // ends it too, before anything is read.
    if (std::filesystem::file_size(file, error) != bytes.size() || error)
        return false;
    std::ifstream stream(file, std::ios::binary);
    const std::vector<uint8_t> existing((std::istreambuf_iterator<char>(stream)),
                                        std::istreambuf_iterator<char>());
    return std::equal(existing.begin(), existing.end(), bytes.begin(), bytes.end());
}

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

OutputFolder::Outcome OutputFolder::write(const std::string& relativePath, std::string_view text) {
    return write(relativePath, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

OutputFolder::Outcome OutputFolder::write(const std::string& relativePath, std::span<const uint8_t> bytes) {
    if (!isAcceptable(relativePath))
        return count(Outcome::Failed);
    // Claimed before the outcome is known: even when storing fails, removeUnwritten leaves the
    // earlier file alone, and a second write to the path is refused.
    claimed_.insert(relativePath);
    return count(store(root_ / relativePath, bytes));
}

bool OutputFolder::isAcceptable(const std::string& relativePath) const {
    if (const char* problem = problemWith(relativePath)) {
        engine::log("assetgen: refusing output path '%s': %s", relativePath.c_str(), problem);
        return false;
    }
    if (claimed_.count(relativePath)) {
        // Two families making the same file would fight over it on every run.
        engine::log("assetgen: '%s' is written twice in one run", relativePath.c_str());
        return false;
    }
    return true;
}

OutputFolder::Outcome OutputFolder::store(const std::filesystem::path& target,
                                          std::span<const uint8_t> bytes) {
    if (sameBytes(target, bytes))
        return Outcome::Unchanged;
    std::error_code error;
    // The error is not looked at here: without the folder the stream below cannot open, and the
    // write is reported as failed.
    std::filesystem::create_directories(target.parent_path(), error);
    // Beside the target, so the rename stays within one folder. A temporary left by an interrupted
    // run is not in claimed_ and goes with the next removeUnwritten.
    const std::filesystem::path temporary = target.string() + ".assetgen-tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk shows in the stream's state before the file
        // is moved into place.
        stream.close();
        if (!stream) {
            engine::log("assetgen: cannot write '%s'", temporary.c_str());
            std::filesystem::remove(temporary, error);
            return Outcome::Failed;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::log("assetgen: cannot move '%s' into place: %s", target.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return Outcome::Failed;
    }
    return Outcome::Written;
}

int OutputFolder::removeUnwritten() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(root_, error))
        return 0;
    std::vector<fs::path> unwritten;
    std::vector<fs::path> folders;
    // Links are not followed: only what lies inside the root is ever removed.
    for (auto it = fs::recursive_directory_iterator(root_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        // symlink_status looks at the link itself, so a link to a folder is handled as a file and
        // only the link is deleted.
        if (it->symlink_status(typeError).type() == fs::file_type::directory)
            folders.push_back(it->path());
        else if (!claimed_.count(it->path().lexically_relative(root_).generic_string()))
            unwritten.push_back(it->path());
    }
    if (error) {
        engine::log("assetgen: cannot list '%s': %s", root_.c_str(), error.message().c_str());
        ++failed_;
        return 0;
    }
    for (const fs::path& file : unwritten) {
        if (fs::remove(file, error)) {
            engine::log("assetgen: removed '%s', no longer generated",
                        file.lexically_relative(root_).c_str());
            ++removed_;
        } else {
            engine::log("assetgen: cannot remove '%s': %s", file.c_str(), error.message().c_str());
            ++failed_;
        }
    }
    // Deepest first, so a folder whose sub-folders all went is empty by the time it is looked at.
    std::sort(folders.begin(), folders.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() > b.native(); });
    // In falling order "a/b" comes before "a", because a prefix sorts lower.
    for (const fs::path& folder : folders) {
        if (fs::is_empty(folder, error))
            fs::remove(folder, error);
    }
    return removed_;
}

OutputFolder::Outcome OutputFolder::count(Outcome outcome) {
    if (outcome == Outcome::Written)
        ++written_;
    else if (outcome == Outcome::Unchanged)
        ++unchanged_;
    else
        ++failed_;
    return outcome;
}

}  // namespace assetgen
