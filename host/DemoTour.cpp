#include "host/DemoTour.h"

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// On a 1334 x 750 screen: the settings bar's gear, and where its buttons stand once it has unfolded.
constexpr const char* kSettingButton = "80 685";
constexpr const char* kMusicButton = "656 685";
constexpr const char* kLanguageButton = "512 685";
constexpr const char* kInfoButton = "368 685";

// The home screen as the loading screen hands over: its princess's sparkle, the bar unfolded with its
// glitter, the two switches slid out of the music button, the bar folded again, and the hint a first
// back press shows.
std::string loadingAndHome(const std::string& dir) {
    std::ostringstream tour;
    tour << "wait 0.1\n"
         << "expect-scene LoadScene\n"
         << "shot " << dir << "01-loading.png\n"
         << "wait 0.3\n"
         << "shot " << dir << "02-loading-finish.png\n"
         << "wait 3.4\n"
         << "expect-scene HomeScene\n"
         << "shot " << dir << "03-home.png\n"
         << "tap " << kSettingButton << "\n"
         << "wait 3.6\n"
         << "shot " << dir << "03-home-unfolded.png\n"
         << "tap " << kMusicButton << "\n"
         << "wait 0.4\n"
         << "shot " << dir << "03-home-switches.png\n"
         << "tap " << kSettingButton << "\n"
         << "wait 0.4\n"
         << "key back\n"
         << "wait 0.1\n"
         << "shot " << dir << "03-home-exit-hint.png\n"
         << "expect-log CLICK1\n"
         << "quit\n";
    return tour.str();
}

// The home screen from the loading screen, with one of its popups opened from the settings bar.
std::string homeThenBarButton(const char* button) {
    std::ostringstream tour;
    tour << "wait 3.8\n"
         << "expect-scene HomeScene\n"
         << "tap " << kSettingButton << "\n"
         << "wait 0.6\n"
         << "tap " << button << "\n";
    return tour.str();
}

// On a 1334 x 750 screen: the home's play button, and each difficulty sign's touch area with the mode it
// leads to.
constexpr const char* kPlayButton = "1062 445";
struct ModeSign {
    const char* at;
    const char* screen;
};
constexpr ModeSign kEasySign{"412 500", "EasyMode"};
constexpr ModeSign kNormalSign{"922 500", "MainScene"};
constexpr ModeSign kHardSign{"447 200", "HardMode"};
constexpr ModeSign kHardestSign{"887 200", "HardModeUpdate"};

// A level reached as a player reaches it: the loading screen hands over to the home screen, the play button
// leads to the selection screen, and the sign's in-game loading fills and fades into the mode. The mode
// has then been running for about a second (the fade), which its own script counts in. Every scene seeds
// its draws afresh from the run's seed, so the level is the one a direct start would show.
std::string playerWalkTo(const ModeSign& sign) {
    std::ostringstream tour;
    tour << "wait 3.8\n"
         << "expect-scene HomeScene\n"
         << "tap " << kPlayButton << "\n"
         << "wait 3.1\n"
         << "expect-scene SelectionScene\n"
         << "tap " << sign.at << "\n"
         << "wait 4.4\n"
         << "expect-scene " << sign.screen << "\n";
    return tour.str();
}

// The first level of a run puts the right piece in the top frame, where the guide hand points.
std::string easyLevel(const std::string& dir) {
    std::ostringstream tour;
    tour << playerWalkTo(kEasySign) << "shot " << dir << "04-easy.png\n"
         << "drag 110 606 667 375 0.8\n"
         << "wait 2.2\n"
         << "shot " << dir << "05-easy-won.png\n"
         << "tap 560 520\ntap 780 520\ntap 667 640\ntap 450 400\ntap 880 400\n"
         << "wait 0.4\n"
         << "shot " << dir << "06-easy-ball-popped.png\n"
         << "wait 9.5\n"
         << "shot " << dir << "07-easy-end-buttons.png\n"
         << "tap 1186 375\n"
         << "wait 0.5\n"
         << "expect-scene EasyMode\n"
         << "shot " << dir << "08-easy-next-level.png\n"
         << "quit\n";
    return tour.str();
}

// Where normal mode's pieces wait and its silhouettes stand on a 1334 x 750 screen (from the bar's height).
constexpr int kNormalWaitingY = 260;
constexpr int kNormalSilhouetteY = 546;

