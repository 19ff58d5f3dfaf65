#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// What the language chooser and the info page share: the dimmed backdrop, the panel that shrinks on
// wide screens, the princesses drifting beside it, the sparkle that runs round it once, and the way
// back to a fresh home screen.
class PopupFrame {
public:
    static constexpr const char* kBackdropName = "bg_Sd";
    static constexpr const char* kPanelFile = "Language/popup_bg.png";
    static constexpr const char* kClickSound = "Music/click.mp3";
    static constexpr const char* kCloseFile = "Language/close_bt.png";
    // The two princesses beside the panel; each popup mirrors one of them.
    static constexpr const char* kPrincessInGown = "Home/Home/princess4.png";
    static constexpr const char* kPrincessInRuffles = "Home/Home/princess3.png";

    // "shadow_bg.png" stretched past the screen's edges, centred, added to `popup`.
    static engine::Sprite* addBackdrop(engine::Node* popup, const engine::Size& visible);
    // The panel picture, centred, added to `popup`; at 0.85 on screens wider than 1 : 0.53.
    static engine::Sprite* addPanel(engine::Node* popup, const engine::Size& visible);
    // A princess at 0.7 on `panel` at `z`, drifting by `drift` and back, 1.3 s each way, for ever. The
    // caller places her (her place depends on her size).
    static engine::Sprite* addPrincess(engine::Node* panel, const std::string& file, bool mirrored,
                                       const engine::Vec2& drift, int z);
    // The layout "Language/parAround.csb" (less its marker tagged 30) added to `popup`; a sparkle runs
    // once through its points round `panel`, and stars twinkle over the panel.
    static void parAround(engine::Node* popup, engine::Node* panel);
    // A fresh home screen replaces the running scene (0.2 s progress in-out) and `popup` leaves its
    // parent with clean-up: it may be gone when this returns.
    static void backHome(engine::Node* popup);

    // Whether the touch begins inside the node's own rectangle.
    [[nodiscard]] static bool isTouchInside(const engine::Node* node, const engine::Touch* touch);
    // A swallowing listener on `popup` that claims every touch, so nothing behind it hears one.
    static void claimEveryTouch(engine::Node* popup);
    // A listener on `node` that claims touches beginning inside it while it is shown, and runs `onTouch`.
    static engine::EventListenerTouchOneByOne* listenInside(engine::Node* node, bool swallow,
                                                            std::function<void()> onTouch);
};
