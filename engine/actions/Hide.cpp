/*
 * Writes a visibility of false without remembering the earlier state, so the reverse makes the
 * target visible even if it was hidden beforehand.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float /*t*/) {
    target_->setVisible(false);
}

}  // namespace engine
