/*
 * Draws the pictures of a cartoon character from its look, which is a choice of head, prop and two
 * tones, and builds the skeleton that moves them. A caller finds a look by name, has its regions
 * drawn, and hands that same map to the skeleton builder, which reads the picture sizes from it.
 * Drawing has y pointing down while the skeleton has y pointing up, so a vertical distance changes
 * sign between the two. Looks alter only the pictures: the characters share one set of bones,
 * slots and animations, tied together by index and by region name.
 */
#include "moregames/PromoCharacter.h"

#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOutline = 6;
// Picture sizes (pixels, y down while drawing).
constexpr int kHeadWidth = 220;
constexpr int kHeadHeight = 260;
constexpr double kHeadCentreX = 110;
// Placed low in the picture to leave room for ears, horns and hat: with radius 72 the head circle
// spans y 98 to 242 of 260.
constexpr double kHeadCentreY = 170;
constexpr double kHeadRadius = 72;
constexpr int kBodyWidth = 160;
constexpr int kBodyHeight = 170;
constexpr int kPawWidth = 46;
constexpr int kPawHeight = 82;
constexpr int kPropSize = 92;

// The skeleton (skeleton units = pixels, y up) around the character's middle.
constexpr engine::Vec2 kBodyBone{0.f, -50.f};
constexpr engine::Vec2 kNeck{0.f, 30.f};
// The head picture's centre from the neck: the head circle sits just above it.
constexpr engine::Vec2 kHeadOffset{0.f, static_cast<float>(kHeadHeight / 2.0 - kHeadCentreY + 50)};
// The body picture's centre from its bone: the round belly on it, a mermaid's tail below.
constexpr engine::Vec2 kBodyOffset{0.f, -22.f};
// The right shoulder; buildSkeleton() negates x for the left one.
constexpr engine::Vec2 kShoulder{60.f, 4.f};
// The paw picture is 82 high, so lowering its centre by 30 puts the shoulder 11 pixels below its
// top edge, and the paw swings from near its upper end.
constexpr engine::Vec2 kPawOffset{0.f, -30.f};
// Measured from the right shoulder. The paw's ellipse ends at 66 below it (30 + 36), so the prop
// is centred just past the paw's tip.
constexpr engine::Vec2 kPropOffset{0.f, -70.f};
// The whole character is drawn this much smaller than its pictures, a little below the middle, so that it
// fits a 300-high page even at the top of its jump.
constexpr float kCharacterScale = 0.8f;
constexpr engine::Vec2 kRootPosition{0.f, -5.f};
constexpr float kJumpHeight = 30.f;
// The y origin includes the root's offset because the bounds are not relative to the root bone:
// the box runs from -92 to 92 across and from -133 to 99 upwards, 184 by 232.
constexpr engine::Rect kBounds{-115.f * kCharacterScale, -160.f * kCharacterScale + kRootPosition.y,
                               230.f * kCharacterScale, 290.f * kCharacterScale};

constexpr float kIdleSeconds = 2.f;
// Must stay above 0.9, the last fixed key time in action(), or the closing keys would fall out of
// time order.
constexpr float kJumpSeconds = 1.2f;

// --- Pictures -----------------------------------------------------------------------------------------

void drawEar(Canvas& canvas, double x, double y, double rx, double ry, double angle,
             const PromoCharacterLook& look) {
    // The ellipse is added while the canvas is moved and turned but painted after restore(), so
    // this relies on the path outliving the restored state. Painting must also leave the path
    // empty, since the inner ear starts straight afterwards.
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(angle);
    canvas.ellipse(0, 0, rx, ry);
    canvas.restore();
    canvas.sticker(look.fur, kOutline);
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(angle);
    canvas.ellipse(0, ry * 0.1, rx * 0.5, ry * 0.65);
    canvas.restore();
    canvas.fill(look.accent.base);
}

