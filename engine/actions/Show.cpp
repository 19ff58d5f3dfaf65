/*
 * Writes a visibility of true without remembering the earlier state, so the reverse hides the
 * target even if it was visible beforehand.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}

Show* Show::clone() const {
    return create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float /*t*/) {
    target_->setVisible(true);
}

}  // namespace engine
