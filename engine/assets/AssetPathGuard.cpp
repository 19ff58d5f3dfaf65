/*
 * Turns a manifest path into a full path under the storage root, or refuses it with a reason. The
 * text is checked first, then the first segment against the reserved names, and last the place on
 * disk with links followed. The root is stored in canonical form so that this last comparison is
 * like with like.
 */
#include "engine/assets/AssetPathGuard.h"

#include <algorithm>

namespace engine {

AssetPathGuard::AssetPathGuard(const std::filesystem::path& storageRoot,
                               std::initializer_list<std::string> reservedNames)
    : reserved_(reservedNames) {
    // "quendari/" and "quendari" must compare the same, so the trailing separator goes first.
    std::filesystem::path root = storageRoot.lexically_normal();
    if (!root.has_filename())
        root = root.parent_path();
    std::error_code error;
    // Links in the root are resolved here because isInside() resolves them in the candidate;
    // otherwise a root reached through a link would match nothing beneath it.
    root_ = std::filesystem::weakly_canonical(root, error);
    if (error)
        root_ = root;
}

std::optional<std::filesystem::path> AssetPathGuard::resolve(const std::string& relativePath,
                                                             std::string& reason) const {
    if (hasForbiddenText(relativePath, reason))
        return std::nullopt;
    // Compared in normal form, so no spelling of a path can reach a reserved entry.
    const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
    // The text check has already refused empty paths, so there is a first segment to read. Only
    // that one is compared: a reserved name deeper down is allowed.
    const std::string first = relative.begin()->string();
    if (std::find(reserved_.begin(), reserved_.end(), first) != reserved_.end()) {
        reason = "reserved name";
        return std::nullopt;
    }
    const std::filesystem::path full = root_ / relative;
    if (!isInside(full)) {
        reason = "leaves the storage folder";
        return std::nullopt;
    }
    return full;
}

// Returns true when the path is refused. The ".." test looks at raw text, so a name such as "a..b"
// is refused too.
bool AssetPathGuard::hasForbiddenText(const std::string& relativePath, std::string& reason) {
    if (relativePath.empty())
        reason = "empty path";
    else if (relativePath.front() == '/')
        reason = "absolute path";
    else if (relativePath.find("..") != std::string::npos)
        reason = "contains \"..\"";
    else if (relativePath.find('\\') != std::string::npos)
        reason = "contains a backslash";
    else if (relativePath.find('\0') != std::string::npos)
        reason = "contains NUL";
    else if (hasPart(relativePath, ""))
        reason = "empty path segment";
    else if (hasPart(relativePath, "."))
        reason = "contains a \".\" segment";
    else
        return false;
    return true;
}

// For "a//b" the segments are "a", "" and "b", so an empty part matches at the second. A trailing
// slash, as in "a/", also yields an empty last segment.
bool AssetPathGuard::hasPart(const std::string& relativePath, std::string_view part) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (std::string_view(relativePath).substr(start, end - start) == part)
            return true;
        if (end == relativePath.size())
            return false;
        start = end + 1;
    }
}

// Links already on disk are followed, so a folder linked to elsewhere cannot smuggle a file out.
bool AssetPathGuard::isInside(const std::filesystem::path& candidate) const {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(candidate, error);
    if (error)
        return false;
    // Compares whole path components, not characters: with root /data/store, the candidate
    // /data/store2/x differs at the second name and is refused. The root itself is refused as
    // well.
    const auto [rootEnd, unused] =
        std::mismatch(root_.begin(), root_.end(), resolved.begin(), resolved.end());
    return rootEnd == root_.end() && resolved != root_;
}

}  // namespace engine
