#include "families/HomeSettingsBar.h"

#include "Canvas.h"
#include "IconPainter.h"
#include "Palette.h"
#include "PngWriter.h"
#include "effects/ParticlePlist.h"
#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr float kButton = static_cast<float>(HomeSettingsBar::kButtonSize);
// Folded, the four buttons wait this far left of the gear, stacked upwards, and the switches further.
constexpr float kFoldedX = -200.f;
constexpr float kSwitchFoldedX = -500.f;
// Where the catcher waits before the game first places it: left of a 1334 × 750 screen.
constexpr engine::Vec2 kHelperFolded{-667.f, 375.f};
constexpr int kCatcherSize = 64;
// Clear: stretched from the bar it covers only part of the screen, so any tint would show its edge.
constexpr double kCatcherAlpha = 0.0;

struct BarPart {
    const char* name;
    engine::CsbImage image;
    engine::Vec2 position;
    bool visible;
};

// The gear last, so that it stays over the buttons folded behind it.
const BarPart kBarParts[] = {
    {"helper", engine::CsbImage::file("Home/TranWhite.png"), kHelperFolded, true},
    {"music", engine::CsbImage::frame("HomeBtn_music.png"), {kFoldedX, kButton * 4.6f}, true},
    {"language", engine::CsbImage::frame("HomeBtn_language.png"), {kFoldedX, kButton * 3.6f}, true},
    {"info", engine::CsbImage::frame("HomeBtn_info.png"), {kFoldedX, kButton * 2.6f}, true},
    {"share", engine::CsbImage::frame("HomeBtn_share.png"), {kFoldedX, kButton * 1.6f}, true},
    {"cbMusic", engine::CsbImage::file("Home/Home/music2_1.png"), {kSwitchFoldedX, 0.f}, false},
    {"cbSpeaker", engine::CsbImage::file("Home/Home/music1_1.png"), {kSwitchFoldedX, 0.f}, false},
    {"setting", engine::CsbImage::frame("HomeBtn_setting.png"), {0.f, 0.f}, true},
};

// Up from the middle of the princess, swinging side to side over her dress and round her head.
constexpr engine::Vec2 kSparklePoints[] = {{0.f, 0.f},     {-150.f, -130.f}, {140.f, -60.f}, {-150.f, 40.f},
                                           {140.f, 130.f}, {-100.f, 220.f},  {0.f, 260.f}};

// The off switches: a soft grey-lilac, so the white glyph still reads.
constexpr Tone kSwitchOff{Rgba::hex(0xdcd4e6), Rgba::hex(0xb3a7c4), Rgba::hex(0x7d6f8f)};

struct Switch {
    const char* file;
    IconPainter::Glyph glyph;
    bool on;
};

const Switch kSwitches[] = {
    {"Home/Home/music2_1.png", IconPainter::Glyph::MusicNote, true},
    {"Home/Home/music2_2.png", IconPainter::Glyph::MusicNote, false},
    {"Home/Home/music1_1.png", IconPainter::Glyph::Speaker, true},
    {"Home/Home/music1_2.png", IconPainter::Glyph::Speaker, false},
};

engine::RgbaImage switchPicture(const Switch& look) {
    Canvas canvas(HomeSettingsBar::kButtonSize, HomeSettingsBar::kButtonSize);
    IconPainter::button(canvas, look.on ? pal::kGold : kSwitchOff, look.glyph);
    if (!look.on) {
        // Struck through, corner to corner, white edged so it reads on the pale button.
        const double size = HomeSettingsBar::kButtonSize;
        for (const auto& [colour, width] :
             {std::pair{pal::kWhite, size * 0.13}, std::pair{pal::kCoral.base, size * 0.07}}) {
            canvas.moveTo(size * 0.26, size * 0.26);
            canvas.lineTo(size * 0.74, size * 0.74);
            canvas.stroke(colour, width);
        }
    }
    return canvas.toImage();
}

