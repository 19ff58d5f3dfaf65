/*
 * Tests how PNG and JPEG files are saved, loaded and read for their headers. The fixture writes
 * small pictures through ImageFile's own save functions, then copies them under other names or
 * cuts them short. Where load refuses a file, the tests look for both an empty optional and a
 * logged reason. The size limits come from the shared BuildSettings, which one test overrides
 * before it loads anything. The last test leaves the disk out and hands bytes straight to
 * ImageFileHeader::read, which gives its reason through a string.
 */
#include "engine/textures/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/platform/BuildSettings.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

// Puts 0x80 in every byte, alpha included. The cast comes first so that the product is worked out
// in std::size_t rather than int; 6 x 4 gives 96 bytes.
RgbaImage solid(int width, int height) {
    return RgbaImage{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 0x80)};
}

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows up only
// in what the caller does next.
std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Pictures written by the engine itself, then renamed, cut or given odd headers, as a hostile pack or
// download would.
class ImageFileTest : public EngineHarness {
protected:
    // The path comes back even if saving failed. The check is an EXPECT because ASSERT returns
    // without a value, which does not compile in a function returning a string.
    std::string png(const std::string& name, int width = 6, int height = 4) {
        const std::string path = writableDir() + name;
        EXPECT_TRUE(ImageFile::savePng(solid(width, height), path));
        return path;
    }
    std::string jpeg(const std::string& name) {
        const std::string path = writableDir() + name;
        EXPECT_TRUE(ImageFile::saveJpeg(solid(6, 4), path, 80));
        return path;
    }
    // Copies the bytes under a new name, so that name and content can disagree. The default
    // SIZE_MAX makes std::min pick the real size, which keeps the whole file; a smaller number
    // cuts the tail off, and a larger one never pads.
    std::string copyAs(const std::string& from, const std::string& name, std::size_t keepBytes = SIZE_MAX) {
        std::vector<uint8_t> bytes = bytesOf(from);
        bytes.resize(std::min(keepBytes, bytes.size()));
        return writeFile(name, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(ImageFileTest, APictureDecodesOnlyInTheFormatItsNameClaims) {
    const std::string realPng = png("real.png");
    const std::string realJpeg = jpeg("real.jpg");
    struct Case {
        std::string path;
        const char* refusal;  // empty: decodes
    };
    // The cut lengths follow the PNG layout: 8 bytes of signature, then IHDR with 4 of length, 4
    // of type, 13 of data and 4 of checksum, ending at byte 33. Keeping 20 bytes leaves 4 of the
    // 13 data bytes, so there is no whole header. Keeping 40 leaves IHDR intact but only 7 bytes
    // of the next chunk, less than its length and type need.
    const Case cases[] = {
        {realPng, ""},
        {realJpeg, ""},
        {copyAs(realJpeg, "upper.JPEG"), ""},
        {copyAs(realJpeg, "jpeg-named.png"), "a JPEG file named as PNG"},
        {copyAs(realPng, "png-named.jpg"), "a PNG file named as JPEG"},
        {copyAs(realPng, "picture.bmp"), "not a .png or .jpg file"},
        {writeFile("text.png", "just some text, as a server error page would be"),
         "neither a PNG nor a JPEG"},
        {copyAs(realPng, "cut.png", 20), "without its IHDR header"},
        {copyAs(realPng, "cut-later.png", 40), "PNG chunk runs past the end of the file"},
        {copyAs(realJpeg, "cut.jpg", 4), "JPEG without a frame header"},
        {writableDir() + "missing.png", "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<RgbaImage> image = ImageFile::load(c.path);
        // An empty refusal text marks a file that must decode, so one comparison covers both kinds
        // of case.
        EXPECT_EQ(image.has_value(), *c.refusal == '\0');
        if (image) {
            EXPECT_EQ(image->width, 6);
            EXPECT_EQ(image->height, 4);
        } else {
            // The count of one holds because each refusal text in the table is different; two
            // cases sharing a text would add up in the same log.
            EXPECT_EQ(countLogged(c.refusal), 1);
        }
    }
}

// Files from outside the pack may be paletted or without alpha; every layout comes out as straight RGBA.
TEST_F(ImageFileTest, EveryPngLayoutDecodesToTheSameRgba) {
    const SDL_Color orange{250, 120, 10, 255};
    struct Case {
        const char* name;
        Uint32 format;
    };
    const Case cases[] = {
        {"paletted", SDL_PIXELFORMAT_INDEX8},
        {"rgb", SDL_PIXELFORMAT_RGB24},
        {"rgba", SDL_PIXELFORMAT_RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, c.format);
        ASSERT_NE(surface, nullptr);
        // Only the indexed surface has a palette. Orange has to be an entry before SDL_MapRGBA
        // runs, since for such a surface that call returns the index of the nearest palette
        // colour.
        if (surface->format->palette)
            SDL_SetPaletteColors(surface->format->palette, &orange, 0, 1);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, orange.r, orange.g, orange.b, 255));
        const std::string path = writableDir() + c.name + ".png";
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        const std::optional<RgbaImage> image = ImageFile::load(path);
        ASSERT_TRUE(image.has_value());
        // An ASSERT, because the loop below reads four bytes at a time and relies on the size
        // being a multiple of four.
        ASSERT_EQ(image->pixels.size(), 5u * 3u * 4u);
        for (std::size_t at = 0; at < image->pixels.size(); at += 4) {
            EXPECT_EQ(image->pixels[at], orange.r);
            EXPECT_EQ(image->pixels[at + 1], orange.g);
            EXPECT_EQ(image->pixels[at + 2], orange.b);
            EXPECT_EQ(image->pixels[at + 3], 255);
        }
    }
}

TEST_F(ImageFileTest, SizesOverTheLimitsAreRefusedFromTheHeaderAlone) {
    // Each picture breaks one limit alone: 40 x 2 and 2 x 40 need just 320 bytes, while 16 x 16 is
    // inside both side limits but needs 1024 bytes against the 800 allowed.
    const std::string wide = png("wide.png", 40, 2);
    const std::string tall = png("tall.png", 2, 40);
    const std::string fits = png("fits.png", 16, 16);
    writeFile("limits.json", R"({"images": {"maxWidth": 32, "maxHeight": 32, "maxPixelBytes": 800}})");
    BuildSettings::getInstance()->loadOverrides(writableDir() + "limits.json");
    const ImageLimits limits = ImageFile::limits();
    EXPECT_EQ(limits.maxWidth, 32u);
    EXPECT_EQ(limits.maxPixelBytes, 800u);

    EXPECT_FALSE(ImageFile::load(wide));
    EXPECT_TRUE(logged("picture size 40x2 is over the limit 32x32"));
    EXPECT_FALSE(ImageFile::load(tall));
    EXPECT_TRUE(logged("picture size 2x40 is over the limit 32x32"));
    EXPECT_FALSE(ImageFile::load(fits)) << "16 x 16 x 4 bytes is over the budget of 800";
    EXPECT_TRUE(logged("needs more than 800 bytes"));
    // 10 x 10 x 4 is 400 bytes, inside all three limits, which shows that the overrides do not
    // refuse everything.
    EXPECT_TRUE(ImageFile::load(png("small.png", 10, 10)));
}

// The header comes from the file's first few KiB: a chunk reaching past them (any large picture's)
// still gives the size, a chunk reaching past the file's end nothing.
TEST_F(ImageFileTest, AHeaderIsReadFromTheStartOfALargeFile) {
    RgbaImage noisy{600, 400, std::vector<uint8_t>(std::size_t{600} * 400 * 4)};
    // The cast keeps bits 24 to 31 of the product, which jump about from one index to the next:
    // index 1 gives 0x9e and index 2 gives 0x3c. Flat colour would shrink to a small file and miss
    // the point of the test.
    for (std::size_t index = 0; index < noisy.pixels.size(); ++index)
        noisy.pixels[index] = static_cast<uint8_t>((index * 2654435761u) >> 24);  // hardly compresses
    const std::string path = writableDir() + "large.png";
    ASSERT_TRUE(ImageFile::savePng(noisy, path));
    const std::optional<ImageFileHeader> header = ImageFile::readHeader(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 600u);
    EXPECT_EQ(header->height, 400u);
    // The IHDR chunk lies in the first 33 bytes and survives this cut, so the refusal comes from a
    // later chunk whose stated length runs past byte 5000.
    EXPECT_FALSE(ImageFile::readHeader(copyAs(path, "cut.png", 5000)));
}

TEST_F(ImageFileTest, ARefusedPictureIsNamedOnceHoweverOftenItIsAskedFor) {
    const std::string bad = writeFile("bad.png", "not a picture");
    // Every call must still fail; only the log line is held back after the first.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ImageFile::load(bad));
    EXPECT_EQ(countLogged("image: cannot load"), 1);
}

TEST(ImageFileHeader, JpegsOfVeryManyScansAreRefused) {
    // Start of image, a baseline frame header of 8 x 8, then scan markers.
    std::vector<uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x0b, 0x08, 0x00,
                                 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
    // Starts from a fresh copy of the header bytes on each call, so the scans of one call do not
    // count towards the next.
    const auto withScans = [&](int scans) {
        std::vector<uint8_t> bytes = jpeg;
        for (int i = 0; i < scans; ++i)
            bytes.insert(bytes.end(),
                         {0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3f, 0x00, 0x12, 0xff, 0x00});
        return bytes;
    };
    std::string error;
    const auto few = ImageFileHeader::read(withScans(10), error);
    ASSERT_TRUE(few);
    EXPECT_EQ(few->width, 8u);
    // 65 is the first count over the limit of 64.
    EXPECT_FALSE(ImageFileHeader::read(withScans(65), error));
    EXPECT_NE(error.find("more than 64 scans"), std::string::npos) << error;
}
