#pragma once

#include <optional>

#include "Rgba.h"
#include "hard/DollPiece.h"

namespace assetgen {

// What a piece of a hardest-mode princess is. The garments and headwear of the countries are drawn by
// CountryGarments; `Outfit` borrows a hard-mode doll's piece (crowns, jewels, shoes, fans).
enum class Garment {
    // Shoulders to ankles.
    Robe,
    // Shoulders down to `length` (a blouse, a jacket, a tunic).
    Top,
    // Waist (or chest, when `high`) to ankles, in `tiers` flounces.
    Skirt,
    Trousers,
    // A band round the waist, knotted in front (an obi, a belt, a sash).
    Sash,
    // A drape from the left shoulder across to the right hip (a sari's end, a stole).
    Shawl,
    // A broad round collar of bands (gold and stones, or beads).
    Collar,
    ConicalHat,
    Kokoshnik,
    TempleCrown,
    Wreath,
    Feathers,
    // A sheer veil over the hair, open round the face.
    HeadVeil,
    // A kerchief tied over the hair.
    Kerchief,
    PillboxHat,
    HairFlower,
    Hairpin,
    Bangles,
    Harp,
    Carpet,
    Outfit,
};

enum class Pattern { Plain, Dots, Flowers, Stripes, Zigzag };
enum class Sleeve { None, Short, Long, Wide };

// One piece of a princess: its node name (which carries the drawing order), what it is, its colours and
// shape, and whether a hint sparkle marks its place.
struct PrincessPiece {
    const char* name;
    Garment garment;
    Tone tone;
    Tone accent;
    Pattern pattern = Pattern::Plain;
    Sleeve sleeve = Sleeve::None;
    // Robe, Skirt, Trousers: half the hem's width. Top: how far down it reaches (canvas y).
    double size = 0;
    // Skirt: flounces; Collar: bands.
    int tiers = 1;
    // Skirt: starts under the arms instead of at the waist.
    bool high = false;
    bool hinted = false;
    // For Outfit: the hard-mode piece to draw.
    std::optional<PieceKind> kind{};
    double side = 1.0;
};

}  // namespace assetgen
