/*
 * Builds a label font from a font description and its page textures, then answers questions about
 * glyphs and kerning. load() finds the file, gets its parsed data from a cache that lives as long
 * as the program, and fetches the textures in page order. Fonts made from the same version of a
 * file share that read-only data, while the image offset and the record of missing characters
 * belong to each BitmapFont.
 */
#include "engine/text/BitmapFont.h"

#include <filesystem>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {

// Parsed fonts by full path, kept while the file on disk stays the same: a screen makes several labels
// of one font, and reading a font is most of what making a label costs.
struct CachedFont {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const BMFontData> data;
};

std::map<std::string, CachedFont>& parsedFonts() {
    static std::map<std::string, CachedFont> fonts;
    return fonts;
}

// The font at `path` (already found), parsed once per version of the file; null with `error` set.
std::shared_ptr<const BMFontData> parsedFont(const std::string& file, const std::string& path,
                                             std::string& error) {
    std::error_code failed;
    const auto modified = std::filesystem::last_write_time(path, failed);
    const auto size = std::filesystem::file_size(path, failed);
    if (failed) {
        error = "cannot be read";
        return nullptr;
    }
    if (size > BMFontFile::kMaxFileBytes) {
        error = "is too large";
        return nullptr;
    }
    // A new path gets an empty entry here, and its null data marks it as not yet parsed. A failed
    // parse erases the entry again.
    CachedFont& cached = parsedFonts()[path];
    if (cached.data && cached.modified == modified && cached.size == size)
        return cached.data;
    std::optional<BMFontData> data =
        BMFontFile::parse(FileUtils::getInstance()->getStringFromFile(file), error);
    if (!data) {
        parsedFonts().erase(path);
        error = "is broken: " + error;
        return nullptr;
    }
    // The time and size were read before the text, so a file changed in between no longer matches
    // and is parsed again next time. Fonts already made keep the old data through their own
    // shared_ptr.
    cached = CachedFont{modified, size, std::make_shared<const BMFontData>(std::move(*data))};
    return cached.data;
}

// Keeps the slash, so a page name can be appended directly: "fonts/a.fnt" gives "fonts/", and
// "a.fnt" gives an empty string.
std::string folderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& file, const Vec2& imageOffset) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        log("Label: bitmap font '%s' not found", file.c_str());
        return nullptr;
    }
    std::string error;
    const std::shared_ptr<const BMFontData> data = parsedFont(file, files->fullPathForFilename(file), error);
    if (!data) {
        log("Label: bitmap font '%s' %s", file.c_str(), error.c_str());
        return nullptr;
    }
    std::vector<RefPtr<Texture2D>> pages;
    // A glyph's page number is an index into this list, so the order must be kept, and a missing
    // texture fails the whole font rather than leaving a gap.
    for (const std::string& page : data->pages) {
        Texture2D* texture = TextureCache::getInstance()->addImage(folderOf(file) + page);
        if (!texture) {
            log("Label: bitmap font '%s' lacks its page '%s'", file.c_str(), page.c_str());
            return nullptr;
        }
        pages.emplace_back(texture);
    }
    return std::unique_ptr<BitmapFont>(new BitmapFont(file, data, std::move(pages), imageOffset));
}

BitmapFont::BitmapFont(std::string file, std::shared_ptr<const BMFontData> data,
                       std::vector<RefPtr<Texture2D>> pages, const Vec2& imageOffset)
    : file_(std::move(file)), data_(std::move(data)), pages_(std::move(pages)), imageOffset_(imageOffset) {}

// Each letter holds exactly one code point, so front() and back() in the methods below have
// something to return.
std::vector<std::u32string> BitmapFont::splitLetters(const std::u32string& text) const {
    std::vector<std::u32string> letters;
    letters.reserve(text.size());
    for (char32_t c : text)
        letters.emplace_back(1, c);
    return letters;
}

std::vector<LetterGlyph> BitmapFont::glyphsFor(const std::vector<std::u32string>& letters) {
    std::vector<LetterGlyph> glyphs;
    glyphs.reserve(letters.size());
    for (const std::u32string& letter : letters)
        glyphs.push_back(glyphOf(letter.front()));
    return glyphs;
}

LetterGlyph BitmapFont::glyphOf(char32_t codepoint) {
    const auto it = data_->glyphs.find(codepoint);
    if (it == data_->glyphs.end()) {
        // insert() reports true only the first time, so each missing character is logged once per
        // BitmapFont. A line break without a glyph is normal and not logged.
        if (codepoint != '\n' && reportedMissing_.insert(codepoint).second)
            log("Label: bitmap font '%s' has no glyph U+%04X", file_.c_str(),
                static_cast<unsigned>(codepoint));
        return {};
    }
    const BMFontGlyph& glyph = it->second;
    LetterGlyph letter;
    // The advance is set even when no picture follows, so a blank or off-page glyph still moves
    // the pen.
    letter.advance = static_cast<float>(glyph.xAdvance);
    letter.offset = Vec2(static_cast<float>(glyph.xOffset), static_cast<float>(glyph.yOffset));
    // The image offset is added before the bounds test: on a page 256 wide, x=250 with width 6
    // ends at 256 and fits, while an offset of 1 makes it 257 and the glyph loses its picture.
    const Rect rect(static_cast<float>(glyph.x) + imageOffset_.x,
                    static_cast<float>(glyph.y) + imageOffset_.y, static_cast<float>(glyph.width),
                    static_cast<float>(glyph.height));
    const Size page = pages_[static_cast<size_t>(glyph.page)]->getContentSize();
    // A rectangle reaching past its page would sample outside the picture: such a glyph draws nothing.
    const bool onPage = rect.origin.x >= 0 && rect.origin.y >= 0 &&
                        rect.origin.x + rect.size.width <= page.width &&
                        rect.origin.y + rect.size.height <= page.height;
    if (glyph.width > 0 && glyph.height > 0 && onPage) {
        letter.page = glyph.page;
        letter.rect = rect;
    }
    return letter;
}

// The lookup takes the two letters in reading order; a pair the font does not list needs no
// adjustment.
float BitmapFont::kerning(const std::u32string& previous, const std::u32string& next) const {
    const auto it = data_->kernings.find({previous.back(), next.front()});
    return it == data_->kernings.end() ? 0.f : static_cast<float>(it->second);
}

}  // namespace engine
