/*
 * Dresses dolls from a fixed table and saves each as a small picture. A table entry pairs a figure
 * look with a list of pieces, and the list order is the painting order. The drawing happens at the
 * doll's full canvas size with the hard-mode painters; the result is then cropped and scaled onto
 * the final canvas in one step. The table is built on first use and shared by later calls.
 */
#include "families/HomePrincesses.h"

#include <string>

#include "Canvas.h"
#include "Palette.h"
#include "PngWriter.h"
#include "hard/OutfitPainter.h"

namespace assetgen {
namespace {

namespace pal = palette;
using K = PieceKind;
using P = Print;

// The part of the doll's canvas a picture shows, and the scale it is drawn at: crown to shadow, hands
// and what they hold included.
constexpr double kSourceTop = 12;
// Chosen so that the doll's canvas from kSourceTop down to its lower edge exactly fills the
// picture's height.
constexpr double kScale = HomePrincesses::kHeight / (DollFigure::kCanvasHeight - kSourceTop);
// kWidth / kScale is the picture's width in doll units. Half of it left of kMidX puts the doll's
// middle at x = 156 of 312.
constexpr double kSourceLeft = DollFigure::kMidX - HomePrincesses::kWidth / kScale / 2;

constexpr Rgba kEyeDark = Rgba::hex(0x5a3422);

constexpr double kLeftHand = -1.0, kRightHand = 1.0;

// Fills in what differs between the princesses; the last three values are the same for them all.
// The order must follow the fields of DollFigureLook, since they are set by position.
DollFigureLook look(Tone skin, Tone hair, HairCut cut, Fringe fringe, EyeStyle eyes, Rgba eyeColour,
                    Mouth mouth) {
    return {skin, hair, cut, fringe, eyes, eyeColour, mouth, false, pal::kCream, Pose::Open};
}

// The side comes after the print, so a piece for the left hand has to spell out P::Plain to reach
// it.
DollPiece piece(K kind, Tone tone, Tone accent, P print = P::Plain, double side = kRightHand) {
    return {"", kind, tone, accent, print, side};
}

// A ball gown with its bodice in one colour and print, and what finishes the look.
std::vector<DollPiece> ballDress(Tone gown, Tone trim, P print, std::vector<DollPiece> extras) {
    // The gown comes before the bodice and both before the extras, so jewellery, crowns and held
    // things are painted over the dress.
    std::vector<DollPiece> pieces = {piece(K::BallGown, gown, trim, print),
                                     piece(K::Bodice, gown, trim, print)};
    pieces.insert(pieces.end(), extras.begin(), extras.end());
    return pieces;
}

// The position here decides the file number: the first entry becomes princess1.png. Reordering or
// inserting entries therefore changes which princess each file shows.
std::vector<HomePrincesses::Princess> makeAll() {
    return {
        {look(pal::kSkinFair, pal::kHairBlonde, HairCut::Long, Fringe::Swept, EyeStyle::Lashes, pal::kEyeBlue,
              Mouth::Smile),
         ballDress(pal::kPink, pal::kRose, P::Hearts,
                   {piece(K::Crown, pal::kGold, pal::kRose), piece(K::PearlNecklace, pal::kCream, pal::kPink),
                    piece(K::Wand, pal::kGold, pal::kPink, P::Plain, kRightHand)})},
        {look(pal::kSkinBrown, pal::kHairBlack, HairCut::Puffs, Fringe::Straight, EyeStyle::Sparkly, kEyeDark,
              Mouth::Grin),
         ballDress(
             pal::kLemon, pal::kCoral, P::Stars,
             {piece(K::Tiara, pal::kGold, pal::kCoral), piece(K::HeartNecklace, pal::kGold, pal::kCoral),
              piece(K::Earrings, pal::kGold, pal::kCoral)})},
        {look(pal::kSkinWarm, pal::kHairBrown, HairCut::Bun, Fringe::Parted, EyeStyle::Lashes, pal::kEyeHazel,
              Mouth::Smile),
         ballDress(
             pal::kLavender, pal::kGold, P::Dots,
             {piece(K::Tiara, pal::kGold, pal::kLavender), piece(K::Earrings, pal::kGold, pal::kLavender),
              piece(K::Fan, pal::kPink, pal::kLavender, P::Plain, kLeftHand)})},
        {look(pal::kSkinFair, pal::kHairAuburn, HairCut::Curls, Fringe::Swept, EyeStyle::Round,
              pal::kEyeGreen, Mouth::Open),
         ballDress(pal::kMint, pal::kPink, P::Flowers,
                   {piece(K::FlowerCrown, pal::kPink, pal::kLemon),
                    piece(K::Bouquet, pal::kPink, pal::kLemon, P::Plain, kRightHand)})},
        {look(pal::kSkinDeep, pal::kHairDarkBrown, HairCut::Braids, Fringe::Parted, EyeStyle::Sparkly,
              pal::kEyeBrown, Mouth::Smile),
         ballDress(pal::kSky, pal::kWool, P::Stars,
                   {piece(K::Tiara, pal::kSilver, pal::kSky), piece(K::PearlNecklace, pal::kCream, pal::kSky),
                    piece(K::Mirror, pal::kLavender, pal::kSky, P::Plain, kLeftHand)})},
        {look(pal::kSkinOlive, pal::kHairBlack, HairCut::Ponytail, Fringe::Swept, EyeStyle::Happy,
              pal::kEyeViolet, Mouth::Grin),
         ballDress(pal::kCoral, pal::kLemon, P::Dots,
                   {piece(K::Crown, pal::kGold, pal::kMint), piece(K::HeartNecklace, pal::kGold, pal::kCoral),
                    piece(K::Wand, pal::kLemon, pal::kCoral, P::Plain, kLeftHand)})},
    };
}

}  // namespace

const std::vector<HomePrincesses::Princess>& HomePrincesses::all() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // and its elements stay valid.
    static const std::vector<Princess> princesses = makeAll();
    return princesses;
}

engine::RgbaImage HomePrincesses::draw(const Princess& princess) {
    Canvas doll(DollFigure::kCanvasWidth, DollFigure::kCanvasHeight);
    // The shadow she stands on, under her hem.
    doll.ellipse(DollFigure::kMidX, DollFigure::kFootY + 32, 196, 14);
    // Filled before the body is drawn, so that the figure and her gown cover the shadow where they
    // overlap.
    doll.fill(pal::kInk.withAlpha(0.16));
    DollFigure::drawBody(doll, princess.look);
    // The look is passed along with each piece, so the clothes are painted for the same figure as
    // the body below them.
    for (const DollPiece& dress : princess.pieces)
        OutfitPainter::draw(doll, dress, princess.look);
    Canvas canvas(kWidth, kHeight);
    canvas.scale(kScale, kScale);
    // The scale is already set, so these offsets are in doll units: the doll's point (kSourceLeft,
    // kSourceTop) lands on the picture's top left corner, and what lies above or left of it is cut
    // off.
    canvas.picture(doll.toImage(), -kSourceLeft, -kSourceTop);
    return canvas.toImage();
}

bool HomePrincesses::generate(GenerationContext& context) {
    bool ok = true;
    // A picture that cannot be written makes the result false, but the loop goes on to the
    // remaining princesses.
    for (std::size_t i = 0; i < all().size(); ++i)
        ok &= PngWriter::write(context.output, "Home/Home/princess" + std::to_string(i + 1) + ".png",
                               draw(all()[i]));
    return ok;
}

}  // namespace assetgen