void drawPointedEars(Canvas& canvas, const PromoCharacterLook& look, double height) {
    for (const double side : {-1.0, 1.0}) {
        // Multiplying the x distances by side mirrors one ear into the other. For the right ear x
        // is 158, and with height 40 the outline goes from (128, 130) to the tip (172, 90) and
        // down to (188, 148). The head circle, drawn later, hides the inner base corner.
        const double x = kHeadCentreX + side * 48;
        canvas.moveTo(x - side * 30, kHeadCentreY - 40);
        canvas.lineTo(x + side * 14, kHeadCentreY - 40 - height);
        canvas.lineTo(x + side * 30, kHeadCentreY - 22);
        canvas.closePath();
        canvas.sticker(look.fur, kOutline);
        canvas.moveTo(x - side * 14, kHeadCentreY - 42);
        // The inner tip stays below the outer one at both heights in use: for height 40 it is at y
        // 110 against 90, which leaves a rim of fur.
        canvas.lineTo(x + side * 10, kHeadCentreY - 28 - height * 0.8);
        canvas.lineTo(x + side * 18, kHeadCentreY - 30);
        canvas.closePath();
        canvas.fill(look.accent.base);
    }
}

void drawHorn(Canvas& canvas, double x, double y, double width, double height, const Tone& tone) {
    // The given point is the middle of the horn's base, and the tip rises from it by height,
    // towards smaller y.
    canvas.moveTo(x - width / 2, y);
    canvas.lineTo(x, y - height);
    canvas.lineTo(x + width / 2, y);
    canvas.closePath();
    canvas.sticker(tone, kOutline * 0.8);
}

void drawChefHat(Canvas& canvas) {
    // The band spans y 78 to 112, overlapping the top of the head at 98. The puffs come after it
    // so that they cover its upper edge; the outer two sit 9 pixels lower (30 × 0.3), which rounds
    // the crown.
    canvas.roundedRect(kHeadCentreX - 44, kHeadCentreY - 92, 88, 34, 8);
    canvas.sticker(palette::kCream, kOutline);
    for (const double dx : {-30.0, 0.0, 30.0}) {
        canvas.circle(kHeadCentreX + dx, kHeadCentreY - 112 + std::abs(dx) * 0.3, 28);
        canvas.sticker(palette::kCream, kOutline);
    }
}

void drawHair(Canvas& canvas) {
    // Long waves down both sides and a fringe, with a shell clip.
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(kHeadCentreX + side * 62, kHeadCentreY + 22, 30, 64);
        canvas.sticker(palette::kHairAuburn, kOutline);
    }
    // Slightly wider than the head (76 against a radius of 72) and reaching y 84, so a rim of hair
    // still shows once the head circle is drawn over it.
    canvas.ellipse(kHeadCentreX, kHeadCentreY - 46, 76, 40);
    canvas.sticker(palette::kHairAuburn, kOutline);
}

