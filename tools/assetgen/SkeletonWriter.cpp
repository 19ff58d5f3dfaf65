/*
 * Packs a skeleton's region pictures into one sheet and writes the picture, the atlas and the
 * skeleton under a shared base path. Missing regions, a failed packing and a refused encoding are
 * all found before the first file is written, so those failures leave the folder untouched.
 */
#include "SkeletonWriter.h"

#include "PngWriter.h"
#include "SpriteSheetPacker.h"
#include "engine/base/Log.h"
#include "engine/formats/SkeletonAtlasFile.h"
#include "engine/formats/SkeletonFile.h"

namespace assetgen {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxSide = 2048;

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Stops at the first attachment whose region has no picture. Pictures that no attachment names are
// allowed and are packed all the same.
bool regionsCovered(const std::string& base, const std::map<std::string, engine::RgbaImage>& regions,
                    const engine::SkeletonData& skeleton) {
    for (const engine::SkeletonSkin& skin : skeleton.skins) {
        for (const engine::SkeletonRegionAttachment& attachment : skin.attachments) {
            if (!regions.count(attachment.region)) {
                engine::log("assetgen: %s names the region '%s' it has no picture for", base.c_str(),
                            attachment.region.c_str());
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool SkeletonWriter::write(OutputFolder& output, const std::string& base,
                           const std::map<std::string, engine::RgbaImage>& regions,
                           const engine::SkeletonData& skeleton) {
    if (!regionsCovered(base, regions, skeleton))
        return false;
    // The atlas format has no place for trimmed borders.
    SpriteSheetPacker packer(kPadding, kMaxSide, Trimming::None);
    for (const auto& [name, picture] : regions)
        packer.add(name, picture);
    // pack logs its own failure, so nothing is added here.
    const std::optional<SpriteSheetPacker::Sheet> sheet = packer.pack();
    if (!sheet)
        return false;
    // The atlas names its picture by file name alone: for the base "dolls/anna" it says
    // "anna.png", which is written to the same folder.
    engine::SkeletonAtlasData atlas{fileNameOf(base) + ".png", {}};
    for (const SpriteSheetPacker::Placement& frame : sheet->frames)
        atlas.regions.push_back(
            {frame.name, engine::Rect(static_cast<float>(frame.x), static_cast<float>(frame.y),
                                      static_cast<float>(frame.width), static_cast<float>(frame.height))});
    std::string error;
    const std::string atlasBytes = engine::SkeletonAtlasFile::encode(atlas, &error);
    // Skipped when the atlas was refused, so the error text stays the atlas's and the one test
    // below covers both encodings.
    const std::string skeletonBytes =
        atlasBytes.empty() ? std::string() : engine::SkeletonFile::encode(skeleton, &error);
    if (skeletonBytes.empty()) {
        engine::log("assetgen: %s cannot be written: %s", base.c_str(), error.c_str());
        return false;
    }
    // Joined with &= rather than &&, so the later files are still attempted after one fails and
    // each failure gets counted.
    bool ok = PngWriter::write(output, base + ".png", sheet->texture);
    ok &= output.write(base + ".atlas", atlasBytes) != OutputFolder::Outcome::Failed;
    ok &= output.write(base + ".json", skeletonBytes) != OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace assetgen
