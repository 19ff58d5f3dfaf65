// Contact sheets of every hard-mode doll, for looking at: dressed, and undressed with her pieces where
// they wait, on each screen shape, over her stage with its curtains and side panels. The pictures come
// from the generator's own drawing, the places from the layouts in the pack. Written only when
// PRINCESS_DOLL_PREVIEW names a folder (they are for eyes, not for asserting).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/formats/CsbFile.h"
#include "engine/textures/ImageFile.h"
#include "hard/DollArtwork.h"
#include "hard/HardDollLayout.h"
#include "hard/HardDolls.h"
#include "tools/PackFiles.h"
#include "tools/PreviewCanvas.h"

using assetgen::DollArtwork;
using assetgen::HardDoll;
using assetgen::HardDollLayout;
using preview::packPicture;
using preview::Picture;
using preview::Screen;

namespace {

constexpr float kWidth = 1334.f;
// The usual shape, then a 4:3 tablet and a wide phone. The 750 screen has to stay first, because
// the overviews are cut from the top row of each doll's sheet at exactly that height.
constexpr float kHeights[] = {750.f, 1001.f, 601.f};
// Contact sheets show each screen at half size; PRINCESS_DOLL_PREVIEW_SCALE changes that.
double kThumb = 0.5;

// The number of the stage picture for a background. Names starting with BG15 or BG16 give "3",
// names that are keys of the map give "2", and the rest give "1". The map is matched on the whole
// name, so "BG9_doll" is stage 2 while another name starting with BG9 would be stage 1.
std::string stageOf(const std::string& background) {
    static const std::map<std::string, std::string> second = {
        {"BG9_doll", ""}, {"BG4_doll", ""}, {"BG6_doll", ""}, {"BG7_doll", ""},
        {"BG8_doll", ""}, {"BG5_new3", ""}, {"BG10_new4", ""}};
    if (background.starts_with("BG15") || background.starts_with("BG16"))
        return "3";
    return second.count(background) ? "2" : "1";
}

// Where the centre of the doll's layout stands on a screen h high, with y growing upwards. That is
// 20 above the middle on screens up to 760 (395 for 750) and 30 below it on taller ones (470.5 for
// 1001). Heights of roughly 868 to 933 get 20 below instead; none of kHeights falls in that range.
engine::Vec2 layoutPosition(float h) {
    const float w = kWidth;
    engine::Vec2 at = h > 760.f ? engine::Vec2(w / 2, h / 2 - 30) : engine::Vec2(w / 2, h / 2 + 20);
    const double shape = static_cast<double>(h) / w;
    if (shape > 0.65 && shape < 0.7)
        at = engine::Vec2(w / 2, h / 2 - 20);
    return at;
}

// Paints back to front, so the order of the calls decides what covers what: background, then
// curtain and panel on each side, the top curtain, and the two corner buttons last. A picture that
// can't be loaded is left out and the rest is still drawn.
void drawStage(const Screen& screen, const std::string& background, float h) {
    const std::string stage = stageOf(background);
    // Stage 2 differs from stage 1 in its background alone. Only stage 3 takes the curtains and
    // panels whose names end in "2".
    const std::string variant = stage == "3" ? "2" : "";
    if (auto bg = packPicture("Background/Hard/bg" + stage + ".png"))
        screen.draw(*bg, kWidth / 2, h / 2, kWidth / bg->width(), h / bg->height());
    const float panelDrop = h > 760.f ? 90.f : 40.f;
    for (const double side : {-1.0, 1.0}) {
        const std::string name = side < 0 ? "left" : "right";
        if (auto curtain = packPicture("HardMode/Res/curtain_" + name + variant + ".png")) {
            // Pictures are placed by their centre, so half a width in from the edge makes the
            // curtain's outer side meet the side of the screen.
            const float x = side < 0 ? curtain->width() / 2.f : kWidth - curtain->width() / 2.f;
            screen.draw(*curtain, x, h / 2, 1.0, h / curtain->height());
        }
        if (auto panel = packPicture("HardMode/Res/bg_choose_" + name + variant + ".png")) {
            const float x = side < 0 ? panel->width() / 2.f : kWidth - panel->width() / 2.f;
            screen.draw(*panel, x, h / 2 - panelDrop, 1.0, 1.0);
        }
    }
    if (auto top = packPicture("HardMode/Res/curtain_top" + variant + ".png"))
        screen.draw(*top, kWidth / 2, h - top->height() / 2.f, 1.0, 1.3);
    if (auto menu = packPicture("Home/Menu.png"))
        screen.draw(*menu, kWidth - menu->width() / 2.2f - 12, h - menu->height() / 2.2f - 12, 1, 1);
    if (auto list = packPicture("res/btnList.png"))
        screen.draw(*list, 0.6f * list->width(), h - 0.6f * list->height(), 1, -1);
}

// One doll's drawings turned into pictures once and reused for each screen and column. Entry i of
// both lists belongs to doll.pieces[i], and drawDoll indexes them that way without checking.
struct DollPictures {
    std::unique_ptr<Picture> body;
    std::vector<std::unique_ptr<Picture>> placed;
    std::vector<std::unique_ptr<Picture>> waiting;
};

// Draws the doll alone, without her stage. The layout gives the places: tag 0 is the body, tag i +
// 1 is where piece i sits when worn, and kFirstMarkerTag + i is where it waits.
void drawDoll(const Screen& screen, const HardDoll& doll, const DollPictures& pictures,
              const engine::CsbNodeData& layout, float h, bool dressed) {
    // Child positions count from the layout's lower-left corner, so half the layout's size is
    // taken off the point where its centre belongs.
    const engine::Vec2 origin =
        layoutPosition(h) - engine::Vec2(DollArtwork::kLayoutWidth / 2, DollArtwork::kLayoutHeight / 2);
    std::map<int, engine::Vec2> at;
    for (const engine::CsbNodeData& child : layout.children)
        at[child.tag] = child.position + origin;
    const std::size_t k = doll.pieces.size();
    // The game's drawing order: wings behind the body, then skirts and under-pieces, then the rest.
    const auto zOf = [&](const std::string& name) {
        if (name == "CanhTo" || name == "CanhVua" || name == "Canh")
            return -1;
        if (name == "VayTo" || name == "VayVua" || name == "NeedUnder")
            return 1;
        return name == "NearTop" ? 20 : 19;
    };
    // One pass per depth, and within a pass the pieces keep the order of doll.pieces. This list
    // must contain every value zOf can return, or pieces of that depth would not be drawn at all.
    // No piece has depth 0, so that pass draws just the body.
    for (const int z : {-1, 0, 1, 19, 20}) {
        if (z == 0)
            screen.draw(*pictures.body, at[0].x, at[0].y, 1, 1);
        for (std::size_t i = 0; i < k; ++i) {
            if (zOf(doll.pieces[i].name) != z)
                continue;
            const int tag = static_cast<int>(i) + 1;
            if (dressed) {
                screen.draw(*pictures.placed[i], at[tag].x, at[tag].y, 1, 1);
                continue;
            }
            const engine::Vec2 wait = at[HardDollLayout::kFirstMarkerTag + static_cast<int>(i)];
            const double scale = HardDollLayout::waitingScale(doll.pieces[i].name);
            // A faint copy goes down first as a shadow under the piece. Its drop shrinks with the
            // piece: at a scale of 0.5 it lies 5 units lower instead of 10.
            screen.draw(*pictures.waiting[i], wait.x, wait.y - 10 * scale, scale, scale, 60 / 255.0, true);
            screen.draw(*pictures.waiting[i], wait.x, wait.y, scale, scale);
        }
    }
}

// The won level: the background the win puts up, behind the dressed doll.
void drawWon(const Screen& screen, const HardDoll& doll, const DollPictures& pictures,
             const engine::CsbNodeData& layout, float h) {
    // The won picture is named by the part before the first underscore, so "BG9_doll" gives
    // BG9.png. A name without an underscore is used whole, since find then returns npos.
    const std::string name = doll.background;
    if (auto won = packPicture("Background/Easy/" + name.substr(0, name.find('_')) + ".png"))
        screen.draw(*won, kWidth / 2, h / 2, kWidth / won->width(), h / won->height());
    drawDoll(screen, doll, pictures, layout, h, true);
}

// The photo popup as the camera button opens it: the capture at 0.86 in its white frame, with the
// close and share buttons at its top-right corner, over the dimmed board.
void drawPhoto(const Screen& screen, const HardDoll& doll, const DollPictures& pictures,
               const engine::CsbNodeData& layout, float h) {
    // The won screen is first drawn at full size on a surface of its own, then shrunk as one
    // picture, which keeps everything in the photo in proportion.
    cairo_surface_t* capture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth), int(h));
    cairo_t* cairo = cairo_create(capture);
    drawWon(Screen(cairo, 0, 0, h, 1.0), doll, pictures, layout, h);
    cairo_destroy(cairo);
    const Picture photo(capture);
    drawWon(screen, doll, pictures, layout, h);
    if (auto dim = packPicture("Home/white.png"))
        screen.draw(*dim, kWidth / 2, h / 2, kWidth * 1.3 / dim->width(), h * 1.3 / dim->height(), 0.5, true);
    constexpr double kPhoto = 0.86;
    // The frame's height and the size of the buttons go by screen shape: 601 gives 1.15 and 1.18,
    // 750 gives 1.05 and 1.18, and 1001 gives 1.4 and 1.3.
    const double frameY = h < 650 ? 1.15 : (h < 970 ? 1.05 : 1.4);
    const double buttons = h < 970 ? 1.18 : 1.3;
    if (auto frame = packPicture("Home/big_white.png")) {
        screen.draw(*frame, kWidth / 2, h / 2, 1.07 * kPhoto, (frameY + 0.02) * kPhoto, 30 / 255.0, true);
        screen.draw(*frame, kWidth / 2, h / 2, 1.05 * kPhoto, frameY * kPhoto);
    }
    screen.draw(photo, kWidth / 2, h / 2, kPhoto, kPhoto);
    // The photo's lower-left corner on the screen. A point p of the capture lands at this corner
    // plus kPhoto * p, which is how the buttons below are placed. For h = 750 the corner is at
    // about (93.4, 52.5).
    const double left = kWidth / 2 - kWidth * kPhoto / 2, bottom = h / 2 - h * kPhoto / 2;
    auto close = packPicture("Language/close_bt.png");
    auto share = packPicture("HardMode/Res/share_ss.png");
    // Both buttons stand on the x worked out from the close button's width, so they are drawn
    // together or not at all.
    if (close && share) {
        const double x = left + kPhoto * (kWidth + close->width() / 4.f);
        screen.draw(*close, x, bottom + kPhoto * h, kPhoto * buttons, kPhoto * buttons);
        screen.draw(*share, x, bottom + kPhoto * (h - 1.5f * share->height()), kPhoto * buttons,
                    kPhoto * buttons);
    }
}

}  // namespace

