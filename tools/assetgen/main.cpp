// assetgen: draws and synthesises the game's asset pack into a folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "AssetPack.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: assetgen --out DIR --data DIR\n"
    "  --out DIR   folder the pack is written into (created if missing)\n"
    "  --data DIR  the generator's data folder (holds settings.json)\n";

struct Arguments {
    std::string out;
    std::string data;
    bool help = false;
};

bool parseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        // The value is taken whatever it looks like: in "--out --data x", --out swallows "--data"
        // and the leftover x is rejected. When an option is repeated, the last value wins.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--help") == 0)
            arguments.help = true;
        else if (std::strcmp(argv[i], "--out") == 0 && hasValue)
            arguments.out = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && hasValue)
            arguments.data = argv[++i];
        else
            return false;
    }
    // Help needs no folders, but an unknown option beside it has already failed above. Otherwise
    // both folders are required, and an empty string counts as missing.
    return arguments.help || (!arguments.out.empty() && !arguments.data.empty());
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    // A bad command line exits with 2 and usage on stderr, keeping it apart from a pack that
    // failed, which exits with 1.
    if (!parseArguments(argc, argv, arguments)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (arguments.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const assetgen::PackReport report = assetgen::AssetPack::generate(arguments.out, arguments.data);
    engine::log("assetgen: %d files written, %d unchanged, %d removed, %d failed", report.written,
                report.unchanged, report.removed, report.failed);
    return report.ok ? 0 : 1;
}
