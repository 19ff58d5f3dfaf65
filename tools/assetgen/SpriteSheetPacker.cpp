#include "SpriteSheetPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

#include "PlistWriter.h"
#include "PngWriter.h"
#include "engine/base/Log.h"

namespace assetgen {
namespace {

// Texture sizes to try, smallest area first; wide before tall at equal area.
std::vector<std::pair<int, int>> candidateSizes(int maxSide) {
    std::vector<std::pair<int, int>> sizes;
    for (int width = 16; width <= maxSide; width *= 2) {
        for (int height = std::max(16, width / 4); height <= width; height *= 2)
            sizes.emplace_back(width, height);
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const auto& a, const auto& b) { return a.first * a.second < b.first * b.second; });
    return sizes;
}

void blit(engine::RgbaImage& target, const engine::RgbaImage& frame, int x, int y) {
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    for (int row = 0; row < frame.height; ++row) {
        const std::size_t to = (static_cast<std::size_t>(y + row) * target.width + x) * 4;
        std::memcpy(target.pixels.data() + to, frame.pixels.data() + rowBytes * row, rowBytes);
    }
}

std::string textureNameFor(const std::string& plistPath, SheetTexture texture) {
    const std::string stem = plistPath.substr(0, plistPath.size() - std::string(".plist").size());
    return stem + (texture == SheetTexture::Png ? ".png" : ".pvr.ccz");
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string rectText(int x, int y, int width, int height) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(width) + "," +
           std::to_string(height) + "}}";
}

std::string sizeText(int width, int height) {
    return "{" + std::to_string(width) + "," + std::to_string(height) + "}";
}

}  // namespace

SpriteSheetPacker::SpriteSheetPacker(int padding, int maxSide) : padding_(padding), maxSide_(maxSide) {}

void SpriteSheetPacker::add(const std::string& name, engine::RgbaImage image) {
    if (image.width <= 0 || image.height <= 0 || frames_.count(name)) {
        engine::log("assetgen: dropping sprite frame '%s' (empty or added twice)", name.c_str());
        return;
    }
    frames_.emplace(name, std::move(image));
}

std::optional<std::vector<SpriteSheetPacker::Placement>> SpriteSheetPacker::placeAll(int width,
                                                                                     int height) const {
    std::vector<stbrp_rect> rects;
    for (const auto& [name, image] : frames_) {
        stbrp_rect rect{};
        rect.id = static_cast<int>(rects.size());
        rect.w = image.width + padding_;
        rect.h = image.height + padding_;
        rects.push_back(rect);
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;
    std::vector<Placement> placements;
    auto frame = frames_.begin();
    // stb keeps the input order in the array, so rect i still belongs to the i-th frame by name.
    for (const stbrp_rect& rect : rects) {
        placements.push_back({frame->first, rect.x, rect.y, frame->second.width, frame->second.height});
        ++frame;
    }
    return placements;
}

std::optional<SpriteSheetPacker::Sheet> SpriteSheetPacker::pack() const {
    if (frames_.empty()) {
        engine::log("assetgen: a sprite sheet without frames");
        return std::nullopt;
    }
    if (sizing_ == SheetSizing::Tight)
        return packTight();
    for (const auto& [width, height] : candidateSizes(maxSide_)) {
        std::optional<std::vector<Placement>> placements = placeAll(width, height);
        if (!placements)
            continue;
        return drawn(width, height, std::move(*placements));
    }
    engine::log("assetgen: %zu sprite frames do not fit in %dx%d", frames_.size(), maxSide_, maxSide_);
    return std::nullopt;
}

std::optional<SpriteSheetPacker::Sheet> SpriteSheetPacker::packTight() const {
    int widest = 0;
    for (const auto& [name, image] : frames_)
        widest = std::max(widest, image.width + padding_);
    // Every width from the widest frame up, in steps small against a frame, packed as high as allowed;
    // the box the frames then take is the candidate, and the smallest box wins.
    constexpr int kWidthStep = 8;
    std::optional<std::vector<Placement>> best;
    long long bestArea = 0;
    int bestWidth = 0, bestHeight = 0;
    for (int width = widest; width <= maxSide_; width += kWidthStep) {
        std::optional<std::vector<Placement>> placements = placeAll(width, maxSide_);
        if (!placements)
            continue;
        int usedWidth = 0, usedHeight = 0;
        for (const Placement& placement : *placements) {
            usedWidth = std::max(usedWidth, placement.x + placement.width);
            usedHeight = std::max(usedHeight, placement.y + placement.height);
        }
        const long long area = static_cast<long long>(usedWidth) * usedHeight;
        if (!best || area < bestArea) {
            best = std::move(placements);
            bestArea = area;
            bestWidth = usedWidth;
            bestHeight = usedHeight;
        }
    }
    if (!best) {
        engine::log("assetgen: %zu sprite frames do not fit in %dx%d", frames_.size(), maxSide_, maxSide_);
        return std::nullopt;
    }
    return drawn(bestWidth, bestHeight, std::move(*best));
}

SpriteSheetPacker::Sheet SpriteSheetPacker::drawn(int width, int height,
                                                  std::vector<Placement> placements) const {
    Sheet sheet{{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)},
                std::move(placements)};
    for (const Placement& placement : sheet.frames)
        blit(sheet.texture, frames_.at(placement.name), placement.x, placement.y);
    return sheet;
}

std::string SpriteSheetPacker::plistFor(const Sheet& sheet, const std::string& textureFileName) const {
    PlistWriter plist;
    PlistWriter::Dict frames = plist.root().addDict("frames");
    for (const Placement& placement : sheet.frames) {
        PlistWriter::Dict frame = frames.addDict(placement.name);
        frame.addString("frame", rectText(placement.x, placement.y, placement.width, placement.height));
        frame.addString("offset", "{0,0}");
        frame.addBool("rotated", false);
        frame.addString("sourceColorRect", rectText(0, 0, placement.width, placement.height));
        frame.addString("sourceSize", sizeText(placement.width, placement.height));
    }
    PlistWriter::Dict metadata = plist.root().addDict("metadata");
    metadata.addInteger("format", 2);
    metadata.addString("size", sizeText(sheet.texture.width, sheet.texture.height));
    metadata.addString("textureFileName", textureFileName);
    return plist.toText();
}

bool SpriteSheetPacker::write(OutputFolder& output, const std::string& plistPath, SheetTexture texture,
                              const engine::TextureKey& key) const {
    if (plistPath.size() <= 6 || !plistPath.ends_with(".plist")) {
        engine::log("assetgen: sprite sheet path '%s' does not end in .plist", plistPath.c_str());
        return false;
    }
    const std::optional<Sheet> sheet = pack();
    if (!sheet)
        return false;
    const std::string texturePath = textureNameFor(plistPath, texture);
    const std::vector<uint8_t> textureBytes = texture == SheetTexture::Png
                                                  ? PngWriter::encode(sheet->texture)
                                                  : engine::EncipheredImage::encode(sheet->texture, key);
    if (textureBytes.empty()) {
        engine::log("assetgen: cannot encode the texture of '%s'", plistPath.c_str());
        return false;
    }
    const bool texturesOk = output.write(texturePath, textureBytes) != OutputFolder::Outcome::Failed;
    const bool plistOk =
        output.write(plistPath, plistFor(*sheet, baseName(texturePath))) != OutputFolder::Outcome::Failed;
    return texturesOk && plistOk;
}

}  // namespace assetgen
