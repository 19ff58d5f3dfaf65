/*
 * Puts a red child that fills the screen under a clipper and reads pixels on both sides of the
 * region's edges, so red means shown and black means cut away.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

class ClippingRectangleNodeTest : public RenderFixture {
protected:
    // A clipper at (50, 20) showing its own rectangle (0, 0, 40, 30) of a child filling the screen.
    ClippingRectangleNode* clipperOverRed() {
        ClippingRectangleNode* clipper = ClippingRectangleNode::create(Rect(0, 0, 40, 30));
        clipper->setPosition(50, 20);
        LayerColor* fill = LayerColor::create(kRed, kWidth, kHeight);
        // Cancels the clipper's own position of (50, 20), so the fill starts at the screen's
        // origin and a black pixel comes from clipping, not from a gap in the child.
        fill->setPosition(-50, -20);
        clipper->addChild(fill);
        return clipper;
    }
};

TEST_F(ClippingRectangleNodeTest, ChildrenShowOnlyInsideTheRegion) {
    const RgbaImage frame = drawFrame(clipperOverRed());
    EXPECT_TRUE(colorNear(pixelAt(frame, 70, 35), kRed));
    // The region covers x 50..90 and y 20..50; these four points lie 5 units beyond its left,
    // right, bottom and top edges in turn.
    EXPECT_TRUE(colorNear(pixelAt(frame, 45, 35), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 95, 35), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 70, 15), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 70, 55), kBlack));
}

TEST_F(ClippingRectangleNodeTest, TheRegionFollowsTheNodesScale) {
    ClippingRectangleNode* clipper = clipperOverRed();
    clipper->setScale(2);  // the region now covers x 50..130, y 20..80
    const RgbaImage frame = drawFrame(clipper);
    // Outside the unscaled region, so it turns red only if the clip grows with the node.
    EXPECT_TRUE(colorNear(pixelAt(frame, 120, 70), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 135, 70), kBlack));
}

TEST_F(ClippingRectangleNodeTest, NestedClippersIntersect) {
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
    ClippingRectangleNode* inner = clipperOverRed();  // x 50..90
    outer->addChild(inner);
    outer->setPosition(-30, 0);  // outer covers x -30..70; inner moves to x 20..60
    const RgbaImage frame = drawFrame(outer);
    EXPECT_TRUE(colorNear(pixelAt(frame, 40, 35), kRed));
    // Inside outer but 5 units past inner's right edge, so the inner clip has to hold under an
    // outer one.
    EXPECT_TRUE(colorNear(pixelAt(frame, 65, 35), kBlack));
}

TEST_F(ClippingRectangleNodeTest, SiblingsAfterItAreNotClipped) {
    Node* root = Node::create();
    root->addChild(clipperOverRed());
    LayerColor* after = LayerColor::create(kGreen, 20, 20);
    after->setPosition(150, 70);
    root->addChild(after);
    // A clip still active after the clipper's visit would hide this square, which covers x
    // 150..170.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(root), 160, 80), kGreen));
}

TEST_F(ClippingRectangleNodeTest, DisabledClippingShowsEverything) {
    ClippingRectangleNode* clipper = clipperOverRed();
    clipper->setClippingEnabled(false);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(clipper), 150, 80), kRed));
}
