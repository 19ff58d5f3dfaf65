/*
 * Stores a function and calls it from update(); a clone holds its own copy.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float /*t*/) {
    // Calling an empty std::function throws std::bad_function_call.
    if (function_)
        function_();
}

}  // namespace engine