// What sits behind the head (ears, horns, hair, hat) and what sits on it (patches, fringe, shell).
void drawHeadFeatures(Canvas& canvas, const PromoCharacterLook& look, bool front) {
    // Runs twice for each head, before and after the head circle, and each case picks its pass by
    // front. There is no default, so a new CharacterHead value gets no features until it has a
    // case here.
    switch (look.head) {
        case CharacterHead::LongEars:
            if (!front)
                for (const double side : {-1.0, 1.0})
                    drawEar(canvas, kHeadCentreX + side * 30, kHeadCentreY - 100, 20, 54, side * 0.18, look);
            break;
        case CharacterHead::Horn:
            if (!front) {
                drawPointedEars(canvas, look, 34);
                // The circles are 30 apart but 44 across, so they overlap into one mane down the
                // right side. Comparing y exactly works because it comes from the same literal.
                for (const double y : {-60.0, -30.0, 0.0}) {
                    canvas.circle(kHeadCentreX + 64, kHeadCentreY + y, 22);
                    canvas.sticker(y == -30.0 ? palette::kPink : palette::kSky, kOutline * 0.7);
                }
            } else {
                drawHorn(canvas, kHeadCentreX, kHeadCentreY - 58, 30, 62, palette::kGold);
            }
            break;
        case CharacterHead::BakerCat:
            if (!front)
                drawPointedEars(canvas, look, 40);
            else
                drawChefHat(canvas);
            break;
        case CharacterHead::Dragon:
            if (!front)
                for (const double side : {-1.0, 1.0})
                    drawHorn(canvas, kHeadCentreX + side * 40, kHeadCentreY - 52, 26, 40, look.accent);
            break;
        case CharacterHead::Mermaid:
            if (!front)
                drawHair(canvas);
            else {
                canvas.ellipse(kHeadCentreX - 40, kHeadCentreY - 60, 40, 22);
                canvas.sticker(palette::kHairAuburn, kOutline * 0.6);
                Clipart::star(canvas, kHeadCentreX + 46, kHeadCentreY - 62, 30, palette::kPink);
            }
            break;
        case CharacterHead::FloppyEars:
            // These ears hang over the cheeks, so they belong to the front pass, unlike the
            // upright ears, which the head circle must overlap.
            if (front)
                for (const double side : {-1.0, 1.0})
                    drawEar(canvas, kHeadCentreX + side * 70, kHeadCentreY - 6, 22, 46, -side * 0.35, look);
            break;
        case CharacterHead::Panda:
            if (!front)
                for (const double side : {-1.0, 1.0}) {
                    canvas.circle(kHeadCentreX + side * 54, kHeadCentreY - 56, 24);
                    canvas.sticker(palette::kCharcoal, kOutline);
                }
            else
                for (const double side : {-1.0, 1.0}) {
                    // The patches are painted in the front pass, which drawHead() runs before
                    // face(), so the face is drawn on top of them.
                    canvas.ellipse(kHeadCentreX + side * 22, kHeadCentreY - 2, 18, 22);
                    canvas.fill(palette::kCharcoal.base);
                }
            break;
    }
}

engine::RgbaImage drawHead(const PromoCharacterLook& look) {
    Canvas canvas(kHeadWidth, kHeadHeight);
    // The order is the layering: back features, head circle, muzzle, shine, front features, face.
    // Moving the face earlier would let the panda's patches or the mermaid's fringe paint over it.
    drawHeadFeatures(canvas, look, false);
    const bool mermaid = look.head == CharacterHead::Mermaid;
    canvas.circle(kHeadCentreX, kHeadCentreY, kHeadRadius);
    canvas.sticker(mermaid ? palette::kSkinFair : look.fur, kOutline);
    // A paler muzzle under the eyes.
    if (!mermaid) {
        canvas.ellipse(kHeadCentreX, kHeadCentreY + 30, 40, 28);
        canvas.fill(look.accent.light);
    }
    canvas.shine(kHeadCentreX - 30, kHeadCentreY - 40, 22, 10, 0.5);
    drawHeadFeatures(canvas, look, true);
    canvas.face(kHeadCentreX, kHeadCentreY + 10, 110);
    return canvas.toImage();
}

