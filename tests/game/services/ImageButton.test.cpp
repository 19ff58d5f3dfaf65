/*
 * Builds buttons through the ZorvikManager singleton and checks the sprite tree that comes back:
 * sizes, scales, draw order, visibility and label position. The fixture first fills the
 * sprite-frame cache, because buttons name their images by cached frame, and the expected numbers
 * follow from those frame sizes. Children are found by tag, and the tag of the label depends on
 * which creation function made the button. The later tests run the down, up, disable and enable
 * handlers on a finished button and read the same children again.
 */
#include "services/ImageButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "services/ZorvikManager.h"
#include "support/EngineHarness.h"

using engine::Node;
using engine::Sprite;

namespace {

// Frames of known sizes in the sprite-frame cache: backgrounds of 100 × 40, a label of 50 × 20.
class ImageButtonTest : public EngineHarness {
protected:
    // The base set-up comes first, since textures and the frame cache belong to the engine it
    // prepares. TearDown goes the other way round and empties the cache before the base class
    // takes its turn.
    void SetUp() override {
        EngineHarness::SetUp();
        addFrame("btn_normal", 100, 40);
        addFrame("btn_pressed", 100, 40);
        addFrame("btn_disabled", 100, 40);
        addFrame("label_play", 50, 20);
        addFrame("label_home", 30, 10);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineHarness::TearDown();
    }

    // Makes a uniformly filled image of four bytes a pixel, wraps it in a texture and caches one
    // frame that covers it whole, so the frame's size equals the given width and height. A failed
    // ASSERT here leaves just this helper; SetUp would carry on with the next frame.
    static void addFrame(const std::string& name, int width, int height) {
        engine::RgbaImage image{width, height,
                                std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
        engine::Texture2D* texture = engine::Texture2D::createWithImage(image, name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(
                texture, engine::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height))),
            name);
    }
    // Gives null both for a tag without a child and for a child that is not a Sprite, so a null
    // result can stand for "this image was left out".
    static Sprite* child(Node* button, int tag) { return dynamic_cast<Sprite*>(button->getChildByTag(tag)); }
};

}  // namespace

TEST_F(ImageButtonTest, TheFourImageButtonFitsItsBackgroundsAndCentresItsLabel) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->setScaleValue(2.f);
    Sprite* button =
        facade->createButton2("btn_normal", "btn_pressed", "btn_disabled", "label_play", 200.f, 60.f, false);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 200.f);
    EXPECT_FLOAT_EQ(button->getContentSize().height, 60.f);
    struct Expected {
        int tag;
        int z;
        bool visible;
    };
    // Tag, z order and visibility of the normal, pressed and disabled images. The last two lie
    // above the normal one and start hidden. Frames of 100 × 40 in a 200 × 60 button give the
    // unequal scales 200 / 100 = 2 and 60 / 40 = 1.5.
    const Expected backgrounds[] = {{0, 0, true}, {1, 1, false}, {2, 1, false}};
    for (const Expected& e : backgrounds) {
        Sprite* image = child(button, e.tag);
        ASSERT_NE(image, nullptr) << e.tag;
        EXPECT_EQ(image->getLocalZOrder(), e.z) << e.tag;
        EXPECT_EQ(image->isVisible(), e.visible) << e.tag;
        EXPECT_FLOAT_EQ(image->getScaleX(), 2.f) << e.tag;
        EXPECT_FLOAT_EQ(image->getScaleY(), 1.5f) << e.tag;
    }
    Sprite* label = child(button, 3);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), 2);
    // The label takes the facade's scale value of 2 and not the stretch of the backgrounds, so it
    // measures 100 × 40. Half of the space left over is its position: (200 - 100) / 2 = 50 and (60
    // - 40) / 2 = 10.
    EXPECT_FLOAT_EQ(label->getScale(), 2.f);
    EXPECT_FLOAT_EQ(label->getPositionX(), (200.f - 50.f * 2.f) / 2.f);
    EXPECT_FLOAT_EQ(label->getPositionY(), (60.f - 20.f * 2.f) / 2.f);
}

TEST_F(ImageButtonTest, NineSliceBackgroundsTakeTheSizeAndEmptyNamesAreLeftOut) {
    Sprite* button =
        ZorvikManager::getInstance()->createButton("btn_normal", "", "label_play", 160.f, 80.f, true);
    Sprite* normal = child(button, 0);
    ASSERT_NE(normal, nullptr);
    // With the last argument true the size goes into the content size and the scale stays 1; the
    // plain buttons are stretched by scale instead.
    EXPECT_FLOAT_EQ(normal->getContentSize().width, 160.f);
    EXPECT_FLOAT_EQ(normal->getScaleX(), 1.f);
    // An empty name leaves a gap in the tags: the label keeps tag 2 and does not move down to 1,
    // so code that looks children up by tag works with or without a pressed image.
    EXPECT_EQ(child(button, 1), nullptr);
    ASSERT_NE(child(button, 2), nullptr) << "the label is tag 2 without a disabled image";
    EXPECT_EQ(button->getChildrenCount(), 2u);

    // A frame name the cache does not know is treated like an empty one. The button itself is
    // still returned, just without children.
    Sprite* missing = ZorvikManager::getInstance()->createButton("no_such_frame", "", "", 10.f, 10.f, false);
    EXPECT_EQ(missing->getChildrenCount(), 0u);
}

