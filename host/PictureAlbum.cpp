#include "host/PictureAlbum.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Tries name, name-2, name-3, ... : copy_file refuses an existing target, so even two saves racing in
// one second cannot overwrite each other.
std::string copyUnderFreeName(const fs::path& source, const fs::path& album) {
    const std::string base = source.stem().string() + "_" + TimeText::localStamp();
    const std::string extension = source.extension().string();
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
        const fs::path target = album / (base + suffix + extension);
        std::error_code error;
        if (fs::copy_file(source, target, fs::copy_options::none, error))
            return target.string();
        if (error != std::errc::file_exists) {
            engine::log("gallery: cannot copy %s to %s (%s)", source.c_str(), target.c_str(),
                        error.message().c_str());
            return "";
        }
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

std::string PictureAlbum::save(const std::string& fileName, const std::string& albumName) {
    if (!isInsideWritable(fileName) || !isPlainFolderName(albumName)) {
        engine::log("gallery: refused to save \"%s\" into album \"%s\"", fileName.c_str(), albumName.c_str());
        return "";
    }
    const fs::path source = fs::path(engine::FileUtils::getInstance()->getWritablePath()) / fileName;
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        engine::log("gallery: no picture at %s", source.c_str());
        return "";
    }
    const std::string pictures = picturesFolder();
    if (pictures.empty()) {
        engine::log("gallery: no pictures folder (HOME is not set)");
        return "";
    }
    const fs::path album = fs::path(pictures) / albumName;
    fs::create_directories(album, error);
    if (!fs::is_directory(album, error)) {
        engine::log("gallery: cannot create %s", album.c_str());
        return "";
    }
    return copyUnderFreeName(source, album);
}
