#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Sprite.h"

// Buttons made of sprite-sheet frames: an empty image node (anchored at its bottom-left) holding a normal
// background (tag 0), a hidden pressed one (tag 1), in the four-image kind a hidden disabled one (tag 2),
// and a label image on top (tag 3 in the four-image kind, else tag 2). Empty names, and frames the
// sprite-frame cache lacks, are left out. The looks switch those children; nothing here listens to touches.
class ImageButton {
public:
    static constexpr int kNormalTag = 0;
    static constexpr int kPressedTag = 1;
    static constexpr int kDisabledTag = 2;
    static constexpr int kLabelTag = 2;
    static constexpr int kLabelTagWithDisabled = 3;

    // The frame names of one button ("" for none).
    struct Images {
        std::string normal;
        std::string pressed;
        std::string disabled;  // only the four-image kind has one
        std::string label;
    };

    // The four-image kind, `size` points: each background fitted to the size (nine-slice: stretched over
    // it, else scaled to it); the label drawn at `labelScale`, centred.
    [[nodiscard]] static engine::Sprite* createWithDisabled(const Images& images, const engine::Size& size,
                                                            bool nineSlice, float labelScale);
    // The same without a disabled image.
    [[nodiscard]] static engine::Sprite* create(const Images& images, const engine::Size& size,
                                                bool nineSlice, float labelScale);
    // A button `height` points high, as wide as the normal image scaled to that height (whole points).
    [[nodiscard]] static engine::Sprite* createForHeight(const Images& images, float height,
                                                         float labelScale);
    // Replaces the label child tagged `labelTag` with `label` at `labelScale`, centred on the normal image.
    static void setLabel(engine::Node* button, const std::string& label, int labelTag, float labelScale);

    // Pressed look: with `animated`, the button's actions stop (the push into depth waits for the engine's
    // depth position); else the pressed image shows, or without one the button grows to 1.05.
    static void buttonDownHandle(engine::Node* button, bool animated);
    // Released look: the normal image shows again, or the button shrinks back to 1.0.
    static void buttonUpHandle(engine::Node* button);
    // Disabled look: the child tagged 2 shows instead of the normal image, when there is one.
    static void buttonDisableHandle(engine::Node* button);
    // Enabled look: the children tagged 1 and 2 hide and the normal image shows.
    static void buttonEnableHandle(engine::Node* button);

private:
    static engine::Sprite* build(const Images& images, const engine::Size& size, bool nineSlice, int labelTag,
                                 float labelScale);
};
