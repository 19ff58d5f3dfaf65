#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/text/BMFontFile.h"
#include "engine/text/LabelFont.h"

namespace engine {

// A BMFont (".fnt" text file and its page images) as a label's letters: one letter per code point.
class BitmapFont : public LabelFont {
public:
    // The font of `file` (read once per version of the file) with its pages loaded through the texture cache,
    // each glyph's rectangle moved by `imageOffset`. Null with one log line when the file is missing, broken
    // or lacks a page image.
    [[nodiscard]] static std::unique_ptr<BitmapFont> load(const std::string& file, const Vec2& imageOffset);

    [[nodiscard]] float lineHeight() const override { return static_cast<float>(data_->lineHeight); }
    [[nodiscard]] std::vector<std::u32string> splitLetters(const std::u32string& text) const override;
    [[nodiscard]] std::vector<LetterGlyph> glyphsFor(const std::vector<std::u32string>& letters) override;
    [[nodiscard]] float kerning(const std::u32string& previous, const std::u32string& next) const override;
    [[nodiscard]] const std::vector<RefPtr<Texture2D>>& pages() const override { return pages_; }

private:
    BitmapFont(std::string file, std::shared_ptr<const BMFontData> data, std::vector<RefPtr<Texture2D>> pages,
               const Vec2& imageOffset);
    [[nodiscard]] LetterGlyph glyphOf(char32_t codepoint);

    std::string file_;
    std::shared_ptr<const BMFontData> data_;
    std::vector<RefPtr<Texture2D>> pages_;
    Vec2 imageOffset_;
    std::set<char32_t> reportedMissing_;
};

}  // namespace engine