TEST(HardDollPreview, ContactSheetsOfEveryDoll) {
    const char* folder = std::getenv("PRINCESS_DOLL_PREVIEW");
    if (!folder)
        GTEST_SKIP() << "set PRINCESS_DOLL_PREVIEW to a folder to write the contact sheets";
    std::filesystem::create_directories(folder);
    // The scale has to be settled before anything below is measured, since the sheets, the
    // overviews and each cell take their size from kThumb.
    if (const char* scale = std::getenv("PRINCESS_DOLL_PREVIEW_SCALE"))
        kThumb = std::atof(scale);
    double sheetHeight = 0;
    for (const float h : kHeights)
        sheetHeight += h * kThumb;
    // Cells in an overview are half a thumbnail each way, so a surface two thumbnails wide and
    // three high holds 4 columns and 6 rows: 24 dolls. At the default scale it is 1334 by 1125
    // pixels.
    const auto overviewSurface = [] {
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth * kThumb * 2),
                                          static_cast<int>(750 * kThumb * 3));
    };
    // The overviews: every doll on the usual screen, four to a row: dressed, waiting and in her photo.
    cairo_surface_t* overviews[3] = {overviewSurface(), overviewSurface(), overviewSurface()};
    for (const HardDoll& doll : assetgen::HardDolls::all()) {
        SCOPED_TRACE(doll.layout);
        const std::vector<uint8_t> bytes =
            packfiles::readBytes(packfiles::kResources + HardDollLayout::layoutFile(doll));
        const std::optional<engine::CsbNodeData> layout = engine::CsbFile::decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // Stops the whole test, not just this doll, because the drawing below dereferences the
        // layout.
        ASSERT_TRUE(layout.has_value());
        const DollArtwork art = DollArtwork::draw(doll);
        DollPictures pictures{std::make_unique<Picture>(art.body.image), {}, {}};
        for (std::size_t i = 0; i < art.placed.size(); ++i) {
            pictures.placed.push_back(std::make_unique<Picture>(art.placed[i].image));
            pictures.waiting.push_back(std::make_unique<Picture>(art.waiting[i]));
        }
        // Three columns with two gaps of 10 across, and the three screens with two gaps of 10
        // down. At the default scale that is 2021 by 1196 pixels.
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth * kThumb * 3 + 20),
                                       static_cast<int>(sheetHeight + 20));
        cairo_t* cairo = cairo_create(sheet);
        cairo_set_source_rgb(cairo, 0.3, 0.3, 0.3);
        cairo_paint(cairo);
        double top = 0;
        for (const float h : kHeights) {
            for (int column = 0; column < 3; ++column) {
                const double left = column * (kWidth * kThumb + 10);
                cairo_save(cairo);
                cairo_rectangle(cairo, left, top, kWidth * kThumb, h * kThumb);
                // Keeps what reaches past the screen, such as the oversized dimming of the photo
                // popup, out of the neighbouring cells. A cairo clip can only get smaller, so the
                // save and restore around each cell are needed to lift it again.
                cairo_clip(cairo);
                const Screen screen(cairo, left, top, h, kThumb);
                if (column < 2) {
                    drawStage(screen, doll.background, h);
                    drawDoll(screen, doll, pictures, *layout, h, column == 0);
                } else {
                    drawPhoto(screen, doll, pictures, *layout, h);
                }
                cairo_restore(cairo);
            }
            top += h * kThumb + 10;
        }
        cairo_destroy(cairo);
        const std::string path = std::string(folder) + "/" + doll.layout + ".png";
        EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
        for (int column = 0; column < 3; ++column) {
            cairo_t* overview = cairo_create(overviews[column]);
            // The doll's place in the list, taken from her address. This works only while the loop
            // variable is a reference into the very container that all() returns; a copy would
            // give a meaningless number.
            const int index = static_cast<int>(&doll - assetgen::HardDolls::all().data());
            // The translation comes before the scaling, so it is in pixels of the overview. Doll 5
            // goes to column 1, row 1, at (333.5, 187.5) with the default scale; index / 4 must
            // stay a whole-number division.
            cairo_translate(overview, static_cast<float>(index % 4) * kWidth * kThumb / 2,
                            (index / 4) * 750 * kThumb / 2);
            cairo_scale(overview, 0.5, 0.5);
            // Slides the sheet left until the wanted column starts at 0 (by 1354 pixels for the
            // third one at the default scale). The rectangle then lets through only the top row,
            // the 750 screen.
            cairo_set_source_surface(overview, sheet, -column * (kWidth * kThumb + 10), 0);
            cairo_rectangle(overview, 0, 0, kWidth * kThumb, 750 * kThumb);
            cairo_fill(overview);
            cairo_destroy(overview);
        }
        cairo_surface_destroy(sheet);
        // A close-up at full size, dressed and waiting side by side, to judge the drawing itself.
        cairo_surface_t* closeUp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1400, 620);
        cairo_t* closeCairo = cairo_create(closeUp);
        cairo_set_source_rgb(closeCairo, 1.0, 0.96, 0.98);
        cairo_paint(closeCairo);
        // Shifts the 1334-wide screen so that its middle falls on x = 350, the centre of the left
        // half; the second call does the same for 1050. Nothing is clipped between the halves, so
        // the waiting doll is painted over whatever she reaches of the dressed one.
        drawDoll(Screen(closeCairo, 350 - kWidth / 2, -68, 750.f, 1.0), doll, pictures, *layout, 750.f, true);
        drawDoll(Screen(closeCairo, 1050 - kWidth / 2, -68, 750.f, 1.0), doll, pictures, *layout, 750.f,
                 false);
        cairo_destroy(closeCairo);
        EXPECT_EQ(cairo_surface_write_to_png(
                      closeUp, (std::string(folder) + "/" + doll.layout + "-closeup.png").c_str()),
                  CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(closeUp);
    }
    // In the order of the sheet's columns, since the same index picks the overview and its name.
    const char* names[3] = {"/all-dressed.png", "/all-waiting.png", "/all-photos.png"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(
            cairo_surface_write_to_png(overviews[column], (std::string(folder) + names[column]).c_str()),
            CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(overviews[column]);
    }
}
