#pragma once

#include <initializer_list>

#include "Canvas.h"
#include "Rgba.h"
#include "normal/NormalScenes.h"

namespace assetgen {

// Backdrops and standing things the normal-mode scenes share, in scene units (y down). The three places
// where the silhouettes stand take most of the picture's width, so the things that stand between them
// are tall and slim.
class SceneKit {
public:
    static constexpr double kWidth = NormalScenes::kPictureWidth;
    static constexpr double kHeight = NormalScenes::kPictureHeight * NormalScenes::kStretch;
    // The highest scene unit every screen shape shows: on a 16:9 screen the top 94 lie above its edge
    // and on the widest phones 58. Suns, clouds, fish and bunting hang below it; above it only trim
    // and sky that the tall screens add.
    static constexpr double kTopShown = 96;
    // Where the wall meets the floor, or the land the sky. On most screens the silhouettes stand on
    // the floor in front of it; on the widest phones they still reach below it.
    static constexpr double kFloorY = 300;
    // Where things standing on the floor put their feet, well in front of the wall; on the widest phones
    // the bar hides the feet and the rest still shows.
    static constexpr double kFeetY = 400;

    enum class Floor { Boards, Tiles };

    // A room: a striped wall above kFloorY and a floor below it.
    static void room(Canvas& canvas, const Tone& wall, const Rgba& stripe, Floor floor,
                     const Tone& floorTone);
    // Sky from `top` to `bottom` colour down to the land, far hills of `hills`, and land of `land`
    // from kFloorY down.
    static void countryside(Canvas& canvas, const Rgba& top, const Rgba& bottom, const Tone& hills,
                            const Tone& land);

    // The easy-mode object `pieceName` ("BG4_1"), `size` units wide, centred on (cx, cy); nothing when the
    // name is unknown.
    static void object(Canvas& canvas, const char* pieceName, double cx, double cy, double size);
    // Draws what follows at `factor` of its size with its origin at (x, y), until the guard goes; the
    // easy scenes' furniture is made for a roomier picture.
    class Scaled {
    public:
        Scaled(Canvas& canvas, double x, double y, double factor);
        ~Scaled() { canvas_.restore(); }
        Scaled(const Scaled&) = delete;
        Scaled& operator=(const Scaled&) = delete;

    private:
        Canvas& canvas_;
    };

    // A soft shadow on the floor under something standing at (cx, y).
    static void footShadow(Canvas& canvas, double cx, double y, double halfWidth);
    // What a window shows, painted inside its glass (x, y, width, height) before the glazing bars.
    using View = void (*)(Canvas& canvas, double x, double y, double width, double height);
    // A window `width` wide with its curtains inside the frame and its rod just above it.
    static void window(Canvas& canvas, double cx, double top, double width, double height,
                       const Tone& curtains, View view);
    // A sunny sky with a cloud over a green hill.
    static void dayView(Canvas& canvas, double x, double y, double width, double height);
    // Square wall tiles over a rectangle.
    static void tiles(Canvas& canvas, double x, double y, double width, double height, const Tone& tone);
    // Swags of cloth along the top edge, `depth` deep, with a tassel between each two.
    static void valance(Canvas& canvas, const Tone& cloth, double depth);
    // A curtain hanging down the left or right edge of the picture, tied back halfway.
    static void edgeCurtain(Canvas& canvas, bool left, double top, double bottom, double width,
                            const Tone& cloth);
    // A lit standard lamp `height` tall, its shade of `shade`.
    static void floorLamp(Canvas& canvas, double cx, double feetY, double height, const Tone& shade);
    // A leafy plant in a pot of `pot`, `height` tall in all.
    static void pottedPlant(Canvas& canvas, double cx, double feetY, double height, const Tone& pot);
    // A fluted column with a capital and a base, from `top` down to `bottom`.
    static void column(Canvas& canvas, double cx, double top, double bottom, double width, const Tone& stone);
    // A string of small pennants just below kTopShown, short enough to end above the places.
    static void topBunting(Canvas& canvas, std::initializer_list<Tone> flags);
    // Round bulbs on a sagging wire from (x0, y) to (x1, y).
    static void stringLights(Canvas& canvas, double x0, double x1, double y, double sag,
                             std::initializer_list<Tone> bulbs);
    // A star on a thread hanging from the top of the picture down to `y`.
    static void hangingStar(Canvas& canvas, double cx, double y, double size, const Tone& tone);
    // A slim, tall tree for the spaces between the places.
    static void poplar(Canvas& canvas, double cx, double feetY, double height, const Tone& leaves);
    // Three bulrushes at the water's edge.
    static void reeds(Canvas& canvas, double cx, double feetY, double height);
    // A few flowers and tufts along the ground from x0 to x1.
    static void flowerBed(Canvas& canvas, double x0, double x1, double y, unsigned seed);
};

}  // namespace assetgen
