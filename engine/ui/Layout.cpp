/*
 * Makes an autoreleased container widget that adds no behaviour to Widget.
 */
#include "engine/ui/Layout.h"

namespace engine {

Layout* Layout::create() {
    return createAutoreleased<Layout>();
}

}  // namespace engine
