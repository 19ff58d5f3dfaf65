// The effects of the generated pack drawn headless over an easy-mode background, the celebration's
// through the real ball game: each must put a fair amount of colour on the screen. With
// PRINCESS_EFFECT_SHOTS set to a folder, every frame is also saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/TextureCache.h"
#include "game/puzzle/PuzzleFixture.h"
#include "puzzle/BallEndGame.h"

using engine::ParticleSystem;
using engine::ParticleSystemQuad;
using engine::Vec2;

namespace {

constexpr int kScreenWidth = 1334;
constexpr int kScreenHeight = 750;
// A channel that moved less than this is rasteriser noise, not an effect.
constexpr int kChannelNoise = 12;

void collectEffects(engine::Node* node, std::vector<ParticleSystem*>& found) {
    if (auto* effect = dynamic_cast<ParticleSystem*>(node))
        found.push_back(effect);
    for (engine::Node* child : node->getChildren())
        collectEffects(child, found);
}

int differingPixels(const engine::RgbaImage& a, const engine::RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size())
        return -1;
    int count = 0;
    for (std::size_t p = 0; p + 3 < a.pixels.size(); p += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[p + c]) - int(b.pixels[p + c])) > kChannelNoise) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class EffectPictures : public PuzzleFixture {
protected:
    void SetUp() override {
        // Textures get their pixels only from an open device, so it comes before the sheets load.
        device = engine::RenderDevice::create(engine::RenderDeviceOptions{true, kScreenWidth, kScreenHeight});
        ASSERT_TRUE(device) << "no headless renderer";
        renderer = std::make_unique<engine::Renderer>(device.get());
        PuzzleFixture::SetUp();
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        renderer.reset();
        device.reset();
        PuzzleFixture::TearDown();
    }

    // A running physics scene (the ball game needs one; the others do not mind) over an easy background.
    engine::Scene* board() {
        engine::Scene* scene = engine::Scene::createWithPhysics();
        scene->getPhysicsWorld()->setGravity(Vec2(0.f, 10.f));
        engine::Sprite* background = engine::Sprite::create("Background/Easy/BG1.png");
        background->setPosition(Vec2(kScreenWidth / 2.f, kScreenHeight / 2.f));
        scene->addChild(background, -5);
        runScene(scene);
        return scene;
    }

    BallEndGame* celebration(void (BallEndGame::*start)()) {
        engine::Scene* scene = board();
        BallEndGame* layer = BallEndGame::create();
        scene->addChild(layer, 1001);
        (layer->*start)();
        return layer;
    }

    engine::RgbaImage drawScreen() {
        engine::Director::getInstance()->drawScene(*renderer);
        return device->readPixels();
    }

    // Draws the screen with and without every effect on it, saves the first when asked to, and gives
    // the number of pixels the effects changed.
    int effectPixels(const std::string& name) {
        std::vector<ParticleSystem*> effects;
        collectEffects(engine::Director::getInstance()->getRunningScene(), effects);
        const engine::RgbaImage with = drawScreen();
        for (ParticleSystem* effect : effects)
            effect->setVisible(false);
        const engine::RgbaImage without = drawScreen();
        for (ParticleSystem* effect : effects)
            effect->setVisible(true);
        if (const char* folder = std::getenv("PRINCESS_EFFECT_SHOTS")) {
            std::filesystem::create_directories(folder);
            engine::ImageFile::savePng(with, std::string(folder) + "/" + name + ".png");
        }
        return differingPixels(with, without);
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::Renderer> renderer;
};

// One effect placed by hand with what the game sets on it.
struct BoardEffect {
    const char* name;
    const char* file;
    float seconds;
    int fewestPixels;
    std::function<void(ParticleSystemQuad*, engine::Node* holder)> prepare;
};

}  // namespace

TEST_F(EffectPictures, BoardEffectsShowWithTheGamesSettings) {
    const BoardEffect cases[] = {
        {"star-background", "Particle/StarBgParticle.plist", 5.f, 150,
         [](ParticleSystemQuad* stars, engine::Node*) {
             stars->setStartSize(3.f);
             stars->setEndSize(8.f);
         }},
        {"sparkle-ring", "Particle/AboutSparkle.plist", 0.3f, 150,
         [](ParticleSystemQuad* ring, engine::Node*) {
             ring->setStartSize(3.f);
             ring->setEndSize(8.f);
         }},
        {"guide-trail", "Particle/parMove.plist", 0.25f, 1500,
         [](ParticleSystemQuad* trail, engine::Node* hand) {
             trail->setColor(engine::Color3B::YELLOW);
             hand->setScale(0.8f);
         }},
        {"placed-piece", "Particle/starParticle.plist", 0.25f, 5000,
         [](ParticleSystemQuad* stars, engine::Node*) { stars->setDuration(0.3f); }},
    };
    for (const BoardEffect& c : cases) {
        engine::Scene* scene = board();
        engine::Node* holder = engine::Node::create();
        holder->setPosition(Vec2(kScreenWidth / 2.f, kScreenHeight / 2.f));
        scene->addChild(holder, 500);
        ParticleSystemQuad* effect = ParticleSystemQuad::create(c.file);
        ASSERT_NE(effect, nullptr) << c.file;
        c.prepare(effect, holder);
        holder->addChild(effect);
        step(c.seconds);
        EXPECT_GE(effectPixels(c.name), c.fewestPixels) << c.name;
    }
}

TEST_F(EffectPictures, APoppedBallBurstsIntoStars) {
    BallEndGame* layer = celebration(&BallEndGame::startEasy);
    step(2.f);
    engine::Sprite* ball = layer->getBalls().front().get();
    tap(ball->getParent()->convertToWorldSpace(ball->getPosition()));
    step(0.3f);
    EXPECT_GE(effectPixels("ball-pop"), 8000);
}

TEST_F(EffectPictures, EveryShowFillsTheScreen) {
    struct Show {
        const char* name;
        void (BallEndGame::*press)();
    };
    const Show shows[] = {{"star", &BallEndGame::parSao},
                          {"flower", &BallEndGame::parHoa},
                          {"butterfly", &BallEndGame::parBuom},
                          {"heart", &BallEndGame::parTim}};
    for (const Show& show : shows) {
        BallEndGame* layer = celebration(&BallEndGame::startNormal);
        // Two presses see both looks of a show, whichever the automatic first show was.
        for (int press = 1; press <= 2; ++press) {
            step(6.f);  // whatever ran before has ended
            (layer->*show.press)();
            step(1.2f);
            const std::string name = std::string("show-") + show.name + "-" + std::to_string(press);
            EXPECT_GE(effectPixels(name), 15000) << name;
        }
    }
}

TEST_F(EffectPictures, PoppersThrowConfetti) {
    BallEndGame* layer = celebration(&BallEndGame::phaoHoaHard);
    step(0.5f);
    EXPECT_GE(effectPixels("poppers-double"), 15000);
    step(3.f);
    layer->parEndHardTrai();
    layer->parEndHardPhai();
    step(0.5f);
    EXPECT_GE(effectPixels("poppers-single"), 8000);
}
