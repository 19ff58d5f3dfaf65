/*
 * Turns the text of a font description into a BMFontData, or into one line of error text. A Parser
 * made for a single run cuts the text into lines, splits each into a tag and fields, and hands the
 * fields to the reader for that tag. The readers check values before storing them in the shared
 * font_. Checks that span several lines wait for finish(), so the tags may come in any order. The
 * first failure ends the run, and no partial font is returned.
 */
#include "engine/text/BMFontFile.h"

#include <charconv>
#include <unordered_map>

namespace engine {

namespace {

using Fields = std::unordered_map<std::string_view, std::string_view>;

constexpr char32_t kLargestCodepoint = 0x10FFFF;

// Carriage return counts as blank so that a line ending in \r\n does not leave a \r stuck to its
// last value.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits "tag key=value key="quoted value" ..." into the tag and its fields; false on an unclosed quote.
bool splitLine(std::string_view line, std::string_view& tag, Fields& fields) {
    // The tag, keys and values are views into `line`, so the text must outlive them. A repeated
    // key keeps its last value.
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    const size_t tagStart = i;
    while (i < line.size() && !isBlank(line[i]))
        ++i;
    tag = line.substr(tagStart, i - tagStart);
    while (true) {
        skipBlanks();
        if (i >= line.size())
            return true;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isBlank(line[i]))
            ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        if (i >= line.size() || line[i] != '=') {
            fields[key] = {};
            continue;
        }
        ++i;
        // A quoted value may hold blanks. There are no escapes, so it cannot contain a quote
        // itself, and scanning resumes just past the closing one.
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos)
                return false;
            fields[key] = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const size_t valueStart = i;
            while (i < line.size() && !isBlank(line[i]))
                ++i;
            fields[key] = line.substr(valueStart, i - valueStart);
        }
    }
}

