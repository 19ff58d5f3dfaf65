/*
 * Gives tests the selection screen in a ready state, with every loading group brought in before it
 * is built, and the means to use it: entering it, tapping a sign where it is shown and naming the
 * scene on display.
 */
#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/ShellFixture.h"
#include "shell/LoadingGroups.h"
#include "shell/SelectionScene.h"

// The selection screen on the real pack, with the sheets the loading screen would have added.
class SelectionFixture : public ShellFixture {
protected:
    static constexpr int kEasy = 0, kNormal = 1, kHard = 2, kHardest = 3;
    // The entrance fills in 100 frames and fades in 0.3 s.
    static constexpr float kEntranceSeconds = 2.5f;

    void SetUp() override {
        ShellFixture::SetUp();
        LoadingGroups::loadAll();
    }

    SelectionScene* enterSelection() {
        runScene(SelectionScene::createScene());
        return dynamic_cast<SelectionScene*>(findByClass("SelectionScene"));
    }

    void tapSign(const SelectionScene* selection, int sign) {
        const engine::Sprite* area = selection->getTouchArea(sign);
        // The area's position is in its parent's space, so the parent converts it to the world
        // point that tap() needs.
        tap(area->getParent()->convertToWorldSpace(area->getPosition()));
    }

    // During a scene change the two names differ: running() gives "TransitionFade" while this
    // gives the incoming scene, such as "EasyMode".
    static std::string presented() {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getPresentedScene());
    }
    static std::string running() {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene());
    }
    static size_t playCount() { return engine::AudioEngine::getPlayLog().size(); }
};
