#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/BackBufferPicture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/scene/RenderTexture.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// One surface being drawn: the screen, or a render target drawn in the middle of a frame.
struct Renderer::Pass {
    SDL_Texture* target = nullptr;     // null: the screen
    SoftwareCanvas* canvas = nullptr;  // on the software renderer, what is drawn into
    Mapping mapping;
    PixelRect view;  // the pixels of the surface drawn
    std::optional<Color4B> clearColor;
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;  // in pixels
    std::vector<int> indices;          // relative to their command's first vertex
    std::vector<PixelRect> clips;
    std::vector<int> clipStack;
    int layer = 0;

    void clearQueued() {
        layer = 0;
        commands.clear();
        vertices.clear();
        indices.clear();
        clips.clear();
        clipStack.clear();
    }
};

struct Renderer::SoftwarePath {
    SoftwareRasteriser rasteriser;
    SoftwareScreen screen;
    std::vector<RasterCommand> commands;  // of the pass being drawn, pointing into its vertices
};

struct Renderer::FrameRecord {
    std::optional<Color4B> clearColor;
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<PixelRect> clips;
    unsigned long pixelsRevision = 0;
};

struct Renderer::Underlay {
    Underlay(int width, int height) : stale(width, height) {}
    [[nodiscard]] bool holds() const { return picture && valid; }

    std::unique_ptr<BackBufferPicture> picture;  // its storage, kept while frames go on the back buffer
    bool valid = false;                          // the picture holds the commands below
    std::size_t commandCount = 0;                // the frame's first commands it holds
    DirtyRegion stale;                           // where they changed since it was made
    // How many commands the last frame drawn in part wanted under it (0: none would pay); taken by the
    // next frame drawn whole anyway, for the price of one copy.
    std::size_t wantedCount = 0;
    // After layers in it kept changing, a frame drawn whole just to make it waits this many frames.
    int framesBeforeRemaking = 0;
    // Frames in a row for which another underlay would have paid.
    int framesBetterOtherwise = 0;
    bool refused = false;  // GL cannot make one
};

namespace {

Renderer* currentRenderer = nullptr;

constexpr int kQuadVertices = 4;
constexpr unsigned char kOpaqueAlpha = 255;
constexpr int kQuadIndexCount = 6;
constexpr int kQuadIndices[kQuadIndexCount] = {0, 1, 2, 0, 2, 3};
constexpr int kTriangleIndices = 3;

// Past this share of the screen changed, drawing the whole frame costs no more than the parts.
constexpr float kMostRedrawnShare = 0.4f;
// An underlay is made only when it saves at least this share of a changed frame's fill...
constexpr double kUnderlayLeastSaving = 0.25;
// ...dropped once this share of the screen shows something else than it holds...
constexpr float kMostStaleUnderlay = 0.25f;
// ...and made again no sooner than this many frames later, so that layers changing now and then cost
// one whole frame and a copy per so many frames at most.
constexpr int kFramesBeforeRemakingUnderlay = 30;
// What each changed rectangle costs beyond its pixels (a copy or clear, draws cut to it), in pixels.
constexpr long long kPixelsPerRect = 4096;
// On GL a command changed in many places is drawn once over all of them, so many small rectangles cost
// little more than a few large ones; the software canvas draws a pass over every command in each.
constexpr std::size_t kMostRectsOnGl = 256;
// Coordinates are held within this many pixels of the screen before they become whole pixels.
constexpr float kFarthestPixel = 1 << 24;

SDL_BlendMode toSdl(BlendMode blend, bool opaqueUnblended) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return opaqueUnblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// The quad's corners in order, two opposite corners first and third: the two triangles of kQuadIndices
// then fill the axis-aligned rectangle between them.
bool isAxisAlignedQuad(const SDL_Vertex* quad) {
    const auto same = [](float a, float b) { return a == b; };
    const SDL_FPoint& p0 = quad[0].position;
    const SDL_FPoint& p1 = quad[1].position;
    const SDL_FPoint& p2 = quad[2].position;
    const SDL_FPoint& p3 = quad[3].position;
    const bool bottomFirst = same(p0.y, p1.y) && same(p1.x, p2.x) && same(p2.y, p3.y) && same(p3.x, p0.x);
    const bool sideFirst = same(p0.x, p1.x) && same(p1.y, p2.y) && same(p2.x, p3.x) && same(p3.y, p0.y);
    return bottomFirst || sideFirst;
}

bool sameColor(const std::optional<Color4B>& a, const std::optional<Color4B>& b) {
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a;
}

// Bit for bit: the same bits put the same pixels on the screen.
bool sameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

bool indicesInRange(const int* indices, int indexCount, int vertexCount) {
    return std::all_of(indices, indices + indexCount,
                       [vertexCount](int i) { return i >= 0 && i < vertexCount; });
}

}  // namespace

Renderer::Renderer(RenderDevice* device)
    : device_(device), softwareRasteriser_(device && device->getRendererName() == "software"), passes_(1) {
    if (softwareRasteriser_)
        software_ = std::make_unique<SoftwarePath>();
    currentRenderer = this;
    beginFrame(Color4B{0, 0, 0, 255});
}

Renderer::~Renderer() {
    releaseKeptFrame();
    if (currentRenderer == this)
        currentRenderer = nullptr;
}

Renderer* Renderer::getCurrent() {
    return currentRenderer;
}

Renderer::Pass& Renderer::currentPass() {
    return passes_.back();
}

void Renderer::beginFrame(const Color4B& clearColor) {
    if (passes_.size() > 1) {
        log("render: %d render target(s) left open at the start of a frame; dropped",
            static_cast<int>(passes_.size() - 1));
        passes_.resize(1);
    }
    Pass& screen = passes_.front();
    screen.clearQueued();
    screen.clearColor = clearColor;
    const Director* director = Director::getInstance();
    screen.mapping = Mapping{director->getScaleFactor(), director->getWinSize().height, true};
    screen.target = nullptr;
    screen.canvas = nullptr;
    screen.view = screenPixels();
    frameStats_ = RenderStats{};
}

