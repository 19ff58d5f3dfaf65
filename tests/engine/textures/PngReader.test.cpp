/*
 * Compares PngReader with SDL_image on PNG files encoded in memory with libpng. A PngCase
 * describes one kind of file, encode turns it into bytes, and the tests feed those bytes to
 * readPlain for a whole picture or to a PngReader object for strips of rows. For plain files the
 * pixels SDL_image gives are the reference for readPlain, and readPlain's result is in turn the
 * reference for the joined strips. The remaining tests cover cut files and the number of rows in a
 * strip.
 */
#include "engine/textures/PngReader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using engine::PngReader;
using engine::RgbaImage;

namespace {

struct PngCase {
    const char* name;
    int colorType;
    int bitDepth;
    bool withTransparency;  // a tRNS chunk: per palette entry, or one colour
    // Without a value no gAMA chunk is written.
    std::optional<double> gamma;
    // The strip test reuses this flag for whether the file opens in strips, which is narrower: a
    // palette with alpha is true in the first table and false in the second.
    bool plain;  // read here rather than left to SDL_image
};

// libpng calls this for each piece of output. The io pointer is the vector whose address encode
// passes to png_set_write_fn, so that vector has to live until writing ends.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A picture of the case's kind, 5 x 3 unless said; samples run through every value the depth holds.
std::vector<uint8_t> encode(const PngCase& c, png_uint_32 width = 5, png_uint_32 height = 3) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, c.bitDepth, c.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The number of palette entries the depth can index: 4 for two bits, 256 for eight. The cap
    // keeps sixteen bits from asking for 65536.
    const int levels = 1 << std::min(c.bitDepth, 8);
    if (c.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(static_cast<std::size_t>(levels));
        std::vector<png_byte> alpha(palette.size());
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // The casts wrap at 256, so the entries differ widely without a table. Entry 7 is 3,
            // 178, 35 (7 x 37 is 259), and entry 3 has alpha 35 (3 x 97 is 291).
            palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                          static_cast<png_byte>(i * 5)};
            alpha[i] = static_cast<png_byte>(i * 97);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (c.withTransparency)
            png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    } else if (c.withTransparency) {
        // png_color_16 has separate fields for grey and for RGB; filling both lets the same key
        // serve either colour type.
        png_color_16 key{};
        key.red = key.green = key.blue = key.gray = 1;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    if (c.gamma)
        png_set_gAMA(png, info, *c.gamma);
    // Writes the header chunks set above, so palette, transparency and gamma must be in place
    // before this call, and the rows can only follow it.
    png_write_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // Sized in bytes, not pixels, because low depths pack several pixels into one: five pixels of
    // two bits are 10 bits and take 2 bytes, while five of 8-bit RGBA take 20.
    std::vector<png_byte> row(rowBytes);
    for (png_uint_32 y = 0; y < height; ++y) {
        // The step per byte and the shift per row make neighbouring pixels and rows differ, so a
        // swapped channel or a misplaced row shows. Byte 5 of row 0 is 9 (265 - 256), and byte 2
        // of row 1 is 135.
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i] = static_cast<png_byte>((i * 53 + static_cast<std::size_t>(y) * 29) % 256);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What SDL_image followed by a conversion to RGBA32 makes of the bytes.
std::optional<RgbaImage> throughSdl(const std::vector<uint8_t>& bytes) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The stream reads from the vector's own memory without copying it, so bytes must stay alive
    // until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    // IMG_LoadPNG_RW leaves its stream open, so it is closed here, before the early return, on
    // success and failure alike.
    SDL_RWclose(stream);
    if (!loaded)
        return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    RgbaImage image{rgba->w, rgba->h, {}};
    // Copied row by row because pitch, the distance between rows in memory, may be larger than
    // width x 4; padding would otherwise end up among the pixels.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        image.pixels.insert(image.pixels.end(), row, row + rgba->w * 4);
    }
    return image;
}

// For a file that is not plain only the refusal is checked. A failed ASSERT leaves this helper
// alone, so the caller's loop goes on to its next case.
void expectSameAsSdl(const std::vector<uint8_t>& bytes, bool plain) {
    RgbaImage image;
    ASSERT_EQ(PngReader::readPlain(bytes, image), plain);
    if (!plain)
        return;
    const std::optional<RgbaImage> sdl = throughSdl(bytes);
    ASSERT_TRUE(sdl);
    EXPECT_EQ(image.width, sdl->width);
    EXPECT_EQ(image.height, sdl->height);
    EXPECT_EQ(image.pixels, sdl->pixels);
}

}  // namespace

