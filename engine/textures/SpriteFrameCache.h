#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/textures/SpriteFrame.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Sprite-sheet frames by name, loaded from XML property lists (the common sprite-sheet layout, formats 1
// to 3). Process-wide (`getInstance`), main thread only. The cache keeps one reference to each frame.
class SpriteFrameCache {
public:
    [[nodiscard]] static SpriteFrameCache* getInstance();

    // Adds the frames of `plistFile`, whose texture is named by its metadata's "textureFileName" (next to
    // the sheet file). A missing or broken file, or a missing texture, adds nothing and logs one line.
    void addSpriteFramesWithFile(const std::string& plistFile);
    // The same with the texture file given (a name the texture cache resolves).
    void addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile);
    // Adds (or replaces) one frame under `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame called `name`, or null.
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Drops every frame that `plistFile` added (a name another sheet has since taken over stays); nodes
    // showing them keep them alive. Its texture stays in the texture cache until removed there.
    void removeSpriteFramesFromFile(const std::string& plistFile);
    // Lets `plistFile` go at the end of the frame, once the frame's new objects have left the autorelease
    // pool, if no node shows one of its frames then: its frames, and its texture unless something else
    // holds that. A sheet a node still shows stays, and is not asked about again.
    void removeSpriteFramesFromFileIfUnusedAfterFrame(const std::string& plistFile);
    // The director's end of frame, after the autorelease pool is drained and before the texture cache's.
    void endFrame();
    // Whether every frame `plistFile` added is still in the cache; adding a sheet that lost some of them
    // (to removeUnusedSpriteFrames, say) reads it again.
    [[nodiscard]] bool isSpriteFramesWithFileLoaded(const std::string& plistFile) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame no one but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    [[nodiscard]] std::size_t getSpriteFrameCount() const { return frames_.size(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    void addFramesFromSheet(const std::string& plistFile, const std::string* textureFile);
    void removeSheetIfUnused(const std::string& plistFile);
    // Adds each frame of a sheet's "frames" dict; returns the names added.
    std::vector<std::string> addFrames(const pugi::xml_node& frames, Texture2D* texture,
                                       const std::string& plistFile);

    // What a loaded sheet added: its texture's full path and its frames' names.
    struct Sheet {
        std::string texturePath;
        std::vector<std::string> names;
    };
    // Whether the frame called `name` is the one `sheet` added.
    [[nodiscard]] bool cameFrom(const std::string& name, const Sheet& sheet) const;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // Keyed by the sheet file's full path.
    std::map<std::string, Sheet> sheets_;
    std::vector<std::string> releaseAfterFrame_;
};

}  // namespace engine
