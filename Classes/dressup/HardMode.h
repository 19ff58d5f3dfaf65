#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "shell/AdsScene.h"

namespace engine {
class Button;
class Event;
class EventListenerTouchOneByOne;
class Node;
class ParticleSystemQuad;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The dress-up puzzle: one of 24 dolls stands dressed for two seconds, her clothes and ornaments fly off
// to waiting places around her, and the child drags them back. A piece dropped over its home snaps there
// with a sparkle; after every drop the loose pieces glide back to their places. Piece names in the doll's
// layout decide scale, drawing order, picture swaps and twinkles (HardPieceRules). At the win the
// curtains fade, the background changes, the ball game runs, and a camera button takes a framed photo.
class HardMode : public AdsScene {
public:
    static constexpr int kDollCount = 24;
    static constexpr int kBodyTag = 0;
    static constexpr int kFirstMarkerTag = 11;
    static constexpr int kStageTag = 90;
    static constexpr int kNextButtonTag = 5;
    static constexpr int kReplayButtonTag = 6;
    static constexpr int kMenuTag = 100;
    static constexpr int kTopCurtainTag = 220;
    static constexpr int kCloseButtonTag = 222;
    static constexpr int kShareButtonTag = 223;
    static constexpr float kEndTimerSpeed = 75.f;
    static constexpr const char* kMenuName = "buttonMenu";
    static constexpr const char* kCameraName = "screenShoot";
    static constexpr const char* kPhotoBackgroundName = "bgScreenShot";
    static constexpr const char* kPhotoFile = "Princess.jpg";
    static constexpr const char* kAlbumName = "ZorvikGamePrincess";

    // A physics scene (gravity up, for the ball game) holding a new hard-mode layer.
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HardMode* create();
    bool init() override;

    // --- Piece rules, applied by name ---
    void setSmallScale(engine::Sprite* piece, float delay);
    void setScaleFast(engine::Node* piece);
    void setBasrZOrder2(engine::Node* piece);
    void addParForTinySp(engine::Sprite* piece, const std::string& doll);
    void firstTextureNeedChange(engine::Sprite* piece, const std::string& doll);
    void secondTextureNeedChange(engine::Sprite* piece, const std::string& doll);
    void checkChangeTexture(engine::Sprite* piece, const std::string& doll);

    // --- Play ---
    void actionBegin();
    void setPosByAction();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void isWin();
    void ballEndGame();
    void update(float dt) override;
    void controlEndGame();
    void imageNextButton();
    void imagePlayAgain();
    void imageHomeButton(engine::Node* sender);
    void onAdmobInterstitialEvent(engine::EventCustom* event) override;

    // --- Curtains, touch blockers and photo ---
    void remOpen();
    void remClose();
    void stopTouch5sBegin();
    void stopTouch05s();
    void takeScreenShoot();
    void saveScreenShoot();
    void takingSpriteOnTex(engine::RenderTexture* photo, const engine::Size& visible);
    void shareScreenShoot();

    // The doll layout names and, position for position, their background names.
    [[nodiscard]] static const std::vector<std::string>& dollNames();
    [[nodiscard]] static const std::vector<std::string>& backgroundNames();
    // The stage picture shown behind a doll while she is dressed, and whether its curtains are the
    // second set.
    struct Stage {
        const char* picture;
        bool curtainVariant;
    };
    [[nodiscard]] static Stage stageFor(const std::string& backgroundName);
    // "BG1" for "BG1_doll": the background name up to its first "_".
    [[nodiscard]] static std::string shortBackgroundName(const std::string& backgroundName);
    // How many pieces a layout with `childCount` children (after the spare tags went) holds: 0 unless odd
    // and from 7 to 21.
    [[nodiscard]] static int pieceCountFor(int childCount);
    // The popup frame's sizes by screen height.
    struct PhotoFrameSizes {
        const char* log;
        float buttonScale;
        engine::Vec2 whiteScale;
        engine::Vec2 shadowScale;
    };
    [[nodiscard]] static const PhotoFrameSizes& photoFrameSizesFor(float height);