// Every plain kind reads to the very bytes SDL_image gives; the others are left to it.
TEST(PngReaderTest, PlainFilesReadAsSdlImageReadsThemAndOthersAreLeftToIt) {
    const PngCase cases[] = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, std::nullopt, true},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, std::nullopt, true},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, true, std::nullopt, true},
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, true, std::nullopt, true},
        {"two-bit palette", PNG_COLOR_TYPE_PALETTE, 2, false, std::nullopt, true},
        {"one-bit grey", PNG_COLOR_TYPE_GRAY, 1, false, std::nullopt, true},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, std::nullopt, true},
        {"a gamma", PNG_COLOR_TYPE_RGBA, 8, false, 1.0 / 2.2, false},
        {"sixteen bits", PNG_COLOR_TYPE_RGBA, 16, false, std::nullopt, false},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsSdl(encode(c), c.plain);
    }
    RgbaImage image;
    const std::vector<uint8_t> cut = [] {
        std::vector<uint8_t> bytes = encode(PngCase{"", PNG_COLOR_TYPE_RGBA, 8, false, std::nullopt, true});
        // The last 20 bytes are the 12 of IEND, the 4 of the data chunk's checksum and the final 4
        // of the compressed data, so the file must be refused although its header is whole.
        bytes.resize(bytes.size() - 20);
        return bytes;
    }();
    EXPECT_FALSE(PngReader::readPlain(cut, image)) << "a cut file is left to SDL_image";
    EXPECT_FALSE(PngReader::readPlain(std::vector<uint8_t>{1, 2, 3}, image));
}

// A picture read in strips is the whole read row for row; only 8-bit RGB(A) files without a transparent
// colour or a colour space open that way.
TEST(PngReaderTest, StripsJoinToTheWholePicture) {
    const PngCase cases[] = {
        {"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, std::nullopt, true},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, std::nullopt, true},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, true, std::nullopt, false},
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, true, std::nullopt, false},
        {"a gamma", PNG_COLOR_TYPE_RGBA, 8, false, 1.0 / 2.2, false},
        {"sixteen bits", PNG_COLOR_TYPE_RGBA, 16, false, std::nullopt, false},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = encode(c);
        PngReader reader(bytes);
        ASSERT_EQ(reader.isOpen(), c.plain);
        if (!c.plain)
            continue;
        RgbaImage whole;
        ASSERT_TRUE(PngReader::readPlain(bytes, whole));
        std::vector<uint8_t> joined;
        RgbaImage strip;
        // Three rows read two at a time come as a strip of 2 and a strip of 1, and the next call
        // returns false and ends the loop.
        while (reader.readRows(2, strip)) {
            EXPECT_EQ(strip.width, whole.width);
            joined.insert(joined.end(), strip.pixels.begin(), strip.pixels.end());
        }
        EXPECT_EQ(reader.getRowsRead(), whole.height);
        EXPECT_EQ(joined, whole.pixels);
    }
}

TEST(PngReaderTest, AFileBrokenInItsRowsStopsTheStrips) {
    std::vector<uint8_t> bytes = encode(PngCase{"", PNG_COLOR_TYPE_RGBA, 8, false, std::nullopt, true});
    // Four bytes more than the cut in the first test. Past IEND and the chunk checksum this takes
    // 8 bytes of the compressed data, while the header stays whole, so the reader opens and fails
    // later.
    bytes.resize(bytes.size() - 24);  // into the pixel data
    PngReader reader(bytes);
    ASSERT_TRUE(reader.isOpen());
    RgbaImage strip;
    while (reader.readRows(1, strip)) {
    }
    // A failure closes the reader and empties the strip, which is how a caller can tell a broken
    // file from one read to its end: fewer rows than the height, and no stale pixels left over.
    EXPECT_FALSE(reader.isOpen());
    EXPECT_LT(reader.getRowsRead(), 3);
    EXPECT_TRUE(strip.pixels.empty());
    EXPECT_FALSE(PngReader(std::vector<uint8_t>{1, 2, 3}).isOpen());
}

// A strip holds about kStripBytes of rows, and never more than an eighth of the picture, so that a picture
// just large enough for strips does not sit almost whole beside its texture.
TEST(PngReaderTest, AStripIsAtMostAnEighthOfThePictureAndAboutTheStripBytes) {
    struct Case {
        const char* name;
        png_uint_32 width, height;
        int rows;
    };
    constexpr int kWideRowBytes = 4096 * 4;
    // 400 rows give 50. An eighth of 21 is 2.6 and rounds up to 3, and rounding up also keeps a
    // single row from giving 0. An eighth of 1032 is 129, so the byte limit decides that case only
    // while kStripBytes is less than 129 rows of 16384 bytes.
    const Case cases[] = {
        {"a short picture", 640, 400, 50},
        {"a height not a multiple of eight", 64, 21, 3},
        {"a picture over eight strips' bytes", 4096, 1032,
         static_cast<int>(PngReader::kStripBytes / kWideRowBytes)},
        {"a single row", 16, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes =
            encode(PngCase{"", PNG_COLOR_TYPE_RGBA, 8, false, std::nullopt, true}, c.width, c.height);
        EXPECT_EQ(PngReader(bytes).getRowsPerStrip(), c.rows);
    }
}
