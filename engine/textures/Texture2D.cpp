/*
 * Turns decoded pictures into device pixels, in an SDL texture or a software canvas, and keeps a
 * texture as size-only when neither can be made. Creation records the size first, then picks the
 * storage; large pictures whose rows come later are split into bands, each its own SDL texture.
 * Later rows pass through uploadRows or uploadStrip into uploadBand, with `rowsUploaded_` as the
 * cursor: it equals the height when nothing is left to send. A registry of live device textures, a
 * pixel revision and a byte count are shared by all textures without locking, so code that touches
 * them belongs on one thread.
 */
#include "engine/textures/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/formats/SheetBands.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/ImageFileHeader.h"
#include "engine/textures/PngReader.h"

namespace engine {
namespace {

// Textures holding device pixels (an SDL texture or a software canvas), so a closing device can strip them
// all.
std::unordered_set<Texture2D*>& liveDeviceTextures() {
    // A texture enters in noteDevicePixels and leaves in releaseDevicePixels, which the destructor
    // also calls, so the set holds no pointer to a destroyed texture.
    static std::unordered_set<Texture2D*> textures;
    return textures;
}

unsigned long& pixelsRevisionSlot() {
    static unsigned long revision = 0;
    return revision;
}

std::size_t& bytesAliveSlot() {
    static std::size_t bytes = 0;
    return bytes;
}

std::size_t pixelBytes(int width, int height) {
    // Both sides are widened before multiplying, since 30000 by 30000 pixels take 3,600,000,000
    // bytes, more than a 32-bit int holds.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

SDL_Renderer* currentSdlRenderer() {
    RenderDevice* device = RenderDevice::getCurrent();
    return device ? device->getSdlRenderer() : nullptr;
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer whose info cannot be read counts as not software, so it is given SDL textures.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* createStaticTexture(SDL_Renderer* renderer, int width, int height) {
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
}

SDL_Texture* uploadPixels(SDL_Renderer* renderer, const RgbaImage& image) {
    SDL_Texture* texture = createStaticTexture(renderer, image.width, image.height);
    // The third size argument is the pitch: bytes per row, four per pixel with no padding. If the
    // copy fails the new texture is destroyed, so callers get either a filled texture or null.
    if (texture && SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// `opened` tells a file that cannot be read from one that does not decipher.
std::optional<RgbaImage> readEnciphered(const std::string& path, const TextureKey& key,
                                        const ImageLimits& limits, std::string& error, bool& opened) {
    std::vector<uint8_t> bytes;
    // The file is read without a byte limit of its own; `limits` is handed to the decoder instead.
    opened = ImageFile::readBytes(path, std::numeric_limits<uint64_t>::max(), bytes, error);
    if (!opened)
        return std::nullopt;
    return EncipheredImage::decode(bytes, key, &error, limits);
}

std::optional<RgbaImage> loadEnciphered(const std::string& path, const TextureKey& key) {
    std::string error;
    bool opened = false;
    std::optional<RgbaImage> image = readEnciphered(path, key, ImageFile::limits(), error, opened);
    if (!opened)
        log("texture: cannot open '%s'", path.c_str());
    else if (!image)
        log("texture: cannot decipher '%s': %s", path.c_str(), error.c_str());
    return image;
}

}  // namespace

Texture2D* Texture2D::createInStrips(const std::string& path) {
    std::vector<uint8_t> bytes;
    PngReader reader = PngReader::openLargeFile(path, ImageFile::limits(), bytes);
    if (!reader.isOpen())
        return nullptr;
    // The local RefPtr holds the texture during the loop. After it lets go, the returned pointer
    // relies on the autorelease pool's reference, so a caller that keeps the texture must retain
    // it.
    RefPtr<Texture2D> texture(createForStrips(reader.getWidth(), reader.getHeight(), path));
    // No rows to upload means the texture came out size-only, because SDL could not create it.
    // Returning null lets createWithFile read the file whole.
    if (!texture || texture->getRowsToUpload() == 0)
        return nullptr;
    const int rows = reader.getRowsPerStrip();
    OpaqueSpans opaque;
    RgbaImage strip;
    while (texture->getRowsToUpload() > 0) {
        if (!reader.readRows(rows, strip))
            return nullptr;
        opaque.appendRows(strip);
        (void)texture->uploadStrip(strip);
        // A failed upload also sets the rows left to 0, which would end the loop as if the picture
        // were complete. Checking for pixels tells the two apart.
        if (!texture->hasPixels())
            return nullptr;
    }
    // Set only after the last strip, since the spans must describe the whole picture before
    // isOpaque uses them.
    texture->setOpaqueSpans(std::move(opaque));
    return texture.get();
}

Texture2D* Texture2D::createWithFile(const std::string& path, const TextureKey& key) {
    // A file that does not go up in strips (or breaks in its rows) is read whole, and fails there.
    if (!isEncipheredFile(path) && takesRowsInBands()) {
        if (Texture2D* texture = createInStrips(path))
            return texture;
    }
    const std::optional<RgbaImage> image =
        isEncipheredFile(path) ? loadEnciphered(path, key) : ImageFile::load(path);
    return image ? createWithImage(*image, path) : nullptr;
}

bool Texture2D::isEncipheredFile(const std::string& path) {
    // Goes by the name alone and minds case: "a.pvr.ccz" matches, "a.PVR.CCZ" does not.
    return endsWith(path, ".pvr.ccz");
}

std::optional<RgbaImage> Texture2D::decodeFile(const std::string& path, const TextureKey& key,
                                               const ImageLimits& limits) {
    std::string error;
    bool opened = false;
    // Both paths hand back their error text, which is dropped here instead of logged, so that
    // worker threads stay out of the log.
    return isEncipheredFile(path) ? readEnciphered(path, key, limits, error, opened)
                                  : ImageFile::read(path, limits, error);
}

Texture2D* Texture2D::createWithImage(const RgbaImage& image, const std::string& path) {
    return createAutoreleased<Texture2D>(image, path);
}

Texture2D* Texture2D::createForRows(const RgbaImage& image, const std::string& path, OpaqueSpans opaque) {
    // `opaque` goes on as an lvalue to match the init overload taking a reference, which moves the
    // spans out of this local copy.
    return createAutoreleased<Texture2D>(image, path, opaque);
}

Texture2D* Texture2D::createForStrips(int width, int height, const std::string& path) {
    return createAutoreleased<Texture2D>(width, height, path);
}

bool Texture2D::takesRowsInBands() {
    SDL_Renderer* renderer = currentSdlRenderer();
    return renderer && !isSoftwareRenderer(renderer);
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    return createAutoreleased<Texture2D>(width, height);
}

Texture2D::~Texture2D() {
    // Balances what init added. A texture whose init refused its size still has width and height
    // 0, so it subtracts nothing.
    bytesAliveSlot() -= pixelBytes(width_, height_);
    releaseDevicePixels();
}

bool Texture2D::adoptImageSize(const RgbaImage& image, const std::string& path) {
    // The buffer must match the size exactly, 24 bytes for 2 by 3 pixels, because uploads read
    // whole rows from it without further checks.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log("texture: no usable pixels for '%s'", path.c_str());
        return false;
    }
    adoptSize(image.width, image.height, path);
    return true;
}

void Texture2D::adoptSize(int width, int height, const std::string& path) {
    width_ = width;
    height_ = height;
    // By default nothing is left to send. Paths that leave rows for later set the cursor back to
    // 0, and only once they have storage for them.
    rowsUploaded_ = height_;
    // Counted whether or not device pixels follow, so the destructor can subtract the same amount
    // without knowing which.
    bytesAliveSlot() += pixelBytes(width_, height_);
    path_ = path;
    fileName_ = path;
}

bool Texture2D::init(int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) {
        log("texture: no usable pixels for '%s'", path.c_str());
        return false;
    }
    adoptSize(width, height, path);
    if (!takesRowsInBands())
        return true;
    // Bands are tried first, so a picture that needs several does not allocate one large texture
    // as well.
    if (cutsInBands(width_, height_)) {
        cutIntoBands();
        return true;
    }
    SDL_Texture* texture = createStaticTexture(currentSdlRenderer(), width_, height_);
    if (!texture) {
        logCannotUpload();
        return true;
    }
    adoptSdlTexture(texture);
    rowsUploaded_ = 0;
    return true;
}

bool Texture2D::init(const RgbaImage& image, const std::string& path, OpaqueSpans& opaque) {
    return initWithPixels(image, path, &opaque);
}

int Texture2D::uploadRows(const RgbaImage& image, int rowCount) {
    if (getRowsToUpload() == 0)
        return 0;
    // A device closed meanwhile left it size-only, as it left every texture: nothing more goes up.
    if (!hasPixels() || image.width != width_ || image.height != height_) {
        rowsUploaded_ = height_;
        return 0;
    }
    // `rowsUploaded_` serves as the offset into the full image. The count is at least 1 and stops
    // at the end of the current band: with bands of 1000 rows and 950 up, asking for 200 sends 50.
    return uploadBand(image.pixels.data() + pixelBytes(width_, rowsUploaded_),
                      std::clamp(rowCount, 1, rowsLeftInTarget()));
}

int Texture2D::uploadStrip(const RgbaImage& strip) {
    if (getRowsToUpload() == 0)
        return 0;
    if (!hasPixels()) {  // a device closed meanwhile, as in uploadRows
        rowsUploaded_ = height_;
        return 0;
    }
    // Strips carry no position, so they must arrive top to bottom, in full width and without
    // running past the last row.
    if (strip.width != width_ || strip.height <= 0 || strip.height > getRowsToUpload() ||
        strip.pixels.size() != pixelBytes(strip.width, strip.height)) {
        log("texture: a strip of rows does not fit '%s'", path_.c_str());
        // A rejected strip leaves a gap that later ones cannot fill, so the texture is given up
        // whole.
        releaseDevicePixels();
        rowsUploaded_ = height_;
        return 0;
    }
    return uploadBand(strip.pixels.data(), strip.height);
}

int Texture2D::uploadBand(const uint8_t* pixels, int rows) {
    // A strip may straddle bands. With bands of 1000 rows and 900 already up, a strip of 300 puts
    // 100 rows at y 900 of the first band, then 200 at y 0 of the second. The area's y is
    // therefore relative to the band's top.
    while (rows > 0) {
        const DeviceRows target = deviceRowsForUpload();
        const int count = std::min(rows, rowsLeftInTarget());
        const SDL_Rect area{0, rowsUploaded_ - target.top, width_, count};
        if (!target.texture || SDL_UpdateTexture(target.texture, &area, pixels, width_ * 4) != 0) {
            failUpload();
            return 0;
        }
        rowsUploaded_ += count;
        rows -= count;
        pixels += pixelBytes(width_, count);
    }
    notePixelsChanged();
    return getRowsToUpload();
}

void Texture2D::failUpload() {
    // Logged before the textures are destroyed, while SDL_GetError still describes the upload.
    // Moving the cursor to the end then stops callers that loop until no rows are left.
    logCannotUpload();
    releaseDevicePixels();
    rowsUploaded_ = height_;
}

bool Texture2D::cutsInBands(int width, int height) {
    return SheetBands::bandCount(width, height) > 1 && takesRowsInBands();
}

void Texture2D::cutIntoBands() {
    // The slots start null and are filled by deviceRowsForUpload. Since hasPixels looks only at
    // whether the list is empty, the texture counts as having pixels from here on.
    bands_.assign(static_cast<std::size_t>(SheetBands::bandCount(width_, height_)), nullptr);
    rowsUploaded_ = 0;
    noteDevicePixels();
}

Texture2D::DeviceRows Texture2D::getDeviceRows(int firstRow) const {
    if (bands_.empty())
        return {sdlTexture_, 0, height_};
    const int rowsPerBand = SheetBands::rowsPerBand(width_);
    // Rows outside the picture are clamped to the first or last band. The last band may be
    // shorter: 2500 rows in bands of 1000 give a third one with top 2000 and 500 rows.
    const int band =
        std::clamp(SheetBands::bandOf(width_, std::max(firstRow, 0)), 0, static_cast<int>(bands_.size()) - 1);
    const int top = band * rowsPerBand;
    return {bands_[static_cast<std::size_t>(band)], top, std::min(rowsPerBand, height_ - top)};
}

bool Texture2D::showsInOneBand(const Rect& pixelRect) const {
    // The range takes in one extra row on each side for filtering: a rectangle from y 100 to 150
    // samples rows 99 to 150, all of which must lie in the same band.
    return bands_.empty() ||
           SheetBands::inOneBand(width_, static_cast<int>(std::floor(pixelRect.getMinY())) - 1,
                                 std::min(static_cast<int>(std::ceil(pixelRect.getMaxY())), height_ - 1));
}

Texture2D::DeviceRows Texture2D::deviceRowsForUpload() {
    DeviceRows target = getDeviceRows(rowsUploaded_);
    // For a texture not cut in bands the result is final, even when null: only bands are made on
    // demand.
    if (target.texture || bands_.empty())
        return target;
    target.texture = createStaticTexture(currentSdlRenderer(), width_, target.rows);
    if (target.texture) {
        SDL_SetTextureScaleMode(target.texture, SDL_ScaleModeLinear);
        // `target` is a copy, so the new texture must also be stored in its slot, where later
        // lookups find it and releaseDevicePixels frees it.
        bands_[static_cast<std::size_t>(SheetBands::bandOf(width_, rowsUploaded_))] = target.texture;
    }
    return target;
}

int Texture2D::rowsLeftInTarget() const {
    const DeviceRows target = getDeviceRows(rowsUploaded_);
    return target.top + target.rows - rowsUploaded_;
}

std::size_t Texture2D::getBytesToMakeNext() const {
    if (bands_.empty() || getRowsToUpload() == 0)
        return 0;
    const DeviceRows target = getDeviceRows(rowsUploaded_);
    // A band that already exists costs nothing more; a new one costs its full size however few
    // rows are sent first.
    return target.texture ? 0 : pixelBytes(width_, target.rows);
}

std::size_t Texture2D::bytesMadeForRows(int width, int height) {
    return cutsInBands(width, height) ? 0 : pixelBytes(width, height);
}

void Texture2D::logCannotUpload() const {
    log("texture: cannot upload '%s' (%dx%d): %s", path_.c_str(), width_, height_, SDL_GetError());
}

bool Texture2D::init(const RgbaImage& image, const std::string& path) {
    return initWithPixels(image, path, nullptr);
}

bool Texture2D::initWithPixels(const RgbaImage& image, const std::string& path, OpaqueSpans* opaque) {
    if (!adoptImageSize(image, path))
        return false;
    SDL_Renderer* renderer = currentSdlRenderer();
    if (!renderer)
        return true;
    // The canvas takes the whole image at once, even when the caller meant to send rows later, so
    // the cursor stays at the end.
    if (isSoftwareRenderer(renderer)) {
        adoptCanvas(std::make_unique<SoftwareCanvas>(image));
        opaque_ = opaque ? std::move(*opaque) : OpaqueSpans(image);
        return true;
    }
    // Only a picture whose spans were found ahead (preloaded) leaves its rows for later.
    const bool inRows = opaque != nullptr;
    if (inRows && cutsInBands(width_, height_)) {
        cutIntoBands();
        opaque_ = std::move(*opaque);
        return true;
    }
    // With rows to come the texture is created empty; otherwise all pixels are copied now.
    SDL_Texture* texture =
        inRows ? createStaticTexture(renderer, width_, height_) : uploadPixels(renderer, image);
    if (!texture) {
        // Still worth keeping as size-only: the layout stays right even if this picture is missing.
        logCannotUpload();
        return true;
    }
    adoptSdlTexture(texture);
    opaque_ = opaque ? std::move(*opaque) : OpaqueSpans(image);
    // Reset only after the texture exists. On the failure path above, the cursor stays at the
    // height and no upload is attempted.
    if (inRows)
        rowsUploaded_ = 0;
    return true;
}

bool Texture2D::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("texture: bad render target size %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    bytesAliveSlot() += pixelBytes(width_, height_);
    // Set before the renderer is looked up, so a size-only target still reports itself as one.
    renderTarget_ = true;
    SDL_Renderer* renderer = currentSdlRenderer();
    if (!renderer)
        return true;
    if (isSoftwareRenderer(renderer)) {
        adoptCanvas(std::make_unique<SoftwareCanvas>(width_, height_));
        return true;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture) {
        log("texture: cannot create a %dx%d render target: %s", width_, height_, SDL_GetError());
        return true;
    }
    adoptSdlTexture(texture);
    return true;
}

bool Texture2D::isOpaque(const Rect& pixelRect) const {
    if (!hasPixels())
        return false;
    // Linear filtering reaches half a pixel past the rectangle; past the picture's edge it clamps.
    const int left = std::max(static_cast<int>(std::floor(pixelRect.getMinX())) - 1, 0);
    const int top = std::max(static_cast<int>(std::floor(pixelRect.getMinY())) - 1, 0);
    const int right = std::min(static_cast<int>(std::ceil(pixelRect.getMaxX())) + 1, width_);
    const int bottom = std::min(static_cast<int>(std::ceil(pixelRect.getMaxY())) + 1, height_);
    // Right and bottom are exclusive: x from 10 to 20 gives left 9 and right 21, so 12 columns are
    // checked. At the picture's edge the ring is cut off.
    return opaque_.covers(left, top, right - left, bottom - top);
}

std::size_t Texture2D::getBytesAlive() {
    return bytesAliveSlot();
}

unsigned long Texture2D::getPixelsRevision() {
    return pixelsRevisionSlot();
}

void Texture2D::notePixelsChanged() {
    ++pixelsRevisionSlot();
}

void Texture2D::adoptSdlTexture(SDL_Texture* texture) {
    // Filtering is set explicitly because SDL's default comes from a hint. From here on this
    // object owns the texture and destroys it in releaseDevicePixels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    sdlTexture_ = texture;
    noteDevicePixels();
}

void Texture2D::adoptCanvas(std::unique_ptr<SoftwareCanvas> canvas) {
    canvas_ = std::move(canvas);
    noteDevicePixels();
}

void Texture2D::noteDevicePixels() {
    notePixelsChanged();
    liveDeviceTextures().insert(this);
}

void Texture2D::releaseDevicePixels() {
    // Makes a second call harmless, for instance the destructor after releaseAllDeviceTextures.
    if (!hasPixels())
        return;
    notePixelsChanged();
    if (sdlTexture_)
        SDL_DestroyTexture(sdlTexture_);
    sdlTexture_ = nullptr;
    // Bands whose rows never arrived are still null and are skipped. `rowsUploaded_` is not
    // touched here, which is why the upload methods check hasPixels themselves.
    for (SDL_Texture* band : bands_) {
        if (band)
            SDL_DestroyTexture(band);
    }
    bands_.clear();
    canvas_.reset();
    liveDeviceTextures().erase(this);
}

void Texture2D::releaseAllDeviceTextures() {
    // Works on a copy, because each release erases its texture from the set and would invalidate
    // the iteration. It must run before SDL_DestroyRenderer, which frees the renderer's textures
    // itself and would leave these pointers dangling.
    const std::vector<Texture2D*> textures(liveDeviceTextures().begin(), liveDeviceTextures().end());
    for (Texture2D* texture : textures) {
        texture->releaseDevicePixels();
    }
}

}  // namespace engine
