#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Boots the engine headless for one test: a temporary writable folder, a fixed seed, fixed 0.02 s steps,
// captured log lines. Every test case runs in its own process, so singletons start fresh.
class EngineHarness : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // Lets `seconds` of game time pass in fixed steps (at least one frame when seconds > 0).
    void step(float seconds);
    void frames(int count);
    // Runs `scene` as the director's scene and makes it current with one frame.
    engine::Scene* runScene(engine::Scene* scene);
    // Sets the screen size in pixels (the design size follows the fixed-width policy).
    void setScreenSize(float width, float height);

    // Finger `id` at `point` (design units), through the director's event dispatcher; no time passes.
    void touchBegan(const engine::Vec2& point, int id = 0);
    void touchMoved(const engine::Vec2& point, int id = 0);
    void touchEnded(const engine::Vec2& point, int id = 0);
    // Presses at `point`, lets one frame pass, releases, and lets one more frame pass so that what the
    // release started (a scene change, an action) has begun. The points are copies: the press may free
    // the node a caller read them from.
    void tap(engine::Vec2 point);
    // Presses at `from`, then for each frame of `seconds` (at least one) lets the frame pass and moves
    // along the straight line, reaching `to` with the last one; releases at `to` and lets one more frame
    // pass, as tap does.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    // Releases the back key (Escape on the desktop), as the platform reports it; no time passes.
    void keyBack();

    [[nodiscard]] const std::vector<std::string>& logLines() const { return logLines_; }
    [[nodiscard]] bool logged(const std::string& text) const;
    [[nodiscard]] int countLogged(const std::string& text) const;

    // Depth-first searches under `root` (the running scene when null).
    [[nodiscard]] engine::Node* findByName(const std::string& name, engine::Node* root = nullptr) const;
    [[nodiscard]] engine::Node* findByTag(int tag, engine::Node* root = nullptr) const;
    [[nodiscard]] engine::Node* findByClass(const std::string& className, engine::Node* root = nullptr) const;

    [[nodiscard]] const std::string& writableDir() const { return writableDir_; }
    // Writes a file under the writable folder; returns its full path.
    std::string writeFile(const std::string& relativePath, const std::string& content) const;

private:
    std::string writableDir_;
    std::vector<std::string> logLines_;
    int logSink_ = 0;
};
