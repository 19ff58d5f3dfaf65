/*
 * Opens the placeholder home afresh for each of its three buttons, taps one and checks the scene
 * and the music that follow. The sprite sheets are loaded in SetUp, before a mode is entered,
 * since no loading screen runs here.
 */
#include "shell/HomePlaceholderScene.h"

#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/shell/ShellFixture.h"
#include "shell/AudioManager.h"
#include "shell/LoadingGroups.h"

// Until the selection screen exists, the placeholder home leads into the two picture puzzles.
class HomePlaceholderSceneTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        LoadingGroups::loadAll();
    }
};

TEST_F(HomePlaceholderSceneTest, EachButtonEntersItsModeWithItsMusic) {
    struct Case {
        size_t button;
        const char* mode;
        std::string music;
    };
    const Case cases[] = {{0, "EasyMode", AudioManager::backgroundMusic},
                          {1, "MainScene", AudioManager::backgroundMusic2},
                          {2, "HardMode", AudioManager::backgroundMusic3}};
    for (const Case& c : cases) {
        runScene(HomePlaceholderScene::createScene());
        std::vector<engine::Node*> buttons;
        // The buttons lie in the scene's first child. They are collected in child order, and the
        // case indices count on that order.
        for (engine::Node* child :
             engine::Director::getInstance()->getRunningScene()->getChildren().front()->getChildren()) {
            if (dynamic_cast<engine::Button*>(child))
                buttons.push_back(child);
        }
        ASSERT_EQ(buttons.size(), 3u);
        tap(buttons[c.button]->getPosition());
        // The modulo wraps to the first button: for button 2 it is (2 + 1) % 3 = 0.
        tap(buttons[(c.button + 1) % buttons.size()]->getPosition());  // a second tap changes nothing
        step(1.2f);
        EXPECT_EQ(engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene()),
                  c.mode);
        // The music must be the last sound started, whether looped or not.
        EXPECT_EQ(engine::AudioEngine::getPlayLog().back().path, c.music);
    }
}
