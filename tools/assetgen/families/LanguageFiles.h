#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The interface texts: "Language/<stem>.json" for each of the fifteen languages and
// "Language/infoGame.json" with the maker's lines, each a JSON object of key to text.
class LanguageFiles : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "language files"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