void Renderer::addTriangles(const Texture2D* texture, BlendMode blend, float globalZ, const Vertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0 || indexCount % 3 != 0 ||
        !indicesInRange(indices, indexCount, vertexCount)) {
        return;
    }
    Pass& pass = currentPass();
    const int clip = pass.clipStack.empty() ? -1 : pass.clipStack.back();
    if (clip >= 0 && (pass.clips[clip].w <= 0 || pass.clips[clip].h <= 0)) {
        return;
    }
    const std::size_t firstVertex = pass.vertices.size();
    const Mapping& m = pass.mapping;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const float y = m.flipY ? m.height - v.position.y : v.position.y;
        pass.vertices.push_back(SDL_Vertex{{v.position.x * m.scale, y * m.scale},
                                           {v.color.r, v.color.g, v.color.b, v.color.a},
                                           {v.texCoord.x, v.texCoord.y}});
    }
    if (fillShortcuts_ && isOutsideView(pass, clip, firstVertex)) {
        pass.vertices.resize(firstVertex);
        return;
    }
    pass.commands.push_back(Command{pass.layer, globalZ, texture, blend, clip, static_cast<int>(firstVertex),
                                    vertexCount, static_cast<int>(pass.indices.size()), indexCount});
    pass.indices.insert(pass.indices.end(), indices, indices + indexCount);
}

