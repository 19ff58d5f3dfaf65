#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace assetgen {

// The folder the pack is written into. A file is only replaced when its bytes change, and always through
// a temporary file and a rename, so a reader never sees half a file and an unchanged pack keeps its times.
// Files the run did not write are removed at its end, so a renamed or dropped asset leaves nothing behind.
class OutputFolder {
public:
    enum class Outcome { Written, Unchanged, Failed };

    // `root` is created on the first write if it does not exist.
    explicit OutputFolder(std::filesystem::path root);

    // Puts `bytes` at `relativePath` ('/'-separated, inside the folder). A path that is empty, absolute,
    // holds "..", a backslash or an empty segment, or was already written in this run, fails with one
    // log line and touches nothing.
    Outcome write(const std::string& relativePath, std::span<const uint8_t> bytes);
    Outcome write(const std::string& relativePath, std::string_view text);

    // Removes every file (and then every folder left empty) under the root that this run has not written;
    // call once every write is done, and only after a run that succeeded, so a failed family keeps its
    // earlier files. Returns how many files went; each is logged, and one that cannot go fails the run.
    int removeUnwritten();

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] int writtenCount() const { return written_; }
    [[nodiscard]] int unchangedCount() const { return unchanged_; }
    [[nodiscard]] int failedCount() const { return failed_; }
    [[nodiscard]] int removedCount() const { return removed_; }

private:
    [[nodiscard]] bool isAcceptable(const std::string& relativePath) const;
    Outcome store(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    Outcome count(Outcome outcome);

    std::filesystem::path root_;
    std::set<std::string> claimed_;
    int written_ = 0;
    int unchanged_ = 0;
    int failed_ = 0;
    int removed_ = 0;
};

}  // namespace assetgen
