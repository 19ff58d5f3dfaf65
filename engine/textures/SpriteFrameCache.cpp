/*
 * Reads property-list sprite sheets into named frames and remembers which names each sheet added,
 * so a sheet can later be dropped or read again as a whole. A load parses the file, gets its
 * texture from the texture cache, turns each entry into text values and then a geometry, checks
 * that against the texture and stores the frame. Two maps work together: frames by name, and
 * sheets by full path. A later sheet may take over a name, so removal and the loaded check compare
 * texture paths before counting a frame as a sheet's own. Deferred removals wait in a list that
 * endFrame empties.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

using FlatDict = std::map<std::string, std::string>;

// The value element that follows <key>name</key> in a property-list dict.
pugi::xml_node dictValue(const pugi::xml_node& dict, const char* name) {
    // Keys and values are siblings, so the value is simply the node after the key. This relies on
    // pugixml's default parsing, which drops comments and the whitespace between elements. The
    // first match wins, and no match gives a null node, which tests false.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::strcmp(key.text().get(), name) == 0)
            return key.next_sibling();
    }
    return {};
}

// A dict of plain values as text; booleans become "true" / "false".
FlatDict readFlatDict(const pugi::xml_node& dict) {
    FlatDict values;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string kind = value.name();
        // A boolean is an element whose name carries the value, so the name is stored. Other
        // elements give their text, which is empty for a nested dict or array. A repeated key
        // keeps its last value.
        values[key.text().get()] = (kind == "true" || kind == "false") ? kind : value.text().get();
    }
    return values;
}

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" text, in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    while (*cursor) {
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        // strtof leaves `end` at `cursor` when no number starts there, so braces and commas are
        // stepped over one character at a time: "{{2,2},{64,32}}" gives 2, 2, 64, 32.
        if (end != cursor) {
            numbers.push_back(value);
            cursor = end;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

// Gives a result only when the key exists and its text holds exactly `count` numbers, so callers
// may index it without checking the size again.
std::optional<std::vector<float>> numbersOf(const FlatDict& values, const char* key, std::size_t count) {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    std::vector<float> numbers = numbersIn(found->second);
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

bool isTrue(const FlatDict& values, const char* key) {
    const auto found = values.find(key);
    return found != values.end() && found->second == "true";
}

// Key names of one frame entry; the newer layout renamed them all.
struct FrameKeys {
    const char* rect;
    const char* offset;
    const char* sourceSize;
    const char* rotated;
};
constexpr FrameKeys kFormat2Keys{"frame", "offset", "sourceSize", "rotated"};
constexpr FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"};

std::optional<SpriteFrameGeometry> readGeometry(const FlatDict& values) {
    // The presence of the newer rectangle key picks the layout for the whole entry; names of the
    // two layouts are not mixed.
    const FrameKeys& keys = values.count(kFormat3Keys.rect) ? kFormat3Keys : kFormat2Keys;
    // Only the rectangle is required. A missing or malformed offset keeps its default, and without
    // a source size the picture counts as untrimmed and takes the rectangle's size.
    const auto rect = numbersOf(values, keys.rect, 4);
    if (!rect)
        return std::nullopt;
    SpriteFrameGeometry geometry;
    geometry.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
    geometry.rotated = isTrue(values, keys.rotated);
    if (const auto offset = numbersOf(values, keys.offset, 2))
        geometry.offset = Vec2((*offset)[0], (*offset)[1]);
    const auto source = numbersOf(values, keys.sourceSize, 2);
    geometry.originalSize = source ? Size((*source)[0], (*source)[1]) : geometry.rect.size;
    return geometry;
}

// The part of the texture a frame covers (a rotated one lies turned a quarter).
Rect frameArea(const SpriteFrameGeometry& geometry) {
    const Rect& r = geometry.rect;
    // The rectangle stores the upright size, so width and height swap here: a rotated frame at
    // (10, 20) of 64 by 32 covers 32 by 64 pixels of the texture.
    return geometry.rotated ? Rect(r.origin.x, r.origin.y, r.size.height, r.size.width) : r;
}

// The part of the texture a frame covers must lie inside it.
bool fitsTexture(const SpriteFrameGeometry& geometry, const Texture2D& texture) {
    const Rect area = frameArea(geometry);
    // The far edges may touch the texture's: x 32 with width 32 fits a texture 64 wide, while x 33
    // does not.
    return area.origin.x >= 0.f && area.origin.y >= 0.f && area.size.width >= 0.f &&
           area.size.height >= 0.f &&
           area.origin.x + area.size.width <= static_cast<float>(texture.getPixelsWidth()) &&
           area.origin.y + area.size.height <= static_cast<float>(texture.getPixelsHeight());
}

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/",
    // and a bare file name gives an empty prefix.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The sheet's texture: its metadata's name next to the sheet, else the sheet's name ending in ".png".
std::string textureNameFor(const std::string& plistFile, const pugi::xml_node& root) {
    const pugi::xml_node metadata = dictValue(root, "metadata");
    // A metadata dict without the key yields an empty string here, which leads to the fallback
    // below: "ui/menu.plist" becomes "ui/menu.png".
    const std::string named = metadata ? readFlatDict(metadata)["textureFileName"] : std::string();
    if (!named.empty())
        return folderOf(plistFile) + named;
    const auto dot = plistFile.find_last_of('.');
    return plistFile.substr(0, dot) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Allocated once and not deleted here, so its frame references are not dropped during static
    // destruction at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    addFramesFromSheet(plistFile, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile) {
    addFramesFromSheet(plistFile, &textureFile);
}

void SpriteFrameCache::addFramesFromSheet(const std::string& plistFile, const std::string* textureFile) {
    const std::string fullPath = TextureCache::getInstance()->fullPathForFilename(plistFile);
    // A sheet whose frames are all still present is not parsed again. One that lost a frame goes
    // on, and its entry in `sheets_` is overwritten at the end.
    if (isSpriteFramesWithFileLoaded(plistFile))
        return;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(fullPath.c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = dictValue(root, "frames");
    if (!parsed || !frames) {
        log("sprite frames: cannot read sheet '%s': %s", plistFile.c_str(),
            parsed ? "no frames dictionary" : parsed.description());
        return;
    }
    const std::string textureName = textureFile ? *textureFile : textureNameFor(plistFile, root);
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        log("sprite frames: no texture '%s' for sheet '%s'", textureName.c_str(), plistFile.c_str());
        return;
    }
    // Only the names that were really added are recorded. A frame skipped as bad therefore doesn't
    // make the sheet look incomplete and cause another read on each request.
    sheets_[fullPath] = Sheet{texture->getPath(), addFrames(frames, texture, plistFile)};
}

std::vector<std::string> SpriteFrameCache::addFrames(const pugi::xml_node& frames, Texture2D* texture,
                                                     const std::string& plistFile) {
    std::vector<std::string> names;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        const std::optional<SpriteFrameGeometry> geometry = readGeometry(readFlatDict(key.next_sibling()));
        if (!geometry || !fitsTexture(*geometry, *texture)) {
            log("sprite frames: skipping bad frame '%s' in '%s'", name.c_str(), plistFile.c_str());
            continue;
        }
        // A frame across two bands is only logged, not skipped: it is still added below and can be
        // found by name.
        if (!texture->showsInOneBand(frameArea(*geometry)))
            log("sprite frames: frame '%s' in '%s' crosses a band of its texture; it shows that band's rows "
                "only",
                name.c_str(), plistFile.c_str());
        addSpriteFrame(SpriteFrame::create(texture, *geometry), name);
        names.push_back(name);
    }
    return names;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame)
        return;
    // The name is written into the frame itself, so a frame added under two names reports the
    // later one, though both map entries lead to it.
    frame->setName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistFile) {
    const auto sheet = sheets_.find(TextureCache::getInstance()->fullPathForFilename(plistFile));
    if (sheet == sheets_.end())
        return;
    for (const std::string& name : sheet->second.names) {
        // A name already erased or now served from another texture is passed over, so a name
        // listed twice does no harm.
        if (cameFrom(name, sheet->second))
            frames_.erase(name);
    }
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFramesFromFileIfUnusedAfterFrame(const std::string& plistFile) {
    releaseAfterFrame_.push_back(plistFile);
}

void SpriteFrameCache::endFrame() {
    // The list is emptied before the loop starts, so each request is tried once, and one queued
    // during the loop waits for the next endFrame.
    for (const std::string& plistFile : std::exchange(releaseAfterFrame_, {}))
        removeSheetIfUnused(plistFile);
}

void SpriteFrameCache::removeSheetIfUnused(const std::string& plistFile) {
    const auto sheet = sheets_.find(TextureCache::getInstance()->fullPathForFilename(plistFile));
    if (sheet == sheets_.end())
        return;
    std::string textureName;
    for (const std::string& name : sheet->second.names) {
        if (!cameFrom(name, sheet->second))
            continue;
        const SpriteFrame* frame = getSpriteFrameByName(name);
        // The cache itself accounts for one reference, so a count above 1 means someone else holds
        // the frame. One such frame keeps the whole sheet, and nothing has been removed yet at
        // this point.
        if (frame->getReferenceCount() > 1)
            return;
        // Copied now because the frame may be destroyed with the sheet, before the name is needed.
        textureName = frame->getTexture()->getFileName();
    }
    // The frames must go first: each holds a reference to the texture, which would otherwise still
    // be in use when the texture cache is asked to release it.
    removeSpriteFramesFromFile(plistFile);
    if (!textureName.empty())
        TextureCache::getInstance()->removeTextureForKeyIfUnused(textureName);
}

bool SpriteFrameCache::cameFrom(const std::string& name, const Sheet& sheet) const {
    const SpriteFrame* frame = getSpriteFrameByName(name);
    return frame && frame->getTexture() && frame->getTexture()->getPath() == sheet.texturePath;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistFile) const {
    const auto sheet = sheets_.find(TextureCache::getInstance()->fullPathForFilename(plistFile));
    // A sheet recorded with no names counts as loaded, because all_of is true for an empty range.
    return sheet != sheets_.end() &&
           std::all_of(sheet->second.names.begin(), sheet->second.names.end(),
                       [&](const std::string& name) { return cameFrom(name, sheet->second); });
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // The sheets' name lists are left as they are, which is how the loaded check notices that
    // frames are gone.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps are cleared together. Requests still waiting in `releaseAfterFrame_` then find no
    // sheet and do nothing.
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
