#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class Sprite;
}  // namespace engine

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

    // Plays a sound effect once at the effect volume; its id.
    static int playEffect(const std::string& file);

    // The eighteen princess folders, in their fixed order.
    static const std::vector<std::string>& princessFolderNames();

    // --- The guide hand ---
    static constexpr int kGuideHandTag = 86;
    static constexpr int kGuideBackdropTag = 88;
    static constexpr int kGuideParticleTag = 500;

    // Shows a first-time player which piece goes where: a hand that strokes from `from` to `to` (points
    // in `layer`), until destoyGuide stores `key`. Nothing happens once `key` is stored as true.
    void guide(const std::string& key, const engine::Vec2& from, const engine::Vec2& to,
               engine::Node* pieceImage, engine::Node* targetImage, engine::Node* layer, float delay);
    // Ends the guide for good: z-orders back, hand gone, `key` stored as true.
    void destoyGuide(const std::string& key, engine::Node* pieceImage, engine::Node* targetImage,
                     engine::Node* layer);
    // Run by the hand at the end of each stroke.
    void addParWhenMove();
    // After 0.15 s, stops every action of `image`.
    void endMove(engine::Node* image);
    // Preloads "folder/name.mp3" for every name; true.
    bool preloadSound(const std::vector<std::string>& names, const std::string& folder);
    [[nodiscard]] bool existFileData(const std::string& path) const;

    [[nodiscard]] engine::Sprite* getGuideHand() const { return guideHand_; }

private:
    AudioManager() = default;
    [[nodiscard]] static bool guideDone(const std::string& key);

    engine::Sprite* guideBackdrop_ = nullptr;
    engine::Sprite* guideHand_ = nullptr;
    engine::ParticleSystemQuad* moveParticle_ = nullptr;
    int savedZOrderA_ = 0;
    int savedZOrderB_ = 0;
};
