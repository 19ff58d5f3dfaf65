// A window frame that would put the same pixels on the screen as the one it shows is neither drawn nor
// presented; anything that changes what the scene draws, or what the screen holds, draws again.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

}  // namespace

// The table of changes below reaches into the fixture, so its parts are public.
class UnchangedFramesTest : public RenderFixture {
public:
    void SetUp() override {
        RenderFixture::SetUp();
        showNewScene();
        // The first frame and the frame after the scene change are always drawn.
        windowFrame();
        ASSERT_FALSE(windowFrame());
    }

    void showNewScene() {
        scene_ = Scene::create();
        square_ = LayerColor::create(kRed, 20, 20);
        scene_->addChild(square_);
        Director::getInstance()->replaceScene(scene_);
    }

    // One frame as the window runs it; true when it was drawn.
    bool windowFrame() { return Director::getInstance()->mainLoop(kStep, renderer_.get()); }

    Scene* scene_ = nullptr;
    LayerColor* square_ = nullptr;
};

TEST_F(UnchangedFramesTest, EveryChangeToWhatIsShownDrawsAFrame) {
    const std::string png = writePng("dot.png", 4, 4, [](int, int) { return kBlue; });
    struct Case {
        const char* name;
        std::function<void(UnchangedFramesTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a position", [](auto& t) { t.square_->setPosition(Vec2(30, 10)); }},
        {"an opacity", [](auto& t) { t.square_->setOpacity(128); }},
        {"a colour",
         [](auto& t) {
             t.square_->setColor(Color3B{0, 255, 0});
         }},
        {"visibility", [](auto& t) { t.square_->setVisible(!t.square_->isVisible()); }},
        {"a new node", [](auto& t) { t.scene_->addChild(LayerColor::create(kGreen, 5, 5)); }},
        {"a texture made", [png](auto&) { TextureCache::getInstance()->addImage(png); }},
        {"a render target drawn into",
         [](auto& t) {
             auto* target = RenderTexture::create(8, 8);
             t.scene_->addChild(target);
             t.windowFrame();
             target->beginWithClear(0.f, 0.f, 1.f, 1.f);
             target->end();
         }},
        {"a scene change", [](auto& t) { t.showNewScene(); }},
        {"a notification layer", [](auto&) { Director::getInstance()->setNotificationNode(Node::create()); }},
        {"a window event", [](auto&) { Director::getInstance()->markFrameDirty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_TRUE(windowFrame());
        EXPECT_FALSE(windowFrame());
        Director::getInstance()->setNotificationNode(nullptr);
        windowFrame();
        EXPECT_FALSE(windowFrame());
    }
}

TEST_F(UnchangedFramesTest, ARunningActionDrawsEveryFrameItMovesSomethingAndNoneAfter) {
    constexpr int kActionFrames = 10;
    square_->runAction(MoveBy::create(kActionFrames * kStep, Vec2(50, 0)));
    int drawn = 0;
    for (int i = 0; i < kActionFrames + 5; ++i)
        drawn += windowFrame() ? 1 : 0;
    EXPECT_EQ(drawn, kActionFrames);
    EXPECT_FALSE(windowFrame());
}

TEST_F(UnchangedFramesTest, AScreenshotInBetweenIsNotTakenForWhatTheWindowShows) {
    square_->setPosition(Vec2(40, 0));
    // Drawn only to be read back: the window still shows the square where it was.
    const RgbaImage shot = [this] {
        Director::getInstance()->drawScene(*renderer_);
        return device_->readPixels();
    }();
    EXPECT_TRUE(colorNear(pixelAt(shot, 45, 5), kRed));
    EXPECT_TRUE(windowFrame());
}

TEST_F(UnchangedFramesTest, TheNotificationLayerStillDrawsAboveEveryGlobalZ) {
    square_->setGlobalZOrder(100.f);
    auto* note = LayerColor::create(kBlue, 10, 10);
    Director::getInstance()->setNotificationNode(note);
    Director::getInstance()->drawScene(*renderer_);
    EXPECT_TRUE(colorNear(pixelAt(device_->readPixels(), 5, 5), kBlue));
    Director::getInstance()->setNotificationNode(nullptr);
}
