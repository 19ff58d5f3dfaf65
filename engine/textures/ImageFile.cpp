/*
 * Reads PNG and JPEG files into RGBA pixels and writes such pixels back to files. Loading a path
 * passes several checks before any decoding: the format its name claims, the file's size, then the
 * header's format and dimensions. A PNG is offered to PngReader first, with SDL_image as the
 * fallback. A failure travels up as an empty result with an error text, which load logs once per
 * path. Pixels take four bytes each in rows without gaps, and saving checks the buffer's size
 * before SDL sees it.
 */
#include "engine/textures/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/textures/PngReader.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface that borrows the image's pixels: valid while `image` lives and is not resized.
SurfacePtr wrapImage(const RgbaImage& image) {
    // SDL asks for a writable pointer, but the save functions only read through it. The surface
    // does not free these pixels; they stay with the image.
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32),
                      SDL_FreeSurface);
}

// A picture several nodes ask for is refused each time, but named once, as a missing file is.
bool isFirstRefusal(const std::string& path) {
    // The set is shared by all callers, hence the lock. Paths are not taken out again, so a second
    // failure stays silent even if the file loaded well in between.
    static std::mutex mutex;
    static std::set<std::string> refused;
    std::lock_guard lock(mutex);
    return refused.insert(path).second;
}

template <class Number>
Number wholeSetting(BuildSettings* settings, const char* key, Number fallback) {
    // A missing key, zero or a negative value gives the fallback.
    const int value = settings->getInt(key, 0);
    return value >= 1 ? static_cast<Number>(value) : fallback;
}

// The decoder must have read the size the check saw; anything else is a file built to mislead.
bool sizeMatches(int width, int height, const ImageFileHeader& header) {
    return static_cast<uint32_t>(width) == header.width && static_cast<uint32_t>(height) == header.height;
}

// Converted straight into the buffer the texture is made from: no second surface of the whole picture,
// except for paletted files, which SDL can only convert surface to surface.
std::optional<RgbaImage> toRgba(const SDL_Surface& loaded, std::string& error) {
    // The converted surface is no longer paletted, so the inner call takes the direct path and the
    // recursion ends after one step.
    if (SDL_ISPIXELFORMAT_INDEXED(loaded.format->format)) {
        SurfacePtr rgba(
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&loaded), SDL_PIXELFORMAT_RGBA32, 0),
            SDL_FreeSurface);
        if (!rgba) {
            error = SDL_GetError();
            return std::nullopt;
        }
        return toRgba(*rgba, error);
    }
    RgbaImage image;
    image.width = loaded.w;
    image.height = loaded.h;
    // The result's rows are packed: 640 pixels give 2560 bytes. The source may pad its rows, so
    // its own pitch is passed separately.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));
    if (SDL_ConvertPixels(image.width, image.height, loaded.format->format, loaded.pixels, loaded.pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), static_cast<int>(rowBytes)) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    return image;
}

