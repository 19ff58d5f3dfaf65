#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// "Home/home.png", the selection screen's backdrop: a pastel sky over a fairy-tale castle on green hills.
// It is taller than a 16:9 screen so a 4:3 one shows no edge; the screen centres it, so wide screens see
// its middle band, where the castle and the hilltops sit between the signs.
class SelectionBackground : public AssetFamily {
public:
    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 1001;

    [[nodiscard]] std::string name() const override { return "selection background"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage draw();
};

}  // namespace assetgen
