/*
 * Runs every asset family in turn over one shared context and sums the run up in a report. The
 * build settings are read first, as the families cannot start without them. All families write
 * through the same output folder object, whose counters therefore cover the whole run. Removing
 * stale files comes last, because only after every family has finished is it known which files the
 * run did not write.
 */
#include "AssetPack.h"

#include "BuildSettingsReader.h"
#include "effects/AdConfiguration.h"
#include "effects/BallRoadLayout.h"
#include "effects/EffectTextures.h"
#include "effects/ParticleEffects.h"
#include "engine/base/Log.h"
#include "families/BallGamePictures.h"
#include "families/BuildSettingsFile.h"
#include "families/DemoAssets.h"
#include "families/DesktopAssets.h"
#include "families/EasyBackgrounds.h"
#include "families/EasyBoardPictures.h"
#include "families/EasyPieces.h"
#include "families/HardModeAssets.h"
#include "families/HardestAssets.h"
#include "families/HomeAssets.h"
#include "families/HomePrincesses.h"
#include "families/HomeSettingsBar.h"
#include "families/HomeSheets.h"
#include "families/HomeTitlePictures.h"
#include "families/HouseAdPictures.h"
#include "families/InfoFonts.h"
#include "families/LanguageFiles.h"
#include "families/LoadingOverlay.h"
#include "families/LoadingSheets.h"
#include "families/MoreGamesPanel.h"
#include "families/MusicLoops.h"
#include "families/NormalBackgrounds.h"
#include "families/NormalBoardPictures.h"
#include "families/ParticleTextures.h"
#include "families/PickerPictures.h"
#include "families/PopupPictures.h"
#include "families/SelectionBackground.h"
#include "families/SelectionPictures.h"
#include "families/SelectionSigns.h"
#include "families/SoundEffects.h"
#include "families/UpdateManifest.h"

namespace assetgen {

// Each call builds new family objects and hands their ownership to the caller. Taking a line out
// also means that the next run that is ok removes that family's files from the output folder, as
// nothing writes them any more.
std::vector<std::unique_ptr<AssetFamily>> AssetPack::families() {
    std::vector<std::unique_ptr<AssetFamily>> list;
    list.push_back(std::make_unique<BuildSettingsFile>());
    list.push_back(std::make_unique<UpdateManifest>());
    list.push_back(std::make_unique<HomeAssets>());
    list.push_back(std::make_unique<HomeSheets>());
    list.push_back(std::make_unique<ParticleTextures>());
    list.push_back(std::make_unique<LoadingSheets>());
    list.push_back(std::make_unique<SoundEffects>());
    list.push_back(std::make_unique<MusicLoops>());
    list.push_back(std::make_unique<EasyBackgrounds>());
    list.push_back(std::make_unique<EasyPieces>());
    list.push_back(std::make_unique<EasyBoardPictures>());
    list.push_back(std::make_unique<NormalBackgrounds>());
    list.push_back(std::make_unique<NormalBoardPictures>());
    list.push_back(std::make_unique<BallGamePictures>());
    list.push_back(std::make_unique<PickerPictures>());
    list.push_back(std::make_unique<HardModeAssets>());
    list.push_back(std::make_unique<HardestAssets>());
    list.push_back(std::make_unique<ParticleEffects>());
    list.push_back(std::make_unique<EffectTextures>());
    list.push_back(std::make_unique<BallRoadLayout>());
    list.push_back(std::make_unique<AdConfiguration>());
    list.push_back(std::make_unique<SelectionSigns>());
    list.push_back(std::make_unique<SelectionBackground>());
    list.push_back(std::make_unique<SelectionPictures>());
    list.push_back(std::make_unique<LoadingOverlay>());
    list.push_back(std::make_unique<DemoAssets>());
    list.push_back(std::make_unique<HouseAdPictures>());
    list.push_back(std::make_unique<DesktopAssets>());
    list.push_back(std::make_unique<LanguageFiles>());
    list.push_back(std::make_unique<InfoFonts>());
    list.push_back(std::make_unique<MoreGamesPanel>());
    list.push_back(std::make_unique<PopupPictures>());
    list.push_back(std::make_unique<HomePrincesses>());
    list.push_back(std::make_unique<HomeTitlePictures>());
    list.push_back(std::make_unique<HomeSettingsBar>());
    return list;
}

PackReport AssetPack::generate(const std::filesystem::path& outputFolder,
                               const std::filesystem::path& dataFolder) {
    const std::optional<BuildSettings> settings = BuildSettingsReader::read(dataFolder / "settings.json");
    // The empty report has ok false and all counts at zero. Returning before the output folder
    // object is made leaves an earlier pack as it was.
    if (!settings)
        return {};
    OutputFolder output(outputFolder);
    GenerationContext context{*settings, output, dataFolder};
    bool ok = true;
    for (const std::unique_ptr<AssetFamily>& family : families()) {
        // A failure is noted but does not end the loop, so one run logs every family that fails.
        if (!family->generate(context)) {
            engine::log("assetgen: family '%s' failed", family->name().c_str());
            ok = false;
        }
    }
    // Both signs of failure count: a family's own result and the writes that the output folder saw
    // fail. After a partial run the files of a failed family would look unwritten, and removing
    // them would destroy good files from an earlier run.
    if (ok && output.failedCount() == 0)
        output.removeUnwritten();
    // The values follow the order of the fields in PackReport. Four of them are plain ints, so a
    // swapped pair would still compile. The failed count is read again here, after the removal
    // step.
    return {ok && output.failedCount() == 0, output.writtenCount(), output.unchangedCount(),
            output.failedCount(), output.removedCount()};
}

}  // namespace assetgen
