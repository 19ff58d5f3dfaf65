#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "puzzle/PuzzleButtons.h"
#include "shell/AdsScene.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
class Button;
}  // namespace engine

// The easiest puzzle: one piece of the background is missing, and the child drags the right one of three
// framed candidates onto its dark silhouette.
class EasyMode : public AdsScene {
public:
    static constexpr int kPieceCount = 104;
    static constexpr int kSilhouetteTag = 199;
    static constexpr int kNextButtonTag = PuzzleButtons::kNextButtonTag;
    static constexpr int kReplayButtonTag = PuzzleButtons::kReplayButtonTag;
    static constexpr float kEndTimerSpeed = 85.f;

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static EasyMode* create();
    bool init() override;

    void randomSprite();
    void guide();
    void touchEvent();
    void setPosByAction();
    void winGame();
    void update(float dt) override;
    void controlEndGame();
    void imageHomeButton();
    void imageNextButton();
    void imagePlayAgain();
    void onAdmobInterstitialEvent(engine::EventCustom* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // The 104 piece names in their fixed order, "BG1_1" to "BG16_7".
    [[nodiscard]] static const std::vector<std::string>& pieceNames();
    // "BG7_12" belongs to "BG7".
    [[nodiscard]] static std::string backgroundOf(const std::string& pieceName);
    // How far apart the three frames stand, by the screen's shape.
    [[nodiscard]] static float frameSpacingFactor(float width, float height);

    // What tests and the automation look at.
    [[nodiscard]] const std::vector<engine::Sprite*>& getPieces() const { return pieces; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getFrames() const { return frames; }
    [[nodiscard]] engine::Sprite* getSilhouette() const { return silhouette; }
    [[nodiscard]] engine::Sprite* getCorrectPiece() const { return correctPiece; }
    [[nodiscard]] const std::vector<int>& getUsedIndexes() const { return usedIndexes; }
    [[nodiscard]] bool isFinished() const { return finished; }
    [[nodiscard]] int getPlacedCount() const { return placedCount; }

protected:
    EasyMode() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addMenuButton();
    void addStarBackground();
    void addEndTimerMarkers();
    int choosePicture();
    void addBackground(const std::string& backgroundName);
    void addCorrectPiece(const std::string& name);
    void addDistractors();
    void addDropShadows();
    void placeFrames();
    void placePieces();
    bool onPieceTouchBegan(engine::Touch* touch, engine::Sprite* piece);
    void onPieceTouchMoved(engine::Touch* touch, engine::Sprite* piece);
    void onPieceTouchEnded(engine::Touch* touch, engine::Sprite* piece);
    void placeCorrectPiece(size_t index);
    bool onEndButtonTouchBegan(engine::Touch* touch, engine::Node* button);
    void replaceWithNewLevel() override;
    void restorePiece(size_t index);
    [[nodiscard]] engine::Vec2 layerCentre() const;

    float w = 0.f;
    float h = 0.f;
    int chosenIndex = 0;
    std::vector<int> usedIndexes;
    engine::Sprite* background = nullptr;
    engine::Sprite* silhouette = nullptr;
    engine::Sprite* correctPiece = nullptr;
    std::vector<engine::Sprite*> pieces;
    std::vector<engine::Sprite*> targetMarkers;
    std::vector<engine::Sprite*> frames;
    std::vector<engine::Sprite*> dropShadows;
    // The frame each loose piece waits in, index-aligned with the pieces: a miss sends it back there.
    std::vector<engine::Sprite*> homeFrames;
    std::vector<engine::Sprite*> savedPieces;
    std::vector<engine::Sprite*> savedTargetMarkers;
    std::vector<engine::Sprite*> savedHomeFrames;
    float frameSpacing = 1.f;
    int placedCount = 0;
    bool finished = false;
    bool buttonGate = true;
    std::vector<engine::Sprite*> endTimerMarkers;
    engine::RefPtr<engine::ParticleSystemQuad> effectSlot;
    engine::Button* menuButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* replayButton = nullptr;
    engine::ParticleSystemQuad* starBackground = nullptr;
};
