/*
 * Keeps the nodes and progress of one puzzle board in a layer built on AdsScene, overriding that
 * base's hooks for set-up, frame updates, interstitial events and level replacement. Outside code
 * reads the board through getters, while the steps that add the bar, pieces and background stay
 * private. Apart from the sparkle, nodes are kept as plain pointers, which hold no reference and
 * must not be used after the node is released.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "puzzle/PuzzleButtons.h"
#include "shell/AdsScene.h"

namespace engine {
// Forward declarations serve while the header merely names these types through pointers and
// RefPtr; a source file that calls their members has to include the full headers.
class Button;
class Layer;
class Node;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The normal puzzle: three pieces of a scene picture wait on a bar along the bottom, and the child drags
// each onto its own silhouette.
class MainScene : public AdsScene {
public:
    static constexpr int kPictureCount = 18;
    // Taken from PuzzleButtons, which puts these tags on the end sprites, so both names lead to
    // the same button.
    static constexpr int kNextButtonTag = PuzzleButtons::kNextButtonTag;
    static constexpr int kReplayButtonTag = PuzzleButtons::kReplayButtonTag;
    static constexpr float kEndTimerSpeed = 160.f;

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static MainScene* create();
    bool init() override;

    void randomSprite();
    void guide();
    void touchEvent(engine::Sprite* piece);
    void setPosByAction();
    void winGame();
    void particleWin();
    void update(float dt) override;
    void controlEndGame();
    void imageHomeButton();
    void imageNextButton();
    void imagePlayAgain();
    void onAdmobInterstitialEvent(engine::EventCustom* event) override;

    // Whether b's bounding box meets the lower-left quarter-size rectangle of a's, taken across parents.
    [[nodiscard]] static bool nodeIntersectsNode(const engine::Node* a, const engine::Node* b);
    // The three piece names of picture `picture` (0 to 17) for choice `choice` (0 to 2).
    [[nodiscard]] static const std::vector<std::string>& pieceTriple(int picture, int choice);
    [[nodiscard]] static std::string pictureName(int picture);
    // Static and fed just a width and height, so both factors can be worked out without a scene.
    [[nodiscard]] static float silhouetteHeightFactor(float width, float height);
    [[nodiscard]] static float waitingHeightFactor(float width, float height);

    [[nodiscard]] engine::Layer* getContentLayer() const { return contentLayer_; }
    // The lists come back by const reference: callers can't add or remove entries, yet the sprites
    // behind the pointers stay changeable.
    [[nodiscard]] const std::vector<engine::Sprite*>& getPieces() const { return pieces_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getSilhouettes() const { return silhouettes_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getHomeMarkers() const { return homeMarkers_; }
    [[nodiscard]] engine::Sprite* getBar() const { return bottomBar_; }
    [[nodiscard]] engine::Sprite* getBackground() const { return background_; }
    // Lends the pointer without giving up the scene's reference; it is null while the slot is
    // empty.
    [[nodiscard]] engine::ParticleSystemQuad* getSparkle() const { return effectSlot_.get(); }
    [[nodiscard]] int getPlacedCount() const { return placedCount_; }
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] int getPictureIndex() const { return pictureIndex_; }
    [[nodiscard]] float getWaitingHeight() const { return waitingHeight_; }

protected:
    // Protected, with engine::createAutoreleased as a friend, so outside code can't construct a
    // scene directly and bypass the factory.
    MainScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addContentLayer();
    void addBottomBar();
    void addMenuButton();
    void addPiece(int index, const std::string& name);
    void addBackground();
    void placeByHeights();
    bool onPieceTouchBegan(engine::Touch* touch, engine::Sprite* piece);
    void onPieceTouchEnded(engine::Sprite* piece);
    void placeRightDrop(size_t index);
    void resumeRemainingPieces();
    [[nodiscard]] float gatheringX(size_t index, size_t looseCount) const;
    void replaceWithNewLevel() override;
    void dimAway();
    // A content-layer node's position in this layer's space.
    [[nodiscard]] engine::Vec2 inThisLayer(const engine::Node* contentNode) const;

    float w_ = 0.f;
    float h_ = 0.f;
    engine::Layer* contentLayer_ = nullptr;
    int pictureIndex_ = 0;
    int layoutVariant_ = 0;
    int tripleChoice_ = 0;
    std::vector<std::string> triple_;
    std::vector<engine::Sprite*> pieces_;
    std::vector<engine::Sprite*> silhouettes_;
    std::vector<engine::Sprite*> homeMarkers_;
    std::vector<engine::Sprite*> dropShadows_;
    std::vector<engine::Sprite*> savedPieces_;
    std::vector<engine::Sprite*> savedSilhouettes_;
    std::vector<engine::Sprite*> savedDropShadows_;
    engine::Sprite* bottomBar_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* endTimerMarker_ = nullptr;
    engine::Sprite* dimOverlay_ = nullptr;
    engine::Button* menuButton_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    // The one counted reference among the members: the particle system stays alive while held
    // here, and replacing or clearing the slot drops that reference.
    engine::RefPtr<engine::ParticleSystemQuad> effectSlot_;
    int placedCount_ = 0;
    // The placed count at the last win: a board wins once, however many drops ask.
    int wonAtPlacedCount_ = 0;
    // Both gates below start true while this starts false, so setting all three flags alike would
    // not restore the starting state.
    bool finished_ = false;
    bool buttonGate_ = true;
    bool dragGate_ = true;
    float waitingFactor_ = 1.4f;
    float silhouetteFactor_ = 1.5f;
    float waitingHeight_ = 0.f;
    float silhouetteHeight_ = 0.f;
};
