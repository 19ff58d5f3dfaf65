#pragma once

// Pictures for the contact sheets the preview tests write: pack pictures drawn onto a cairo surface in
// screens of design units.
#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/textures/ImageFile.h"
#include "tools/PackFiles.h"

namespace preview {

// A cairo surface holding a straight-alpha picture.
class Picture {
public:
    explicit Picture(const engine::RgbaImage& image)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height)) {
        unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                const uint32_t a = p[3];
                const uint32_t pixel =
                    (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
                std::memcpy(data + y * stride + x * 4, &pixel, 4);
            }
        }
        cairo_surface_mark_dirty(surface_);
    }
    // Takes over `surface`.
    explicit Picture(cairo_surface_t* surface) : surface_(surface) {}
    ~Picture() { cairo_surface_destroy(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    [[nodiscard]] cairo_surface_t* surface() const { return surface_; }
    // In design units, as the screens place it.
    [[nodiscard]] float width() const { return static_cast<float>(cairo_image_surface_get_width(surface_)); }
    [[nodiscard]] float height() const {
        return static_cast<float>(cairo_image_surface_get_height(surface_));
    }

private:
    cairo_surface_t* surface_;
};

// One screen of design units (y up) drawn into a region of the contact sheet.
class Screen {
public:
    Screen(cairo_t* cairo, double left, double top, float height, double scale)
        : cairo_(cairo), left_(left), top_(top), height_(height), scale_(scale) {}

    // `picture` with its centre at (x, y), scaled, faded and optionally darkened to a shadow, then turned
    // `degrees` clockwise.
    void draw(const Picture& picture, double x, double y, double scaleX, double scaleY, double alpha = 1.0,
              bool shadow = false, double degrees = 0.0) const {
        cairo_save(cairo_);
        cairo_translate(cairo_, left_ + x * scale_, top_ + (height_ - y) * scale_);
        cairo_rotate(cairo_, degrees * 3.14159265358979 / 180.0);
        cairo_scale(cairo_, scaleX * scale_, scaleY * scale_);
        if (shadow) {
            cairo_set_source_rgba(cairo_, 0, 0, 0, alpha);
            cairo_mask_surface(cairo_, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
        } else {
            cairo_set_source_surface(cairo_, picture.surface(), -picture.width() / 2.0,
                                     -picture.height() / 2.0);
            cairo_paint_with_alpha(cairo_, alpha);
        }
        cairo_restore(cairo_);
    }

private:
    cairo_t* cairo_;
    double left_;
    double top_;
    float height_;
    double scale_;
};

inline std::unique_ptr<Picture> packPicture(const std::string& path) {
    if (!std::filesystem::exists(packfiles::kResources + path))
        return nullptr;
    std::optional<engine::RgbaImage> image = engine::ImageFile::load(packfiles::kResources + path);
    return image ? std::make_unique<Picture>(*image) : nullptr;
}

}  // namespace preview
