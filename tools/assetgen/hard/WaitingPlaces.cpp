/*
 * Finds resting places for a set of pieces on the two sides of a doll with a greedy search. Pieces
 * are taken from the largest area down, each tried first on the side with less area in use, where
 * a grid scan looks for the first free spot. The spots taken are kept per side as padded boxes,
 * and later pieces are tested against them. Once all are placed, each side's group is shifted
 * towards the middle height. Heights grow upwards here.
 */
#include "hard/WaitingPlaces.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

// Grid spacing of the search: smaller packs tighter but tests more spots.
constexpr float kStep = 4.f;

// The room a piece waiting at `centre` takes: itself, its shadow and the gap to its neighbours.
engine::Rect footprint(const engine::Vec2& centre, const engine::Size& size) {
    // Each box carries half the gap, so two boxes that just clear each other leave a whole gap
    // between the pieces. A piece of 100 × 80 at (200, 300) takes x from 142 to 258 and y from 242
    // to 348; the extra 10 at the bottom is the shadow.
    const float gap = WaitingPlaces::kGap / 2.f;
    return {centre.x - size.width / 2.f - gap,
            centre.y - size.height / 2.f - WaitingPlaces::kShadowDrop - gap, size.width + 2 * gap,
            size.height + WaitingPlaces::kShadowDrop + 2 * gap};
}

struct Side {
    float outer;
    float inner;
    float direction;  // from the outer edge inwards
    bool leftCorner;
    // Borrowed from the caller of `arrange`, so a Side must not outlive that call.
    const WaitingPlaces::Band* band;
    std::vector<engine::Rect> taken;
    // Sum of bare piece areas, without gap or shadow; it decides which side is tried first.
    float area = 0.f;
};

bool fits(const Side& side, const engine::Rect& box, const engine::Rect& doll) {
    // The half gap is taken off again for the height test, so only the piece and its shadow must
    // stay inside the band. The width test below keeps the gap in.
    const float low = box.getMinY() + WaitingPlaces::kGap / 2.f;
    const float high = box.getMaxY() - WaitingPlaces::kGap / 2.f;
    const WaitingPlaces::Band& band = *side.band;
    if (low < band.lowestY || high > band.highestY)
        return false;
    if (box.getMinX() < band.left + WaitingPlaces::kEdgeMargin ||
        box.getMaxX() > band.right - WaitingPlaces::kEdgeMargin)
        return false;
    const engine::Rect corner =
        side.leftCorner ? engine::Rect(0, band.cornerTop, band.left + WaitingPlaces::kCornerWidth, 1000)
                        : engine::Rect(band.right - WaitingPlaces::kCornerWidth, band.cornerTop,
                                       1334.f - band.right + WaitingPlaces::kCornerWidth, 1000);
    if (box.intersectsRect(corner) || box.intersectsRect(doll))
        return false;
    return std::none_of(side.taken.begin(), side.taken.end(),
                        [&](const engine::Rect& other) { return other.intersectsRect(box); });
}

// The first free place from the top down, outer edge first, no further in than `inner`.
std::optional<engine::Vec2> placeWithin(const Side& side, float inner, const engine::Size& size,
                                        const engine::Rect& doll) {
    const float halfWidth = size.width / 2.f;
    // Starts with the piece's top edge on the band's upper limit. The inner loop has no end
    // condition of its own: it stops when the piece would pass `inner`, at once if the piece is
    // too wide. On the left, with `outer` at 14, offsets 0 and 4 fail the margin test and 8 is the
    // first that can pass.
    for (float y = side.band->highestY - size.height / 2.f; y >= side.band->lowestY; y -= kStep) {
        for (float offset = 0.f;; offset += kStep) {
            const float x = side.outer + side.direction * (halfWidth + offset);
            if ((side.direction > 0 && x + halfWidth > inner) ||
                (side.direction < 0 && x - halfWidth < inner))
                break;
            if (fits(side, footprint({x, y}, size), doll))
                return engine::Vec2(x, y);
        }
    }
    return std::nullopt;
}

// On the side panel if the piece fits there, else anywhere beside the doll.
std::optional<engine::Vec2> place(const Side& side, const engine::Size& size, const engine::Rect& doll) {
    // Measured from the side's outer edge: with the default band, 404 on the left and 930 on the
    // right.
    const float panelInner = side.outer + side.direction * WaitingPlaces::kPanelWidth;
    if (std::optional<engine::Vec2> onPanel = placeWithin(side, panelInner, size, doll))
        return onPanel;
    return placeWithin(side, side.inner, size, doll);
}

// Moves one side's pieces as a group towards the middle height, as far as they stay free.
void centreVertically(Side& side, std::vector<engine::Vec2>& centres, const std::vector<int>& members,
                      const std::vector<engine::Size>& sizes, const engine::Rect& doll) {
    if (members.empty())
        return;
    float low = 1e9f, high = -1e9f;
    for (const engine::Rect& box : side.taken)
        low = std::min(low, box.getMinY()), high = std::max(high, box.getMaxY());
    const float middle = (side.band->lowestY + side.band->highestY) / 2.f;
    // Tries the full shift, then halves it until the group fits or the shift drops below 1, when
    // the pieces stay where they were: 40, 20, 10, 5, 2.5, 1.25.
    for (float shift = middle - (low + high) / 2.f; std::abs(shift) >= 1.f; shift /= 2.f) {
        // The copy starts with no boxes taken, or the moved pieces would collide with their own
        // old places.
        Side moved = side;
        moved.taken.clear();
        bool ok = true;
        for (const int index : members) {
            const engine::Rect box = footprint(centres[index] + engine::Vec2(0, shift), sizes[index]);
            ok = ok && fits(moved, box, doll);
            moved.taken.push_back(box);
        }
        if (!ok)
            continue;
        for (const int index : members)
            centres[index].y += shift;
        side = moved;
        return;
    }
}

}  // namespace

std::optional<std::vector<engine::Vec2>> WaitingPlaces::arrange(const std::vector<engine::Size>& sizes,
                                                                const engine::Rect& doll, const Band& band) {
    // Sorting indices instead of sizes lets each centre be stored at its piece's original
    // position, so the result follows the caller's order. The stable sort keeps pieces of equal
    // area in input order.
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
    });
    Side sides[2] = {{band.left + kEdgeMargin, doll.getMinX(), 1.f, true, &band, {}},
                     {band.right - kEdgeMargin, doll.getMaxX(), -1.f, false, &band, {}}};
    std::vector<int> members[2];
    std::vector<engine::Vec2> centres(sizes.size());
    for (const int index : order) {
        // A tie goes to the left, so the first piece is tried there.
        const int first = sides[0].area <= sides[1].area ? 0 : 1;
        bool placed = false;
        for (const int s : {first, 1 - first}) {
            const std::optional<engine::Vec2> centre = place(sides[s], sizes[index], doll);
            if (!centre)
                continue;
            centres[index] = *centre;
            sides[s].taken.push_back(footprint(*centre, sizes[index]));
            sides[s].area += sizes[index].width * sizes[index].height;
            members[s].push_back(index);
            placed = true;
            break;
        }
        // One piece without a place on either side gives up the whole arrangement; pieces placed
        // earlier are not moved to make room. An empty input gives an empty list, not nothing.
        if (!placed)
            return std::nullopt;
    }
    for (int s = 0; s < 2; ++s)
        centreVertically(sides[s], centres, members[s], sizes, doll);
    return centres;
}

}  // namespace assetgen