    // What tests and the automation look at.
    [[nodiscard]] int getChosenDoll() const { return ranCsb_; }
    [[nodiscard]] int getPieceCount() const { return pieceCount_; }
    [[nodiscard]] int getPlacedCount() const { return placedCount_; }
    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] bool hasCurtainVariant() const { return curtainVariant_; }
    [[nodiscard]] engine::Node* getDollLayout() const { return dollLayout_; }
    [[nodiscard]] engine::Sprite* getBody() const { return body_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getPieces() const { return pieces_; }
    [[nodiscard]] const std::vector<engine::Node*>& getOffMarkers() const { return sprites_offs_; }
    [[nodiscard]] const std::vector<engine::Sprite*>& getHomeMarkers() const { return homeMarkers_; }
    [[nodiscard]] engine::Sprite* getNextButton() const { return nextButton_; }
    [[nodiscard]] engine::Sprite* getReplayButton() const { return replayButton_; }
    [[nodiscard]] engine::Node* getPhotoPopup() const { return photoPopup_; }

protected:
    HardMode() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void loadSheetsOnce();
    void createTouchTemplate();
    void addMenuButton();
    void addCameraButton();
    void chooseDoll();
    void addStage();
    bool loadDollLayout();
    void addBody();
    void addPiece(engine::Sprite* piece);
    void addOffMarkers();
    void addEndTimerMarker();
    void addTouchBlockers();
    void addEndButtons();
    void addPicker();
    void addGuide();
    void logSetUp(int childCount) const;

    void judgeDrop(const engine::Vec2& dropPoint);
    void placePiece(size_t index);
    void failDrop();
    void sendHome(size_t index);
    void startEffect(const char* file, const engine::Vec2& at, float startSize, float endSize);
    void showNewBackground();
    bool onEndButtonTouchBegan(engine::Touch* touch, engine::Node* button);
    void replaceWithNewLevel() override;

    void addCurtain(const char* picture, int tag, const engine::Vec2& start, float scaleY,
                    const engine::Vec2& end);
    bool onBlockerTouchBegan(engine::Touch* touch, engine::Node* blocker, const char* log);
    void hideForPhoto(bool hidden);
    void addPhotoFrame(engine::Sprite* photo, const PhotoFrameSizes& sizes);
    void addPhotoButtons(engine::Sprite* photo, float scale);
    bool onPhotoButtonTouchBegan(engine::Touch* touch, engine::Node* button);
    void closePhoto();
    void restoreAfterPhoto();

    float w_ = 0.f;
    float h_ = 0.f;
    int ranCsb_ = 0;
    std::string dollName_;
    std::string backgroundName_;
    engine::Node* dollLayout_ = nullptr;
    engine::Sprite* body_ = nullptr;
    // Index-aligned, one entry per loose piece, shortened together when a piece is placed.
    std::vector<engine::Sprite*> pieces_;
    std::vector<engine::Node*> sprites_offs_;
    std::vector<engine::Sprite*> homeMarkers_;
    std::vector<engine::Sprite*> shadows_;
    int pieceCount_ = 0;
    int tagSprite_ = 0;
    int placedCount_ = 0;
    engine::Node* selectedNode_ = nullptr;
    engine::Vec2 touchPoint_;
    int savedBaseZOrder_ = 0;
    bool finished_ = false;
    bool curtainVariant_ = false;
    // Set once a next, replay, pick or home has started the way out.
    bool leaving_ = false;

    engine::Sprite* stage_ = nullptr;
    engine::Button* menuButton_ = nullptr;
    engine::Button* cameraButton_ = nullptr;
    engine::Sprite* nextButton_ = nullptr;
    engine::Sprite* replayButton_ = nullptr;
    engine::RefPtr<engine::ParticleSystemQuad> effectSlot_;
    engine::Sprite* endTimerMarker_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchTemplate_;

    engine::Sprite* blockers_[2] = {nullptr, nullptr};
    engine::RefPtr<engine::RenderTexture> lastPhoto_;
    engine::Node* photoPopup_ = nullptr;
    engine::Sprite* photoShade_ = nullptr;
    engine::Sprite* photoImage_ = nullptr;
};
