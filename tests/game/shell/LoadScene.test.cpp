/*
 * Runs the loading screen against the real pack and checks its scaling, its loading ticks, its
 * timeline and what happens when a sheet is broken or the scene is left early. Each tick loads one
 * group of sprite sheets and moves the progress indicator, and after the last group the scene
 * finishes, waits and fades to the home screen. Some tests call loadNext() by hand to look between
 * ticks, others let time pass with step(). A replaced project manifest decides which server the
 * update check talks to, and it has to be in place before start().
 */
#include "shell/LoadScene.h"

#include <filesystem>
#include <optional>

#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/shell/ShellFixture.h"
#include "shell/LoadingGroups.h"
#include "support/LoopbackHttpServer.h"
#include "support/UpdateManifests.h"

using engine::Director;

namespace {

std::string presentedClass() {
    return engine::SceneDumper::sceneClass(Director::getInstance()->getRunningScene());
}

}  // namespace

class LoadSceneTest : public ShellFixture {
protected:
    // The pack's manifest, replaced by one whose remote manifest lives at `remoteUrl`.
    void serveManifestFrom(const std::string& remoteUrl) {
        writeFile("front/project.manifest",
                  update_manifests::manifestJson("1.0.0", remoteUrl, remoteUrl, {}));
        engine::FileUtils::getInstance()->addSearchPath(writableDir() + "front", true);
    }

    LoadScene* start() {
        scene_ = LoadScene::create();
        runScene(scene_);
        return scene_;
    }

    [[nodiscard]] engine::ProgressTimer* progress() const { return scene_->getProgress(); }

    // A plain pointer that does not keep the scene alive. A test that reads it after the scene has
    // been replaced must hold its own reference.
    LoadScene* scene_ = nullptr;
};

TEST_F(LoadSceneTest, LogoScaleFollowsDensityAndWidth) {
    struct Case {
        float dpi;
        float width;
        float scale;
    };
    // The values fit dpi / 320 with a floor of 0.6. 160 dpi gives 0.5, raised to 0.6, and on a
    // 1334 wide screen 0.6 * 1.2 = 0.72. 480 dpi gives 1.5, already above the 1.2 that very wide
    // screens ask for.
    const Case cases[] = {
        {160.f, 600.f, 0.6f},    // floor of 0.6, narrow screen: no boost
        {160.f, 1334.f, 0.72f},  // wide screen boosts a small logo by 1.2
        {320.f, 1334.f, 1.0f},   // 1.0 is not boosted
        {320.f, 2000.f, 1.2f},   // very wide screens get at least 1.2
        {480.f, 2000.f, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LoadScene::logoScale(c.dpi, c.width), c.scale) << c.dpi << " dpi, width " << c.width;
}

TEST_F(LoadSceneTest, TheIndicatorsScaleCapsTheLogo) {
    serveManifestFrom("http://127.0.0.1:1/project.manifest");
    for (const float dpi : {160.f, 480.f}) {
        // The density is set before the scene is built, because the logo is scaled as the scene is
        // set up.
        engine::DeviceServices::getInstance()->setDPIOverride(dpi);
        start();
        const float indicatorScale = progress()->getScale();
        // The indicator spans 40 % of the design width, 1334 * 0.4 = 533.6, whatever the width of
        // its picture.
        EXPECT_FLOAT_EQ(indicatorScale, 1334.f * 0.4f / progress()->getSprite()->getContentSize().width);
        EXPECT_FLOAT_EQ(scene_->getLogo()->getScale(),
                        std::min(LoadScene::logoScale(dpi, 1334.f), indicatorScale))
            << dpi;
    }
}

TEST_F(LoadSceneTest, EachTickLoadsItsGroupAndMovesTheIndicator) {
    serveManifestFrom("http://127.0.0.1:1/project.manifest");
    start();
    const auto& groups = LoadingGroups::all();
    ASSERT_EQ(groups.size(), 4u);
    for (size_t tick = 0; tick < groups.size(); ++tick) {
        // Called directly, so the indicator and the cache can be checked after each single group.
        scene_->loadNext(LoadScene::kTickSeconds);
        EXPECT_FLOAT_EQ(progress()->getPercentage(), groups[tick].percentAfter) << "tick " << tick;
        for (const LoadingGroup::Sheet& sheet : groups[tick].sheets) {
            const engine::ValueMap frames =
                engine::FileUtils::getInstance()->getValueMapFromFile(sheet.plist).at("frames").asValueMap();
            // An empty list would let the loop below pass without checking a single frame.
            ASSERT_FALSE(frames.empty()) << sheet.plist;
            for (const auto& [name, frame] : frames) {
                EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name), nullptr)
                    << name << " of " << sheet.plist;
            }
        }
    }
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("shadow_bg.png"), nullptr);
    // The fifth tick finds no group left and only brings the indicator to 100.
    scene_->loadNext(LoadScene::kTickSeconds);
    EXPECT_FLOAT_EQ(progress()->getPercentage(), 100.f);
    EXPECT_FALSE(logged("pvr.ccz")) << "every enciphered sheet opened with the pack's key";
}

