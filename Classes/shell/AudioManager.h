#pragma once

#include <string>
#include <vector>

// The process-wide game state that outlives every screen, and the in-game guide hand.
// The statics start from these values at every launch; only the settings store survives a restart.
class AudioManager {
public:
    static AudioManager* getInstance();

    // --- Sound ---
    static float volume;         // every effect's volume
    static float volumeBgMusic;  // the looping music's volume
    static bool bMusic;          // music on: gates resuming sound and starting mode music
    static int _audioID;  // id of the playing music; -1 until music first starts, 30 marks "was playing"
    static std::string backgroundMusic;
    static std::string backgroundMusic2;
    static std::string backgroundMusic3;

    // --- Language and mode picks ---
    static std::string languageCurrent;
    static bool guideEasy;
    static bool choosedHard;
    static bool choosedHardest;
    static bool loadResHard;

    // --- Picker hand-off ---
    static bool checkChooseCar;
    static int choosedCarHard;
    static bool isChoosePrincess;
    static bool isDisableButton;

    // --- Bags: shuffled orders with their next positions ---
    static std::vector<int> _ranEasyAnimal;
    static int current_easy_index;
    static std::vector<int> _ranNormalAnimal;
    static int current_normal_index;
    static std::vector<int> _ranTrafic1;
    static int current_hard_index;

    // --- Hardest mode ---
    static std::vector<std::string> _listPrincessHardest;
    static bool isRandom;
    static int princessChoosed;
    static float scaleForScreen;
    static bool disableSetPosByAction;

    // The eighteen princess folders, in their fixed order.
    static const std::vector<std::string>& princessFolderNames();

private:
    AudioManager() = default;
};
