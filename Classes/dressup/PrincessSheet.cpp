/*
 * Loads a princess's sprite sheet and builds node trees from layout files. A layout is first read
 * into plain data, then patched so that frames missing from the cache become files, and only then
 * turned into nodes. The patch sees the cache as it is at that moment, so the sheet must be added
 * before the layout is created, or frames not yet loaded come from separate files.
 */
#include "dressup/PrincessSheet.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/formats/CsbNodeData.h"
#include "engine/layout/CsbReader.h"
#include "engine/textures/SpriteFrameCache.h"
#include "shell/GameUtils.h"

namespace {

// Turns every frame picture of `node` and its children that the cache does not hold into the file of the
// same name; returns how many.
int fallBackToFiles(engine::CsbNodeData& node) {
    const engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    int replaced = 0;
    for (engine::CsbImage* image : {&node.image, &node.pressedImage, &node.disabledImage}) {
        // Pictures that already name a file are skipped, as are frames the cache holds, so only
        // missing frames are counted.
        if (image->source != engine::CsbImage::Source::Frame || frames->getSpriteFrameByName(image->name))
            continue;
        *image = engine::CsbImage::file(image->name);
        ++replaced;
    }
    for (engine::CsbNodeData& child : node.children)
        replaced += fallBackToFiles(child);
    return replaced;
}

}  // namespace

std::string PrincessSheet::fileFor(const std::string& princess) {
    return GameUtils::filled("HardUpdate1/%s/%s.plist", princess);
}

void PrincessSheet::add(const std::string& princess) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fileFor(princess));
}

engine::Node* PrincessSheet::createLayout(const std::string& file) {
    std::optional<engine::CsbNodeData> root = engine::CsbReader::readData(file);
    if (!root)
        return nullptr;
    if (const int replaced = fallBackToFiles(*root); replaced > 0)
        engine::log("hardest: %s: %d pictures are not in a loaded sheet, their files stand in", file.c_str(),
                    replaced);
    return engine::CsbReader::createNodeFromData(*root, file);
}
