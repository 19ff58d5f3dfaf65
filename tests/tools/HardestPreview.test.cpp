// Contact sheets of every hardest-mode princess, for looking at: dressed, and undressed with her pieces
// where they wait, on each screen shape, with the corner buttons and the side pictures of wide screens.
// Everything comes from the pack: the layouts and the pictures they name. Written only when
// PRINCESS_PRINCESS_PREVIEW names a folder.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/formats/CsbFile.h"
#include "hardest/PrincessLayout.h"
#include "hardest/Princesses.h"
#include "tools/PackFiles.h"
#include "tools/PreviewCanvas.h"

using assetgen::PrincessLayout;
using engine::CsbNodeData;
using preview::packPicture;
using preview::Screen;

namespace {

// Decodes princess layouts from the pack, paints them on three screen heights in two columns, and
// writes one PNG sheet per princess plus two combined PNGs. The test owns the cairo surfaces and
// the loops; drawScreen paints one cell, and drawInLayout and layoutScale carry layout positions
// to a screen of the given height through PrincessLayout::onScreen. The combined pictures are
// copied out of the finished sheet, so a sheet has to live until both copies are made.
constexpr float kWidth = 1334.f;
constexpr double kThumb = 0.5;

// The result points into `parent`, so it is valid only while that node lives; of several children
// with one name the first wins.
const CsbNodeData* childNamed(const CsbNodeData& parent, const std::string& name) {
    for (const CsbNodeData& child : parent.children)
        if (child.name == name)
            return &child;
    return nullptr;
}

// Measures the scale through onScreen: the point one unit right of the middle, x 668, is mapped,
// and its distance from the middle, 667, is the scale. Landing on 667.8 means 0.8. This relies on
// onScreen leaving the middle of the width in place.
float layoutScale(float h) {
    return PrincessLayout::onScreen({kWidth / 2 + 1, 0}, h).x - kWidth / 2;
}

// A sprite of the layout, at its place on a screen `h` high.
void drawInLayout(const Screen& screen, const CsbNodeData& sprite, float h) {
    auto picture = packPicture(sprite.image.name);
    if (!picture)
        return;
    const engine::Vec2 at = PrincessLayout::onScreen(sprite.position, h);
    const float scale = layoutScale(h);
    // Opacity is kept as 0 to 255 and drawn as a share: 255 gives 1.0 and 51 gives 0.2.
    screen.draw(*picture, at.x, at.y, scale, scale, sprite.opacity / 255.0);
}

// Paints back to front: setting, side copies, body, pieces, corner buttons. Without a "nen" node
// the cell stays blank, buttons included, while other parts or pictures that are absent are just
// passed over.
void drawScreen(const Screen& screen, const CsbNodeData& layout, float h, bool dressed) {
    const CsbNodeData* nen = childNamed(layout, "nen");
    if (!nen)
        return;
    drawInLayout(screen, *nen, h);
    const CsbNodeData* strip = childNamed(*nen, "Sprite_1");
    auto stripPicture = strip ? packPicture(strip->image.name) : nullptr;
    auto setting = packPicture(nen->image.name);
    if (stripPicture && setting && layoutScale(h) < 1.f) {
        // The copies the game sets beside the setting on wide screens, in the setting's own space.
        const engine::Vec2 origin =
            nen->position - engine::Vec2(setting->width() / 2.f, setting->height() / 2.f);
        // `origin` is the setting's corner with the smallest x and y. For a 1400 by 800 setting at
        // (667, 375) it is (-33, -25), so the copy at x -100 sits at (-133, 360) in the layout
        // before onScreen maps it.
        for (const float x : {-100.f, 1435.f}) {
            const engine::Vec2 at = PrincessLayout::onScreen(origin + engine::Vec2(x, 385.f), h);
            screen.draw(*stripPicture, at.x, at.y, layoutScale(h), layoutScale(h), 1.0, false, 90.0);
        }
    }
    if (const CsbNodeData* body = childNamed(layout, "body"))
        drawInLayout(screen, *body, h);
    const CsbNodeData* pieces = childNamed(layout, dressed ? "Pieces" : "PiecesMove");
    // The conditional yields a copy of the children, or an empty list when the node is absent, and
    // the loop keeps that temporary alive until it ends.
    for (const CsbNodeData& piece : pieces ? pieces->children : std::vector<CsbNodeData>{}) {
        if (dressed) {
            drawInLayout(screen, piece, h);
            continue;
        }
        // Waiting pieces skip onScreen and the layout scale: their positions are used as screen
        // coordinates, the same at any height.
        if (auto picture = packPicture(piece.image.name))
            screen.draw(*picture, piece.position.x, piece.position.y, 1, 1);
    }
    if (auto menu = packPicture("Home/Menu.png"))
        screen.draw(*menu, kWidth - menu->width() / 2.2f - 12, h - menu->height() / 2.2f - 12, 1, 1);
    if (auto list = packPicture("res/btnList.png"))
        screen.draw(*list, 0.6f * list->width(), h - 0.6f * list->height(), 1, 1);
}

}  // namespace

