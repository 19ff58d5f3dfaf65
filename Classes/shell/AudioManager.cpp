#include "shell/AudioManager.h"

#include "engine/audio/AudioEngine.h"

AudioManager* AudioManager::getInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

float AudioManager::volume = 0.5f;
float AudioManager::volumeBgMusic = 0.7f;
bool AudioManager::bMusic = true;
int AudioManager::_audioID = engine::AudioEngine::kInvalidAudioId;
std::string AudioManager::backgroundMusic = "Music/easy.mp3";
std::string AudioManager::backgroundMusic2 = "Music/normal.mp3";
std::string AudioManager::backgroundMusic3 = "Music/hard.mp3";

std::string AudioManager::languageCurrent;
bool AudioManager::guideEasy = true;
bool AudioManager::choosedHard = false;
bool AudioManager::choosedHardest = false;
bool AudioManager::loadResHard = false;

bool AudioManager::checkChooseCar = true;
int AudioManager::choosedCarHard = 0;
bool AudioManager::isChoosePrincess = false;
bool AudioManager::isDisableButton = false;

std::vector<int> AudioManager::_ranEasyAnimal;
int AudioManager::current_easy_index = 0;
std::vector<int> AudioManager::_ranNormalAnimal;
int AudioManager::current_normal_index = 0;
std::vector<int> AudioManager::_ranTrafic1;
int AudioManager::current_hard_index = 0;

std::vector<std::string> AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
bool AudioManager::isRandom = false;
int AudioManager::princessChoosed = 0;
float AudioManager::scaleForScreen = 1.0f;
bool AudioManager::disableSetPosByAction = true;

const std::vector<std::string>& AudioManager::princessFolderNames() {
    static const std::vector<std::string> names = {
        "Prin1_Arabic",    "Prin2_Brazil",  "Prin3_China",   "Prin4_Egypt",         "Prin5_France",
        "Prin6_Greece",    "Prin7_India",   "Prin8_Indo",    "Prin9_Japan",         "Prin10_Korean",
        "Prin11_Mexico",   "Prin12_Portu",  "Prin13_Russia", "Prin14_SouthAfrican", "Prin15_Spain",
        "Prin16_Thailand", "Prin17_Turkey", "Prin18_Vietnam"};
    return names;
}