// Draws whose bounds miss every pixel centre of the surface, or of their clip, put nothing on it.
bool Renderer::isOutsideView(const Pass& pass, int clip, std::size_t firstVertex) const {
    float minX = pass.vertices[firstVertex].position.x;
    float maxX = minX;
    float minY = pass.vertices[firstVertex].position.y;
    float maxY = minY;
    for (std::size_t i = firstVertex + 1; i < pass.vertices.size(); ++i) {
        const SDL_FPoint& p = pass.vertices[i].position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const auto misses = [&](const PixelRect& area) {
        return maxX <= static_cast<float>(area.x) || minX >= static_cast<float>(area.x + area.w) ||
               maxY <= static_cast<float>(area.y) || minY >= static_cast<float>(area.y + area.h);
    };
    return misses(pass.view) || (clip >= 0 && misses(pass.clips[static_cast<std::size_t>(clip)]));
}

void Renderer::addQuad(const Texture2D* texture, BlendMode blend, float globalZ, const Vertex quad[4]) {
    addTriangles(texture, blend, globalZ, quad, kQuadVertices, kQuadIndices, kQuadIndexCount);
}

void Renderer::pushClip(const Rect& designRect) {
    Pass& pass = currentPass();
    const Mapping& m = pass.mapping;
    const float top = m.flipY ? m.height - designRect.getMaxY() : designRect.getMinY();
    const float bottom = m.flipY ? m.height - designRect.getMinY() : designRect.getMaxY();
    const int left = static_cast<int>(std::lround(designRect.getMinX() * m.scale));
    const int right = static_cast<int>(std::lround(designRect.getMaxX() * m.scale));
    const int y0 = static_cast<int>(std::lround(top * m.scale));
    const int y1 = static_cast<int>(std::lround(bottom * m.scale));
    PixelRect clip{left, y0, right - left, y1 - y0};
    if (!pass.clipStack.empty()) {
        const PixelRect& outer = pass.clips[pass.clipStack.back()];
        const int x = std::max(clip.x, outer.x);
        const int y = std::max(clip.y, outer.y);
        clip.w = std::min(clip.x + clip.w, outer.x + outer.w) - x;
        clip.h = std::min(clip.y + clip.h, outer.y + outer.h) - y;
        clip.x = x;
        clip.y = y;
    }
    pass.clips.push_back(clip);
    pass.clipStack.push_back(static_cast<int>(pass.clips.size() - 1));
}

void Renderer::popClip() {
    Pass& pass = currentPass();
    if (!pass.clipStack.empty())
        pass.clipStack.pop_back();
}

bool Renderer::endFrame(FrameDraw draw) {
    while (passes_.size() > 1) {
        log("render: a render target was left open at the end of a frame; closing it");
        endTarget();
    }
    Pass& screen = passes_.front();
    // Compared and recorded in drawing order, so that what stays the same from the bottom up is known.
    sortCommands(screen);
    if (draw == FrameDraw::IfChanged && repeatsLastFrame(screen)) {
        screen.clearQueued();
        return false;
    }
    // A frame drawn only to be read back (a screenshot) is never shown, so it is not what the screen
    // shows: it goes straight to the screen and leaves the kept frame alone. It lands on the back buffer
    // all the same, so unless it repeats the frame shown, the next window frame is drawn whole. The
    // software renderer shows every frame it draws, so there each is the last frame.
    if (software_) {
        drawSoftwareScreen(screen, draw);
    } else if (draw == FrameDraw::IfChanged) {
        drawWindowFrame(screen);
    } else {
        if (lastFrame_ && !repeatsLastFrame(screen))
            lastFrame_.reset();
        submit(screen);
    }
    lastFrameStats_ = frameStats_;
    return true;
}

PixelRect Renderer::screenPixels() const {
    const Size frame = Director::getInstance()->getFrameSize();
    return PixelRect{0, 0, static_cast<int>(std::lround(frame.width)),
                     static_cast<int>(std::lround(frame.height))};
}

bool Renderer::repeatsLastFrame(const Pass& screen) const {
    const FrameRecord* last = lastFrame_.get();
    return last && last->pixelsRevision == Texture2D::getPixelsRevision() &&
           sameColor(last->clearColor, screen.clearColor) && last->commands == screen.commands &&
           last->indices == screen.indices && last->clips == screen.clips &&
           sameVertices(last->vertices, screen.vertices);
}

void Renderer::recordFrame(const Pass& screen) {
    noteUnderlayChanges(screen);
    if (!lastFrame_)
        lastFrame_ = std::make_unique<FrameRecord>();
    FrameRecord& record = *lastFrame_;
    record.clearColor = screen.clearColor;
    record.commands = screen.commands;
    record.vertices = screen.vertices;
    record.indices = screen.indices;
    record.clips = screen.clips;
    record.pixelsRevision = Texture2D::getPixelsRevision();
}

void Renderer::drawWindowFrame(Pass& screen) {
    const std::optional<PartSurface> surface = partSurface();
    if (!surface) {
        recordFrame(screen);
        submit(screen);
        return;
    }
    const std::optional<DirtyRegion> changes = findChanges(screen, surface->pixels, kMostRectsOnGl);
    recordFrame(screen);
    if (changes)
        measureCommands(screen);
    if (!changes || !drawingInPartPays(*changes, *surface)) {
        // Much changed, or the frame is light: straight to the screen, as cheap as it gets; the kept
        // frame is behind now.
        keptHoldsLastFrame_ = false;
        if (surface->target)
            submit(screen);
        else
            drawWholeOnBackBuffer(screen);
        return;
    }
    if (!surface->target && chooseUnderlay(screen, *changes) > 0) {
        // Layers under the changing ones that could be copied, not drawn: one whole frame to keep them.
        drawWholeOnBackBuffer(screen);
        return;
    }
    if (!surface->target || keptHoldsLastFrame_) {
        frameStats_.redrawnShare = changes->getCoveredShare();
        redrawRegion(screen, *changes, surface->target);
    } else {
        // Little changed after much: the kept frame catches up once, the frames after draw in part.
        screen.target = keptFrame_;
        submit(screen);
        screen.target = nullptr;
        keptHoldsLastFrame_ = true;
    }
    if (surface->target)
        showKeptFrame();
}

std::optional<Renderer::PartSurface> Renderer::partSurface() {
    if (!device_)
        return std::nullopt;
    const std::optional<PixelRect> output = unscaledOutput();
    if (!output) {
        releaseKeptFrame();
        releaseUnderlay();
        return std::nullopt;
    }
    // Asked every frame, so that a probe after a resize falls on a frame that is drawn whole anyway.
    if (backBufferDrawing_ && device_->backBufferHoldsLastFrame()) {
        releaseKeptFrame();
        return PartSurface{nullptr, *output};
    }
    // Only the back buffer is drawn on with an underlay.
    releaseUnderlay();
    if (!prepareKeptFrame(*output))
        return std::nullopt;
    return PartSurface{keptFrame_, *output};
}

std::optional<PixelRect> Renderer::unscaledOutput() const {
    SDL_Renderer* sdl = device_->getSdlRenderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(sdl, &logicalWidth, &logicalHeight);
    // A scaled screen would show the kept frame's pixels stretched, less sharp than drawing straight on
    // it, and SDL would clip it in its logical units, not in the pixels the changes are found in.
    const bool scaled = logicalWidth > 0 && (logicalWidth != width || logicalHeight != height);
    if (scaled || width <= 0 || height <= 0)
        return std::nullopt;
    return PixelRect{0, 0, width, height};
}

bool Renderer::prepareKeptFrame(const PixelRect& output) {
    if (keptFrameRefused_)
        return false;
    if (keptFrame_ && keptWidth_ == output.w && keptHeight_ == output.h)
        return true;
    releaseKeptFrame();
    keptFrame_ = SDL_CreateTexture(device_->getSdlRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, output.w, output.h);
    if (!keptFrame_) {
        log("render: no kept frame (%s); every changed window frame is drawn whole", SDL_GetError());
        keptFrameRefused_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(keptFrame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(keptFrame_, SDL_ScaleModeNearest);
    keptWidth_ = output.w;
    keptHeight_ = output.h;
    return true;
}

void Renderer::releaseKeptFrame() {
    if (keptFrame_)
        SDL_DestroyTexture(keptFrame_);
    keptFrame_ = nullptr;
    keptWidth_ = 0;
    keptHeight_ = 0;
    keptHoldsLastFrame_ = false;
}

std::optional<DirtyRegion> Renderer::findChanges(const Pass& screen, const PixelRect& surface,
                                                 std::size_t mostRects) const {
    const FrameRecord* last = lastFrame_.get();
    if (!last || last->pixelsRevision != Texture2D::getPixelsRevision() ||
        !sameColor(last->clearColor, screen.clearColor) || !screen.clearColor) {
        return std::nullopt;
    }
    // Commands are matched by their place in the frame: one that changed, came or went dirties where it
    // was and where it is. Every other command covers the same pixels in the same order as before.
    DirtyRegion region(surface.w, surface.h, mostRects);
    const std::size_t count = std::max(last->commands.size(), screen.commands.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Command* before = i < last->commands.size() ? &last->commands[i] : nullptr;
        const Command* now = i < screen.commands.size() ? &screen.commands[i] : nullptr;
        if (before && now && sameCommand(*last, *before, screen, *now))
            continue;
        if (before)
            addChanged(region, *before, last->vertices, last->indices, last->clips);
        if (now)
            addChanged(region, *now, screen.vertices, screen.indices, screen.clips);
        if (region.getCoveredShare() > kMostRedrawnShare)
            return std::nullopt;
    }
    return region;
}

bool Renderer::sameCommand(const FrameRecord& last, const Command& before, const Pass& screen,
                           const Command& now) {
    // Where a command's data sits in its frame does not matter, only what it holds.
    Command placedBefore = before;
    Command placedNow = now;
    placedBefore.firstVertex = placedNow.firstVertex = 0;
    placedBefore.firstIndex = placedNow.firstIndex = 0;
    placedBefore.clip = placedNow.clip = 0;
    if (!(placedBefore == placedNow) || (before.clip < 0) != (now.clip < 0))
        return false;
    if (before.clip >= 0 && last.clips[static_cast<std::size_t>(before.clip)] !=
                                screen.clips[static_cast<std::size_t>(now.clip)]) {
        return false;
    }
    const auto vertexCount = static_cast<std::size_t>(now.vertexCount);
    const auto indexCount = static_cast<std::ptrdiff_t>(now.indexCount);
    const auto indicesBefore = last.indices.begin() + before.firstIndex;
    return std::memcmp(&last.vertices[static_cast<std::size_t>(before.firstVertex)],
                       &screen.vertices[static_cast<std::size_t>(now.firstVertex)],
                       vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indicesBefore, indicesBefore + indexCount, screen.indices.begin() + now.firstIndex);
}

PixelRect Renderer::boundsOf(const Command& command, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices, const std::vector<PixelRect>& clips,
                             int firstIndex, int indexCount) {
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = -left;
    float bottom = -left;
    const auto base = static_cast<std::size_t>(command.firstVertex);
    const auto from = static_cast<std::size_t>(command.firstIndex) + static_cast<std::size_t>(firstIndex);
    for (std::size_t i = from; i < from + static_cast<std::size_t>(indexCount); ++i) {
        const SDL_FPoint& p = vertices[base + static_cast<std::size_t>(indices[i])].position;
        // A corner that is not a number could be anywhere: the whole screen.
        const bool unknown = std::isnan(p.x) || std::isnan(p.y);
        left = std::min(left, unknown ? -kFarthestPixel : p.x);
        right = std::max(right, unknown ? kFarthestPixel : p.x);
        top = std::min(top, unknown ? -kFarthestPixel : p.y);
        bottom = std::max(bottom, unknown ? kFarthestPixel : p.y);
    }
    const auto pixel = [](float v) {
        return static_cast<int>(std::clamp(v, -kFarthestPixel, kFarthestPixel));
    };
    // Every pixel a triangle touches (linear filtering included) lies within one pixel of its corners.
    const int x0 = pixel(std::floor(left)) - 1;
    const int y0 = pixel(std::floor(top)) - 1;
    const int x1 = pixel(std::ceil(right)) + 1;
    const int y1 = pixel(std::ceil(bottom)) + 1;
    const PixelRect bounds{x0, y0, x1 - x0, y1 - y0};
    return command.clip < 0 ? bounds : bounds.intersection(clips[static_cast<std::size_t>(command.clip)]);
}

void Renderer::addChanged(DirtyRegion& region, const Command& command,
                          const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                          const std::vector<PixelRect>& clips) {
    // A command of scattered quads (particles, a skeleton's pieces) dirties each triangle's place, not
    // the box around them all.
    const int step = isScattered(command) ? kTriangleIndices : command.indexCount;
    for (int first = 0; first < command.indexCount; first += step)
        region.add(boundsOf(command, vertices, indices, clips, first, step));
}

void Renderer::measureCommands(const Pass& screen) {
    commandBounds_.clear();
    for (const Command& command : screen.commands)
        commandBounds_.push_back(
            boundsOf(command, screen.vertices, screen.indices, screen.clips, 0, command.indexCount));
}

bool Renderer::drawingInPartPays(const DirtyRegion& region, const PartSurface& surface) const {
    // The rasteriser's work in pixels filled: a whole frame fills every command's area (its clear is
    // nearly free); a frame in part fills the changed rectangles, what the commands cover of them, and
    // the copy of the whole kept frame to the screen (the back buffer needs none).
    const PixelRect& screenRect = surface.pixels;
    long long whole = 0;
    long long part = surface.target ? screenRect.area() : 0;
    for (const PixelRect& rect : region.getRects())
        part += rect.area() + kPixelsPerRect;
    for (const PixelRect& bounds : commandBounds_) {
        whole += bounds.intersection(screenRect).area();
        for (const PixelRect& rect : region.getRects())
            part += bounds.intersection(rect).area();
    }
    return part < whole;
}

void Renderer::redrawRegion(Pass& screen, const DirtyRegion& region, SDL_Texture* target) {
    if (screen.canvas) {
        redrawRegionOnCanvas(screen, region);
        return;
    }
    SDL_Renderer* sdl = device_->getSdlRenderer();
    SDL_SetRenderTarget(sdl, target);
    const std::vector<PixelRect>& rects = region.getRects();
    const std::size_t underlaid = !target && underlay_ && underlay_->holds() ? underlay_->commandCount : 0;
    rectStarts_.clear();
    clearedRects_.clear();
    for (const PixelRect& rect : rects) {
        // As in a whole frame, what an opaque picture hides is not drawn; under such a cover above the
        // underlay's commands, drawing from the cover costs less than the copy.
        const std::optional<std::size_t> cover = lastCoveringCommand(screen, rect);
        const bool copied = underlaid > 0 && (!cover || *cover < underlaid) && underlayServes(rect);
        if (copied) {
            underlay_->picture->restore(rect);
            ++frameStats_.copiedRects;
        }
        rectStarts_.push_back(copied ? underlaid : cover.value_or(0));
        clearedRects_.push_back(!copied && !cover);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (clearedRects_[i])
            clearRect(*screen.clearColor, rects[i]);
    }
    queueRegionDraws(screen, rects);
    drawRegionDraws(screen, rects);
    SDL_RenderSetClipRect(sdl, nullptr);
    screen.clearQueued();
}

void Renderer::queueRegionDraws(Pass& screen, const std::vector<PixelRect>& rects) {
    regionDraws_.clear();
    for (std::size_t i = 0; i < screen.commands.size(); ++i) {
        bool shows = false;
        bool hidden = false;
        for (std::size_t r = 0; r < rects.size(); ++r) {
            if (commandBounds_[i].intersects(rects[r]))
                (i < rectStarts_[r] ? hidden : shows) = true;
        }
        if (!shows)
            continue;
        // A changed command lies wholly inside the changed rectangles: drawn once, not once in each.
        if (changedCommands_[i] && !hidden) {
            regionDraws_.push_back(RegionDraw{screen.commands[i], -1});
            continue;
        }
        for (std::size_t r = 0; r < rects.size(); ++r) {
            if (i < rectStarts_[r] || !commandBounds_[i].intersects(rects[r]))
                continue;
            const Command touching = trianglesTouching(screen, screen.commands[i], rects[r]);
            if (touching.indexCount > 0)
                regionDraws_.push_back(RegionDraw{touching, static_cast<int>(r)});
        }
    }
}

// In frame order, each inside its rectangle: the rectangles never overlap, so every pixel sees its
// commands in the order of the whole frame.
void Renderer::drawRegionDraws(Pass& screen, const std::vector<PixelRect>& rects) {
    for (std::size_t first = 0; first < regionDraws_.size();) {
        const RegionDraw& head = regionDraws_[first];
        regionCommands_.assign(1, head.command);
        std::size_t last = first + 1;
        for (; last < regionDraws_.size() && regionDraws_[last].rect == head.rect &&
               sameBatch(screen, head.command, regionDraws_[last].command);
             ++last) {
            regionCommands_.push_back(regionDraws_[last].command);
        }
        regionClip_ = head.rect < 0 ? nullptr : &rects[static_cast<std::size_t>(head.rect)];
        std::swap(screen.commands, regionCommands_);
        submitBatch(screen, 0, screen.commands.size());
        std::swap(screen.commands, regionCommands_);
        first = last;
    }
    regionClip_ = nullptr;
}

void Renderer::redrawRegionOnCanvas(Pass& screen, const DirtyRegion& region) {
    for (const PixelRect& rect : region.getRects()) {
        selectRegionCommands(screen, rect);
        // Drawn in their frame order, every clip cut to the rectangle; as in a whole frame, what an opaque
        // picture hides there is not drawn.
        regionClip_ = &rect;
        std::swap(screen.commands, regionCommands_);
        const std::optional<std::size_t> cover = lastCoveringCommand(screen, rect);
        software_->commands.clear();
        drawBatches(screen, cover.value_or(0));
        rasterise(screen, rect, cover ? std::nullopt : screen.clearColor);
        std::swap(screen.commands, regionCommands_);
        regionClip_ = nullptr;
    }
    screen.clearQueued();
}

void Renderer::selectRegionCommands(Pass& screen, const PixelRect& rect) {
    regionCommands_.clear();
    for (std::size_t i = 0; i < screen.commands.size(); ++i) {
        if (!commandBounds_[i].intersects(rect))
            continue;
        const Command touching = trianglesTouching(screen, screen.commands[i], rect);
        if (touching.indexCount > 0)
            regionCommands_.push_back(touching);
    }
}

void Renderer::noteUnderlayChanges(const Pass& screen) {
    const FrameRecord* last = lastFrame_.get();
    const bool comparable = last && last->pixelsRevision == Texture2D::getPixelsRevision() &&
                            sameColor(last->clearColor, screen.clearColor);
    changedCommands_.assign(screen.commands.size(), true);
    if (comparable) {
        const std::size_t count = std::min(last->commands.size(), screen.commands.size());
        for (std::size_t i = 0; i < count; ++i)
            changedCommands_[i] = !sameCommand(*last, last->commands[i], screen, screen.commands[i]);
    }
    if (!underlay_)
        return;
    Underlay& underlay = *underlay_;
    if (!underlay.holds()) {
        underlay.framesBeforeRemaking = std::max(0, underlay.framesBeforeRemaking - 1);
        return;
    }
    // A scene or picture changed: nothing says what it holds still shows; made again on a whole frame.
    if (!comparable || underlay.commandCount > std::min(last->commands.size(), screen.commands.size())) {
        underlay.valid = false;
        return;
    }
    for (std::size_t i = 0; i < underlay.commandCount; ++i) {
        if (changedCommands_[i]) {
            addChanged(underlay.stale, last->commands[i], last->vertices, last->indices, last->clips);
            addChanged(underlay.stale, screen.commands[i], screen.vertices, screen.indices, screen.clips);
        }
    }
    if (underlay.stale.getCoveredShare() > kMostStaleUnderlay) {
        underlay.valid = false;
        underlay.wantedCount = 0;
        underlay.framesBeforeRemaking = kFramesBeforeRemakingUnderlay;
    }
}

std::size_t Renderer::chooseUnderlay(const Pass& screen, const DirtyRegion& region) {
    if (!fillShortcuts_ || device_->getRendererName() != "opengl")
        return 0;
    if (!underlay_)
        underlay_ = std::make_unique<Underlay>(screen.view.w, screen.view.h);
    Underlay& underlay = *underlay_;
    if (underlay.refused)
        return 0;
    // Worth holding: everything under a command that changed this frame, or all of them.
    const long long now = regionCost(screen, region, underlay.holds() ? underlay.commandCount : 0);
    long long best = now;
    std::size_t bestCount = 0;
    for (std::size_t count = 1; count <= screen.commands.size(); ++count) {
        if (count < screen.commands.size() && !changedCommands_[count])
            continue;
        const long long cost = regionCost(screen, region, count);
        if (cost < best) {
            best = cost;
            bestCount = count;
        }
    }
    const bool pays = static_cast<double>(now - best) >= kUnderlayLeastSaving * static_cast<double>(now);
    if (!underlay.holds()) {
        underlay.wantedCount = pays ? bestCount : 0;
        return underlay.framesBeforeRemaking > 0 ? 0 : underlay.wantedCount;
    }
    // Layers that stopped changing (or started) make another underlay better: once that holds for a
    // while, one whole frame makes it.
    underlay.framesBetterOtherwise = pays ? underlay.framesBetterOtherwise + 1 : 0;
    if (underlay.framesBetterOtherwise < kFramesBeforeRemakingUnderlay)
        return 0;
    underlay.framesBetterOtherwise = 0;
    underlay.valid = false;
    underlay.wantedCount = bestCount;
    return bestCount;
}

long long Renderer::regionCost(const Pass& screen, const DirtyRegion& region, std::size_t count) const {
    long long cost = 0;
    for (const PixelRect& rect : region.getRects()) {
        const std::size_t cover = lastCoveringCommand(screen, rect).value_or(0);
        // A command of the underlay changing where the rectangle is leaves it to be drawn whole.
        bool underlaid = count > cover;
        for (std::size_t i = 0; i < count && underlaid; ++i)
            underlaid = !(changedCommands_[i] && commandBounds_[i].intersects(rect));
        const std::size_t from = underlaid ? count : cover;
        cost += rect.area();
        for (std::size_t i = from; i < screen.commands.size(); ++i)
            cost += commandBounds_[i].intersection(rect).area();
    }
    return cost;
}

void Renderer::drawWholeOnBackBuffer(Pass& screen) {
    const std::optional<std::size_t> cover = lastCoveringCommand(screen, screen.view);
    const std::size_t from = cover.value_or(0);
    const std::size_t underlaid = underlay_ && !underlay_->holds() ? underlay_->wantedCount : 0;
    // Nothing of an underlay at or under the cover would show.
    if (underlaid <= from || underlaid > screen.commands.size() || !prepareUnderlay(screen.view)) {
        submit(screen);
        return;
    }
    Underlay& underlay = *underlay_;
    clearUncovered(screen, cover);
    drawBatches(screen, from, underlaid);
    underlay.picture->capture();
    underlay.commandCount = underlaid;
    underlay.stale = DirtyRegion(screen.view.w, screen.view.h);
    underlay.valid = true;
    drawBatches(screen, underlaid);
    SDL_RenderSetClipRect(device_->getSdlRenderer(), nullptr);
    screen.clearQueued();
}

bool Renderer::prepareUnderlay(const PixelRect& view) {
    Underlay& underlay = *underlay_;
    if (underlay.picture && underlay.picture->getWidth() == view.w && underlay.picture->getHeight() == view.h)
        return true;
    underlay.picture = BackBufferPicture::create(device_->getSdlRenderer(), view.w, view.h);
    underlay.refused = !underlay.picture;
    return underlay.picture != nullptr;
}

bool Renderer::underlayServes(const PixelRect& rect) const {
    if (!underlay_ || !underlay_->holds())
        return false;
    const std::vector<PixelRect>& stale = underlay_->stale.getRects();
    return std::none_of(stale.begin(), stale.end(),
                        [&rect](const PixelRect& r) { return r.intersects(rect); });
}

void Renderer::releaseUnderlay() {
    underlay_.reset();
}

bool Renderer::isScattered(const Command& command) {
    return command.indexCount > 2 * kTriangleIndices;
}

// Inside one rectangle a command of scattered quads keeps only the triangles that reach it: the rest would
// each be set up by the rasteriser only to be scissored away whole. Their order, and so every pixel, stays.
Renderer::Command Renderer::trianglesTouching(Pass& screen, const Command& command, const PixelRect& rect) {
    if (!isScattered(command))
        return command;
    Command touching = command;
    touching.firstIndex = static_cast<int>(screen.indices.size());
    for (int first = 0; first < command.indexCount; first += kTriangleIndices) {
        if (!boundsOf(command, screen.vertices, screen.indices, screen.clips, first, kTriangleIndices)
                 .intersects(rect)) {
            continue;
        }
        const auto from = static_cast<std::size_t>(command.firstIndex) + static_cast<std::size_t>(first);
        const int triangle[kTriangleIndices] = {screen.indices[from], screen.indices[from + 1],
                                                screen.indices[from + 2]};
        screen.indices.insert(screen.indices.end(), std::begin(triangle), std::end(triangle));
    }
    touching.indexCount = static_cast<int>(screen.indices.size()) - touching.firstIndex;
    return touching;
}

void Renderer::clearRect(const Color4B& clear, const PixelRect& rect) {
    // The clear colour replaces what was there, as a whole frame's clear does.
    SDL_Renderer* sdl = device_->getSdlRenderer();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
    const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(sdl, &area);
}

void Renderer::showKeptFrame() {
    SDL_Renderer* sdl = device_->getSdlRenderer();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, keptFrame_, nullptr, nullptr);
}

void Renderer::forgetLastFrame() {
    lastFrame_.reset();
    // What was worth keeping under the last scene says nothing about the next.
    if (underlay_)
        underlay_->wantedCount = 0;
    keptHoldsLastFrame_ = false;
}

void Renderer::flushQueued() {
    if (passes_.size() > 1) {
        log("render: flushQueued inside a render target; ignored");
        return;
    }
    ++passes_.front().layer;
}

bool Renderer::beginTarget(RenderTexture* target, std::optional<Color4B> clearColor) {
    const Texture2D* texture = target ? target->getTexture() : nullptr;
    if (!device_ || !texture || !texture->hasPixels()) {
        log("render: nothing to draw into (no device or no render target texture)");
        return false;
    }
    Pass pass;
    pass.target = texture->getSdlTexture();
    pass.canvas = texture->getSoftwareCanvas();
    // Render targets keep one pixel per design unit and GL's bottom-up rows.
    pass.mapping = Mapping{1.f, static_cast<float>(texture->getPixelsHeight()), false};
    pass.view = PixelRect{0, 0, texture->getPixelsWidth(), texture->getPixelsHeight()};
    pass.clearColor = clearColor;
    // The target's pixels change: a frame showing it must draw again.
    Texture2D::notePixelsChanged();
    passes_.push_back(std::move(pass));
    return true;
}

bool Renderer::isDrawingToTarget() const {
    return passes_.size() > 1;
}

void Renderer::endTarget() {
    if (passes_.size() <= 1) {
        log("render: endTarget without beginTarget");
        return;
    }
    sortCommands(passes_.back());
    submit(passes_.back());
    passes_.pop_back();
    if (device_)
        SDL_SetRenderTarget(device_->getSdlRenderer(), passes_.back().target);
}

void Renderer::submit(Pass& pass) {
    SDL_Renderer* sdl = device_ ? device_->getSdlRenderer() : nullptr;
    const std::optional<std::size_t> cover = lastCoveringCommand(pass, pass.view);
    if (pass.canvas) {
        software_->commands.clear();
        drawBatches(pass, cover.value_or(0));
        rasterise(pass, pass.view, cover ? std::nullopt : pass.clearColor);
        pass.clearQueued();
        return;
    }
    clearUncovered(pass, cover);
    drawBatches(pass, cover.value_or(0));
    if (sdl)
        SDL_RenderSetClipRect(sdl, nullptr);
    pass.clearQueued();
}

void Renderer::clearUncovered(const Pass& pass, const std::optional<std::size_t>& cover) {
    SDL_Renderer* sdl = device_ ? device_->getSdlRenderer() : nullptr;
    if (!sdl)
        return;
    SDL_SetRenderTarget(sdl, pass.target);
    SDL_RenderSetClipRect(sdl, nullptr);
    if (pass.clearColor && !cover) {
        const Color4B& c = *pass.clearColor;
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderClear(sdl);
    }
}

void Renderer::sortCommands(Pass& pass) {
    std::stable_sort(pass.commands.begin(), pass.commands.end(), [](const Command& a, const Command& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.globalZ < b.globalZ;
    });
}

void Renderer::drawBatches(const Pass& pass, std::size_t from, std::size_t to) {
    const std::size_t end = std::min(to, pass.commands.size());
    for (std::size_t first = from; first < end;) {
        std::size_t last = first + 1;
        while (last < end && sameBatch(pass, pass.commands[first], pass.commands[last]))
            ++last;
        submitBatch(pass, first, last);
        first = last;
    }
}

// Four corners drawn as the two triangles addQuad makes of them.
bool Renderer::isQuad(const Pass& pass, const Command& command) {
    return command.vertexCount == kQuadVertices && command.indexCount == kQuadIndexCount &&
           std::equal(std::begin(kQuadIndices), std::end(kQuadIndices),
                      pass.indices.begin() + command.firstIndex);
}

// The last command in drawing order that hides everything drawn before it (and the clear) in `area`.
std::optional<std::size_t> Renderer::lastCoveringCommand(const Pass& pass, const PixelRect& area) const {
    if (!fillShortcuts_)
        return std::nullopt;
    for (std::size_t i = pass.commands.size(); i-- > 0;) {
        if (covers(pass, pass.commands[i], area))
            return i;
    }
    return std::nullopt;
}

// An opaque quad, not clipped inside `area`, whose rectangle holds every pixel of it replaces them all;
// so does a blended one showing only fully opaque pixels there (a picture opaque where a sparkle moves).
bool Renderer::covers(const Pass& pass, const Command& command, const PixelRect& area) const {
    if (command.blend == BlendMode::Additive || !isQuad(pass, command))
        return false;
    if (command.clip >= 0 && pass.clips[static_cast<std::size_t>(command.clip)].intersection(area) != area)
        return false;
    // A texture without pixels draws nothing, so it hides nothing.
    if (device_ && command.texture && !command.texture->hasPixels())
        return false;
    const SDL_Vertex* quad = pass.vertices.data() + command.firstVertex;
    if (!isAxisAlignedQuad(quad))
        return false;
    const float left = std::min(quad[0].position.x, quad[2].position.x);
    const float right = std::max(quad[0].position.x, quad[2].position.x);
    const float top = std::min(quad[0].position.y, quad[2].position.y);
    const float bottom = std::max(quad[0].position.y, quad[2].position.y);
    const bool holdsArea = left <= static_cast<float>(area.x) && top <= static_cast<float>(area.y) &&
                           right >= static_cast<float>(area.x + area.w) &&
                           bottom >= static_cast<float>(area.y + area.h);
    return holdsArea && (command.blend == BlendMode::Opaque || showsOnlyOpaque(quad, command.texture, area));
}

// Blending a fully opaque pixel replaces what is under it exactly, on GL as on our rasteriser.
bool Renderer::showsOnlyOpaque(const SDL_Vertex* quad, const Texture2D* texture, const PixelRect& area) {
    if (!std::all_of(quad, quad + kQuadVertices,
                     [](const SDL_Vertex& vertex) { return vertex.color.a == kOpaqueAlpha; })) {
        return false;
    }
    if (!texture)
        return true;
    // Where the area's corners fall in the picture under each triangle's mapping: every pixel inside
    // samples within the box they span.
    const SDL_FPoint corners[] = {{static_cast<float>(area.x), static_cast<float>(area.y)},
                                  {static_cast<float>(area.x + area.w), static_cast<float>(area.y)},
                                  {static_cast<float>(area.x), static_cast<float>(area.y + area.h)},
                                  {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}};
    float minU = std::numeric_limits<float>::max();
    float minV = minU;
    float maxU = -minU;
    float maxV = -minU;
    for (int first = 0; first < kQuadIndexCount; first += kTriangleIndices) {
        const SDL_Vertex& a = quad[kQuadIndices[first]];
        const SDL_Vertex& b = quad[kQuadIndices[first + 1]];
        const SDL_Vertex& c = quad[kQuadIndices[first + 2]];
        const float ab[] = {b.position.x - a.position.x, b.position.y - a.position.y};
        const float ac[] = {c.position.x - a.position.x, c.position.y - a.position.y};
        const float area2 = ab[0] * ac[1] - ab[1] * ac[0];
        if (area2 == 0.f || std::isnan(area2))
            return false;
        for (const SDL_FPoint& p : corners) {
            const float ap[] = {p.x - a.position.x, p.y - a.position.y};
            const float towardB = (ap[0] * ac[1] - ap[1] * ac[0]) / area2;
            const float towardC = (ab[0] * ap[1] - ab[1] * ap[0]) / area2;
            const float u = a.tex_coord.x + towardB * (b.tex_coord.x - a.tex_coord.x) +
                            towardC * (c.tex_coord.x - a.tex_coord.x);
            const float v = a.tex_coord.y + towardB * (b.tex_coord.y - a.tex_coord.y) +
                            towardC * (c.tex_coord.y - a.tex_coord.y);
            minU = std::min(minU, u);
            maxU = std::max(maxU, u);
            minV = std::min(minV, v);
            maxV = std::max(maxV, v);
        }
    }
    const auto width = static_cast<float>(texture->getPixelsWidth());
    const auto height = static_cast<float>(texture->getPixelsHeight());
    if (!(maxU >= minU && maxV >= minV))
        return false;  // a mapping that is not a number samples who knows where
    return texture->isOpaque(
        Rect(minU * width, minV * height, (maxU - minU) * width, (maxV - minV) * height));
}

bool Renderer::sameBatch(const Pass& pass, const Command& a, const Command& b) const {
    if (a.texture != b.texture || a.blend != b.blend)
        return false;
    if (a.clip < 0 || b.clip < 0)
        return a.clip == b.clip;
    return pass.clips[a.clip] == pass.clips[b.clip];
}

void Renderer::submitBatch(const Pass& pass, std::size_t first, std::size_t last) {
    if (pass.canvas) {
        queueRaster(pass, first, last);
        return;
    }
    const Command& head = pass.commands[first];
    SDL_Renderer* sdl = device_ ? device_->getSdlRenderer() : nullptr;
    if (sdl && head.texture && !head.texture->hasPixels())
        return;  // a size-only texture has no pixels to show
    if (sdl)
        applyClip(pass, head.clip);
    batchVertices_.clear();
    batchIndices_.clear();
    if (head.texture && head.texture->isCutInBands()) {
        sendBandedBatch(pass, first, last);
        return;
    }
    SDL_Texture* texture = head.texture ? head.texture->getSdlTexture() : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, toSdl(head.blend, fillShortcuts_));
    else if (sdl)
        SDL_SetRenderDrawBlendMode(sdl, toSdl(head.blend, fillShortcuts_));
    for (std::size_t i = first; i < last; ++i) {
        const Command& command = pass.commands[i];
        const int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), pass.vertices.begin() + command.firstVertex,
                              pass.vertices.begin() + command.firstVertex + command.vertexCount);
        for (int k = 0; k < command.indexCount; ++k)
            batchIndices_.push_back(base + pass.indices[command.firstIndex + k]);
    }
    sendQueuedGeometry(texture);
}

