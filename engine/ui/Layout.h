#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A plain widget that only holds other nodes: a page of a page view, a panel of a menu. Touch is off, so
// taps reach what it holds and pass where it holds nothing.
class Layout : public Widget {
public:
    [[nodiscard]] static Layout* create();

protected:
    Layout() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
