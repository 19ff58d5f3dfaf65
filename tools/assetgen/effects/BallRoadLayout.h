#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/CsbNodeData.h"

namespace assetgen {

// "res/ballEndRoad.csb": the control points of the celebration balls' spring-up paths. The game takes
// the plain children tagged 1, 2, 3 (left path) and 11, 12, 13 (right path) as offsets from the launch
// point (w / 2, 150), lifts each by up to 499 at random, and runs a cardinal spline through them. The
// first point sits by the launch point, the others sweep out sideways and a little up, so the random
// lift fans the balls over the screen and the highest still ends inside a 750-high screen.
class BallRoadLayout : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "ball path layout"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::CsbNodeData layout();
};

}  // namespace assetgen
