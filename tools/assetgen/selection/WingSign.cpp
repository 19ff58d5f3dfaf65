#include "selection/WingSign.h"

#include <cmath>
#include <tuple>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "TextPainter.h"
#include "selection/SignTitles.h"

namespace assetgen {
namespace {

// The pictures are drawn in art units and stored at these scales: the signs must sit side by side on
// the selection screen (their centres 450 apart at skeleton scale 0.9) with their wings clear of each other.
constexpr double kArtScale = 0.6;
constexpr double kWingScale = 0.5;
constexpr int kPlaqueWidth = 400;
constexpr int kPlaqueHeight = 220;
constexpr int kWingWidth = 300;
constexpr int kWingHeight = 240;
// Where the wing joins the plaque, in the wing picture.
constexpr double kWingJointX = 290;
constexpr double kWingJointY = 200;
constexpr int kStarsWidth = 280;
constexpr int kStarsHeight = 76;
constexpr int kTitleWidth = 360;
constexpr int kTitleHeight = 100;
constexpr double kTitleMaxWidth = 330;
constexpr double kTitleMaxSize = 64;
constexpr double kTitleOutline = 10;

// The skeleton, in pixels of the stored pictures, y up. The root stands under the sign, as the selection
// screen expects: its touch areas and tap bursts sit about 100 above each sign's position.
constexpr engine::Vec2 kPlaqueBone{0.f, 100.f};
constexpr engine::Vec2 kTitlePosition{0.f, 17.f};
constexpr engine::Vec2 kStarsPosition{0.f, -30.f};
constexpr engine::Vec2 kWingBone{95.f, 18.f};
// The wing picture's centre relative to its joint.
constexpr engine::Vec2 kWingOffset{static_cast<float>((kWingWidth / 2.0 - kWingJointX) * kWingScale),
                                   static_cast<float>((kWingJointY - kWingHeight / 2.0) * kWingScale)};
constexpr engine::Rect kBounds{-250.f, 25.f, 500.f, 250.f};
// One beat a second: the wings lift this far and the plaque rises this much at the top of the beat.
constexpr float kBeatSeconds = 1.f;
constexpr float kWingLift = 22.f;
constexpr float kPlaqueRise = 6.f;

// A canvas of `width` × `height` art units stored `scale` times smaller.
struct ScaledCanvas {
    ScaledCanvas(int width, int height, double scale)
        : canvas(static_cast<int>(std::lround(width * scale)),
                 static_cast<int>(std::lround(height * scale))) {
        canvas.scale(scale, scale);
    }
    Canvas canvas;
};

engine::Size sizeOf(const engine::RgbaImage& image) {
    return engine::Size(static_cast<float>(image.width), static_cast<float>(image.height));
}

engine::RgbaImage drawPlaque(const WingSignLook& look) {
    ScaledCanvas scaled(kPlaqueWidth, kPlaqueHeight, kArtScale);
    Canvas& canvas = scaled.canvas;
    canvas.roundedRect(8, 24, kPlaqueWidth - 16, kPlaqueHeight - 32, 58);
    canvas.sticker(look.plaque, 7);
    canvas.roundedRect(28, 42, kPlaqueWidth - 56, kPlaqueHeight - 70, 44);
    canvas.sticker(palette::kCream, 3);
    canvas.shine(120, 56, 64, 10, 0.55);
    Clipart::bow(canvas, kPlaqueWidth / 2.0, 26, 64, palette::kRose);
    Clipart::heart(canvas, 22, kPlaqueHeight / 2.0 + 8, 30, palette::kRose);
    Clipart::heart(canvas, kPlaqueWidth - 22, kPlaqueHeight / 2.0 + 8, 30, palette::kRose);
    return canvas.toImage();
}

// Three rounded feathers fanning up and out from the joint, back to front, with a sprinkle of twinkles.
engine::RgbaImage drawWing(const WingSignLook& look) {
    ScaledCanvas scaled(kWingWidth, kWingHeight, kWingScale);
    Canvas& canvas = scaled.canvas;
    const struct {
        double angle, length, thickness;
    } feathers[] = {{0.95, 96, 30}, {0.55, 118, 38}, {0.15, 126, 40}};
    for (const auto& feather : feathers) {
        canvas.save();
        canvas.translate(kWingJointX, kWingJointY);
        canvas.rotate(feather.angle);
        canvas.ellipse(-feather.length, 0, feather.length, feather.thickness);
        canvas.restore();
        canvas.sticker(look.wing, 5);
        // A paler vein along each feather.
        canvas.save();
        canvas.translate(kWingJointX, kWingJointY);
        canvas.rotate(feather.angle);
        canvas.ellipse(-feather.length * 1.05, -feather.thickness * 0.2, feather.length * 0.7,
                       feather.thickness * 0.3);
        canvas.restore();
        canvas.fill(Rgba::hex(0xffffff, 0.45));
    }
    for (const auto& [x, y, size] :
         {std::tuple{70.0, 165.0, 18.0}, {150.0, 90.0, 15.0}, {120.0, 205.0, 12.0}}) {
        canvas.twinkle(x, y, size);
        canvas.sticker(palette::kGold, 2);
    }
    return canvas.toImage();
}

engine::RgbaImage drawStars(int count) {
    ScaledCanvas scaled(kStarsWidth, kStarsHeight, kArtScale);
    Canvas& canvas = scaled.canvas;
    constexpr double kStarSize = 62;
    constexpr double kGap = 66;
    const double first = kStarsWidth / 2.0 - kGap * (count - 1) / 2.0;
    for (int i = 0; i < count; ++i)
        Clipart::star(canvas, first + kGap * i, kStarsHeight / 2.0, kStarSize, palette::kGold);
    return canvas.toImage();
}

engine::RgbaImage drawTitle(const WingSignLook& look, const SignTitles& language) {
    ScaledCanvas scaled(kTitleWidth, kTitleHeight, kArtScale);
    Canvas& canvas = scaled.canvas;
    const TextPainter painter(language.fontFamily);
    const std::string& text = language.titles[static_cast<std::size_t>(look.difficulty)];
    const double size = painter.fitSize(text, kTitleMaxSize, kTitleMaxWidth - kTitleOutline);
    painter.drawCandy(canvas, text, kTitleWidth / 2.0, kTitleHeight / 2.0, size, look.plaque,
                      look.plaque.line, kTitleOutline);
    return canvas.toImage();
}

std::string titleRegion(const std::string& code) {
    return "title_" + code;
}

engine::SkeletonCurve easeInOut() {
    return {engine::SkeletonCurve::Kind::Bezier, 0.42f, 0.f, 0.58f, 1.f};
}

// Up and back down once a beat, easing at both ends.
std::vector<engine::SkeletonKey<float>> beat(float top) {
    return {{0.f, 0.f, easeInOut()}, {kBeatSeconds / 2.f, top, easeInOut()}, {kBeatSeconds, 0.f, {}}};
}

engine::SkeletonAnimationData flapping() {
    engine::SkeletonAnimationData animation{"animation", kBeatSeconds, {}, {}};
    engine::SkeletonBoneTimeline plaque{0, {}, {}, {}};
    for (const engine::SkeletonKey<float>& key : beat(kPlaqueRise))
        plaque.translate.push_back({key.time, engine::Vec2(0.f, key.value), key.curve});
    animation.bones.push_back(plaque);
    // The left wing points left, so lifting it turns it clockwise; its mirror turns the other way.
    animation.bones.push_back({1, beat(-kWingLift), {}, {}});
    animation.bones.push_back({2, beat(kWingLift), {}, {}});
    return animation;
}

}  // namespace

std::map<std::string, engine::RgbaImage> WingSign::drawRegions(const WingSignLook& look) {
    std::map<std::string, engine::RgbaImage> regions;
    regions.emplace("plaque", drawPlaque(look));
    regions.emplace("wing", drawWing(look));
    regions.emplace("stars", drawStars(look.difficulty + 1));
    for (const SignTitles& language : signTitles())
        regions.emplace(titleRegion(language.code), drawTitle(look, language));
    return regions;
}

engine::SkeletonData WingSign::buildSkeleton(const std::map<std::string, engine::RgbaImage>& regions) {
    engine::SkeletonData data;
    data.bounds = kBounds;
    data.bones = {{"plaque", -1, kPlaqueBone, 0.f, {1.f, 1.f}},
                  {"wingLeft", 0, engine::Vec2(-kWingBone.x, kWingBone.y), 0.f, {1.f, 1.f}},
                  {"wingRight", 0, kWingBone, 0.f, {-1.f, 1.f}}};
    data.slots = {{"wingLeft", 1, "wing", {}},
                  {"wingRight", 2, "wing", {}},
                  {"plaque", 0, "plaque", {}},
                  {"stars", 0, "stars", {}},
                  {"title", 0, "title", {}}};
    const auto attach = [&regions](int slot, const std::string& name, const std::string& region,
                                   const engine::Vec2& position) {
        return engine::SkeletonRegionAttachment{
            slot, name, region, position, 0.f, {1.f, 1.f}, sizeOf(regions.at(region))};
    };
    const std::string defaultTitle = titleRegion(signTitles().front().code);
    data.skins.push_back({"default",
                          {attach(0, "wing", "wing", kWingOffset), attach(1, "wing", "wing", kWingOffset),
                           attach(2, "plaque", "plaque", {}), attach(3, "stars", "stars", kStarsPosition),
                           attach(4, "title", defaultTitle, kTitlePosition)}});
    for (const SignTitles& language : signTitles())
        data.skins.push_back(
            {language.code, {attach(4, "title", titleRegion(language.code), kTitlePosition)}});
    data.animations.push_back(flapping());
    return data;
}

}  // namespace assetgen