// Five ticks of 0.033 s, the 1 s finish, 1 s of waiting, then a 0.4 s fade: whatever the network does.
TEST_F(LoadSceneTest, TheHomeScreenFollowsOnTheSameTimelineWhateverTheNetwork) {
    const std::string www = writableDir() + "www";
    // Written empty at first so that the folder exists when the server starts. The real content
    // needs the server's own address, which is known only once it runs.
    writeFile("www/project.manifest", "");
    std::optional<LoopbackHttpServer> server(std::in_place, www);
    ASSERT_TRUE(server->isRunning());
    struct Case {
        const char* network;
        std::string remoteUrl;
    };
    const Case cases[] = {
        {"server down", "http://127.0.0.1:1/project.manifest"},
        {"up to date", server->url("project.manifest")},
    };
    for (const Case& c : cases) {
        writeFile("www/project.manifest",
                  update_manifests::manifestJson("1.0.0", c.remoteUrl, c.remoteUrl, {}));
        serveManifestFrom(c.remoteUrl);
        start();
        step(0.2f);
        // Five ticks take 5 * 0.033 = 0.165 s, so at 0.2 s the last one is done and the step
        // stands one past the finishing step.
        EXPECT_EQ(scene_->getStep(), LoadScene::kFinishingStep + 1) << c.network;
        // The time is now 2.1 s. Ticks, finish and wait end at 0.165 + 1 + 1 = 2.165 s, so the
        // fade has not begun.
        step(1.9f);
        EXPECT_EQ(presentedClass(), "LoadScene") << c.network << ": still finishing at 2.1 s";
        // The fade ends at about 2.165 + 0.4 = 2.565 s, before the 2.7 s reached here.
        step(0.6f);
        EXPECT_EQ(presentedClass(), "HomeScene") << c.network << ": home by 2.7 s";
    }
}

// Pictures decode on workers from the first frame; a broken sheet still fails as it did when the tick
// decoded it: its log line, no frames, no texture left in the cache, and the rest of its group loaded.
TEST_F(LoadSceneTest, ABrokenSheetFailsAloneAsItAlwaysHas) {
    struct Case {
        const char* brokenFile;
        const char* sheet;
        const char* texture;
        const char* logLine;
    };
    // The first case breaks the picture and the second the frame list. In the second the picture
    // itself is sound, and it still must not stay in the cache without its frames.
    const Case cases[] = {
        {"HardUpdate1/Prin9_Japan.pvr.ccz", "HardUpdate1/Prin9_Japan.plist",
         "HardUpdate1/Prin9_Japan.pvr.ccz", "sprite frames: no texture 'HardUpdate1/Prin9_Japan.pvr.ccz'"},
        {"HardUpdate1/Prin8_Indo.plist", "HardUpdate1/Prin8_Indo.plist", "HardUpdate1/Prin8_Indo.pvr.ccz",
         "sprite frames: cannot read sheet 'HardUpdate1/Prin8_Indo.plist'"},
    };
    serveManifestFrom("http://127.0.0.1:1/project.manifest");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenFile);
        // Both caches are emptied, or sheets loaded in the round before would hide a failure in
        // this one.
        frames->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        writeFile(std::string("front/") + c.brokenFile, "garbage");
        start();
        step(0.2f);
        ASSERT_EQ(scene_->getStep(), LoadScene::kFinishingStep + 1);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(c.sheet));
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(c.texture), nullptr);
        // Neighbouring sheets must load in spite of the broken one.
        for (const char* sheet : {"HardUpdate1/Prin12_Portu.plist", "HardUpdate1/Prin15_Spain.plist",
                                  "Loading/plistEasy/Doll3.plist"})
            EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        // Uncovers the pack's own file again, so the next round has one broken file and not two.
        std::filesystem::remove(writableDir() + "front/" + c.brokenFile);
    }
}

TEST_F(LoadSceneTest, LeavingBeforeTheLastTickStopsTheDecoding) {
    serveManifestFrom("http://127.0.0.1:1/project.manifest");
    // The reference keeps the scene alive after the Director lets go of it, so its step can still
    // be read below.
    const engine::RefPtr<LoadScene> left(start());
    Director::getInstance()->runWithScene(engine::Scene::create());
    // 0.2 s would be enough for all five ticks if the scene were still being updated.
    step(0.2f);
    EXPECT_LT(scene_->getStep(), LoadScene::kFinishingStep);
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
        "Loading/plistEasy/Doll3.plist"));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("Loading/plistEasy/Doll3.pvr.ccz"),
              nullptr)
        << "what was decoded ahead went with the scene";
}
