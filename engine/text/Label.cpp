/*
 * Shows a string as one child sprite per letter, using whichever LabelFont is set. The setters for
 * font, text, alignment and size store their value and call updateContent(), which throws the
 * letters away and lays the text out anew: split, measure, break into lines, then place. visit()
 * draws the letters grouped by font page and then the remaining children. letters_ ties these
 * together, recording which children are letters and the page each one uses.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <array>

#include "engine/base/Utf8.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

namespace {

// The share of the free room that goes before the text: none (left, top), half (centre) or all of it
// (right, bottom); both alignments list their values in that order.
template <class Alignment>
float alignmentShare(Alignment alignment) {
    constexpr std::array<float, 3> kShares = {0.f, 0.5f, 1.f};
    return kShares[static_cast<size_t>(alignment)];
}

}  // namespace

Label* Label::create() {
    return createAutoreleased<Label>();
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment alignment,
                               int maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    if (!label->setBMFontFilePath(fontFile, imageOffset))
        return nullptr;
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setAlignment(alignment);
    // The text goes in last, so the setters before it lay out an empty string and the letters are
    // built once.
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label->setTTFConfig(TTFConfig{fontFile, fontSize}))
        return nullptr;
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return label;
}

// Cascading passes the label's colour and opacity on to the letters, which are child sprites.
bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool Label::setBMFontFilePath(const std::string& file, const Vec2& imageOffset) {
    // The new font is loaded before anything is touched, so on failure the label keeps its old
    // font and letters.
    std::unique_ptr<BitmapFont> font = BitmapFont::load(file, imageOffset);
    if (!font)
        return false;
    useFont(std::move(font));
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    std::unique_ptr<TrueTypeFont> font = TrueTypeFont::load(config.fontFilePath, config.fontSize);
    if (!font)
        return false;
    useFont(std::move(font));
    return true;
}

void Label::useFont(std::unique_ptr<LabelFont> font) {
    // The letters show the old font's pages: they go before the pages do.
    removeLetters();
    font_ = std::move(font);
    updateContent();
}

void Label::setString(const std::string& text) {
    text_ = text;
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(width, 0.f);
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    hAlignment_ = alignment;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    updateContent();
}

// A zero on an axis leaves that axis to the text's own size; negative values become zero.
void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(width, 0.f), std::max(height, 0.f));
    updateContent();
}

// Line breaks get no sprite, so the index counts sprites, not characters: in "a\nb", index 1 is
// the b.
Sprite* Label::getLetter(int index) const {
    if (index < 0 || index >= getStringLength())
        return nullptr;
    return letters_[static_cast<size_t>(index)].sprite;
}

float Label::getLineHeight() const {
    return font_ ? font_->lineHeight() : 0.f;
}

std::vector<Texture2D*> Label::getPages() const {
    std::vector<Texture2D*> pages;
    if (font_) {
        for (const RefPtr<Texture2D>& page : font_->pages())
            pages.push_back(page.get());
    }
    return pages;
}

// A fixed width wins over the maximum line width: 200 and 300 wrap at 200.
float Label::wrapWidth() const {
    return dimensions_.width > 0.f ? dimensions_.width : maxLineWidth_;
}

void Label::removeLetters() {
    for (const Letter& letter : letters_)
        removeChild(letter.sprite, true);
    letters_.clear();
}

// Replaces every letter sprite, so one obtained earlier from getLetter() no longer belongs to the
// label after this runs.
void Label::updateContent() {
    removeLetters();
    lineCount_ = 0;
    if (!font_) {
        setContentSize(dimensions_);
        return;
    }
    const std::vector<std::u32string> clusters = font_->splitLetters(Utf8::decode(text_));
    const std::vector<LetterGlyph> glyphs = font_->glyphsFor(clusters);
    // clusters, glyphs, layoutLetters and lines.places run in parallel: entry i is the same letter
    // in each. Kerning is stored on the second letter of a pair.
    std::vector<LayoutLetter> layoutLetters(clusters.size());
    for (size_t i = 0; i < clusters.size(); ++i) {
        layoutLetters[i].kind = LetterClass::of(clusters[i].front());
        layoutLetters[i].advance = glyphs[i].advance;
        if (i > 0)
            layoutLetters[i].kerning = font_->kerning(clusters[i - 1], clusters[i]);
    }
    const TextLines lines = TextLayout::breakLines(layoutLetters, wrapWidth());
    // Empty text counts as no lines whatever breakLines() returns for it, so its height is 0.
    lineCount_ = clusters.empty() ? 0 : static_cast<int>(lines.lineWidths.size());

    const float lineHeight = font_->lineHeight();
    const float textHeight = static_cast<float>(lineCount_) * lineHeight;
    const Size size(dimensions_.width > 0.f ? dimensions_.width : lines.width(),
                    dimensions_.height > 0.f ? dimensions_.height : textHeight);
    setContentSize(size);
    // `top` is the upper edge of the text, with y growing upwards. A box 100 high with 40 of text
    // gives 100, 70 or 40 for top, centre and bottom. Text taller than the box makes the room
    // negative, and centred text then spills equally above and below.
    const float top = size.height - (size.height - textHeight) * alignmentShare(vAlignment_);
    const float hShare = alignmentShare(hAlignment_);

    const std::vector<RefPtr<Texture2D>>& pages = font_->pages();
    for (size_t i = 0; i < clusters.size(); ++i) {
        if (layoutLetters[i].kind == LetterKind::LineBreak)
            continue;
        const LetterGlyph& glyph = glyphs[i];
        const LetterPlace& place = lines.places[i];
        const float lineLeft = (size.width - lines.lineWidths[static_cast<size_t>(place.line)]) * hShare;
        const float lineTop = top - static_cast<float>(place.line) * lineHeight;
        // A letter without a picture still gets a sprite, so that getLetter() can return it. Its
        // negative page keeps it out of both passes in visit().
        Sprite* sprite = glyph.page >= 0 ? Sprite::createWithTexture(
                                               pages[static_cast<size_t>(glyph.page)].get(), glyph.rect)
                                         : Sprite::create();
        const Size picture = glyph.page >= 0 ? glyph.rect.size : Size(glyph.advance, lineHeight);
        sprite->setContentSize(picture);
        // This is the picture's centre. The glyph offset points down, so it is subtracted: line
        // top 100, offset 4 and height 20 give y = 86.
        sprite->setPosition(lineLeft + place.x + glyph.offset.x + picture.width / 2,
                            lineTop - glyph.offset.y - picture.height / 2);
        // setGlobalZOrder() reaches only the letters that exist when it is called, so new ones
        // copy the value here.
        sprite->setGlobalZOrder(getGlobalZOrder());
        addChild(sprite);
        letters_.push_back({sprite, glyph.page});
    }
}

void Label::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    for (const Letter& letter : letters_)
        letter.sprite->setGlobalZOrder(z);
}

bool Label::isLetter(const Node* child) const {
    return std::any_of(letters_.begin(), letters_.end(),
                       [child](const Letter& letter) { return letter.sprite == child; });
}

void Label::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_)
        return;
    const AffineTransform world = parentTransform.after(getNodeToParentTransform());
    const int pageCount = font_ ? static_cast<int>(font_->pages().size()) : 0;
    // Going page by page keeps sprites that share a texture together. Letters are therefore
    // visited by page rather than in text order, and before the other children.
    for (int page = 0; page < pageCount; ++page) {
        for (const Letter& letter : letters_) {
            if (letter.page == page)
                letter.sprite->visit(renderer, world);
        }
    }
    // Each letter is also a child, so equal counts mean no other children, and the sort and search
    // can be skipped.
    if (children_.size() == letters_.size())
        return;
    sortAllChildren();
    for (Node* child : children_) {
        if (!isLetter(child))
            child->visit(renderer, world);
    }
}

}  // namespace engine
