/*
 * Carries out script commands strictly in order, turning each into touches, key presses or elapsed
 * time on the target, or into a check of the running scene or the log. run feeds lines to
 * executeLine, which parses them and calls execute; a false result travels back up and stops the
 * script. Stopping is not failing: the exit status becomes 1 only on an error, while quit leaves
 * it as it is. Log lines are gathered from construction on, so create the runner before the output
 * that expect-log should find.
 */
#include "engine/automation/ScriptRunner.h"

#include <fstream>

#include "engine/automation/AutomationTarget.h"
#include "engine/automation/SceneDumper.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The first node named `name` under `root`, depth first, that can be seen: it and every parent visible,
// and not fully transparent (a piece's invisible drop target may carry the piece's own name).
Node* findSeenNode(Node* root, const std::string& name) {
    // A hidden node ends the search of its whole subtree. Null is accepted because there may be no
    // notification node or scene.
    if (root == nullptr || !root->isVisible())
        return nullptr;
    // A fully transparent node is passed over, but its children are still searched.
    if (root->getName() == name && root->getDisplayedOpacity() > 0)
        return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findSeenNode(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(AutomationTarget& target, std::function<void(const std::string&)> dumpOutput)
    : target_(target), dumpOutput_(std::move(dumpOutput)) {
    // The sink captures `this`, so the runner must stay at one address and unregister before it
    // goes away.
    logSink_ = Log::addSink([this](const std::string& line) { logLines_.push_back(line); });
}

ScriptRunner::~ScriptRunner() {
    // Without this the next logged line would call into a destroyed runner.
    Log::removeSink(logSink_);
}

int ScriptRunner::run(std::istream& commands) {
    std::string line;
    int lineNumber = 0;
    // The target is asked first, so no further line is read once the program is ending. Blank
    // lines and comments raise the line number too, which keeps messages in step with the script.
    while (!target_.isEnding() && std::getline(commands, line)) {
        if (!executeLine(line, ++lineNumber))
            break;
    }
    return exitStatus_;
}

bool ScriptRunner::executeLine(const std::string& line, int lineNumber) {
    std::string error;
    const auto command = ScriptCommand::parse(line, lineNumber, &error);
    if (command)
        return execute(*command);
    // No command and no error means a blank line or a comment: carry on.
    if (error.empty())
        return true;
    warn("script: %s", error.c_str());
    exitStatus_ = 1;
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            target_.advance(command.seconds, nullptr);
            return true;
        case Kind::Tap:
            target_.touchBegan(command.from);
            target_.touchEnded(command.from);
            return true;
        case Kind::Drag:
            drag(command);
            return true;
        case Kind::DragNode:
            return dragNode(command);
        case Kind::KeyBack:
            target_.keyBack();
            return true;
        case Kind::Shot:
            if (!target_.screenshot(command.argument))
                return fail(command, "cannot write " + command.argument);
            return true;
        case Kind::Dump:
            return dump(command);
        case Kind::ExpectScene: {
            // With no scene running the class is an empty string, which a parsed expect-scene
            // argument never equals.
            const std::string actual = SceneDumper::sceneClass(Director::getInstance()->getRunningScene());
            if (actual != command.argument)
                return fail(command, "scene is " + actual);
            return true;
        }
        case Kind::ExpectLog:
            if (!logContains(command.argument))
                return fail(command, "no log line contains it");
            return true;
        case Kind::Quit:
            target_.quit();
            return false;
    }
    return true;
}

void ScriptRunner::drag(const ScriptCommand& command) {
    target_.touchBegan(command.from);
    const Vec2 from = command.from;
    const Vec2 delta = command.to - command.from;
    // Each step places the finger in proportion to the time gone: from (100, 200) to (300, 200), a
    // fraction of 0.25 gives (150, 200).
    target_.advance(command.seconds, [&](float fraction) { target_.touchMoved(from + delta * fraction); });
    // Puts the finger exactly on the target before it lifts, whatever fraction came last.
    target_.touchMoved(command.to);
    target_.touchEnded(command.to);
}

bool ScriptRunner::dragNode(const ScriptCommand& command) {
    // The notification layer is drawn over the scene, so its nodes are the ones a finger meets first.
    Director* director = Director::getInstance();
    Node* node = findSeenNode(director->getNotificationNode(), command.argument);
    if (node == nullptr)
        node = findSeenNode(director->getRunningScene(), command.argument);
    if (node == nullptr)
        return fail(command, "no node of that name is seen");
    const Size size = node->getContentSize();
    ScriptCommand fromTheNode = command;
    // The centre of the node in its own coordinates, taken to world space: a node of 80 by 40 is
    // grabbed at (40, 20) from its corner. The point is computed once, before any time passes, and
    // the node pointer is not used after that.
    fromTheNode.from = node->convertToWorldSpace(Vec2(size.width / 2.f, size.height / 2.f));
    drag(fromTheNode);
    return true;
}

bool ScriptRunner::dump(const ScriptCommand& command) {
    const std::string json = SceneDumper::dumpRunningScene();
    if (command.argument == "-") {
        dumpOutput_(json);
        return true;
    }
    // Truncation makes a second dump to the same path replace the first.
    std::ofstream out(command.argument, std::ios::binary | std::ios::trunc);
    out << json << '\n';
    // A failed open leaves the stream bad and the write above without effect, so this one test
    // also catches a path that cannot be opened.
    if (!out)
        return fail(command, "cannot write " + command.argument);
    return true;
}

// A case-sensitive substring search over the lines kept so far. Matches are not used up, so one
// line can satisfy several expectations.
bool ScriptRunner::logContains(const std::string& text) const {
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Returns false so that callers can report and stop the script in one statement.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& why) {
    warn("script: line %d failed (%s): %s", command.lineNumber, command.argument.c_str(), why.c_str());
    exitStatus_ = 1;
    return false;
}

}  // namespace engine
