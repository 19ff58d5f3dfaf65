#pragma once

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

enum class HairCut { Long, Ponytail, Bun, Bob, Puffs, Braids, Pigtails, Curls };
enum class Fringe { Swept, Straight, Parted };
enum class EyeStyle { Round, Lashes, Happy, Sparkly };
enum class Mouth { Smile, Open, Grin };
// Where the hands rest: out at the sides, clear of every skirt, or in front of the skirt.
enum class Pose { Open, HandsIn };

// Everything that makes one hard-mode doll look like herself before she is dressed.
struct DollFigureLook {
    Tone skin;
    Tone hair;
    HairCut cut = HairCut::Long;
    Fringe fringe = Fringe::Swept;
    EyeStyle eyes = EyeStyle::Round;
    Rgba eyeColour;
    Mouth mouth = Mouth::Smile;
    bool freckles = false;
    // The plain slip she wears undressed.
    Tone slip;
    Pose pose = Pose::Open;
};

// The hard-mode doll's own coordinates: every body and every piece is drawn on a canvas of this size
// (pixels, y down) with the doll standing in the same place, so a piece cropped out of its canvas and
// put back where it was cut sits exactly on the body.
class DollFigure {
public:
    static constexpr int kCanvasWidth = 560;
    static constexpr int kCanvasHeight = 600;
    static constexpr double kMidX = kCanvasWidth / 2.0;
    static constexpr double kHeadY = 128;
    static constexpr double kHeadRadius = 56;
    static constexpr double kNeckY = 190;
    static constexpr double kShoulderY = 206;
    static constexpr double kShoulderHalf = 40;
    static constexpr double kWaistY = 282;
    static constexpr double kHipY = 326;
    static constexpr double kAnkleY = 540;
    static constexpr double kFootY = 553;
    static constexpr double kFootOffset = 22;
    static constexpr double kLine = 4;

    // The centre of the right (side > 0) or left hand in `pose`.
    [[nodiscard]] static double handX(Pose pose, double side);
    [[nodiscard]] static double handY(Pose pose);
    static constexpr double kHandRadius = 13;

    // The whole undressed doll: hair, face, skin and slip.
    static void drawBody(Canvas& canvas, const DollFigureLook& look);
    // Just the hands (and wrists), for pieces whose placed picture shows them in front.
    static void drawHands(Canvas& canvas, const DollFigureLook& look);
    // One hand: `side` 1 on the right of the picture, -1 on the left.
    static void drawHand(Canvas& canvas, const DollFigureLook& look, double side);
    // A face centred on the head.
    static void drawFace(Canvas& canvas, const DollFigureLook& look);

private:
    static void drawBackHair(Canvas& canvas, const DollFigureLook& look);
    static void drawFrontHair(Canvas& canvas, const DollFigureLook& look);
    static void drawLimbs(Canvas& canvas, const DollFigureLook& look);
    static void drawSlip(Canvas& canvas, const DollFigureLook& look);
    static void drawEyes(Canvas& canvas, const DollFigureLook& look);
};

}  // namespace assetgen
