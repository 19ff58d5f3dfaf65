#pragma once

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

// Round candy buttons with simple white glyphs, for the game's menus. Each draw fills a square canvas.
class IconPainter {
public:
    enum class Glyph { Gear, MusicNote, Globe, Info, Share, Home, Next, Replay, Speaker };

    // A round button of `tone` with `glyph` in white, filling `canvas` (which should be square).
    static void button(Canvas& canvas, const Tone& tone, Glyph glyph);

private:
    // Each glyph is drawn white in a 100-unit box centred on the origin.
    static void gear(Canvas& canvas);
    static void musicNote(Canvas& canvas);
    static void globe(Canvas& canvas);
    static void info(Canvas& canvas);
    static void share(Canvas& canvas);
    static void home(Canvas& canvas);
    static void next(Canvas& canvas);
    static void replay(Canvas& canvas);
    static void speaker(Canvas& canvas);
};

}  // namespace assetgen
