/*
 * Turns RGBA pictures into PNG bytes in memory with libpng and passes them to an OutputFolder. The
 * picture is checked first, because libpng is handed raw row pointers and would read past a short
 * pixel buffer. An empty result stands for failure all the way through, so write stops before
 * touching the folder.
 */
#include "PngWriter.h"

#include <png.h>

#include "engine/base/Log.h"

namespace assetgen {
namespace {

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng falls back to its own flush, which takes the io pointer for a FILE, when given none; a
// vector has nothing to flush.
void noFlush(png_structp) {}

bool isConsistent(const engine::RgbaImage& image) {
    // The signs are tested before the cast, since a negative width would turn into a huge size.
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(const engine::RgbaImage& image) {
    if (!isConsistent(image)) {
        engine::log("assetgen: cannot encode a %dx%d picture with %zu bytes of pixels", image.width,
                    image.height, image.pixels.size());
        return {};
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    // libpng reports errors by jumping back to this setjmp, so failed creation and a failure
    // halfway through a picture share one clean-up. Testing info first keeps png_jmpbuf away from
    // a null png.
    if (!info || setjmp(png_jmpbuf(png))) {
        engine::log("assetgen: libpng failed on a %dx%d picture", image.width, image.height);
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, appendToVector, noFlush);
    // Level 9 takes three times as long for files about 3 % smaller.
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Rows are stored top to bottom with no gap between them, so row y starts at y times the
    // stride.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels.data() + stride * static_cast<std::size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool PngWriter::write(OutputFolder& output, const std::string& path, const engine::RgbaImage& image) {
    const std::vector<uint8_t> bytes = encode(image);
    return !bytes.empty() && output.write(path, bytes) != OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
