#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/LabelFont.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

// A TrueType or OpenType font through SDL2_ttf, shaped by HarfBuzz. A letter is a base character with the
// marks that follow it, drawn as one shaped cluster, so Thai vowels and tone marks sit where they belong.
// The letters a label needs are drawn in white onto atlas pages (the label's colour tints them), so a
// label still goes out in one batch per page.
class TrueTypeFont : public LabelFont {
public:
    static constexpr int kPageSize = 1024;
    static constexpr float kLargestSize = 512.f;

    // `file` (found through the file utilities) at `pixelSize`; null with one log line when the file is
    // missing or not a font, or the size is not in (0, kLargestSize].
    [[nodiscard]] static std::unique_ptr<TrueTypeFont> load(const std::string& file, float pixelSize);
    ~TrueTypeFont() override;

    [[nodiscard]] float lineHeight() const override { return lineHeight_; }
    [[nodiscard]] std::vector<std::u32string> splitLetters(const std::u32string& text) const override;
    [[nodiscard]] std::vector<LetterGlyph> glyphsFor(const std::vector<std::u32string>& letters) override;
    [[nodiscard]] float kerning(const std::u32string& previous, const std::u32string& next) const override;
    [[nodiscard]] const std::vector<RefPtr<Texture2D>>& pages() const override { return pages_; }

private:
    class AtlasBuilder;

    TrueTypeFont(std::string file, TTF_Font* font);
    [[nodiscard]] LetterGlyph measureOnly(const std::u32string& letter) const;

    std::string file_;
    TTF_Font* font_ = nullptr;
    float lineHeight_ = 0.f;
    std::vector<RefPtr<Texture2D>> pages_;
};

}  // namespace engine
