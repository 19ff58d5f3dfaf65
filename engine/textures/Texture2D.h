#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/textures/OpaqueSpans.h"

struct SDL_Texture;

namespace engine {

class SoftwareCanvas;

// A picture the renderer can draw: straight-alpha RGBA pixels, one pixel per design unit, in an SDL
// texture, or on the software renderer in a canvas of our own that its rasteriser reads. Without an open
// RenderDevice a texture is "size-only": it keeps its size so layout still works, and draws nothing.
class Texture2D : public Ref {
public:
    // From a PNG or JPEG file, or a ".pvr.ccz" file deciphered with `key`. Null (one log line) on failure.
    [[nodiscard]] static Texture2D* createWithFile(const std::string& path, const TextureKey& key);
    // The pixels createWithFile would upload, within `limits`; nothing for a missing or broken file. Logs
    // nothing and touches no engine state, so any thread may call it (the texture preloader's workers).
    [[nodiscard]] static std::optional<RgbaImage> decodeFile(const std::string& path, const TextureKey& key,
                                                             const ImageLimits& limits);
    // Whether `path` names a ".pvr.ccz" file, which only the texture key opens.
    [[nodiscard]] static bool isEncipheredFile(const std::string& path);
    // From pixels already in memory; `path` only names it. Null (one log line) for an empty image.
    [[nodiscard]] static Texture2D* createWithImage(const RgbaImage& image, const std::string& path = "");
    // The same with the picture's opaque spans already worked out (off the main thread), its pixels going
    // up later in row bands (uploadRows) so that no one frame pays for a large picture whole. Only GL
    // takes them in bands: the software renderer, or no device, takes them all here.
    [[nodiscard]] static Texture2D* createForRows(const RgbaImage& image, const std::string& path,
                                                  OpaqueSpans opaque);
    // A texture for a picture that arrives in strips of rows (uploadStrip), its opaque spans set once
    // whole. Only GL takes strips: elsewhere it is size-only, with no rows to upload.
    [[nodiscard]] static Texture2D* createForStrips(int width, int height, const std::string& path);
    // Whether textures made now take their rows in bands or strips (a GL renderer is open).
    [[nodiscard]] static bool takesRowsInBands();
    // An empty texture the renderer can draw into (RenderTexture). Null (one log line) for a bad size.
    [[nodiscard]] static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    // The size in pixels.
    [[nodiscard]] int getPixelsWidth() const { return width_; }
    [[nodiscard]] int getPixelsHeight() const { return height_; }
    // The size in design units (equal to the pixel size).
    [[nodiscard]] Size getContentSize() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    // The full path it was loaded from (the texture cache's key); "" for textures made in memory.
    [[nodiscard]] const std::string& getPath() const { return path_; }
    // The file name as the game first asked for it (what scene dumps show).
    [[nodiscard]] const std::string& getFileName() const { return fileName_; }
    // Renames it for dumps (the texture cache sets the name the game asked for).
    void setFileName(const std::string& name) { fileName_ = name; }
    // The SDL texture, or null for a size-only texture and one cut in bands.
    [[nodiscard]] SDL_Texture* getSdlTexture() const { return sdlTexture_; }
    // Rows of the picture in one device texture, from `top` on.
    struct DeviceRows {
        SDL_Texture* texture = nullptr;
        int top = 0;
        int rows = 0;
    };
    // The device texture to sample rows from `firstRow` on: the whole picture, or, for one cut in bands
    // (SheetBands), the band holding that row (null until its rows go up). No texture when size-only.
    [[nodiscard]] DeviceRows getDeviceRows(int firstRow) const;
    // True when its pixels live in bands of rows, each its own device texture: a large picture whose
    // rows go up later (createForRows, createForStrips) on GL.
    [[nodiscard]] bool isCutInBands() const { return !bands_.empty(); }
    // Whether a quad showing `pixelRect` (pixels, y down), with the ring linear filtering reads round it,
    // samples one device texture; always when not cut in bands.
    [[nodiscard]] bool showsInOneBand(const Rect& pixelRect) const;
    // The software renderer's pixels, or null elsewhere and for a size-only texture.
    [[nodiscard]] SoftwareCanvas* getSoftwareCanvas() const { return canvas_.get(); }
    // False for a size-only texture: it has no pixels to show.
    [[nodiscard]] bool hasPixels() const { return sdlTexture_ || canvas_ || !bands_.empty(); }
    // True when made by createRenderTarget.
    [[nodiscard]] bool isRenderTarget() const { return renderTarget_; }
    // True when a quad showing `pixelRect` (pixels, y down) samples only fully opaque pixels: the
    // rectangle and, for linear filtering, the ring of pixels around it inside the picture. Never for
    // render targets or size-only textures.
    [[nodiscard]] bool isOpaque(const Rect& pixelRect) const;

