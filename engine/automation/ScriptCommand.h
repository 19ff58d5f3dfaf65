#pragma once

#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {

// One line of an automation script, parsed. Coordinates are design units, origin bottom-left.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, DragNode, KeyBack, Shot, Dump, ExpectScene, ExpectLog, Quit };

    Kind kind = Kind::Wait;
    float seconds = 0.f;   // wait, drag, drag-node
    Vec2 from;             // tap, drag
    Vec2 to;               // drag, drag-node
    std::string argument;  // shot/dump file, expected scene class, expected log text, node name
    int lineNumber = 0;

    // Parses one line; blank lines and lines starting with '#' give nothing and no error.
    // A malformed line gives nothing and sets `error`.
    [[nodiscard]] static std::optional<ScriptCommand> parse(const std::string& line, int lineNumber,
                                                            std::string* error);
};

}  // namespace engine
