#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// Where a layout node's picture comes from: a file of the pack, or a frame of a sprite sheet the game
// has loaded into the sprite-frame cache before reading the layout.
struct CsbImage {
    enum class Source { None, File, Frame };

    Source source = Source::None;
    std::string name;

    [[nodiscard]] static CsbImage file(std::string fileName) { return {Source::File, std::move(fileName)}; }
    [[nodiscard]] static CsbImage frame(std::string frameName) {
        return {Source::Frame, std::move(frameName)};
    }
    [[nodiscard]] bool isSet() const { return source != Source::None; }
    bool operator==(const CsbImage&) const = default;
};

// The side a loading bar grows from.
enum class CsbBarDirection { Left, Right };

// One node of a scene layout (".csb") as stored: plain data shared by the asset generator, which writes
// it, and the engine's layout reader, which turns it into nodes. The defaults are the format's defaults
// (docs/formats.md); fields a class does not use are ignored by it.
struct CsbNodeData {
    std::string className = "Node";
    std::string name;
    int tag = -1;
    int zOrder = 0;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
    // Absent: the class's own size (an image node takes its picture's size).
    std::optional<Size> size;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 0.f;  // degrees, clockwise
    bool visible = true;
    int opacity = 255;  // 0..255
    Color3B color = Color3B::WHITE;
    // Sprite and LoadingBar picture; a Button's normal picture.
    CsbImage image;
    CsbImage pressedImage;
    CsbImage disabledImage;
    // ParticleSystem: the particle property-list file.
    std::string particleFile;
    // LoadingBar: 0..100, and where it grows from.
    float percent = 0.f;
    CsbBarDirection direction = CsbBarDirection::Left;
    // Added in this order, each with its own zOrder.
    std::vector<CsbNodeData> children;

    bool operator==(const CsbNodeData&) const = default;
};

}  // namespace engine
