#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen container node; the game's screens derive from it.
class Layer : public Node {
public:
    [[nodiscard]] static Layer* create();
    bool init() override;

protected:
    Layer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