// Reads field `key` as an integer in [low, high]; an absent field gives `fallback`.
bool readInt(const Fields& fields, std::string_view key, long low, long high, long fallback, long& out) {
    // The fallback is handed over without a range check. Callers use that for required fields:
    // they pass -1 and then refuse a negative result, which tells a missing id from id=0.
    const auto it = fields.find(key);
    if (it == fields.end()) {
        out = fallback;
        return true;
    }
    const std::string_view text = it->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12px" stops before the end and fails, as do an empty
    // value and one too big for long.
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// A page file must name a file beside the font or below it, never elsewhere.
bool isSafePageName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // `<=` lets the loop see the empty part after a trailing slash: for "pages/", of length 6,
    // start becomes 6, the part is empty and the name is refused. "a//b" fails through its empty
    // middle part.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Holds the state of one parse. finish() moves the font out, so a Parser is good for one run.
// `error` is kept by reference and must outlive it.
class Parser {
public:
    explicit Parser(std::string& error) : error_(error) {}

    std::optional<BMFontData> run(std::string_view text) {
        if (text.size() > BMFontFile::kMaxFileBytes)
            return fail("file is larger than " + std::to_string(BMFontFile::kMaxFileBytes) + " bytes");
        size_t lineNumber = 0;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            ++lineNumber;
            if (!readLine(text.substr(start, end - start)))
                return fail("line " + std::to_string(lineNumber) + ": " + reason_);
            start = end + 1;
        }
        return finish();
    }

private:
    std::optional<BMFontData> fail(const std::string& reason) {
        error_ = reason;
        return std::nullopt;
    }

    // Keeps the reason until run() can put the line number in front of it.
    bool reject(const char* reason) {
        reason_ = reason;
        return false;
    }

    bool readLine(std::string_view line) {
        std::string_view tag;
        Fields fields;
        if (!splitLine(line, tag, fields))
            return reject("unclosed quote");
        if (tag == "common")
            return readCommon(fields);
        if (tag == "page")
            return readPage(fields);
        if (tag == "char")
            return readChar(fields);
        if (tag == "kerning")
            return readKerning(fields);
        return true;  // "info", "chars", "kernings" and unknown tags carry nothing we draw with
    }

    bool readCommon(const Fields& fields) {
        long lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0;
        const long most = BMFontFile::kMaxPixels;
        // A missing lineHeight arrives as -1 and is refused here, while the other fields have
        // defaults; pages counts as 1 when left out.
        if (!readInt(fields, "lineHeight", 1, most, -1, lineHeight) || lineHeight < 1 ||
            !readInt(fields, "base", 0, most, 0, base) || !readInt(fields, "scaleW", 0, most, 0, scaleW) ||
            !readInt(fields, "scaleH", 0, most, 0, scaleH) ||
            !readInt(fields, "pages", 0, BMFontFile::kMaxPages, 1, pages))
            return reject("bad common metrics");
        font_.lineHeight = static_cast<int>(lineHeight);
        font_.base = static_cast<int>(base);
        font_.scaleW = static_cast<int>(scaleW);
        font_.scaleH = static_cast<int>(scaleH);
        declaredPages_ = static_cast<int>(pages);
        haveCommon_ = true;
        return true;
    }

    bool readPage(const Fields& fields) {
        long id = 0;
        if (!readInt(fields, "id", 0, BMFontFile::kMaxPages - 1, -1, id) || id < 0)
            return reject("bad page id");
        const auto file = fields.find("file");
        if (file == fields.end() || !isSafePageName(file->second))
            return reject("page file missing or outside the font's folder");
        // Pages may come in any order: id 2 first makes three entries, with 0 and 1 empty.
        // finish() refuses the font if a gap is never filled.
        const auto index = static_cast<size_t>(id);
        if (font_.pages.size() <= index)
            font_.pages.resize(index + 1);
        font_.pages[index] = std::string(file->second);
        return true;
    }

    bool readChar(const Fields& fields) {
        if (font_.glyphs.size() >= BMFontFile::kMaxGlyphs)
            return reject("too many characters");
        long id = 0, x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0, page = 0;
        const long most = BMFontFile::kMaxPixels;
        if (!readInt(fields, "id", 0, kLargestCodepoint, -1, id) || id < 0 ||
            !readInt(fields, "x", 0, most, 0, x) || !readInt(fields, "y", 0, most, 0, y) ||
            !readInt(fields, "width", 0, most, 0, width) || !readInt(fields, "height", 0, most, 0, height) ||
            !readInt(fields, "xoffset", -most, most, 0, xOffset) ||
            !readInt(fields, "yoffset", -most, most, 0, yOffset) ||
            !readInt(fields, "xadvance", -most, most, 0, xAdvance) ||
            !readInt(fields, "page", 0, BMFontFile::kMaxPages - 1, 0, page))
            return reject("bad character");
        // The range checks above make these casts lossless. A later line with the same id replaces
        // the earlier glyph.
        font_.glyphs[static_cast<char32_t>(id)] =
            BMFontGlyph{static_cast<int>(x),        static_cast<int>(y),       static_cast<int>(width),
                        static_cast<int>(height),   static_cast<int>(xOffset), static_cast<int>(yOffset),
                        static_cast<int>(xAdvance), static_cast<int>(page)};
        return true;
    }

    bool readKerning(const Fields& fields) {
        if (font_.kernings.size() >= BMFontFile::kMaxKernings)
            return reject("too many kerning pairs");
        long first = 0, second = 0, amount = 0;
        const long most = BMFontFile::kMaxPixels;
        if (!readInt(fields, "first", 0, kLargestCodepoint, -1, first) || first < 0 ||
            !readInt(fields, "second", 0, kLargestCodepoint, -1, second) || second < 0 ||
            !readInt(fields, "amount", -most, most, 0, amount))
            return reject("bad kerning pair");
        // The order of the pair matters: first=65 second=86 is for A followed by V, not V followed
        // by A.
        font_.kernings[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] =
            static_cast<int>(amount);
        return true;
    }

    std::optional<BMFontData> finish() {
        if (!haveCommon_)
            return fail("no common line");
        // Fewer pages than declared pass, more do not: with pages=2, a font that lists page 0
        // alone is accepted, and a glyph on page 1 is then caught below.
        if (font_.pages.empty() || static_cast<int>(font_.pages.size()) > declaredPages_)
            return fail("pages do not match the common line");
        for (const std::string& page : font_.pages) {
            if (page.empty())
                return fail("a page has no file");
        }
        // BitmapFont indexes its pages by glyph.page with no check of its own and relies on this
        // one.
        for (const auto& [id, glyph] : font_.glyphs) {
            if (glyph.page >= static_cast<int>(font_.pages.size()))
                return fail("character " + std::to_string(id) + " is on a missing page");
        }
        return std::move(font_);
    }

    std::string& error_;
    std::string reason_;
    BMFontData font_;
    int declaredPages_ = 0;
    bool haveCommon_ = false;
};

}  // namespace

std::optional<BMFontData> BMFontFile::parse(std::string_view text, std::string& error) {
    return Parser(error).run(text);
}

}  // namespace engine