// Each triangle samples the band holding the rows it shows (a sheet's frames never cross one), its rows
// mapped into that band; consecutive triangles of one band go in one call.
void Renderer::sendBandedBatch(const Pass& pass, std::size_t first, std::size_t last) {
    const Command& head = pass.commands[first];
    const Texture2D& picture = *head.texture;
    const SDL_BlendMode blend = toSdl(head.blend, fillShortcuts_);
    const auto height = static_cast<double>(picture.getPixelsHeight());
    SDL_Texture* sending = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        const Command& command = pass.commands[i];
        for (int k = 0; k + 2 < command.indexCount; k += 3) {
            std::array<SDL_Vertex, 3> corners{};
            float topV = std::numeric_limits<float>::max();
            for (std::size_t j = 0; j < corners.size(); ++j) {
                const int index = pass.indices[command.firstIndex + k + static_cast<int>(j)];
                corners[j] = pass.vertices[static_cast<std::size_t>(command.firstVertex) +
                                           static_cast<std::size_t>(index)];
                topV = std::min(topV, corners[j].tex_coord.y);
            }
            const Texture2D::DeviceRows rows =
                picture.getDeviceRows(static_cast<int>(std::floor(static_cast<double>(topV) * height)));
            if (!rows.texture)
                continue;  // its rows are not up yet
            if (rows.texture != sending) {
                sendQueuedGeometry(sending);
                sending = rows.texture;
                SDL_SetTextureBlendMode(sending, blend);
            }
            for (SDL_Vertex& corner : corners) {
                corner.tex_coord.y = static_cast<float>(
                    (static_cast<double>(corner.tex_coord.y) * height - rows.top) / rows.rows);
                batchIndices_.push_back(static_cast<int>(batchVertices_.size()));
                batchVertices_.push_back(corner);
            }
        }
    }
    sendQueuedGeometry(sending);
}

