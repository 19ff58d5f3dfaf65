#pragma once

#include <string>

// The desktop's gallery: an album is a folder under the user's pictures folder (XDG), and every saved
// picture gets a new timestamped name there, so nothing saved earlier is ever overwritten.
class PictureAlbum {
public:
    // Copies `fileName` (a relative path inside the writable folder) into `<picturesFolder>/<albumName>/`
    // (the user's pictures folder when none is given): only a regular file that lies in the writable
    // folder, never a link. Returns the path written, or "" with one log line when the name, the file, the
    // album or the copy fails.
    static std::string save(const std::string& fileName, const std::string& albumName,
                            const std::string& picturesFolder = "");
    // The user's pictures folder: XDG_PICTURES_DIR of "$XDG_CONFIG_HOME/user-dirs.dirs" (or
    // "~/.config/user-dirs.dirs"), else "$HOME/Pictures". "" when there is no home folder.
    [[nodiscard]] static std::string picturesFolder();
};
