#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: a node the size of the visible area, origin at its position.
class Scene : public Node {
public:
    [[nodiscard]] static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
