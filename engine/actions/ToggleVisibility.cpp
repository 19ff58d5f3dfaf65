/*
 * Inverts whatever visibility the target has when update runs, so each further update switches it
 * back again.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}

void ToggleVisibility::update(float /*t*/) {
    target_->setVisible(!target_->isVisible());
}

}  // namespace engine
