/*
 * Joins the sixteen themes into one table and derives the game's piece names from positions in it.
 * all() builds the table on its first call; pieces() walks it and returns entries that point into
 * it. The order of the themes and of the objects within them therefore decides the names.
 */
#include "easy/EasyThemes.h"

#include "easy/BathroomTheme.h"
#include "easy/BeachTheme.h"
#include "easy/BedroomTheme.h"
#include "easy/CastleTheme.h"
#include "easy/DressingRoomTheme.h"
#include "easy/FarmTheme.h"
#include "easy/ForestTheme.h"
#include "easy/GardenTheme.h"
#include "easy/KitchenTheme.h"
#include "easy/MusicRoomTheme.h"
#include "easy/PartyTheme.h"
#include "easy/PicnicTheme.h"
#include "easy/SpaceTheme.h"
#include "easy/ToyRoomTheme.h"
#include "easy/UnderseaTheme.h"
#include "easy/WinterTheme.h"

namespace assetgen {
namespace {

// The game never asks for "BG15_3", so picture 15 skips that number.
constexpr int kPictureWithoutPiece3 = 15;

}  // namespace

const std::vector<EasyTheme>& EasyThemes::all() {
    static const std::vector<EasyTheme> themes = {
        GardenTheme::theme(),   CastleTheme::theme(),    BeachTheme::theme(),   BedroomTheme::theme(),
        ForestTheme::theme(),   KitchenTheme::theme(),   ToyRoomTheme::theme(), PicnicTheme::theme(),
        UnderseaTheme::theme(), FarmTheme::theme(),      PartyTheme::theme(),   BathroomTheme::theme(),
        SpaceTheme::theme(),    MusicRoomTheme::theme(), WinterTheme::theme(),  DressingRoomTheme::theme(),
    };
    return themes;
}

std::vector<EasyThemes::Piece> EasyThemes::pieces() {
    std::vector<Piece> list;
    const std::vector<EasyTheme>& themes = all();
    for (std::size_t t = 0; t < themes.size(); ++t) {
        const int background = static_cast<int>(t) + 1;
        int number = 1;
        for (const PieceArt& art : themes[t].pieces) {
            // The number is moved on before it is used, so the third object of picture 15 becomes
            // "BG15_4" and the fourth "BG15_5".
            if (background == kPictureWithoutPiece3 && number == 3)
                ++number;
            // &art stays valid after the return because themes refers to the static table; a local
            // copy would leave it dangling.
            list.push_back(
                {"BG" + std::to_string(background) + "_" + std::to_string(number), background, &art});
            ++number;
        }
    }
    return list;
}

}  // namespace assetgen
