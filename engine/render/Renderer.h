#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/Vertex.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class RenderDevice;
class RenderTexture;
class SoftwareCanvas;
class SoftwareRasteriser;
class SoftwareScreen;
class Texture2D;
struct RasterCommand;

// Whether endFrame draws a frame that would put exactly the last drawn frame's pixels on the screen.
enum class FrameDraw {
    Always,     // screenshots, tests: the frame is drawn whatever it holds
    IfChanged,  // the window: an unchanged frame is neither drawn nor presented, a changed one is drawn
                // only where it changed
};

// What the last frame cost the GPU side: SDL_RenderGeometry calls and triangles sent.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    float redrawnShare = 1.f;  // of the screen's area: below 1 when only the changed parts were drawn
    int copiedRects = 0;       // changed rectangles put back from the kept lower layers, not drawn
};

// Collects draw commands during a scene walk and sends them at endFrame: sorted by global z (equal
// values keep submission order), and consecutive commands with the same texture, blend mode and clip go
// out as one SDL_RenderGeometry call. On SDL's software renderer they are drawn by our own threaded
// rasteriser instead, into canvases of our own, and the finished frame is put on the window once. Design
// units map to pixels with the director's scale factor, with y flipped (design origin bottom-left). Colours
// are straight alpha, like the textures. Main thread only. A texture passed in must stay alive until the
// frame (or target) is sent.
class Renderer {
public:
    // Draws through `device`; with null it still sorts and batches (counting stats) but draws nothing.
    explicit Renderer(RenderDevice* device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The most recently made renderer still alive (RenderTexture draws through it), or null.
    [[nodiscard]] static Renderer* getCurrent();

    // Starts a frame: forgets queued commands and takes the director's scale factor and design height.
    void beginFrame(const Color4B& clearColor);
    // Queues triangles; `texture` null draws untextured coloured triangles. Indices refer to `vertices`.
    // Ignored when invalid (an index out of range) or when the current clip is empty.
    void addTriangles(const Texture2D* texture, BlendMode blend, float globalZ, const Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount);
    // Queues a quad given as bottom-left, bottom-right, top-right, top-left.
    void addQuad(const Texture2D* texture, BlendMode blend, float globalZ, const Vertex quad[4]);
    // Clips what is queued from now on to `designRect` (intersected with the clip already in force).
    void pushClip(const Rect& designRect);
    // Restores the clip in force before the matching pushClip; extra pops are ignored.
    void popClip();
    // Clears the screen and sends everything queued since beginFrame; true when it did. With
    // FrameDraw::IfChanged nothing is sent (false) when the frame holds the same triangles, textures,
    // blend modes and clips as the last frame drawn and no texture's pixels changed since: what is on
    // the screen is then already this frame. When little changed, the frame is drawn only inside the
    // rectangles whose commands changed: straight on the screen's back buffer where it still holds the
    // last frame, else into a kept copy of the last one that is then put on the screen. Either way the
    // pixels are those of the whole frame drawn anew. When much changed (or the screen is scaled) the
    // frame is drawn whole straight on the screen.
    bool endFrame(FrameDraw draw = FrameDraw::Always);
    // The screen no longer holds the last frame drawn (a new scene, a window exposed or resized): the
    // next frame is drawn whole whatever it holds.
    void forgetLastFrame();
    // Whatever is queued from now on draws above what is queued so far, whatever its global z (the
    // director's notification layer).
    void flushQueued();

    // Sends what is queued from now on into `target`'s texture instead, cleared first when `clearColor`
    // is given; false (nothing changes) when the target has no drawable texture.
    bool beginTarget(RenderTexture* target, std::optional<Color4B> clearColor = std::nullopt);
    // Draws what was queued since the matching beginTarget into the target, now.
    void endTarget();
    [[nodiscard]] bool isDrawingToTarget() const;

    // The fill shortcuts, on by default: Opaque quads drawn without blending, draws wholly outside the
    // surface or their clip dropped, and whatever lies under a quad covering the whole surface opaquely
    // left undrawn. They leave every pixel as it was; off draws everything.
    void setFillShortcutsEnabled(bool enabled) { fillShortcuts_ = enabled; }
    [[nodiscard]] bool areFillShortcutsEnabled() const { return fillShortcuts_; }

    // Window frames drawn in part straight on the screen's back buffer where it keeps the last frame
    // (RenderDevice::backBufferHoldsLastFrame), on by default; off, they always go through the kept frame.
    void setBackBufferDrawingEnabled(bool enabled) { backBufferDrawing_ = enabled; }

    // Draw calls and triangles of the last finished frame (render-target passes in it included).
    [[nodiscard]] const RenderStats& getLastFrameStats() const { return lastFrameStats_; }

private:
    // Design units to pixels of the surface being drawn.
    struct Mapping {
        float scale = 1.f;
        float height = 0.f;  // design height, for the y flip
        bool flipY = true;
    };
    struct Command {
        int layer = 0;  // raised by flushQueued: later layers draw above earlier ones
        float globalZ = 0.f;
        const Texture2D* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        int clip = -1;  // index into Pass::clips, -1 for none
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    struct Pass;
    struct SoftwarePath;
    // What the last frame drawn on the screen was made of.
    struct FrameRecord;
    // A surface a window frame is drawn on in part.
    struct PartSurface {
        SDL_Texture* target = nullptr;  // null: the screen's back buffer, presented as it is
        PixelRect pixels;
    };

    [[nodiscard]] Pass& currentPass();
    // Draws `pass`, its commands already in drawing order.
    void submit(Pass& pass);
    void submitBatch(const Pass& pass, std::size_t first, std::size_t last);
    void sendBandedBatch(const Pass& pass, std::size_t first, std::size_t last);
    void sendQueuedGeometry(SDL_Texture* texture);
    // The software path: commands become rasteriser commands, drawn at the end of the pass.
    void queueRaster(const Pass& pass, std::size_t first, std::size_t last);
    void rasterise(Pass& pass, const PixelRect& area, std::optional<Color4B> clear);
    void drawSoftwareScreen(Pass& screen, FrameDraw draw);
    [[nodiscard]] bool sameBatch(const Pass& pass, const Command& a, const Command& b) const;
    void applyClip(const Pass& pass, int clip);
    [[nodiscard]] bool isOutsideView(const Pass& pass, int clip, std::size_t firstVertex) const;
    [[nodiscard]] std::optional<std::size_t> lastCoveringCommand(const Pass& pass,
                                                                 const PixelRect& area) const;
    [[nodiscard]] bool covers(const Pass& pass, const Command& command, const PixelRect& area) const;
    [[nodiscard]] static bool showsOnlyOpaque(const SDL_Vertex* quad, const Texture2D* texture,
                                              const PixelRect& area);
    [[nodiscard]] static bool isQuad(const Pass& pass, const Command& command);
    [[nodiscard]] PixelRect screenPixels() const;
    [[nodiscard]] bool repeatsLastFrame(const Pass& screen) const;
    void recordFrame(const Pass& screen);
    void sortCommands(Pass& pass);
    // Draws the sorted commands from `from` up to `to` (the end when beyond it), batched.
    void drawBatches(const Pass& pass, std::size_t from = 0, std::size_t to = SIZE_MAX);
    // Clears the surface, unless a command covering all of it hides the clear.
    void clearUncovered(const Pass& pass, const std::optional<std::size_t>& cover);

    // The kept frame: where the back buffer cannot be trusted to keep the last frame, the window's frames
    // are drawn into it, changed parts only, then copied out.
    void drawWindowFrame(Pass& screen);
    // Where a window frame may be drawn in part: the screen's back buffer where it keeps the last frame,
    // else the kept frame; nothing when the frame must go straight to the screen whole.
    [[nodiscard]] std::optional<PartSurface> partSurface();
    // The screen's pixels, or nothing when they are scaled (or there are none).
    [[nodiscard]] std::optional<PixelRect> unscaledOutput() const;
    [[nodiscard]] bool prepareKeptFrame(const PixelRect& output);
    void releaseKeptFrame();
    // Where this frame differs from the last one drawn on `surface`, or nothing when that is unknown (the
    // whole frame is drawn then).
    [[nodiscard]] std::optional<DirtyRegion> findChanges(
        const Pass& screen, const PixelRect& surface, std::size_t mostRects = DirtyRegion::kMostRects) const;
    // Finds each sorted command's bounds (commandBounds_).
    void measureCommands(const Pass& screen);
    [[nodiscard]] bool drawingInPartPays(const DirtyRegion& region, const PartSurface& surface) const;
    // Draws the commands touching each of `region`'s rectangles inside it, on `target` (null: the screen).
    void redrawRegion(Pass& screen, const DirtyRegion& region, SDL_Texture* target);
    void clearRect(const Color4B& clear, const PixelRect& rect);
    // Many triangles: particles, a skeleton's pieces, anything not one quad.
    [[nodiscard]] static bool isScattered(const Command& command);
    // `command` with only its triangles that reach `rect`, their indices appended to the screen's.
    [[nodiscard]] static Command trianglesTouching(Pass& screen, const Command& command,
                                                   const PixelRect& rect);
    // The frame's commands that may draw into `rect`, into regionCommands_.
    void selectRegionCommands(Pass& screen, const PixelRect& rect);
    // The software canvas: each rectangle a pass of its own over the commands touching it.
    void redrawRegionOnCanvas(Pass& screen, const DirtyRegion& region);
    // On GL, after each rectangle was copied from the underlay or cleared: the draws of every command
    // from each rectangle's start on (regionDraws_), then drawn batched.
    void queueRegionDraws(Pass& screen, const std::vector<PixelRect>& rects);
    void drawRegionDraws(Pass& screen, const std::vector<PixelRect>& rects);
    void showKeptFrame();

    // The underlay: on the back buffer, the frame's lowest commands drawn once and kept as one picture,
    // so that a changed rectangle is put back from it with a copy and only the commands above are drawn.
    // Keeps, frame after frame, where its commands have changed since (drawn the old way there).
    void noteUnderlayChanges(const Pass& screen);
    // How many of the lowest commands an underlay should hold for frames changing as this one did, kept
    // for the next whole frame; returned only when it is worth a whole frame now (else 0).
    [[nodiscard]] std::size_t chooseUnderlay(const Pass& screen, const DirtyRegion& region);
    // What drawing `region` costs (pixels filled) with an underlay of `count` commands (0: none).
    [[nodiscard]] long long regionCost(const Pass& screen, const DirtyRegion& region,
                                       std::size_t count) const;
    // Draws the frame whole on the back buffer, keeping the underlay wanted on the way.
    void drawWholeOnBackBuffer(Pass& screen);
    [[nodiscard]] bool prepareUnderlay(const PixelRect& view);
    [[nodiscard]] bool underlayServes(const PixelRect& rect) const;
    void releaseUnderlay();
    [[nodiscard]] static bool sameCommand(const FrameRecord& last, const Command& before, const Pass& screen,
                                          const Command& now);
    // The pixels `indexCount` indices of `command` from `firstIndex` on may touch, inside its clip.
    [[nodiscard]] static PixelRect boundsOf(const Command& command, const std::vector<SDL_Vertex>& vertices,
                                            const std::vector<int>& indices,
                                            const std::vector<PixelRect>& clips, int firstIndex,
                                            int indexCount);
    static void addChanged(DirtyRegion& region, const Command& command,
                           const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                           const std::vector<PixelRect>& clips);

    RenderDevice* device_ = nullptr;
    bool softwareRasteriser_ = false;
    bool fillShortcuts_ = true;
    bool backBufferDrawing_ = true;
    std::unique_ptr<SoftwarePath> software_;  // on the software renderer only
    std::vector<Pass> passes_;                // [0] the screen, then nested render targets
    RenderStats frameStats_;
    RenderStats lastFrameStats_;
    std::unique_ptr<FrameRecord> lastFrame_;
    SDL_Texture* keptFrame_ = nullptr;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool keptFrameRefused_ = false;    // the device cannot make one: frames go straight to the screen
    bool keptHoldsLastFrame_ = false;  // else it is behind: the last frame went straight to the screen
    // Set while a region is redrawn: every clip is cut to it.
    const PixelRect* regionClip_ = nullptr;
    // Reused between batches to avoid allocating every frame.
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Command> regionCommands_;
    std::vector<PixelRect> commandBounds_;
    // Of the frame being drawn, in drawing order: whether each command differs from the last frame's.
    std::vector<bool> changedCommands_;
    struct Underlay;
    std::unique_ptr<Underlay> underlay_;
    // A command to draw inside one changed rectangle (-1: drawn once, over all it touches).
    struct RegionDraw {
        Command command;
        int rect = -1;
    };
    std::vector<RegionDraw> regionDraws_;
    // Per changed rectangle: the first command drawn in it, and whether it is cleared first.
    std::vector<std::size_t> rectStarts_;
    std::vector<bool> clearedRects_;
};

}  // namespace engine
