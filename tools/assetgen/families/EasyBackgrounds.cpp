/*
 * Paints each easy theme's scene on a fresh canvas and writes it as a numbered PNG. The number is
 * the theme's index plus one, so reordering the themes renumbers their pictures.
 */
#include "families/EasyBackgrounds.h"

#include "Canvas.h"
#include "PngWriter.h"
#include "easy/EasyThemes.h"

namespace assetgen {

bool EasyBackgrounds::generate(GenerationContext& context) {
    bool ok = true;
    const std::vector<EasyTheme>& themes = EasyThemes::all();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        Canvas canvas(EasyThemes::kBackgroundWidth, EasyThemes::kBackgroundHeight);
        themes[i].paintBackground(canvas);
        ok &= PngWriter::write(context.output, "Background/Easy/BG" + std::to_string(i + 1) + ".png",
                               canvas.toImage());
    }
    return ok;
}

}  // namespace assetgen