TEST_F(ImageButtonTest, TheHeightOnlyButtonIsAsWideAsItsScaledImage) {
    Sprite* button =
        ZorvikManager::getInstance()->createButton("btn_normal", "btn_pressed", "label_play", 30.f);
    // The width follows from the height and the frame's proportions: 30 / 40 = 0.75, and 100 ×
    // 0.75 = 75. Both backgrounds get that one scale, while the label keeps its own width of 50
    // and sits at (75 - 50) / 2 = 12.5.
    EXPECT_FLOAT_EQ(button->getContentSize().width, 75.f);
    EXPECT_FLOAT_EQ(button->getContentSize().height, 30.f);
    EXPECT_FLOAT_EQ(child(button, 0)->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(child(button, 1)->getScale(), 0.75f);
    EXPECT_FALSE(child(button, 1)->isVisible());
    EXPECT_FLOAT_EQ(child(button, 2)->getPositionX(), (75.f - 50.f) / 2.f);

    Sprite* truncated = ZorvikManager::getInstance()->createButton("btn_normal", "", "", 33.f);
    EXPECT_FLOAT_EQ(truncated->getContentSize().width, 82.f) << "100 × 33 / 40 = 82.5, whole points";
}

TEST_F(ImageButtonTest, ANewLabelReplacesTheOldOneCentredOnTheNormalImage) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    Sprite* button = facade->createButton("btn_normal", "btn_pressed", "label_play", 200.f, 80.f, false);
    // The new label takes over the tag of the old one, so the child count stays at 3. It is
    // centred by its own size: (200 - 30) / 2 = 85 and (80 - 10) / 2 = 35.
    facade->setLabelBtn(button, "label_home");
    Sprite* label = child(button, 2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSpriteFrameName(), "label_home");
    EXPECT_EQ(button->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(label->getPositionX(), (200.f - 30.f) / 2.f);
    EXPECT_FLOAT_EQ(label->getPositionY(), (80.f - 10.f) / 2.f);

    // A button from createButton2 has its label at tag 3 even when the pressed and disabled names
    // are empty. The setter therefore has to match the creation function: setLabelBtn2 here,
    // setLabelBtn for createButton.
    Sprite* four = facade->createButton2("btn_normal", "", "", "label_play", 100.f, 40.f, false);
    facade->setLabelBtn2(four, "label_home");
    EXPECT_EQ(child(four, 3)->getSpriteFrameName(), "label_home");
}

TEST_F(ImageButtonTest, TheLooksSwitchTheImages) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    Sprite* button =
        facade->createButton2("btn_normal", "btn_pressed", "btn_disabled", "label_play", 100.f, 40.f, false);
    // The handlers are static and work on the button passed in, so one button can be taken through
    // down, up, disabled and enabled in turn. Each step hides one background and shows another,
    // and each check starts from the state the step before left behind.
    ZorvikManager::buttonDownHandle(button, false);
    EXPECT_FALSE(child(button, 0)->isVisible());
    EXPECT_TRUE(child(button, 1)->isVisible());
    ZorvikManager::buttonUpHandle(button);
    EXPECT_TRUE(child(button, 0)->isVisible());
    EXPECT_FALSE(child(button, 1)->isVisible());
    ZorvikManager::buttonDisableHandle(button);
    EXPECT_FALSE(child(button, 0)->isVisible());
    EXPECT_TRUE(child(button, 2)->isVisible());
    ZorvikManager::buttonEnableHandle(button);
    EXPECT_TRUE(child(button, 0)->isVisible());
    EXPECT_FALSE(child(button, 2)->isVisible());
    EXPECT_TRUE(child(button, 3)->isVisible()) << "the label stays";
}

TEST_F(ImageButtonTest, WithoutAPressedImageTheButtonGrowsAndShrinksBack) {
    // An empty pressed name leaves nothing to swap in, so the press shows as a change of the
    // button's own scale, from 1 to 1.05.
    Sprite* button = ZorvikManager::getInstance()->createButton("btn_normal", "", "", 100.f, 40.f, false);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(button);
    // The button must be in a running scene for the steps to reach it. After each handler 0.6 s
    // pass before the scale is read, and the tolerance allows for rounding in a value reached over
    // several frames.
    runScene(scene);
    ZorvikManager::buttonDownHandle(button, false);
    step(0.6f);
    EXPECT_NEAR(button->getScale(), 1.05f, 1e-4);
    ZorvikManager::buttonUpHandle(button);
    step(0.6f);
    EXPECT_NEAR(button->getScale(), 1.f, 1e-4);
}
