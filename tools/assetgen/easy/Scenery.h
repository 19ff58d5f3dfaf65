#pragma once

#include <initializer_list>

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

// Building blocks of the easy-mode scenes, in background pixels (1334 × 750, y down). Scenes keep their
// middle calm: the missing piece's silhouette sits on the centre, the piece frames down the left edge.
class Scenery {
public:
    static constexpr double kWidth = 1334;
    static constexpr double kHeight = 750;
    static constexpr double kCentreX = kWidth / 2;
    static constexpr double kCentreY = kHeight / 2;
    // The top of the middle 601 rows, all that the widest screen would show of a picture kept at its own
    // scale: suns, bunting and everything a child would name stay inside them; above and below is only
    // sky, wall and floor.
    static constexpr double kShownTop = (kHeight - 601) / 2;

    // A rectangle filled with a top-to-bottom gradient.
    static void gradient(Canvas& canvas, double x, double y, double width, double height, const Rgba& top,
                         const Rgba& bottom);
    // A smiling sun with soft rays.
    static void sun(Canvas& canvas, double x, double y, double radius);
    static void cloud(Canvas& canvas, double x, double y, double width);
    // A round hill whose top is at `top`; it runs off the bottom of the picture.
    static void hill(Canvas& canvas, double cx, double top, double halfWidth, const Tone& tone);
    // Ground from `y` down, its top edge gently waving.
    static void ground(Canvas& canvas, double y, const Tone& tone);
    // A round-crowned tree standing on `groundY`, `height` tall.
    static void tree(Canvas& canvas, double x, double groundY, double height, const Tone& leaves);
    static void pine(Canvas& canvas, double x, double groundY, double height, const Tone& needles);
    static void grassTuft(Canvas& canvas, double x, double y, double size, const Tone& tone);
    static void smallFlower(Canvas& canvas, double x, double y, double size, const Tone& petals);
    // A room's back wall down to `floorY`, with wallpaper stripes of `stripe`, and a skirting board.
    static void wall(Canvas& canvas, double floorY, const Tone& tone, const Rgba& stripe);
    // Floor boards from `floorY` down.
    static void floorBoards(Canvas& canvas, double floorY, const Tone& wood);
    // Tiles from `floorY` down.
    static void floorTiles(Canvas& canvas, double floorY, const Tone& tile);
    // A window with a sky view and tied curtains.
    static void window(Canvas& canvas, double x, double y, double width, double height, const Rgba& view,
                       const Tone& curtains);
    static void rug(Canvas& canvas, double cx, double cy, double rx, double ry, const Tone& tone,
                    const Tone& border);
    // A plank shelf `width` long whose top is at y.
    static void shelf(Canvas& canvas, double x, double y, double width, const Tone& wood);
    // A framed picture with a heart in it.
    static void pictureFrame(Canvas& canvas, double x, double y, double width, double height,
                             const Tone& frame, const Tone& heart);
    // A string of pennants from (x0, y) to (x1, y), sagging by `sag` in the middle.
    static void bunting(Canvas& canvas, double x0, double x1, double y, double sag,
                        std::initializer_list<Tone> flags);
    // Twinkles scattered over a rectangle; the same `seed` always gives the same places.
    static void twinkles(Canvas& canvas, double x, double y, double width, double height, int count,
                         unsigned seed, const Rgba& colour);
    // The soft halo in the middle that tells where the piece goes.
    static void spotlight(Canvas& canvas, const Rgba& colour);
    // A soft shadow on the floor under the middle, where the piece will stand.
    static void floorShadow(Canvas& canvas, double y, double halfWidth);
};

}  // namespace assetgen
