/*
 * Turns a font file into letter pictures packed on texture pages, with the metrics to place them.
 * Loading checks the size and the file, then hands the open font to the object, which closes it on
 * destruction. A request for glyphs measures each distinct letter, renders it unless it is blank,
 * packs it and finally replaces the pages. Page numbers in the returned glyphs refer to the pages
 * of that same request, so glyphs from an earlier one do not match the new pages.
 */
#include "engine/text/TrueTypeFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LetterClass.h"

namespace engine {

namespace {

// Blank space between pictures on a page, so filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

// SDL_ttf counts its starts, so it is started here only when it is not running yet. After a
// failure the next load tries again.
bool ensureLibrary() {
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() == 0)
        return true;
    log("Label: SDL_ttf cannot start: %s", TTF_GetError());
    return false;
}

bool isBlankLetter(const std::u32string& letter) {
    const LetterKind kind = LetterClass::of(letter.front());
    return kind == LetterKind::Space || kind == LetterKind::NoBreakSpace || kind == LetterKind::LineBreak;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// Packs drawn letters into rows on pages of kPageSize × kPageSize.
class TrueTypeFont::AtlasBuilder {
public:
    // A place for a w × h picture; false when it can never fit a page.
    bool reserve(int width, int height, int& page, int& x, int& y) {
        // The padding counts against the page: a picture 1023 wide still fits a page of 1024, one
        // of 1024 does not.
        if (width + kPadding > kPageSize || height + kPadding > kPageSize)
            return false;
        if (images_.empty())
            startPage();
        // A full row moves the pen down by its tallest picture. With the pen at 1000, a picture 30
        // wide would need 1031 of 1024 and goes to the next row.
        if (penX_ + width + kPadding > kPageSize) {
            penX_ = 0;
            penY_ += rowHeight_;
            rowHeight_ = 0;
        }
        // Checked after the row change, which may have moved the pen too low. Pictures go to the
        // newest page; earlier pages are not filled up later.
        if (penY_ + height + kPadding > kPageSize) {
            startPage();
        }
        page = static_cast<int>(images_.size()) - 1;
        x = penX_;
        y = penY_;
        penX_ += width + kPadding;
        rowHeight_ = std::max(rowHeight_, height + kPadding);
        return true;
    }

    // Copies an RGBA32 surface to (x, y) of `page`.
    void copy(const SDL_Surface* surface, int page, int x, int y) {
        RgbaImage& image = images_[static_cast<size_t>(page)];
        const auto* source = static_cast<const uint8_t*>(surface->pixels);
        for (int row = 0; row < surface->h; ++row) {
            // Copied row by row, because the surface's pitch may be larger than its width times 4.
            // The place must come from reserve with this surface's size, or the copy could run
            // outside the page.
            std::memcpy(
                &image.pixels[(static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x)) * 4],
                source + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch),
                static_cast<size_t>(surface->w) * 4);
        }
    }

    std::vector<RefPtr<Texture2D>> finish(const std::string& name) {
        std::vector<RefPtr<Texture2D>> pages;
        for (const RgbaImage& image : images_)
            pages.emplace_back(Texture2D::createWithImage(image, name));
        return pages;
    }

private:
    void startPage() {
        images_.push_back(
            RgbaImage{kPageSize, kPageSize, std::vector<uint8_t>(size_t{kPageSize} * kPageSize * 4, 0)});
        penX_ = 0;
        penY_ = 0;
        rowHeight_ = 0;
    }

