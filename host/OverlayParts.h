#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

// The parts the host's full-screen overlays share: the dimmed backdrop, the rounded card in the middle
// and its round close button (built of the pack's pictures when it has them and of plain coloured
// rectangles of the same size and role when it does not, so an overlay is never missing a part), the back
// key they take from the screen beneath, and their removal.
class OverlayParts {
public:
    // The card's own units: its 960 × 640 picture, the close button in its top right corner.
    static constexpr float kPanelWidth = 960.f;
    static constexpr float kPanelHeight = 640.f;

    // Whether the pack has `name` (an empty name is never there).
    [[nodiscard]] static bool hasFile(const std::string& name);
    // A sprite of `file`, or a rectangle of `fill` and `size`; centred on its position either way.
    [[nodiscard]] static engine::Node* pictureOr(const std::string& file, const engine::Color4B& fill,
                                                 const engine::Size& size);
    // The scale that makes `content` fit in `box`, never enlarging beyond `most`.
    [[nodiscard]] static float fitScale(const engine::Size& content, const engine::Size& box, float most);

    // Gives `overlay` the backdrop's dim colour.
    static void dim(engine::LayerColor* overlay);
    // Adds the card, named `name`, centred on the visible screen and filling at most `share` of it.
    static engine::Node* addPanel(engine::Node* overlay, const char* name, float share);
    // Adds the close button, named `name`, to the card's top right corner.
    static engine::Node* addCloseButton(engine::Node* panel, const char* name);
    // Runs `pressed` on each release of the back key while `overlay` shows; the screen beneath, which hears
    // keys after it, never hears that key.
    static void listenForBackKey(engine::Node* overlay, std::function<void()> pressed);
    // Takes `overlay` off the screen; it lives on until the frame is over, as its own touch or key handler
    // may be the one running this.
    static void removeWhileRunning(engine::Node* overlay);
};
