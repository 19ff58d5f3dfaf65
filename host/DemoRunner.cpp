/*
 * Writes each tour segment's script to the demo folder, then starts this same executable on it and
 * waits for it to end before going on. The segments run one after another, each with its own
 * numbered writable folder under a temporary one that is removed at the end. The first nonzero
 * status stops the loop and becomes the result.
 */
#include "host/DemoRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/DemoTour.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Empty when the link cannot be read; runSegment then reports that the run cannot start.
std::string ownExecutable() {
    std::error_code code;
    const fs::path self = fs::read_symlink("/proc/self/exe", code);
    return code ? std::string() : self.string();
}

}  // namespace

int DemoRunner::run(const ProgramOptions& options) {
    const fs::path folder = fs::absolute(options.demoDir);
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        std::fprintf(stderr, "princess: cannot make the demo folder %s\n", folder.c_str());
        return 1;
    }
    // mkdtemp replaces the X's in place, so this must be a writable array; afterwards it holds the
    // real folder name.
    char pattern[] = "/tmp/princess-demo-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "princess: cannot make a folder for the demo's settings\n");
        return 1;
    }
    const std::vector<DemoTour::Segment> segments = DemoTour::segments(folder.string());
    int status = 0;
    for (size_t i = 0; i < segments.size() && status == 0; ++i) {
        // The scripts stay beside the screenshots: they show how each picture was made.
        const fs::path script = folder / ("tour-" + std::to_string(i + 1) + ".script");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the child reads it.
        std::ofstream(script) << segments[i].script;
        const std::string writable = std::string(pattern) + "/" + std::to_string(i + 1);
        fs::create_directories(writable, code);
        status = runSegment(options, segments[i].startMode, script.string(), writable);
    }
    // The error code keeps a failed cleanup from throwing or changing the tour's status.
    fs::remove_all(pattern, code);
    return status;
}

int DemoRunner::runSegment(const ProgramOptions& options, const std::string& startMode,
                           const std::string& scriptPath, const std::string& writableDir) {
    const std::string program = ownExecutable();
    const std::string seed = std::to_string(options.seed ? *options.seed : DemoTour::kSeed);
    const std::string size = std::to_string(static_cast<int>(options.app.screenSize.width)) + "x" +
                             std::to_string(static_cast<int>(options.app.screenSize.height));
    std::vector<std::string> arguments = {program,     "--headless", "--script", scriptPath, "--writable",
                                          writableDir, "--seed",     seed,       "--size",   size};
    if (!startMode.empty())
        arguments.insert(arguments.end(), {"--start", startMode});
    // Empty options are left out, so the child never receives a flag with an empty value.
    for (const auto& [flag, value] :
         {std::pair{"--resources", options.resourcesDir}, std::pair{"--settings", options.settingsFile},
          std::pair{"--log", options.logFile}}) {
        if (!value.empty())
            arguments.insert(arguments.end(), {flag, value});
    }
    if (options.offline)
        arguments.emplace_back("--offline");
    if (options.verbose)
        arguments.emplace_back("--verbose");
    if (options.houseAds)
        arguments.insert(arguments.end(), {"--ads", *options.houseAds ? "house" : "none"});
    // These pointers reach into the strings of `arguments`, so nothing may be added to or changed
    // in that vector from here until the spawn.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // Spawned, not run through a shell: no path or flag can change what runs.
    if (program.empty() ||
        posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "princess: cannot start the demo run\n");
        return 1;
    }
    int waitStatus = 0;
    if (waitpid(child, &waitStatus, 0) != child)
        return 1;
    // A child ended by a signal has no exit status, so it counts as a failure with 1.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 1;
}
