// Update manifests: any text is a manifest within its limits or refused, and no asset path it names
// gets past the path guard to a reserved entry or out of the storage folder.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/assets/AssetPathGuard.h"
#include "engine/assets/ManifestReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // Built once per process and kept for later inputs. The folder must exist before canonical can
    // resolve it, and the canonical form gives the comparison below a base without symbolic links.
    static const fs::path storage = [] {
        const fs::path folder = fs::path(fuzz_support::scratchFolder()) / "quendari";
        fs::create_directories(folder);
        return fs::canonical(folder);
    }();
    static const engine::AssetPathGuard guard(storage, {"project.manifest", ".downloading"});
    std::string error;
    const auto manifest = engine::ManifestReader::parse(fuzz_support::asText(data, size), error);
    if (!manifest)
        return 0;
    if (manifest->assets.size() > engine::ManifestReader::kMaxAssets)
        fuzz_support::finding("too many assets accepted");
    if (engine::ManifestReader::compareVersions(manifest->version, manifest->version) != 0)
        fuzz_support::finding("a version differs from itself");
    for (const auto& [path, asset] : manifest->assets) {
        std::string reason;
        const auto target = guard.resolve(path, reason);
        // A refused path is a correct outcome; only paths the guard lets through are checked.
        if (!target)
            continue;
        // The first component tells where the target lies: storage/a/b.png gives "a", a sibling of
        // the storage folder gives "..", and the folder itself gives ".". Checking only that
        // component also catches anything beneath a reserved name, such as project.manifest/x.
        const fs::path relative = target->lexically_relative(storage);
        const std::string first = relative.empty() ? "" : relative.begin()->string();
        if (relative.empty() || first == ".." || first == "." || first == "project.manifest" ||
            first == ".downloading")
            fuzz_support::finding("the path guard let a path through to where it must not go");
        if (asset.size > engine::ManifestReader::kMaxAssetBytes)
            fuzz_support::finding("an asset over the size limit accepted");
    }
    return 0;
}