// A candy pill with a sprinkle of hearts and dots along it, upright.
engine::RgbaImage strip() {
    constexpr double kWidth = HomeSettingsBar::kStripWidth, kHeight = HomeSettingsBar::kStripHeight;
    Canvas canvas(HomeSettingsBar::kStripWidth, HomeSettingsBar::kStripHeight);
    canvas.roundedRect(4, 6, kWidth - 8, kHeight - 8, kWidth / 2 - 4);
    canvas.fill(pal::kRose.line.withAlpha(0.35));
    canvas.roundedRect(4, 2, kWidth - 8, kHeight - 8, kWidth / 2 - 4);
    canvas.sticker(pal::kPink, 5);
    canvas.roundedRect(16, 14, kWidth - 32, kHeight - 32, kWidth / 2 - 16);
    canvas.stroke(pal::kWhite.withAlpha(0.6), 3);
    canvas.shine(kWidth * 0.35, kHeight * 0.2, kWidth * 0.12, kHeight * 0.08, 0.5);
    for (int i = 0; i < 7; ++i) {
        const double y = 60 + i * (kHeight - 120) / 6;
        if (i % 3 == 0) {
            canvas.heart(kWidth / 2, y, 16);
            canvas.sticker(pal::kRose, 1.5);
        } else {
            canvas.circle(kWidth / 2, y, 4);
            canvas.fill(pal::kWhite.withAlpha(0.8));
        }
    }
    return canvas.toImage();
}

engine::RgbaImage catcher() {
    Canvas canvas(kCatcherSize, kCatcherSize);
    canvas.clear(pal::kWhite.withAlpha(kCatcherAlpha));
    return canvas.toImage();
}

bool writeLayout(OutputFolder& output, const std::string& path, const engine::CsbNodeData& layout) {
    std::string error;
    const std::string bytes = engine::CsbFile::encode(layout, &error);
    if (bytes.empty()) {
        engine::log("assetgen: %s cannot be written: %s", path.c_str(), error.c_str());
        return false;
    }
    return output.write(path, bytes) != OutputFolder::Outcome::Failed;
}

}  // namespace

engine::CsbNodeData HomeSettingsBar::barLayout() {
    engine::CsbNodeData root;
    root.name = "SettingNode";
    for (const BarPart& part : kBarParts) {
        engine::CsbNodeData child;
        child.className = "Sprite";
        child.name = part.name;
        child.image = part.image;
        child.position = part.position;
        child.visible = part.visible;
        root.children.push_back(child);
    }
    return root;
}

engine::CsbNodeData HomeSettingsBar::sparklePath() {
    engine::CsbNodeData root;
    root.name = "parS";
    int tag = 0;
    for (const engine::Vec2& point : kSparklePoints) {
        engine::CsbNodeData child;
        child.name = "point" + std::to_string(tag);
        child.tag = tag++;
        child.position = point;
        root.children.push_back(child);
    }
    return root;
}

// Stars shed along the sparkle's path that drift and fade; the game picks their colour per run.
ParticleRecipe HomeSettingsBar::princessSparkle() {
    return {.texture = "starly.png",
            .duration = -1.0,
            .maxParticles = 90,
            .life = 0.9,
            .lifeVar = 0.3,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 25.0,
            .speedVar = 12.0,
            .gravity = {0.0, -20.0},
            .positionVar = {6.0, 6.0},
            .startSize = 11.0,
            .startSizeVar = 4.0,
            .endSize = 9.0,
            .endSizeVar = 3.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .endColour = {1.0, 1.0, 1.0, 0.0},
            .additive = true};
}

// Fine gold glitter twinkling over the strip; light adds up, so it glints on the pink.
ParticleRecipe HomeSettingsBar::stripGlitter() {
    return {.texture = "setting2.png",
            .duration = -1.0,
            .maxParticles = 35,
            .life = 0.5,
            .lifeVar = 0.2,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 6.0,
            .speedVar = 4.0,
            .positionVar = {180.0, 50.0},
            .startSize = 2.0,
            .startSizeVar = 1.0,
            .endSize = 3.0,
            .endSizeVar = 1.0,
            .startColour = {1.0, 0.95, 0.7, 1.0},
            .startColourVar = {0.0, 0.05, 0.3, 0.0},
            .endColour = {1.0, 0.85, 0.95, 0.0},
            .additive = true};
}

bool HomeSettingsBar::generate(GenerationContext& context) {
    OutputFolder& output = context.output;
    bool ok = writeLayout(output, "Home/Home/SettingNode.csb", barLayout());
    ok &= writeLayout(output, "Home/Home/parS.csb", sparklePath());
    for (const Switch& look : kSwitches)
        ok &= PngWriter::write(output, look.file, switchPicture(look));
    ok &= PngWriter::write(output, "Home/Home/HomeBtn_02.png", strip());
    ok &= PngWriter::write(output, "Home/TranWhite.png", catcher());
    for (const auto& [path, recipe] : {std::pair{"Particle/parS.plist", princessSparkle()},
                                       std::pair{"Particle/setting2.plist", stripGlitter()}})
        ok &= output.write(path, ParticlePlist::toText(recipe)) != OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace assetgen
