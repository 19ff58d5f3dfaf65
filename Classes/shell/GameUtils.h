#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sequence;
class Sprite;
}  // namespace engine

// Small helpers; stateless, reached through the singleton like every manager.
class GameUtils {
public:
    static GameUtils* getInstance();

    // Splits `text` at every occurrence of the one-character `delimiter`. Two delimiters in a row give an
    // empty piece, a text ending with it gives a last empty piece, and an empty text gives one empty piece.
    [[nodiscard]] std::vector<std::string> split(const std::string& text, const std::string& delimiter) const;

    // `pattern` with every "%s" replaced by `name`, at any length: the file names the modes build from a
    // doll's, a princess's or a language's name.
    [[nodiscard]] static std::string filled(const std::string& pattern, const std::string& name);

    // The sprite of a loaded sheet's frame; an empty sprite when the frame is missing (the frame cache logs
    // it), so a missing asset costs a picture, never the scene.
    [[nodiscard]] static engine::Sprite* frameSprite(const std::string& frameName);

    // The positions of a path layout's points: its children tagged 0, 1, 2... up to its child count, in
    // tag order (a missing tag is skipped).
    [[nodiscard]] static std::vector<engine::Vec2> pathPoints(const engine::Node* layout);

    // Scales to `first`, `second`, then `last`, `stepSeconds` each: the little pop of a pressed button.
    [[nodiscard]] static engine::Sequence* scaleSteps(float first, float second, float last,
                                                      float stepSeconds);

private:
    GameUtils() = default;
};
