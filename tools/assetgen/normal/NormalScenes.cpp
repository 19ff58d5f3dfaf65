/*
 * Gathers the scenes in one ordered list and turns any of them into an image. The list is built on
 * the first call and then shared by reference; drawing starts from a new canvas each time, so
 * pictures don't affect one another.
 */
#include "normal/NormalScenes.h"

#include "normal/CountryScenes.h"
#include "normal/HomeScenes.h"
#include "normal/PalaceScenes.h"
#include "normal/PlayroomScenes.h"
#include "normal/WaterScenes.h"

namespace assetgen {

const std::vector<NormalScene>& NormalScenes::all() {
    // In the game's order: each scene is where the pieces of its row of the piece table belong.
    static const std::vector<NormalScene> scenes = {
        PalaceScenes::iceDressingRoom(), PalaceScenes::aquariumCloakroom(),
        PalaceScenes::chaletHall(),      PlayroomScenes::bedtimePlayroom(),
        CountryScenes::campAtDusk(),     CountryScenes::lakesideMeadow(),
        HomeScenes::farmhouseBathroom(), HomeScenes::seasideBathroom(),
        CountryScenes::gardenParty(),    CountryScenes::railwayFarm(),
        WaterScenes::beachPicnic(),      WaterScenes::seaConcert(),
        HomeScenes::musicRoom(),         PlayroomScenes::kitchenParty(),
        PlayroomScenes::toyRoom(),       HomeScenes::bedroom(),
        PalaceScenes::throneHall(),      WaterScenes::woodlandStream(),
    };
    return scenes;
}

engine::RgbaImage NormalScenes::draw(const NormalScene& scene, Layers layers) {
    Canvas canvas(kPictureWidth, kPictureHeight);
    // Must come before either painter. Heights shrink by 1.18 while widths stay, so the 540 pixel
    // rows hold 637.2 scene units.
    canvas.scale(1.0, 1.0 / kStretch);
    if (layers == Layers::Everything)
        scene.paintBackdrop(canvas);
    scene.paintProps(canvas);
    return canvas.toImage();
}

}  // namespace assetgen
