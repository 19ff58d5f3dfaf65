#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decides whether a path from an (untrusted) manifest may be written under the storage folder.
class AssetPathGuard {
public:
    // `storageRoot` must exist. `reservedNames` are top-level entries of the storage folder that no
    // asset may take (the stored manifest, the download folder).
    AssetPathGuard(const std::filesystem::path& storageRoot,
                   std::initializer_list<std::string> reservedNames);

    // The full path for `relativePath`, or nothing (with `reason`) when it is empty, absolute, holds
    // "..", a backslash or NUL, has an empty or "." segment, names a reserved entry (compared once the
    // path is in normal form), or would land outside the storage folder (through a link, say).
    [[nodiscard]] std::optional<std::filesystem::path> resolve(const std::string& relativePath,
                                                               std::string& reason) const;

private:
    [[nodiscard]] static bool hasForbiddenText(const std::string& relativePath, std::string& reason);
    // Whether one of the '/'-separated segments of `relativePath` is exactly `part`.
    [[nodiscard]] static bool hasPart(const std::string& relativePath, std::string_view part);
    [[nodiscard]] bool isInside(const std::filesystem::path& candidate) const;

    std::filesystem::path root_;
    std::vector<std::string> reserved_;
};

}  // namespace engine
