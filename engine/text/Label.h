#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/LabelFont.h"

namespace engine {

class Sprite;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A TrueType font file at a size in pixels (design units).
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
};

// A text node: a bitmap font (BMFont ".fnt") or a TrueType font, with alignment, a maximum line width
// (words wrap, ideographs wrap between characters) or fixed dimensions. Every letter is a sprite child,
// addressable by index for per-letter scale, opacity and colour; line breaks are not letters, spaces are
// (they draw nothing). Letters draw page by page, so a label costs one batch per font page. The label's
// colour and opacity cascade to its letters. Anchor (0.5, 0.5); the content size is the text's size, or
// the dimensions where they are set.
class Label : public Node {
public:
    // A label with no font: it shows nothing until it gets one.
    [[nodiscard]] static Label* create();
    // Null when the font cannot be loaded (logged).
    [[nodiscard]] static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                                 TextHAlignment alignment = TextHAlignment::Left,
                                                 int maxLineWidth = 0, const Vec2& imageOffset = Vec2());
    [[nodiscard]] static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize, const Size& dimensions = Size(),
                                              TextHAlignment hAlignment = TextHAlignment::Left,
                                              TextVAlignment vAlignment = TextVAlignment::Top);

    bool init() override;

    // Uses the BMFont `file`, each glyph's page rectangle moved by `imageOffset`. False (logged, the label
    // keeps its font) when the file is missing or broken.
    bool setBMFontFilePath(const std::string& file, const Vec2& imageOffset = Vec2());
    // Uses a TrueType font. False (logged, the label keeps its font) when it cannot be opened.
    bool setTTFConfig(const TTFConfig& config);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }

    // Lines longer than `width` wrap; 0 turns wrapping off. Ignored while dimensions give a width.
    void setMaxLineWidth(float width);
    [[nodiscard]] float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // A width above 0 wraps at that width and aligns within it; a height above 0 is the content height
    // the text aligns in vertically.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return dimensions_; }

    // The number of letters (line breaks excluded).
    [[nodiscard]] int getStringLength() const { return static_cast<int>(letters_.size()); }
    // The sprite of letter `index`, or null outside 0 .. getStringLength() - 1.
    [[nodiscard]] Sprite* getLetter(int index) const;
    [[nodiscard]] int getStringNumLines() const { return lineCount_; }
    [[nodiscard]] float getLineHeight() const;
    // The font's page textures (empty without a font).
    [[nodiscard]] std::vector<Texture2D*> getPages() const;

    // The letters draw at the label's global z (they are its picture).
    void setGlobalZOrder(float z) override;
    // Letters page by page, then any other children.
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    Label() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    struct Letter {
        Sprite* sprite = nullptr;
        int page = -1;
    };

    void useFont(std::unique_ptr<LabelFont> font);
    void updateContent();
    void removeLetters();
    [[nodiscard]] float wrapWidth() const;
    [[nodiscard]] bool isLetter(const Node* child) const;

    std::unique_ptr<LabelFont> font_;
    std::string text_;
    float maxLineWidth_ = 0.f;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::vector<Letter> letters_;
    int lineCount_ = 0;
};

}  // namespace engine
