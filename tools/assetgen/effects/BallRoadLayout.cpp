#include "effects/BallRoadLayout.h"

#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"

namespace assetgen {
namespace {

struct RoadPoint {
    int tag;
    const char* name;
    engine::Vec2 offset;
};

// Mirror images: even balls go left, odd ones right, each ending about a quarter of the width from
// its edge (x = 307 and 1027 on a 1334-wide screen).
constexpr RoadPoint kPoints[] = {
    {1, "left1", {-40.f, 0.f}},  {2, "left2", {-200.f, 40.f}},  {3, "left3", {-360.f, 60.f}},
    {11, "right1", {40.f, 0.f}}, {12, "right2", {200.f, 40.f}}, {13, "right3", {360.f, 60.f}},
};

}  // namespace

engine::CsbNodeData BallRoadLayout::layout() {
    engine::CsbNodeData root;
    root.name = "ballEndRoad";
    for (const RoadPoint& point : kPoints) {
        engine::CsbNodeData child;
        child.name = point.name;
        child.tag = point.tag;
        child.position = point.offset;
        root.children.push_back(child);
    }
    return root;
}

bool BallRoadLayout::generate(GenerationContext& context) {
    std::string error;
    const std::string bytes = engine::CsbFile::encode(layout(), &error);
    if (bytes.empty()) {
        engine::log("assetgen: res/ballEndRoad.csb cannot be written: %s", error.c_str());
        return false;
    }
    return context.output.write("res/ballEndRoad.csb", bytes) != OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
