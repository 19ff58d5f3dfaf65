#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace fuzz_support {

namespace {

// Made on first use and removed when the process ends normally; a finding leaves it for a look.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        engine::Log::setStderrEnabled(std::getenv("PRINCESS_FUZZ_LOG") != nullptr);
        // In memory where the system offers it: the settings store syncs every flush to the disk.
        const std::filesystem::path memory = "/dev/shm";
        std::error_code code;
        const std::filesystem::path parent =
            std::filesystem::is_directory(memory, code) ? memory : std::filesystem::temp_directory_path();
        const std::filesystem::path base = parent / ("princess-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(base);
        path = base.string() + "/";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

std::string writeScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchFolder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void finding(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

}  // namespace fuzz_support
