#include "engine/textures/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface that borrows the image's pixels: valid while `image` lives and is not resized.
SurfacePtr wrapImage(const RgbaImage& image) {
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32),
                      SDL_FreeSurface);
}

bool isWritable(const RgbaImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

std::optional<RgbaImage> ImageFile::load(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        log("image: cannot load '%s': %s", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        log("image: cannot convert '%s': %s", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.pixels.data() + row * rowBytes,
                    source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes);
    }
    return image;
}

bool ImageFile::savePng(const RgbaImage& image, const std::string& path) {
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
    if (!rgb || IMG_SaveJPG(rgb.get(), path.c_str(), std::clamp(quality, 0, 100)) != 0) {
        log("image: cannot write JPEG '%s': %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

void ImageFile::flipRows(RgbaImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (image.pixels.size() < rowBytes * image.height)
        return;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixels.begin() + top * rowBytes, image.pixels.begin() + (top + 1) * rowBytes,
                         image.pixels.begin() + bottom * rowBytes);
    }
}

}  // namespace engine
