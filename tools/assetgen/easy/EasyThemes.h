#pragma once

#include <string>
#include <vector>

#include "easy/EasyTheme.h"

namespace assetgen {

// The sixteen easy-mode pictures and the game's list of their pieces.
class EasyThemes {
public:
    // The backgrounds are drawn at the design size, so they fill a 16:9 screen without scaling.
    static constexpr int kBackgroundWidth = 1334;
    static constexpr int kBackgroundHeight = 750;

    // Background 1 first.
    [[nodiscard]] static const std::vector<EasyTheme>& all();

    struct Piece {
        std::string name;    // "BG7_12"
        int background = 0;  // 1 … 16
        const PieceArt* art = nullptr;
    };
    // The 104 pieces in the game's order, "BG1_1" … "BG16_7". Picture 15 has no piece 3: its four
    // objects are numbered 1, 2, 4 and 5.
    [[nodiscard]] static std::vector<Piece> pieces();
};

}  // namespace assetgen
