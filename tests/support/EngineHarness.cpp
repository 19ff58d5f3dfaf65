/*
 * Drives the engine inside the test process, without a window: time passes only when a test asks
 * for frames, and input goes straight to the event dispatcher. SetUp points the engine at a
 * temporary folder, fixes the random seed and begins collecting log lines; TearDown undoes this in
 * an order that matters. Gestures are built from the single touch calls with frames in between,
 * and the searches walk the node tree from the running scene unless given a root.
 */
#include "support/EngineHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/app/DirectorServices.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

using engine::Director;
using engine::Node;

namespace {

// Searches depth first, a parent before its children and siblings in the order of the list, so the
// first of several matches wins. The root itself can match, and a null root finds nothing.
Node* findFirst(Node* root, const std::function<bool(const Node*)>& match) {
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findFirst(child, match))
            return found;
    }
    return nullptr;
}

}  // namespace

void EngineHarness::SetUp() {
    char pattern[] = "/tmp/princess-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    writableDir_ = std::string(made) + "/";
    // Nothing a test stores may land in the real user's folders.
    engine::FileUtils::getInstance()->setWritablePath(writableDir_);
    engine::DirectorServices::connect();
    engine::Random::setSeed(1234);
    engine::Log::setStderrEnabled(std::getenv("PRINCESS_TEST_LOG") != nullptr);
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // gone.
    logSink_ = engine::Log::addSink([this](const std::string& line) { logLines_.push_back(line); });
    setScreenSize(1334.f, 750.f);
}

void EngineHarness::TearDown() {
    // The director goes first, while the sink and the folder still exist for whatever its
    // destruction logs or stores.
    Director::destroyInstance();
    engine::Log::removeSink(logSink_);
    std::error_code ignored;
    std::filesystem::remove_all(writableDir_, ignored);
}

void EngineHarness::setScreenSize(float width, float height) {
    Director* director = Director::getInstance();
    director->setFrameSize(engine::Size(width, height));
    // The design size stays 1334 by 750 whatever the frame size, so only the frame varies between
    // tests.
    director->setDesignResolutionSize(1334.f, 750.f, engine::ResolutionPolicy::FixedWidth);
}

void EngineHarness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        Director::getInstance()->mainLoop(kStep, nullptr);
    }
}

void EngineHarness::step(float seconds) {
    // Rounds to the nearest whole number of frames, but any positive time gives at least one: a
    // tenth of kStep runs one frame, while zero or a negative time runs none.
    const int count = std::max(seconds > 0.f ? 1 : 0, static_cast<int>(std::lround(seconds / kStep)));
    frames(count);
}

engine::Scene* EngineHarness::runScene(engine::Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    frames(1);
    return scene;
}

void EngineHarness::touchBegan(const engine::Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(id, point);
}

void EngineHarness::touchMoved(const engine::Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(id, point);
}

void EngineHarness::touchEnded(const engine::Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(id, point);
}

void EngineHarness::tap(engine::Vec2 point) {
    touchBegan(point);
    frames(1);
    touchEnded(point);
    frames(1);
}

void EngineHarness::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    touchBegan(from);
    // A drag lasting four steps moves to 1/4, 2/4 and 3/4 of the way and then to `to`, with a
    // frame before each move. A time of zero still makes one move, straight to the end.
    const int count = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    for (int i = 1; i <= count; ++i) {
        frames(1);
        // The last point is `to` itself, not a fraction that rounds beside it.
        const float fraction = static_cast<float>(i) / static_cast<float>(count);
        touchMoved(i == count ? to : from + (to - from) * fraction);
    }
    touchEnded(to);
    frames(1);
}

void EngineHarness::keyBack() {
    Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(engine::EventKeyboard::KeyCode::Back);
}

bool EngineHarness::logged(const std::string& text) const {
    return countLogged(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int EngineHarness::countLogged(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos)
            ++count;
    }
    return count;
}

Node* EngineHarness::findByName(const std::string& name, Node* root) const {
    return findFirst(root ? root : Director::getInstance()->getRunningScene(),
                     [&](const Node* n) { return n->getName() == name; });
}

Node* EngineHarness::findByTag(int tag, Node* root) const {
    return findFirst(root ? root : Director::getInstance()->getRunningScene(),
                     [&](const Node* n) { return n->getTag() == tag; });
}

Node* EngineHarness::findByClass(const std::string& className, Node* root) const {
    return findFirst(root ? root : Director::getInstance()->getRunningScene(),
                     [&](const Node* n) { return n->getClassName() == className; });
}

std::string EngineHarness::writeFile(const std::string& relativePath, const std::string& content) const {
    // The path must be relative, because joining an absolute one would drop the writable folder
    // and write elsewhere.
    const std::filesystem::path path = std::filesystem::path(writableDir_) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path.string();
}