engine::RgbaImage drawBody(const PromoCharacterLook& look) {
    Canvas canvas(kBodyWidth, kBodyHeight);
    const double cx = kBodyWidth / 2.0;
    // The mermaid has a wholly different lower half and returns early, so nothing after this
    // branch, such as the feet, applies to her.
    if (look.head == CharacterHead::Mermaid) {
        // A fish tail curling to a fin, under a shell top.
        canvas.moveTo(cx - 58, 40);
        canvas.curveTo(cx - 60, 110, cx - 10, 130, cx - 4, 146);
        canvas.lineTo(cx + 4, 146);
        canvas.curveTo(cx + 10, 130, cx + 60, 110, cx + 58, 40);
        canvas.closePath();
        canvas.sticker(look.fur, kOutline);
        // The fin starts at y 140, above the tail's end at 146, so the two join without a gap. Its
        // last curve returns to the starting point, which is why no closePath() is needed.
        canvas.moveTo(cx, 140);
        canvas.curveTo(cx - 40, 150, cx - 62, 168, cx - 40, 166);
        canvas.lineTo(cx, 152);
        canvas.lineTo(cx + 40, 166);
        canvas.curveTo(cx + 62, 168, cx + 40, 150, cx, 140);
        canvas.sticker(look.accent, kOutline);
        for (const double side : {-1.0, 1.0}) {
            // Centred on the tail's straight top edge at y 40, the shells hide most of it; being
            // 24 wide from centres 22 off the middle, they also overlap slightly.
            canvas.ellipse(cx + side * 22, 40, 24, 20);
            canvas.sticker(palette::kPink, kOutline * 0.7);
        }
        return canvas.toImage();
    }
    // The belly's centre is 23 pixels above the middle of the 170-high picture, and kBodyOffset
    // lowers the picture by 22, so the belly ends up within a pixel of the body bone.
    canvas.ellipse(cx, 62, 62, 58);
    canvas.sticker(look.fur, kOutline);
    canvas.ellipse(cx, 70, 38, 40);
    canvas.fill(look.accent.light);
    // Two round feet peeking out below.
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(cx + side * 30, 118, 26, 16);
        canvas.sticker(look.fur, kOutline);
    }
    if (look.head == CharacterHead::Dragon) {
        // Belly bands 24 apart and 18 high leave 6 pixels of the pale tummy showing between them.
        for (const double y : {36.0, 60.0, 84.0}) {
            canvas.ellipse(cx, y, 20, 9);
            canvas.fill(look.accent.base);
        }
    }
    return canvas.toImage();
}

engine::RgbaImage drawPaw(const PromoCharacterLook& look) {
    Canvas canvas(kPawWidth, kPawHeight);
    // The 5 pixel margin leaves room for the outline inside the picture, giving radii of 18 and
    // 36. One picture serves both paws, so it must look right when mirrored.
    canvas.ellipse(kPawWidth / 2.0, kPawHeight / 2.0, kPawWidth / 2.0 - 5, kPawHeight / 2.0 - 5);
    canvas.sticker(look.head == CharacterHead::Mermaid ? palette::kSkinFair
                   : look.head == CharacterHead::Panda ? palette::kCharcoal
                                                       : look.fur,
                   kOutline);
    return canvas.toImage();
}

engine::RgbaImage drawProp(const PromoCharacterLook& look) {
    Canvas canvas(kPropSize, kPropSize);
    const double c = kPropSize / 2.0;
    // Leaves about 9 pixels free on each side of the 92 pixel picture, as the prop is centred in
    // it.
    const double size = kPropSize * 0.8;
    switch (look.prop) {
        case CharacterProp::Flower:
            Clipart::flower(canvas, c, c, size, palette::kPink);
            break;
        case CharacterProp::Star:
            Clipart::star(canvas, c, c, size, palette::kGold);
            break;
        case CharacterProp::Cupcake:
            Clipart::cupcake(canvas, c, c, size);
            break;
        case CharacterProp::Heart:
            Clipart::heart(canvas, c, c, size, palette::kRose);
            break;
        case CharacterProp::Gem:
            Clipart::gem(canvas, c, c, size, palette::kSky);
            break;
        case CharacterProp::Balloon:
            Clipart::balloon(canvas, c, c, size, palette::kCoral);
            break;
        case CharacterProp::Butterfly:
            Clipart::butterfly(canvas, c, c, size, palette::kLavender);
            break;
    }
    return canvas.toImage();
}

// --- Skeleton -----------------------------------------------------------------------------------------

enum Bone { kRoot, kBody, kHead, kPawLeft, kPawRight };

engine::SkeletonCurve easeInOut() {
    // The control points (0.42, 0) and (0.58, 1) make the usual ease-in-out: motion slows to a
    // stop at each key, so a change of direction there doesn't jerk.
    return {engine::SkeletonCurve::Kind::Bezier, 0.42f, 0.f, 0.58f, 1.f};
}

std::vector<engine::SkeletonKey<float>> angles(std::initializer_list<std::pair<float, float>> keys) {
    // Keys are kept in the order given, with no sorting, so callers must list them by rising time.
    std::vector<engine::SkeletonKey<float>> out;
    for (const auto& [time, value] : keys)
        out.push_back({time, value, easeInOut()});
    return out;
}

