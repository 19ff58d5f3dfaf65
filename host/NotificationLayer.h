#pragma once

namespace engine {
class Node;
}

// Where the desktop host draws over every scene: the director's notification node, made on first use.
class NotificationLayer {
public:
    // House-ad cards above share notes: the card covers the whole game. The grown-up check above all:
    // a link a card opens still asks for it.
    static constexpr int kShareNoteZOrder = 900;
    static constexpr int kHouseAdZOrder = 1000;
    static constexpr int kGrownUpCheckZOrder = 1100;

    // The director's notification node (created and installed when there is none yet).
    [[nodiscard]] static engine::Node* get();
};
