/*
 * Supplies stateless helpers for cutting and filling text, reading path points from a layout and
 * building sprites and scale actions that need no null check for a missing frame.
 */
#include "shell/GameUtils.h"

#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

GameUtils* GameUtils::getInstance() {
    static GameUtils* instance = new GameUtils();
    return instance;
}

// Only the first character of the delimiter counts, and an empty delimiter returns the whole text
// as one piece. With "," the text "a,,b" is cut at 1 and 2 and gives "a", "" and "b".
std::vector<std::string> GameUtils::split(const std::string& text, const std::string& delimiter) const {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter[0], start); found != std::string::npos;
         found = text.find(delimiter[0], start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

engine::Sprite* GameUtils::frameSprite(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}

// The layout must not be null. The child count is also the limit for tags: three children tagged
// 0, 1 and 3 give two points, since tag 3 is never asked for.
std::vector<engine::Vec2> GameUtils::pathPoints(const engine::Node* layout) {
    std::vector<engine::Vec2> points;
    const int count = static_cast<int>(layout->getChildrenCount());
    for (int tag = 0; tag < count; ++tag) {
        if (const engine::Node* point = layout->getChildByTag(tag))
            points.push_back(point->getPosition());
    }
    return points;
}

std::string GameUtils::filled(const std::string& pattern, const std::string& name) {
    std::string text = pattern;
    // The search goes on behind the inserted name, so a name that itself contains "%s" cannot make
    // the loop endless.
    for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + name.size()))
        text.replace(at, 2, name);
    return text;
}

// The scales are absolute, so `last` should be the node's resting scale.
engine::Sequence* GameUtils::scaleSteps(float first, float second, float last, float stepSeconds) {
    return engine::Sequence::create(engine::ScaleTo::create(stepSeconds, first),
                                    engine::ScaleTo::create(stepSeconds, second),
                                    engine::ScaleTo::create(stepSeconds, last));
}
