#pragma once

#include "Rgba.h"

namespace assetgen {

// What a piece of a hard-mode doll is; each kind has its own drawing in the doll's coordinates.
enum class PieceKind {
    // Skirts and whole dresses.
    BallGown,
    FlowerSkirt,
    Tutu,
    MermaidTail,
    SunDress,
    Pyjamas,
    Swimsuit,
    WinterCoat,
    // Tops.
    Bodice,
    ShellTop,
    // Wings, behind the body.
    ButterflyWings,
    FairyWings,
    FeatherWings,
    LittleWings,
    // On the head.
    Tiara,
    Crown,
    FlowerCrown,
    HairBow,
    SunHat,
    Beanie,
    NightCap,
    ConeHat,
    StarHeadband,
    Earmuffs,
    StarClip,
    // Jewels.
    PearlNecklace,
    HeartNecklace,
    Earrings,
    // On the feet: a pair, or one shoe (`side`).
    Flats,
    Boots,
    BunnySlippers,
    Shoe,
    // In a hand (`side`).
    Wand,
    SnowWand,
    Fan,
    Mirror,
    Phone,
    Bouquet,
    Balloon,
    Basket,
    Parasol,
    Teddy,
    Cupcake,
    Handbag,
    Lollipop,
    // Over the outfit.
    Sash,
    Scarf,
    Sunglasses,
};

// Fabric prints.
enum class Print { Plain, Dots, Stars, Hearts, Flowers };

// How a piece looks while it waits away from the doll, when that differs from its placed picture.
enum class AwayLook {
    // The placed picture is the waiting one too.
    Same,
    // Placed with the doll's hands drawn in front of it; waiting without them.
    WithoutHands,
    FoldedFan,
    ClosedMirror,
    PhoneBack,
    ShoeSideways,
};

// A picture swap: the standalone files the game sets while the piece is placed and while it waits.
struct PieceSwap {
    const char* placedFile = nullptr;
    const char* awayFile = nullptr;
    AwayLook away = AwayLook::Same;
};

// One piece of a doll: its node name (which carries the game's rules), what it is and its colours.
struct DollPiece {
    const char* name;
    PieceKind kind;
    Tone tone;
    Tone accent;
    Print print = Print::Plain;
    // For a single shoe and things held: 1 the doll's left hand (on the right of the picture), -1 the other.
    double side = 1.0;
    PieceSwap swap{};
};

}  // namespace assetgen
