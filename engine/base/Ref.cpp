/*
 * Keeps the owner count of an object, which deletes itself in release at zero and must not be
 * touched afterwards.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

}  // namespace engine
