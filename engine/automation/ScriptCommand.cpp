/*
 * Turns one raw script line into a command in two steps: the first word is split off as the verb,
 * then the remainder is checked against what that verb takes. The result has three outcomes, and
 * ScriptRunner::executeLine tells a skipped line from a malformed one by whether the error text is
 * still empty, so the caller must pass in an empty string. Nothing is executed here.
 */
#include "engine/automation/ScriptCommand.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/automation/AutomationTarget.h"

namespace engine {
namespace {

// Carriage returns count as blanks, so a line from a CRLF file parses like any other. Blanks
// inside the text stay.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    // For "  tap 1 2\r" first is 2 and last is 8, so seven characters remain: "tap 1 2".
    return text.substr(first, last - first + 1);
}

// Reads exactly `count` finite numbers and nothing else.
bool readNumbers(std::istringstream& in, std::vector<float>& out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        float value = 0.f;
        if (!(in >> value) || !std::isfinite(value))
            return false;
        out.push_back(value);
    }
    std::string rest;
    // Succeeds only when no further word can be read: "tap 1 2 3" leaves "3" behind and is
    // refused.
    return !(in >> rest);
}

}  // namespace

std::optional<ScriptCommand> ScriptCommand::parse(const std::string& rawLine, int lineNumber,
                                                  std::string* error) {
    const std::string line = trimmed(rawLine);
    if (line.empty() || line[0] == '#') {
        return std::nullopt;
    }
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    // Takes the whole remainder, inner blanks included, so a file name or an expected log text may
    // contain spaces.
    std::getline(in, rest);
    rest = trimmed(rest);
    std::istringstream numbers(rest);
    std::vector<float> values;

    ScriptCommand command;
    command.lineNumber = lineNumber;
    auto fail = [&](const std::string& why) -> std::optional<ScriptCommand> {
        if (error)
            *error = "line " + std::to_string(lineNumber) + ": " + why + ": " + line;
        return std::nullopt;
    };

    // The cast drops a fraction in the message only; isSpan compares with the exact limit, both
    // ends included.
    const std::string longest = std::to_string(static_cast<int>(AutomationTarget::kLongestSpanSeconds));
    const auto isSpan = [](float span) {
        return span >= 0.f && span <= AutomationTarget::kLongestSpanSeconds;
    };
    if (verb == "wait") {
        // The order matters: values[0] exists only once readNumbers has succeeded, and || stops
        // before reading it otherwise.
        if (!readNumbers(numbers, values, 1) || !isSpan(values[0]))
            return fail("wait takes seconds from 0 to " + longest);
        command.kind = Kind::Wait;
        command.seconds = values[0];
    } else if (verb == "tap") {
        if (!readNumbers(numbers, values, 2))
            return fail("tap takes X Y");
        command.kind = Kind::Tap;
        command.from = Vec2(values[0], values[1]);
    } else if (verb == "drag") {
        if (!readNumbers(numbers, values, 5) || !isSpan(values[4]))
            return fail("drag takes X1 Y1 X2 Y2 S, with S seconds from 0 to " + longest);
        command.kind = Kind::Drag;
        command.from = Vec2(values[0], values[1]);
        command.to = Vec2(values[2], values[3]);
        command.seconds = values[4];
    } else if (verb == "drag-node") {
        std::string name;
        // The name ends at the first blank, and the numbers continue from the same stream: "box 10
        // 20 0.5" gives the name "box", the target (10, 20) and half a second.
        if (!(numbers >> name) || !readNumbers(numbers, values, 3) || !isSpan(values[2]))
            return fail("drag-node takes NAME X Y S, with S seconds from 0 to " + longest);
        command.kind = Kind::DragNode;
        command.argument = name;
        command.to = Vec2(values[0], values[1]);
        command.seconds = values[2];
    } else if (verb == "key") {
        if (rest != "back")
            return fail("only 'key back' is known");
        command.kind = Kind::KeyBack;
    } else if (verb == "shot" || verb == "dump" || verb == "expect-scene" || verb == "expect-log") {
        if (rest.empty())
            return fail(verb + " needs an argument");
        // The last arm stands for expect-log without testing it, so a verb added to the condition
        // above needs an arm of its own here.
        command.kind = verb == "shot"           ? Kind::Shot
                       : verb == "dump"         ? Kind::Dump
                       : verb == "expect-scene" ? Kind::ExpectScene
                                                : Kind::ExpectLog;
        command.argument = rest;
    } else if (verb == "quit") {
        if (!rest.empty())
            return fail("quit takes nothing");
        command.kind = Kind::Quit;
    } else {
        return fail("unknown command");
    }
    return command;
}

}  // namespace engine
