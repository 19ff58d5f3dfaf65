/*
 * Detaches the target from its parent in a single step, handing over the cleanup flag stored at
 * init, which clones carry along.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::update(float /*t*/) {
    target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
