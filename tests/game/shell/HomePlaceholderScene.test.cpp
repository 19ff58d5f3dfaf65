#include "shell/HomePlaceholderScene.h"

#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/shell/ShellFixture.h"
#include "shell/LoadingGroups.h"

// Until the home screen is built, the placeholder's play button leads to the selection screen.
class HomePlaceholderSceneTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        LoadingGroups::loadAll();
    }
};

TEST_F(HomePlaceholderSceneTest, PlayLeadsToTheSelectionScreenOnce) {
    runScene(HomePlaceholderScene::createScene());
    engine::Node* play = findByClass("Button");
    ASSERT_NE(play, nullptr);
    const size_t soundsBefore = engine::AudioEngine::getPlayLog().size();
    tap(play->getPosition());
    tap(play->getPosition());  // a second tap changes nothing
    step(0.3f);
    EXPECT_EQ(engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene()),
              "SelectionScene");
    EXPECT_EQ(engine::AudioEngine::getPlayLog().size(), soundsBefore + 1) << "one click";
}