    std::vector<RgbaImage> images_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::load(const std::string& file, float pixelSize) {
    // Written as a negated range so that NaN is refused as well.
    if (!(pixelSize > 0.f && pixelSize <= kLargestSize)) {
        log("Label: TrueType size %g for '%s' is out of range", static_cast<double>(pixelSize), file.c_str());
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        log("Label: TrueType font '%s' not found", file.c_str());
        return nullptr;
    }
    if (!ensureLibrary())
        return nullptr;
    const std::string path = files->fullPathForFilename(file);
    // SDL_ttf is given a whole size here: 12.5 opens the font at 13.
    TTF_Font* font = TTF_OpenFont(path.c_str(), static_cast<int>(std::lround(pixelSize)));
    if (!font) {
        log("Label: TrueType font '%s' cannot be opened: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. The new object owns the font
    // from here on.
    return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(file, font));
}

TrueTypeFont::TrueTypeFont(std::string file, TTF_Font* font) : file_(std::move(file)), font_(font) {
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
}

TrueTypeFont::~TrueTypeFont() {
    // The library may already be shut down at process exit; the font's memory goes with the process then.
    if (TTF_WasInit() > 0)
        TTF_CloseFont(font_);
}

std::vector<std::u32string> TrueTypeFont::splitLetters(const std::u32string& text) const {
    return LetterClass::splitClusters(text);
}

LetterGlyph TrueTypeFont::measureOnly(const std::u32string& letter) const {
    LetterGlyph glyph;
    if (LetterClass::of(letter.front()) == LetterKind::LineBreak)
        return glyph;
    // The pen moves by the glyphs' own advances: the rendered width also holds any overhang (an "f"'s
    // hook), which would open gaps between letters.
    bool measured = true;
    // Advances add up over the whole cluster, but only its first character sets the offset: a minX
    // of -3 shifts the picture 3 pixels left, a positive one leaves 0.
    for (size_t i = 0; i < letter.size(); ++i) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font_, letter[i], &minX, &maxX, &minY, &maxY, &advance) != 0) {
            measured = false;
            break;
        }
        glyph.advance += static_cast<float>(advance);
        // A picture starting left of the pen is drawn from its own left edge.
        if (i == 0)
            glyph.offset.x = static_cast<float>(std::min(minX, 0));
    }
    int width = 0;
    int height = 0;
    // When a character has no metrics, the width of the whole letter set as text replaces what was
    // added up so far.
    if (!measured && TTF_SizeUTF8(font_, Utf8::encode(letter).c_str(), &width, &height) == 0) {
        glyph.advance = static_cast<float>(width);
        glyph.offset.x = 0.f;
    }
    return glyph;
}

std::vector<LetterGlyph> TrueTypeFont::glyphsFor(const std::vector<std::u32string>& letters) {
    // A repeated letter reuses its first glyph, so it is drawn and takes room on a page just once.
    std::map<std::u32string, LetterGlyph> drawn;
    AtlasBuilder atlas;
    std::vector<LetterGlyph> glyphs;
    glyphs.reserve(letters.size());
    for (const std::u32string& letter : letters) {
        if (const auto it = drawn.find(letter); it != drawn.end()) {
            glyphs.push_back(it->second);
            continue;
        }
        // Measured before drawing, so a letter that is blank, fails to render or does not fit a
        // page still moves the pen, with page -1 and no picture.
        LetterGlyph glyph = measureOnly(letter);
        if (!isBlankLetter(letter)) {
            // The script is a setting of the font, not of the render call, so it is set anew
            // before each drawing.
            TTF_SetFontScriptName(font_, LetterClass::scriptOf(letter.front()));
            SurfacePtr rendered(
                TTF_RenderUTF8_Blended(font_, Utf8::encode(letter).c_str(), SDL_Color{255, 255, 255, 255}));
            SurfacePtr rgba(rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                     : nullptr);
            int page = 0, x = 0, y = 0;
            if (rgba && atlas.reserve(rgba->w, rgba->h, page, x, y)) {
                atlas.copy(rgba.get(), page, x, y);
                glyph.page = page;
                glyph.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(rgba->w),
                                  static_cast<float>(rgba->h));
            }
        }
        drawn[letter] = glyph;
        glyphs.push_back(glyph);
    }
    // The images become textures in page order, which is what keeps the page numbers stored in the
    // glyphs valid.
    pages_ = atlas.finish(file_);
    return glyphs;
}

// Only the first character of each letter counts, so attached marks do not change the kerning.
// Neither letter may be empty.
float TrueTypeFont::kerning(const std::u32string& previous, const std::u32string& next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous.front(), next.front()));
}

}  // namespace engine
