#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The info popup's two bitmap fonts: "fonts/fnt_info1.fnt" (the line titles, bold pink) and
// "fonts/fnt_info2.fnt" (the tappable contents, bold blue), each with one page picture beside it. They
// hold every character of every language file, plus printable ASCII and Latin-1, so any text of the
// pack's languages can be written in them.
class InfoFonts : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "info fonts"; }
    bool generate(GenerationContext& context) override;

    // Printable ASCII and Latin-1, for texts that come from settings rather than the language files.
    [[nodiscard]] static std::string baseCharacters();
};

}  // namespace assetgen