// SDL reads as far as width, height and pitch tell it, so a buffer shorter than they imply would
// be read past its end.
bool isWritable(const RgbaImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

ImageLimits ImageFile::limits() {
    BuildSettings* settings = BuildSettings::getInstance();
    // Each limit falls back on its own, so setting one leaves the others at their defaults.
    const ImageLimits defaults;
    ImageLimits limits;
    limits.maxWidth = wholeSetting(settings, kMaxWidthKey, defaults.maxWidth);
    limits.maxHeight = wholeSetting(settings, kMaxHeightKey, defaults.maxHeight);
    limits.maxPixelBytes = wholeSetting(settings, kMaxPixelBytesKey, defaults.maxPixelBytes);
    return limits;
}

std::optional<RgbaImage> ImageFile::load(const std::string& path) {
    std::string error;
    std::optional<RgbaImage> image = read(path, limits(), error);
    if (!image && isFirstRefusal(path))
        log("image: cannot load '%s': %s", path.c_str(), error.c_str());
    return image;
}

std::optional<RgbaImage> ImageFile::read(const std::string& path, const ImageLimits& limits,
                                         std::string& error) {
    const std::optional<ImageFileHeader::Format> claimed = ImageFileHeader::claimedBy(path);
    if (!claimed) {
        error = "not a .png or .jpg file";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The limit on pixel bytes also caps the size of the file itself.
    if (!readBytes(path, limits.maxPixelBytes, bytes, error))
        return std::nullopt;
    return decode(bytes, claimed, limits, error);
}

bool ImageFile::readBytes(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                          std::string& error) {
    std::error_code code;
    // The size is checked before the buffer grows to it. This overload reports a missing file
    // through the code instead of throwing.
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = code.message();
        return false;
    }
    if (size > maxBytes) {
        error = "file of " + std::to_string(size) + " bytes is over the limit of " + std::to_string(maxBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(size);
    // A file that shrank after it was measured gives a short read, which counts as a failure.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

std::optional<ImageFileHeader> ImageFile::readHeader(const std::string& path) {
    // Enough of a file's start to hold a PNG's or a plain JPEG's size.
    constexpr std::size_t kHeaderBytes = 4096;
    // Opened at its end so that tellg gives the file's size; seekg then returns to the start for
    // reading. A file that cannot be opened counts as 0 bytes.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff fileBytes = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    in.seekg(0);
    std::vector<uint8_t> bytes(kHeaderBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file of 300 bytes leaves the stream failed but gcount at 300, so the buffer is cut to what
    // was really read.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    std::string error;
    // Only the file's start is at hand: its chunks need only fit the whole file.
    return ImageFileHeader::read(bytes, static_cast<uint64_t>(std::max<std::streamoff>(fileBytes, 0)), error);
}

std::optional<RgbaImage> ImageFile::decode(std::span<const uint8_t> bytes,
                                           std::optional<ImageFileHeader::Format> claimed,
                                           const ImageLimits& limits, std::string& error) {
    // SDL's memory stream takes its length as an int, so a larger size would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return std::nullopt;
    }
    const std::optional<ImageFileHeader> header = ImageFileHeader::read(bytes, error);
    if (!header)
        return std::nullopt;
    if (claimed && header->format != *claimed) {
        error = std::string("a ") + ImageFileHeader::nameOf(header->format) + " file named as " +
                ImageFileHeader::nameOf(*claimed);
        return std::nullopt;
    }
    // Judged from the header alone, before memory is spent on pixels. An empty text means the size
    // is accepted.
    error = limits.refusal(header->width, header->height);
    if (!error.empty())
        return std::nullopt;
    // When this reader declines, or its size disagrees with the header, decoding goes on with
    // SDL_image instead of failing.
    if (RgbaImage plain; header->format == ImageFileHeader::Format::Png &&
                         PngReader::readPlain(bytes, plain) &&
                         sizeMatches(plain.width, plain.height, *header))
        return plain;
    // The stream reads from the caller's bytes without copying them. The loader leaves it open, so
    // it is closed here, after the surface has received its own pixels.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const auto loader = header->format == ImageFileHeader::Format::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    SurfacePtr loaded(stream ? loader(stream) : nullptr, SDL_FreeSurface);
    if (stream)
        SDL_RWclose(stream);
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    if (!sizeMatches(loaded->w, loaded->h, *header)) {
        error = "decoded size differs from the header";
        return std::nullopt;
    }
    return toRgba(*loaded, error);
}

bool ImageFile::savePng(const RgbaImage& image, const std::string& path) {
    // A rejected image leaves the surface null, so the write is skipped and the call returns
    // false.
    SurfacePtr surface = isWritable(image) ? wrapImage(image) : SurfacePtr(nullptr, SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log("image: cannot write PNG '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool ImageFile::saveJpeg(const RgbaImage& image, const std::string& path, int quality) {
    SurfacePtr surface = isWritable(image) ? wrapImage(image) : SurfacePtr(nullptr, SDL_FreeSurface);
    // JPEG has no alpha: hand SDL_image plain RGB so it never has to guess.
    SurfacePtr rgb(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr,
                   SDL_FreeSurface);
    // The quality is clamped, so 150 is written as 100 and -5 as 0.
    if (!rgb || IMG_SaveJPG(rgb.get(), path.c_str(), std::clamp(quality, 0, 100)) != 0) {
        log("image: cannot write JPEG '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

void ImageFile::flipRows(RgbaImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // A buffer too small for the stated size is left as it is, since the swaps would run past its
    // end.
    if (image.pixels.size() < rowBytes * image.height)
        return;
    // Rows are swapped in place from both ends inwards. With 5 rows, 0 and 4 change places, then 1
    // and 3, and row 2 stays where it is.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixels.begin() + top * rowBytes, image.pixels.begin() + (top + 1) * rowBytes,
                         image.pixels.begin() + bottom * rowBytes);
    }
}

}  // namespace engine
