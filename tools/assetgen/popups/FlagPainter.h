#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// The language chooser's country flags, drawn flat in each flag's own proportions and colours, simplified
// only where a detail would vanish at the size they are shown (Portugal's and Spain's arms).
class FlagPainter {
public:
    struct Flag {
        // The language code the picture is named after ("en" for "Language/Country/en.png").
        std::string code;
        // Height over width of the real flag.
        double aspect;
        // Paints the flag into the box (0, 0)-(width, height) of the canvas's current transform.
        void (*paint)(Canvas& canvas, double width, double height);
    };

    // The fifteen flags in the chooser's order.
    [[nodiscard]] static const std::vector<Flag>& flags();
};

}  // namespace assetgen
