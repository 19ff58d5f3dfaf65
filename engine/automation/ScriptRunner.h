#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "engine/automation/ScriptCommand.h"

namespace engine {

class AutomationTarget;

// Runs automation commands against the program, one line at a time, as they arrive.
class ScriptRunner {
public:
    // `dumpOutput` receives `dump -` lines (standard output in the program).
    ScriptRunner(AutomationTarget& target, std::function<void(const std::string&)> dumpOutput);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Reads and runs commands until the stream ends, `quit`, a failed expectation or the program ending.
    // Returns the exit status: 0, or 1 after a malformed line or a failed expectation (named in the log).
    int run(std::istream& commands);
    // Parses and runs one line (blank lines and comments do nothing); false when the script must stop.
    bool executeLine(const std::string& line, int lineNumber);
    // Runs one command; false when the script must stop (quit or failure).
    bool execute(const ScriptCommand& command);
    [[nodiscard]] int exitStatus() const { return exitStatus_; }

private:
    bool fail(const ScriptCommand& command, const std::string& why);
    void drag(const ScriptCommand& command);
    bool dragNode(const ScriptCommand& command);
    bool dump(const ScriptCommand& command);
    [[nodiscard]] bool logContains(const std::string& text) const;

    AutomationTarget& target_;
    std::function<void(const std::string&)> dumpOutput_;
    std::vector<std::string> logLines_;
    int logSink_ = 0;
    int exitStatus_ = 0;
};

}  // namespace engine
