#pragma once

#include <string>

// Where the desktop game keeps what it writes, by the XDG base-directory rules. The data folder (downloads,
// analytics) is the engine's default writable folder; photos go to the pictures folder (PictureAlbum).
class DesktopFolders {
public:
    static constexpr const char* kProgramFolder = "princess/";

    // $XDG_CONFIG_HOME/princess/, or ~/.config/princess/ when that is unset or relative; always ends in
    // '/'; empty when neither is known (no HOME).
    [[nodiscard]] static std::string configFolder();
};
