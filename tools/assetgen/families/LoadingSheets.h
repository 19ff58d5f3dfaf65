#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The enciphered doll sheets the loading screen adds in its later ticks. "HardUpdate1/Prin8_Indo",
// "Prin9_Japan", "Prin12_Portu" and "Prin15_Spain" each hold that hardest-mode princess undressed as
// "<princess>/body.png"; "Loading/plistEasy/Doll1" … "Doll3" each hold the layers of one doll as
// "<sheet>/body.png", "<sheet>/dress.png", "<sheet>/hair.png" and "<sheet>/crown.png" (all the same size,
// so they stack exactly).
class LoadingSheets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "loading doll sheets"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