void Renderer::sendQueuedGeometry(SDL_Texture* texture) {
    if (batchIndices_.empty())
        return;
    ++frameStats_.drawCalls;
    frameStats_.triangles += static_cast<int>(batchIndices_.size() / 3);
    if (device_) {
        SDL_RenderGeometry(device_->getSdlRenderer(), texture, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size()));
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void Renderer::applyClip(const Pass& pass, int clip) {
    SDL_Renderer* sdl = device_->getSdlRenderer();
    if (clip < 0 && !regionClip_) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    PixelRect r = clip < 0 ? *regionClip_ : pass.clips[static_cast<std::size_t>(clip)];
    if (regionClip_)
        r = r.intersection(*regionClip_);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(sdl, &rect);
}

// One rasteriser command per frame command, in order; a batch counts as one draw call, as on GL.
void Renderer::queueRaster(const Pass& pass, std::size_t first, std::size_t last) {
    const Command& head = pass.commands[first];
    const SoftwareCanvas* texture = head.texture ? head.texture->getSoftwareCanvas() : nullptr;
    if (head.texture && !texture)
        return;  // a size-only texture has no pixels to show
    PixelRect clip = head.clip < 0 ? pass.view : pass.clips[static_cast<std::size_t>(head.clip)];
    if (regionClip_)
        clip = clip.intersection(*regionClip_);
    const BlendMode blend =
        head.blend == BlendMode::Opaque && !fillShortcuts_ ? BlendMode::Normal : head.blend;
    ++frameStats_.drawCalls;
    for (std::size_t i = first; i < last; ++i) {
        const Command& command = pass.commands[i];
        frameStats_.triangles += command.indexCount / 3;
        // GL counts the window's rows upwards but a render target's downwards, which decides the rows
        // on an edge.
        software_->commands.push_back(RasterCommand{
            texture, blend, true, clip, pass.mapping.flipY, pass.vertices.data() + command.firstVertex,
            pass.indices.data() + command.firstIndex, command.indexCount});
    }
}

void Renderer::rasterise(Pass& pass, const PixelRect& area, std::optional<Color4B> clear) {
    std::optional<std::uint32_t> clearPixel;
    if (clear)
        clearPixel = SoftwareCanvas::pack(clear->r, clear->g, clear->b, clear->a);
    software_->rasteriser.draw(*pass.canvas, area, clearPixel, software_->commands);
    software_->commands.clear();
}

// The window's canvas keeps the last frame: a frame that changed little is drawn again only where it
// changed, and the whole canvas goes to the window either way. A frame drawn to be read back is shown
// too, so it is the last frame as well.
void Renderer::drawSoftwareScreen(Pass& screen, FrameDraw draw) {
    bool kept = false;
    screen.canvas = &software_->screen.prepare(screen.view.w, screen.view.h, kept);
    if (!kept)
        keptHoldsLastFrame_ = false;
    const std::optional<DirtyRegion> changes =
        draw == FrameDraw::IfChanged ? findChanges(screen, screen.view) : std::optional<DirtyRegion>();
    recordFrame(screen);
    if (changes)
        measureCommands(screen);
    if (keptHoldsLastFrame_ && changes && drawingInPartPays(*changes, PartSurface{nullptr, screen.view})) {
        frameStats_.redrawnShare = changes->getCoveredShare();
        redrawRegion(screen, *changes, nullptr);
    } else {
        submit(screen);
        keptHoldsLastFrame_ = true;
    }
    software_->screen.show(device_->getSdlRenderer(), software_->rasteriser);
}

}  // namespace engine