std::vector<engine::SkeletonKey<engine::Vec2>> vectors(
    std::initializer_list<std::pair<float, engine::Vec2>> keys) {
    std::vector<engine::SkeletonKey<engine::Vec2>> out;
    for (const auto& [time, value] : keys)
        out.push_back({time, value, easeInOut()});
    return out;
}

// Breathes in and out once, bobbing a little, the head tilting, the paws swaying.
engine::SkeletonAnimationData idle() {
    // Each track has keys at 0, 1 and 2 seconds, and its last value equals its first, so the loop
    // closes without a jump.
    const float half = kIdleSeconds / 2.f;
    engine::SkeletonAnimationData animation{"idle", kIdleSeconds, {}, {}};
    // The three lists after the bone are its turn, movement and scale keys, in that order; an
    // empty one leaves that channel without keys.
    animation.bones.push_back({kRoot, {}, vectors({{0.f, {}}, {half, {0.f, 4.f}}, {kIdleSeconds, {}}}), {}});
    animation.bones.push_back(
        {kBody, {}, {}, vectors({{0.f, {1.f, 1.f}}, {half, {0.98f, 1.04f}}, {kIdleSeconds, {1.f, 1.f}}})});
    animation.bones.push_back({kHead, angles({{0.f, 0.f}, {half, 4.f}, {kIdleSeconds, 0.f}}), {}, {}});
    // The right paw is a mirror: the same turn the other way.
    animation.bones.push_back({kPawLeft, angles({{0.f, 0.f}, {half, -8.f}, {kIdleSeconds, 0.f}}), {}, {}});
    animation.bones.push_back({kPawRight, angles({{0.f, 0.f}, {half, 8.f}, {kIdleSeconds, 0.f}}), {}, {}});
    return animation;
}

// Crouches, leaps with both paws up, lands with a squash and waves.
engine::SkeletonAnimationData action() {
    // Each track starts and ends at rest, the same pose in which idle() begins and ends, so the
    // two can follow each other without a jump.
    engine::SkeletonAnimationData animation{"action", kJumpSeconds, {}, {}};
    animation.bones.push_back({kRoot,
                               {},
                               vectors({{0.f, {}},
                                        {0.15f, {0.f, -6.f}},
                                        {0.45f, {0.f, kJumpHeight}},
                                        {0.75f, {}},
                                        {0.9f, {0.f, -4.f}},
                                        {kJumpSeconds, {}}}),
                               {}});
    // The squashes at 0.15 and 0.75 match the root's crouch and landing times and must move with
    // them. Width and height change in opposite directions, so the body keeps about the same area:
    // 1.1 × 0.9 = 0.99.
    animation.bones.push_back({kBody,
                               {},
                               {},
                               vectors({{0.f, {1.f, 1.f}},
                                        {0.15f, {1.1f, 0.9f}},
                                        {0.45f, {0.95f, 1.06f}},
                                        {0.75f, {1.1f, 0.9f}},
                                        {0.9f, {1.f, 1.f}},
                                        {kJumpSeconds, {1.f, 1.f}}})});
    animation.bones.push_back(
        {kHead, angles({{0.f, 0.f}, {0.45f, -8.f}, {0.9f, 8.f}, {kJumpSeconds, 0.f}}), {}, {}});
    // The side factor mirrors the turns: at 0.3 the left paw is at -150 and the right at 150.
    // Easing back to 120 and out to 150 again makes the wave.
    for (const auto& [bone, side] : {std::pair{kPawLeft, -1.f}, std::pair{kPawRight, 1.f}})
        animation.bones.push_back({bone,
                                   angles({{0.f, 0.f},
                                           {0.3f, side * 150.f},
                                           {0.6f, side * 120.f},
                                           {0.9f, side * 150.f},
                                           {kJumpSeconds, 0.f}}),
                                   {},
                                   {}});
    return animation;
}

