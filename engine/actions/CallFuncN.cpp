/*
 * Hands target_ to the stored function when update() runs, so a clone calls its copy of the
 * function with its own target.
 */
#include "engine/actions/CallFuncN.h"

#include <utility>

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::update(float /*t*/) {
    if (function_)
        function_(target_);
}

}  // namespace engine
