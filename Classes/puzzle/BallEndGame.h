#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Menu;
class MenuItemImage;
class Node;
class ParticleSystemQuad;
class Sprite;
class Touch;
}  // namespace engine

// The celebration laid over a won level: rising star balls to pop, four effect buttons with particle
// shows, or two party poppers. It reports nothing back and never removes itself.
class BallEndGame : public engine::Layer {
public:
    [[nodiscard]] static BallEndGame* create();
    bool init() override;

    // The ball variant.
    void startEasy();
    // The effect-button variant.
    void startNormal();
    // The popper variant.
    void phaoHoaHard();

    void leftBall(engine::Sprite* ball);
    void rightBall(engine::Sprite* ball);
    void parSao();
    void parHoa();
    void parBuom();
    void parTim();
    void parEndHardTrai();
    void parEndHardPhai();
    void update(float dt) override;

    [[nodiscard]] const std::vector<engine::RefPtr<engine::Sprite>>& getBalls() const { return balls_; }
    [[nodiscard]] const std::vector<engine::RefPtr<engine::Sprite>>& getBallPictures() const {
        return ballPictures_;
    }
    [[nodiscard]] int getEffectTapCount() const { return effectTapCount_; }
    [[nodiscard]] engine::ParticleSystemQuad* getBurstA() const { return burstA_.get(); }
    [[nodiscard]] engine::ParticleSystemQuad* getBurstB() const { return burstB_.get(); }
    // Button heights by the screen's shape: y of the effect buttons.
    [[nodiscard]] static float effectButtonHeight(float width, float height);
    // How many balls a screen of this shape gets, from one draw of rand().
    [[nodiscard]] static int ballCount(float width, float height, int draw);

protected:
    BallEndGame() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // Ball variant
    void addBoundaryAndFloor();
    void addBall(int index, engine::EventListenerTouchOneByOne* listener);
    void runPath(engine::Sprite* ball, const int (&tags)[3]);
    bool onBallTouchBegan(engine::Touch* touch, engine::Sprite* ball);
    void popBall(engine::Sprite* ball);
    // Effect variant
    void addFrameSources();
    engine::MenuItemImage* addEffectItem(const char* normal, const char* pressed, void (BallEndGame::*show)(),
                                         float x, float y, bool upFirst);
    bool startShow(int kind, const char* logLine);
    void colourStarOrButterfly();
    void colourHeart();
    void starRocket();
    // Popper variant
    engine::Sprite* addPopper(const char* file, int tag, float x);
    void firePopper(int& state, const engine::Vec2& at, const char* doubleTexture, bool right);
    // Bursts
    engine::ParticleSystemQuad* replaceBurst(engine::RefPtr<engine::ParticleSystemQuad>& slot,
                                             const std::string& file, const std::string& texture = "");
    void addBurst(engine::ParticleSystemQuad* burst, engine::Node* parent = nullptr);
    [[nodiscard]] engine::Vec2 screenVariance() const;

    float w_ = 0.f;
    float h_ = 0.f;
    engine::Vec2 origin_;
    // Ball variant
    int numberOfBalls_ = 0;
    int floorHeight_ = 0;
    float density_ = 0.5f;
    std::vector<std::string> ballPictureNames_;
    // Kept here as well: a popped ball leaves the layer while its picture still follows it.
    std::vector<engine::RefPtr<engine::Sprite>> balls_;
    std::vector<engine::RefPtr<engine::Sprite>> ballPictures_;
    std::unordered_set<const engine::Sprite*> poppedBalls_;
    bool followBalls_ = false;
    engine::RefPtr<engine::ParticleSystemQuad> starBurst_;
    // Effect variant
    std::vector<engine::MenuItemImage*> effectItems_;
    std::vector<engine::Sprite*> frameSources_;
    int visibleWidth_ = 0;
    int visibleHeight_ = 0;
    int effectTapCount_ = 0;
    int starState_ = 0;
    int butterflyState_ = 0;
    int heartState_ = 0;
    int lastColour_ = 0;
    // Popper variant
    engine::Sprite* leftPopper_ = nullptr;
    engine::Sprite* rightPopper_ = nullptr;
    int leftState_ = 1;
    int rightState_ = 1;
    int popperSound_ = -1;
    // Shared by the effect and popper variants
    engine::RefPtr<engine::ParticleSystemQuad> burstA_;
    engine::RefPtr<engine::ParticleSystemQuad> burstB_;
};
