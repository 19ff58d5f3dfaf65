#pragma once

#include <string>

// One of the maker's games on the more-games panel, as its list file gives it.
struct ICON {
    // Its weight key, its tile's name and its log name.
    std::string name;
    // The base name of its character's skeleton files.
    std::string URL;  // NOLINT(readability-identifier-naming): the list file's own key
    // Its store id, and its id in the other store.
    std::string linkAndroid;
    std::string linkIos;
    std::string spare;
    // Shrinks each time the game is shown or tapped; refilled from the list once it reaches 0.
    int weigh = 0;
    // A tile for the publisher's whole game list rather than one game; never set from the list.
    bool isMoreGame = false;
};
