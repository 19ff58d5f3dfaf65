/*
 * Dumps the running scene twice, first with nothing drawn over it and then with a notification
 * node set, and parses each text as JSON to check that the node shows up under a key of its own,
 * apart from "scene".
 */
#include "engine/automation/SceneDumper.h"

#include <rapidjson/document.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

using namespace engine;

class SceneDumperTest : public EngineHarness {};

TEST_F(SceneDumperTest, TheNotificationLayerHasItsOwnKeyBesideTheScene) {
    runScene(Scene::create());
    rapidjson::Document before;
    before.Parse(SceneDumper::dumpRunningScene().c_str());
    ASSERT_TRUE(before.IsObject());
    // RapidJSON's operator[] asserts on a missing member, so presence is checked first; with no
    // layer the key still exists and holds null.
    ASSERT_TRUE(before.HasMember("notification"));
    EXPECT_TRUE(before["notification"].IsNull()) << "nothing drawn over the scene yet";

    Node* layer = Node::create();
    Node* card = Node::create();
    card->setName("houseAdCard");
    layer->addChild(card);
    Director::getInstance()->setNotificationNode(layer);
    rapidjson::Document after;
    after.Parse(SceneDumper::dumpRunningScene().c_str());
    ASSERT_TRUE(after["notification"].IsObject());
    ASSERT_EQ(after["notification"]["children"].Size(), 1u);
    EXPECT_STREQ(after["notification"]["children"][0]["name"].GetString(), "houseAdCard");
    EXPECT_TRUE(after["scene"].IsObject());
    Director::getInstance()->setNotificationNode(nullptr);
}
