#include "host/PictureAlbum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "host/TimeText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPicturesEntry = "XDG_PICTURES_DIR=";
constexpr const char* kHomeVariable = "$HOME";
constexpr int kMaxNameAttempts = 1000;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures"; only "$HOME/..." and absolute
// paths are valid there, so nothing else is taken.
std::string picturesFromUserDirs(const std::string& home) {
    const std::string configHome = environment("XDG_CONFIG_HOME");
    const fs::path config = configHome.empty() ? fs::path(home) / ".config" : fs::path(configHome);
    std::ifstream in(config / "user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kPicturesEntry, 0) != 0)
            continue;
        std::string value = line.substr(std::string(kPicturesEntry).size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind(kHomeVariable, 0) == 0)
            return home + value.substr(std::string(kHomeVariable).size());
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return "";
}

// A file the game wrote: relative, inside the writable folder, no way up and out.
bool isInsideWritable(const std::string& fileName) {
    if (fileName.empty() || fileName.find('\0') != std::string::npos)
        return false;
    const fs::path relative(fileName);
    if (relative.is_absolute())
        return false;
    for (const fs::path& part : relative) {
        if (part == "..")
            return false;
    }
    return true;
}

// An album is one plain folder name.
bool isPlainFolderName(const std::string& albumName) {
    return !albumName.empty() && albumName != "." && albumName != ".." &&
           albumName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool liesWithin(const fs::path& path, const fs::path& folder) {
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

// The picture as the game wrote it: a regular file in the writable folder, opened without following a
// link, since a link planted there could point at any file the user can read. A folder on the way may be
// a link as long as it resolves inside the writable folder. Not blocking, so a planted pipe cannot hang
// the game. Null, with one log line, when the file is not such a picture.
File openOwnPicture(const fs::path& writable, const fs::path& source) {
    File none(nullptr, &std::fclose);
    std::error_code writableError;
    std::error_code folderError;
    const fs::path writableFolder = fs::canonical(writable, writableError);
    const fs::path sourceFolder = fs::canonical(source.parent_path(), folderError);
    if (writableError || folderError) {
        engine::log("gallery: no picture at %s", source.c_str());
        return none;
    }
    if (!liesWithin(sourceFolder, writableFolder)) {
        engine::log("gallery: refused %s: it lies outside the writable folder", source.c_str());
        return none;
    }
    const int descriptor = open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ELOOP)
            engine::log("gallery: refused %s: it is a link", source.c_str());
        else
            engine::log("gallery: no picture at %s", source.c_str());
        return none;
    }
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        engine::log("gallery: refused %s: not a regular file", source.c_str());
        close(descriptor);
        return none;
    }
    File picture(fdopen(descriptor, "rb"), &std::fclose);
    if (!picture) {
        engine::log("gallery: cannot read %s", source.c_str());
        close(descriptor);
    }
    return picture;
}

// The whole of `source` into `target`, on the disk before it counts as copied.
bool copyContents(std::FILE* source, std::FILE* target) {
    char buffer[64 * 1024];
    for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, source)) > 0;) {
        if (std::fwrite(buffer, 1, length, target) != length)
            return false;
    }
    return !std::ferror(source) && std::fflush(target) == 0 && fsync(fileno(target)) == 0;
}

// Tries name, name-2, name-3, ... : a target is only ever created new ("x"), so even two saves racing in
// one second cannot overwrite each other.
std::string copyUnderFreeName(std::FILE* picture, const fs::path& source, const fs::path& album) {
    const std::string base = source.stem().string() + "_" + TimeText::localStamp();
    const std::string extension = source.extension().string();
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
        const fs::path target = album / (base + suffix + extension);
        std::FILE* copy = std::fopen(target.c_str(), "wbx");
        if (!copy && errno == EEXIST)
            continue;
        bool copied = copy && copyContents(picture, copy);
        if (copy)
            copied = std::fclose(copy) == 0 && copied;
        if (copied)
            return target.string();
        engine::log("gallery: cannot copy %s to %s (%s)", source.c_str(), target.c_str(),
                    std::strerror(errno));
        if (copy)
            std::remove(target.c_str());
        return "";
    }
    engine::log("gallery: no free name left for %s in %s", source.c_str(), album.c_str());
    return "";
}

}  // namespace

std::string PictureAlbum::picturesFolder() {
    const std::string home = environment("HOME");
    if (home.empty())
        return "";
    const std::string fromUserDirs = picturesFromUserDirs(home);
    return fromUserDirs.empty() ? (fs::path(home) / "Pictures").string() : fromUserDirs;
}

std::string PictureAlbum::save(const std::string& fileName, const std::string& albumName,
                               const std::string& picturesFolder) {
    if (!isInsideWritable(fileName) || !isPlainFolderName(albumName)) {
        engine::log("gallery: refused to save \"%s\" into album \"%s\"", fileName.c_str(), albumName.c_str());
        return "";
    }
    const fs::path writable = engine::FileUtils::getInstance()->getWritablePath();
    const fs::path source = writable / fileName;
    const File picture = openOwnPicture(writable, source);
    if (!picture)
        return "";
    const std::string pictures = picturesFolder.empty() ? PictureAlbum::picturesFolder() : picturesFolder;
    if (pictures.empty()) {
        engine::log("gallery: no pictures folder (HOME is not set)");
        return "";
    }
    const fs::path album = fs::path(pictures) / albumName;
    std::error_code error;
    fs::create_directories(album, error);
    if (!fs::is_directory(album, error)) {
        engine::log("gallery: cannot create %s", album.c_str());
        return "";
    }
    return copyUnderFreeName(picture.get(), source, album);
}
