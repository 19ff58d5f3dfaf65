#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 14: a music room with a stage, curtains and notes in the air.
class MusicRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A velvet curtain 640 long hanging from the top at `edge`, reaching 300 towards `side` (+1 or -1).
    static void curtain(Canvas& canvas, double edge, double side);
    // A music note `size` tall whose head is at (x, y).
    static void note(Canvas& canvas, double x, double y, double size, const Tone& tone);
};

}  // namespace assetgen