    // Uploads up to `rowCount` more rows (at least one) of `image`, the picture it was created for by
    // createForRows. Returns the rows still to go. A band that does not go up logs one line and leaves
    // the texture size-only, as a failed upload at creation does.
    int uploadRows(const RgbaImage& image, int rowCount);
    // Uploads `strip`, the picture's next rows as wide as it is, for a texture made by createForStrips.
    // Returns the rows still to go; a strip that does not fit or go up logs one line and leaves the
    // texture size-only.
    int uploadStrip(const RgbaImage& strip);
    // The spans of a picture that came in strips, once it is whole.
    void setOpaqueSpans(OpaqueSpans opaque) { opaque_ = std::move(opaque); }
    // Rows createForRows left for uploadRows; 0 once the picture is whole.
    [[nodiscard]] int getRowsToUpload() const { return height_ - rowsUploaded_; }
    // Device bytes the next uploadRows makes before it copies rows (a band not made yet), 0 for none;
    // a band is made when its first row goes up, and uploadRows goes no further than one band.
    [[nodiscard]] std::size_t getBytesToMakeNext() const;
    // Device bytes createForRows makes at once for a picture of this size (none when it is cut in bands).
    [[nodiscard]] static std::size_t bytesMadeForRows(int width, int height);

    // Frees the device side of every texture (the renderer is going away); they all become size-only.
    static void releaseAllDeviceTextures();
    // Moves on whenever the pixels of any texture may have changed (made, freed, drawn into), so that
    // a frame of the same triangles as the last one is still drawn again.
    [[nodiscard]] static unsigned long getPixelsRevision();
    // Bytes of RGBA pixels every texture alive takes on the device (size-only ones counted as if not).
    [[nodiscard]] static std::size_t getBytesAlive();
    static void notePixelsChanged();

private:
    Texture2D() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    // A large plain PNG file read and uploaded strip by strip; null when it does not go that way.
    static Texture2D* createInStrips(const std::string& path);
    bool init(const RgbaImage& image, const std::string& path);
    bool init(const RgbaImage& image, const std::string& path, OpaqueSpans& opaque);
    bool init(int width, int height);
    bool init(int width, int height, const std::string& path);
    // The picture's texture; `opaque`, when given, its spans found ahead and its rows left for later.
    bool initWithPixels(const RgbaImage& image, const std::string& path, OpaqueSpans* opaque);
    // Size, name and memory count of a picture; false (one log line) when `image` holds no usable pixels.
    bool adoptImageSize(const RgbaImage& image, const std::string& path);
    void adoptSize(int width, int height, const std::string& path);
    // Uploads `rows` rows from `pixels` at the first row not yet up.
    int uploadBand(const uint8_t* pixels, int rows);
    // Whether a texture with rows to come is cut in bands: a GL one of more than one band.
    [[nodiscard]] static bool cutsInBands(int width, int height);
    // Prepares the bands of a picture whose rows go up later; each is made with its first row.
    void cutIntoBands();
    // The device rows the next row not yet up goes to, its band made if need be (null on failure).
    DeviceRows deviceRowsForUpload();
    // Rows left to go up into the device texture the next row goes to.
    [[nodiscard]] int rowsLeftInTarget() const;
    void failUpload();
    void logCannotUpload() const;
    void adoptSdlTexture(SDL_Texture* texture);
    void adoptCanvas(std::unique_ptr<SoftwareCanvas> canvas);
    void noteDevicePixels();
    void releaseDevicePixels();

    int width_ = 0;
    int height_ = 0;
    std::string path_;
    std::string fileName_;
    SDL_Texture* sdlTexture_ = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas_;
    bool renderTarget_ = false;
    int rowsUploaded_ = 0;
    // One device texture per band when cut in bands (null until made), top to bottom; else empty.
    std::vector<SDL_Texture*> bands_;
    OpaqueSpans opaque_;
};

}  // namespace engine