engine::Size sizeOf(const engine::RgbaImage& image) {
    return engine::Size(static_cast<float>(image.width), static_cast<float>(image.height));
}

}  // namespace

const std::vector<PromoCharacterLook>& PromoCharacter::looks() {
    // Built once, on the first call, and never changed afterwards, so pointers handed out by
    // find() stay valid until the program ends.
    static const std::vector<PromoCharacterLook> characters = {
        {"bunny", CharacterHead::LongEars, CharacterProp::Flower, palette::kCream, palette::kPink},
        {"unicorn", CharacterHead::Horn, CharacterProp::Star, palette::kWool, palette::kLavender},
        {"kitten", CharacterHead::BakerCat, CharacterProp::Cupcake, palette::kPeach, palette::kCoral},
        {"dragon", CharacterHead::Dragon, CharacterProp::Heart, palette::kMint, palette::kLemon},
        {"mermaid", CharacterHead::Mermaid, CharacterProp::Gem, palette::kMint, palette::kSky},
        {"puppy", CharacterHead::FloppyEars, CharacterProp::Balloon, palette::kSand, palette::kChocolate},
        {"panda", CharacterHead::Panda, CharacterProp::Butterfly, palette::kWool, palette::kCream},
    };
    return characters;
}

const PromoCharacterLook* PromoCharacter::find(const std::string& name) {
    // The match is exact, including case. The result points into the shared list, so the caller
    // must not delete it.
    for (const PromoCharacterLook& look : looks()) {
        if (look.name == name)
            return &look;
    }
    return nullptr;
}

std::map<std::string, engine::RgbaImage> PromoCharacter::drawRegions(const PromoCharacterLook& look) {
    // These keys are the names buildSkeleton() looks up, so renaming one means changing it there
    // too.
    return {
        {"body", drawBody(look)}, {"head", drawHead(look)}, {"paw", drawPaw(look)}, {"prop", drawProp(look)}};
}

engine::SkeletonData PromoCharacter::buildSkeleton(const std::map<std::string, engine::RgbaImage>& regions) {
    engine::SkeletonData data;
    data.bounds = kBounds;
    // The order must match the Bone enum, whose values serve as indices here and in the
    // animations, and a parent comes before its children. The right paw's x scale of -1 mirrors
    // the shared paw picture.
    data.bones = {{"root", -1, kRootPosition, 0.f, {kCharacterScale, kCharacterScale}},
                  {"body", kRoot, kBodyBone, 0.f, {1.f, 1.f}},
                  {"head", kBody, kNeck, 0.f, {1.f, 1.f}},
                  {"pawLeft", kBody, engine::Vec2(-kShoulder.x, kShoulder.y), 0.f, {1.f, 1.f}},
                  {"pawRight", kBody, kShoulder, 0.f, {-1.f, 1.f}}};
    // The numbers passed to attach() below are positions in this list, so a slot inserted in the
    // middle shifts them. The prop has its own slot on the right paw's bone and so follows that
    // paw.
    data.slots = {{"body", kBody, "body", {}},
                  {"head", kHead, "head", {}},
                  {"pawLeft", kPawLeft, "paw", {}},
                  {"pawRight", kPawRight, "paw", {}},
                  {"prop", kPawRight, "prop", {}}};
    const auto attach = [&regions](int slot, const std::string& region, const engine::Vec2& position) {
        // The region name doubles as the attachment's name, which must equal the one in the slot
        // above. A region absent from the map makes at() throw std::out_of_range.
        return engine::SkeletonRegionAttachment{
            slot, region, region, position, 0.f, {1.f, 1.f}, sizeOf(regions.at(region))};
    };
    data.skins.push_back(
        {"default",
         {attach(0, "body", kBodyOffset), attach(1, "head", kHeadOffset), attach(2, "paw", kPawOffset),
          attach(3, "paw", kPawOffset), attach(4, "prop", kPropOffset)}});
    data.animations.push_back(idle());
    data.animations.push_back(action());
    return data;
}

}  // namespace assetgen
