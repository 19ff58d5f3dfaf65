// The title screen's pictures placed as the home screen places them, drawn by the engine on the real pack
// at the widest and the usual screen shape: each princess in turn, and the "press again" hint over the
// last. Written only when PRINCESS_HOME_PREVIEW names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/TextureCache.h"
#include "game/shell/ShellFixture.h"
#include "popups/MoreGamePanel.h"
#include "services/HostBridge.h"
#include "support/RecordingHost.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Builds the title screen by hand from pack pictures, renders it without a window and saves PNGs,
// once per screen height given as the test's parameter. SetUp opens the device and renderer before
// the shell fixture, homeWith assembles and runs a scene, and save draws that scene and reads the
// pixels back. TearDown lets go of things in an order that keeps the device alive until the
// textures and the renderer are gone.
constexpr int kWidth = 1334;
constexpr int kPrincesses = 6;

}  // namespace

class HomeTitlePreview : public ShellFixture, public ::testing::WithParamInterface<int> {
protected:
    // A skip or a failed assertion here keeps the test body from running, but gtest still calls
    // TearDown, which therefore looks at folder_ itself.
    void SetUp() override {
        folder_ = std::getenv("PRINCESS_HOME_PREVIEW");
        if (!folder_)
            GTEST_SKIP() << "set PRINCESS_HOME_PREVIEW to a folder to write the previews";
        // Textures get their pixels only from an open device, so it comes first.
        device_ = engine::RenderDevice::create(engine::RenderDeviceOptions{true, kWidth, GetParam()});
        ASSERT_TRUE(device_) << "no headless renderer";
        renderer_ = std::make_unique<engine::Renderer>(device_.get());
        ShellFixture::SetUp();
        setScreenSize(static_cast<float>(kWidth), static_cast<float>(GetParam()));
        HostBridge::setHost(std::make_unique<RecordingHost>());
    }

    void TearDown() override {
        // When skipped, ShellFixture::SetUp was not run, so there is nothing to take down.
        if (!folder_)
            return;
        HostBridge::setHost(nullptr);
        engine::TextureCache::getInstance()->removeAllTextures();
        // The renderer was built on a bare pointer to the device, so it goes first.
        renderer_.reset();
        device_.reset();
        ShellFixture::TearDown();
    }

    // The background, the play button with its sparkle and title, princess `number` and the more-games
    // corner with its carousel, where the home screen puts them.
    engine::Scene* homeWith(int number) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const float w = visible.width, h = visible.height;
        engine::Scene* scene = engine::Scene::create();
        Sprite* background = Sprite::create("Home/home.png");
        background->setPosition(Vec2(w / 2, h / 2));
        scene->addChild(background, 1);
        engine::Layer* content = engine::Layer::create();
        // Content at 51 covers the background at 1. Inside it the princess at 99 lies behind the
        // play button and the corner, both at 100.
        scene->addChild(content, 51);
        Sprite* play = Sprite::create("Home/Home/play.png");
        play->setScale(0.7f);
        // At 1334 by 750 this is (1062.3, 445); at 601 high it is (1062.3, 370.5).
        play->setPosition(Vec2(w - 271.7f, h / 2 + 70));
        content->addChild(play, 100);
        const engine::Size button = play->getContentSize();
        engine::ParticleSystemQuad* sparkle =
            engine::ParticleSystemQuad::create("Particle/HardTiny/parNext.plist");
        sparkle->setScale(1.2f);
        sparkle->setPosition(Vec2(button.width / 2, button.height / 2));
        play->addChild(sparkle, 1);
        Sprite* title = Sprite::create("Home/Home/quendari.png");
        // Placed in the button's own space, where y -140 is below its lower edge; the button's 0.7
        // scale makes that 98 units on screen.
        title->setPosition(Vec2(button.width * 0.5f, -140));
        play->addChild(title, 1);
        Sprite* princess = Sprite::create("Home/Home/princess" + std::to_string(number) + ".png");
        princess->setPosition(Vec2(w / 2 + 70, h / 2));
        content->addChild(princess, 99);
        Sprite* corner = Sprite::create("quendari/ourgamePrincess.png");
        const engine::Size frame = corner->getContentSize();
        MoreGamePanel* panel = MoreGamePanel::create();
        // Centred across the frame and 15 below its middle: a 500 by 300 frame puts the panel at
        // (250, 135).
        panel->setPosition(Vec2(frame.width * 0.5f, frame.height * 0.5f - 15));
        corner->addChild(panel);
        // With the anchor on the left edge, the x of 45 below is the gap to the screen's side,
        // whatever the picture's width.
        corner->setAnchorPoint(Vec2(0, 0.5f));
        corner->setPosition(Vec2(45, h / 2));
        content->addChild(corner, 100);
        return runScene(scene);
    }

    // Draws first, because readPixels takes what was last rendered. The height is part of the
    // name, as in home-601-princess3.png, so the two parameter runs do not overwrite one another.
    void save(const std::string& name) {
        engine::Director::getInstance()->drawScene(*renderer_);
        const std::string path =
            std::string(folder_) + "/home-" + std::to_string(GetParam()) + "-" + name + ".png";
        EXPECT_TRUE(engine::ImageFile::savePng(device_->readPixels(), path)) << path;
    }

    // Stays null when the previews are not asked for.
    const char* folder_ = nullptr;
    // Declared ahead of renderer_, so that even plain destruction, which runs in reverse, drops
    // the renderer first.
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::Renderer> renderer_;
};

TEST_P(HomeTitlePreview, EachPrincessOnTheTitleScreen) {
    std::filesystem::create_directories(folder_);
    for (int number = 1; number <= kPrincesses; ++number) {
        engine::Scene* scene = homeWith(number);
        step(1.f);
        save("princess" + std::to_string(number));
        // Only the sixth princess goes on to the hint, and her plain picture is already saved by
        // then.
        if (number < kPrincesses)
            continue;
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        Sprite* hint = Sprite::create("Home/tabExit.png");
        hint->setScale(0.8f);
        hint->setPosition(Vec2(visible.width / 2, visible.height / 4));
        // At 100 in the scene the hint lies over the whole content layer at 51.
        scene->addChild(hint, 100);
        frames(1);
        save("leave-hint");
    }
}

// Two heights with six princesses and one hint each make 14 pictures.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, HomeTitlePreview, ::testing::Values(750, 601));