TEST(HardestPreview, ContactSheetsOfEveryPrincess) {
    const char* folder = std::getenv("PRINCESS_PRINCESS_PREVIEW");
    if (!folder)
        GTEST_SKIP() << "set PRINCESS_PRINCESS_PREVIEW to a folder to write the contact sheets";
    std::filesystem::create_directories(folder);
    // 750 has to stay first, because the combined pictures copy the top row of the sheet.
    const float heights[] = {750.f, 1001.f, 601.f};
    double sheetHeight = 0;
    // Rows are half size with a gap of 10: 385 + 510.5 + 310.5 makes a sheet 1206 high.
    for (const float h : heights)
        sheetHeight += h * kThumb + 10;
    // The overviews: every princess on the usual screen, three to a row, dressed and waiting.
    constexpr int kColumns = 3;
    // Rounds up so that a last, partly filled row still gets its space: 7 princesses give 9 / 3 =
    // 3 rows.
    const int rows = static_cast<int>(assetgen::Princesses::all().size() + kColumns - 1) / kColumns;
    cairo_surface_t* overviews[2];
    for (cairo_surface_t*& overview : overviews)
        overview =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth * kThumb / 2 * kColumns),
                                       static_cast<int>(750 * kThumb / 2 * rows));
    int index = 0;
    for (const assetgen::Princess& princess : assetgen::Princesses::all()) {
        SCOPED_TRACE(princess.name);
        const std::vector<uint8_t> bytes =
            packfiles::readBytes(packfiles::kResources + assetgen::Princesses::layoutFile(princess));
        const std::optional<CsbNodeData> layout = engine::CsbFile::decode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(layout.has_value());
        cairo_surface_t* sheet = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth * kThumb * 2 + 10), static_cast<int>(sheetHeight));
        cairo_t* cairo = cairo_create(sheet);
        cairo_set_source_rgb(cairo, 0.3, 0.3, 0.3);
        cairo_paint(cairo);
        double top = 0;
        for (const float h : heights) {
            for (int column = 0; column < 2; ++column) {
                const double left = column * (kWidth * kThumb + 10);
                // Clips only ever shrink within a saved state, so without the restore the next
                // cell, which does not overlap this one, would show nothing.
                cairo_save(cairo);
                cairo_rectangle(cairo, left, top, kWidth * kThumb, h * kThumb);
                cairo_clip(cairo);
                drawScreen(Screen(cairo, left, top, h, kThumb), *layout, h, column == 0);
                cairo_restore(cairo);
            }
            top += h * kThumb + 10;
        }
        cairo_destroy(cairo);
        const std::string path = std::string(folder) + "/" + princess.name + ".png";
        EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
        for (int column = 0; column < 2; ++column) {
            cairo_t* overview = cairo_create(overviews[column]);
            // The move comes before the scaling, so it counts in pixels of the combined picture:
            // index 4 is column 1, row 1, at (333.5, 187.5).
            cairo_translate(overview, static_cast<float>(index % kColumns) * kWidth * kThumb / 2,
                            (index / kColumns) * 750 * kThumb / 2);
            cairo_scale(overview, 0.5, 0.5);
            // Shifts the sheet left by 677 for the waiting column, so the 667 by 375 rectangle
            // below takes in just that column's top cell.
            cairo_set_source_surface(overview, sheet, -column * (kWidth * kThumb + 10), 0);
            cairo_rectangle(overview, 0, 0, kWidth * kThumb, 750 * kThumb);
            cairo_fill(overview);
            cairo_destroy(overview);
        }
        ++index;
        cairo_surface_destroy(sheet);
    }
    const char* names[2] = {"/all-dressed.png", "/all-waiting.png"};
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(
            cairo_surface_write_to_png(overviews[column], (std::string(folder) + names[column]).c_str()),
            CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(overviews[column]);
    }
}
