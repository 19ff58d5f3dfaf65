/*
 * Holds the state of one three-piece board from set-up through win and replay. The piece, target
 * and home lists share one index, with the correct piece first, and shrink together on a hit,
 * while the frame and shadow lists keep their full length. placedCount_ triggers the win,
 * finished_ runs the end timer, and buttonGate_ lets a single button press through.
 */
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
    // Must equal the length of pieceNames(), since indexes from 0 to 103 are drawn and looked up
    // there.
    static constexpr int kPieceCount = 104;
    static constexpr int kSilhouetteTag = 199;
    static constexpr int kNextButtonTag = PuzzleButtons::kNextButtonTag;
    static constexpr int kReplayButtonTag = PuzzleButtons::kReplayButtonTag;
    // In units per second: a marker starting at x = 667 takes about 7.8 seconds to pass 0.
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
    [[nodiscard]] const std::vector<engine::Sprite*>& getPieces() const { return pieces_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getFrames() const { return frames_; }
    [[nodiscard]] engine::Sprite* getSilhouette() const { return silhouette_; }
    [[nodiscard]] engine::Sprite* getCorrectPiece() const { return correctPiece_; }
    [[nodiscard]] const std::vector<int>& getUsedIndexes() const { return usedIndexes_; }
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] int getPlacedCount() const { return placedCount_; }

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

    float w_ = 0.f;
    float h_ = 0.f;
    int chosenIndex_ = 0;
    // Indexes into pieceNames() that are already on this board, the correct piece's first.
    std::vector<int> usedIndexes_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* silhouette_ = nullptr;
    engine::Sprite* correctPiece_ = nullptr;
    std::vector<engine::Sprite*> pieces_;
    std::vector<engine::Sprite*> targetMarkers_;
    std::vector<engine::Sprite*> frames_;
    // Looked up by a piece's tag, not by its place in pieces_, which can shift after a hit.
    std::vector<engine::Sprite*> dropShadows_;
    // The frame each loose piece waits in, index-aligned with the pieces: a miss sends it back there.
    std::vector<engine::Sprite*> homeFrames_;
    // Copies of the full lists, taken once the board is built, from which a replay refills the
    // working ones.
    std::vector<engine::Sprite*> savedPieces_;
    std::vector<engine::Sprite*> savedTargetMarkers_;
    std::vector<engine::Sprite*> savedHomeFrames_;
    float frameSpacing_ = 1.f;
    int placedCount_ = 0;
    // True only from the win until the end buttons appear, so isFinished() turns false again while
    // the buttons are showing.
    bool finished_ = false;
    // True means open. A press on the home button or an end button closes it, and a replay opens
    // it again.
    bool buttonGate_ = true;
    std::vector<engine::Sprite*> endTimerMarkers_;
    engine::RefPtr<engine::ParticleSystemQuad> effectSlot_;
    engine::Button* menuButton_ = nullptr;
    // Null until a win brings the buttons, and null again after a replay.
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    engine::ParticleSystemQuad* starBackground_ = nullptr;
};