// The tour cannot see which piece is which, so it tries every waiting spot on every silhouette: a wrong
// piece springs back, and once one is placed the others gather at their new spots, tried next.
std::string normalLevel(const std::string& dir) {
    const int silhouettes[] = {1070, 225, 667};
    const std::vector<std::vector<int>> waitingSpots = {{1070, 225, 667}, {889, 445}, {667}};
    std::ostringstream tour;
    tour << playerWalkTo(kNormalSign) << "shot " << dir << "13-normal.png\n";
    for (const std::vector<int>& spots : waitingSpots) {
        for (const int from : spots) {
            for (const int to : silhouettes) {
                tour << "drag " << from << " " << kNormalWaitingY << " " << to << " " << kNormalSilhouetteY
                     << " 0.3\nwait 0.8\n";
            }
        }
    }
    tour << "wait 0.5\n"
         << "shot " << dir << "14-normal-won.png\n"
         << "wait 12\n"
         << "shot " << dir << "15-normal-end-buttons.png\n"
         << "quit\n";
    return tour.str();
}

// Where the home screen's princess stands on a 1334 x 750 screen: a tap on her leads to the selection screen.
constexpr const char* kHomePrincess = "737 375";

// The selection screen reached from the home screen's princess once its entrance has faded, a sign's burst,
// the overlay halfway, and the mode.
std::string selection(const std::string& dir) {
    std::ostringstream tour;
    tour << "wait 3.8\n"
         << "expect-scene HomeScene\n"
         << "tap " << kHomePrincess << "\n"
         << "wait 0.5\n"
         << "expect-scene SelectionScene\n"
         << "wait 2.6\n"
         << "expect-scene SelectionScene\n"
         << "shot " << dir << "16-selection.png\n"
         << "tap " << kEasySign.at << "\n"
         << "wait 0.4\n"
         << "shot " << dir << "17-selection-burst.png\n"
         << "wait 1.8\n"
         << "shot " << dir << "18-selection-overlay-half.png\n"
         << "wait 2.4\n"
         << "expect-scene EasyMode\n"
         << "shot " << dir << "19-selection-to-easy.png\n"
         << "quit\n";
    return tour.str();
}

// Where the seed's doll (Doll_9) has her pieces waiting and where each belongs, on a 1334 x 750 screen.
struct HardDrop {
    int fromX, fromY, toX, toY;
};
const HardDrop kHardDrops[] = {
    {174, 286, 667, 429},  {1064, 472, 667, 351}, {1021, 318, 667, 130},
    {1241, 340, 667, 588}, {1120, 268, 796, 395}, {257, 549, 667, 513},
};
constexpr const char* kHardCamera = "1272 573";

// How long after each drop the first one's lines run, and how long after them the next drag starts.
struct DropPauses {
    float beforeFirstLines, beforeNextDrag;
};

// Every drop a 0.4 s drag.
constexpr const char* kDropSeconds = " 0.4\n";

std::string dragLine(const HardDrop& drop) {
    return "drag " + std::to_string(drop.fromX) + " " + std::to_string(drop.fromY) + " " +
           std::to_string(drop.toX) + " " + std::to_string(drop.toY) + kDropSeconds;
}

template <class Drop, std::size_t N>
std::vector<std::string> dragLines(const Drop (&drops)[N]) {
    std::vector<std::string> lines;
    for (const Drop& drop : drops)
        lines.push_back(dragLine(drop));
    return lines;
}

// The lines after the first drop catch the placement.
void dropEach(std::ostringstream& tour, const std::vector<std::string>& drags, DropPauses pauses,
              const std::string& afterFirstDrop) {
    for (size_t i = 0; i < drags.size(); ++i) {
        tour << drags[i] << "wait " << pauses.beforeFirstLines << "\n";
        if (i == 0)
            tour << afterFirstDrop;
        tour << "wait " << pauses.beforeNextDrag << "\n";
    }
}

// A doll dressed, her pieces waiting, one placed with its sparkle, the win on its new background before the
// balls rise, and the framed photo.
std::string hardLevel(const std::string& dir) {
    std::ostringstream tour;
    tour << playerWalkTo(kHardSign) << "shot " << dir << "20-hard-dressed.png\n"
         << "wait 2.1\n"
         << "shot " << dir << "21-hard-waiting.png\n";
    // The first placement is caught with its sparkle; the loose pieces glide home before the next drag.
    dropEach(tour, dragLines(kHardDrops), {0.1f, 0.8f}, "shot " + dir + "22-hard-placement.png\n");
    tour << "expect-log CHIEN THANG\n"
         << "wait 0.3\n"
         << "shot " << dir << "23-hard-won.png\n"
         << "wait 1.2\n"
         << "tap " << kHardCamera << "\n"
         << "wait 0.2\n"
         << "shot " << dir << "24-hard-photo.png\n"
         << "quit\n";
    return tour.str();
}

// The seed's princess (Prin15_Spain): her pieces by name in the order they come, and where each belongs on a
// 1334 x 750 screen. A presented piece hops about, so each drag starts from wherever the piece is.
struct NamedDrop {
    const char* piece;
    int toX, toY;
};
const NamedDrop kHardestDrops[] = {
    {"vay", 667, 243},     {"ao", 667, 394},   {"khan", 672, 303}, {"hoa_cai", 714, 561},
    {"hoa_tai", 667, 493}, {"quat", 534, 347}, {"giay", 667, 100},
};

std::string dragLine(const NamedDrop& drop) {
    return "drag-node " + std::string(drop.piece) + " " + std::to_string(drop.toX) + " " +
           std::to_string(drop.toY) + kDropSeconds;
}

// A princess dressed, her first piece presented under the veil once its jump has landed, its placement with
// the edge sparkles, and the win. The first piece's size fails the tour when her art changes.
std::string hardestLevel(const std::string& dir) {
    std::ostringstream tour;
    tour << playerWalkTo(kHardestSign) << "shot " << dir << "27-hardest-dressed.png\n"
         << "wait 5.3\n"
         << "shot " << dir << "28-hardest-presented.png\n";
    dropEach(tour, dragLines(kHardestDrops), {0.15f, 1.4f},
             "expect-log NAME: vay, WIDTH: 296.000000, HEIGHT: 278.000000\nshot " + dir +
                 "29-hardest-placement.png\n");
    tour << "expect-log WINN\n"
         << "wait 0.5\n"
         << "shot " << dir << "30-hardest-won.png\n"
         << "quit\n";
    return tour.str();
}

// The three end-of-level games come by chance at the end of a level; these runs start one directly, over
// a garden, so that each variant is shown every time.
std::string effects(const std::string& dir) {
    std::ostringstream tour;
    tour << "wait 1.0\n"
         << "shot " << dir << "09-celebration-effects.png\n"
         << "tap 267 222\n"
         << "wait 1.0\n"
         << "shot " << dir << "10-celebration-effects-star.png\n"
         << "quit\n";
    return tour.str();
}

std::string poppers(const std::string& dir) {
    std::ostringstream tour;
    tour << "wait 0.3\n"
         << "shot " << dir << "11-celebration-poppers.png\n"
         << "quit\n";
    return tour.str();
}

std::string balls(const std::string& dir) {
    std::ostringstream tour;
    tour << "wait 2.0\n"
         << "shot " << dir << "12-celebration-balls.png\n"
         << "quit\n";
    return tour.str();
}

// The language chooser once it has scrolled to the stored flag, closed by its cross (where it stands on a
// 1334 x 750 screen), and the info popup, closed by a tap beside its panel.
std::string languagePopup(const std::string& dir) {
    std::ostringstream tour;
    tour << homeThenBarButton(kLanguageButton) << "wait 4.5\n"
         << "shot " << dir << "25-language.png\n"
         << "tap 1017 601\n"
         << "wait 0.5\n"
         << "expect-scene HomeScene\n"
         << "quit\n";
    return tour.str();
}

std::string infoPopup(const std::string& dir) {
    std::ostringstream tour;
    tour << homeThenBarButton(kInfoButton) << "wait 1.5\n"
         << "shot " << dir << "26-info.png\n"
         << "tap 20 20\n"
         << "wait 0.5\n"
         << "expect-scene HomeScene\n"
         << "quit\n";
    return tour.str();
}

}  // namespace

std::vector<DemoTour::Segment> DemoTour::segments(const std::string& folder) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    return {
        {"", loadingAndHome(dir)},
        {"", selection(dir)},
        {"", easyLevel(dir)},
        {"", normalLevel(dir)},
        {"", hardLevel(dir)},
        {"celebration-effects", effects(dir)},
        {"celebration-poppers", poppers(dir)},
        {"celebration-balls", balls(dir)},
        {"", languagePopup(dir)},
        {"", infoPopup(dir)},
        {"", hardestLevel(dir)},
    };
}
