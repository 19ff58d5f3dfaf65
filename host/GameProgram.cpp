#include "host/GameProgram.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/FileLoaders.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileUtils.h"
#include "host/DemoRunner.h"
#include "host/DesktopHost.h"
#include "host/LoggingHost.h"
#include "host/StartModes.h"
#include "services/HostBridge.h"
#include "shell/AppDelegate.h"

using engine::FileUtils;

namespace {

constexpr int kUsageStatus = 2;

int usageError(const std::string& error) {
    std::fprintf(stderr, "princess: %s\n\n%s", error.c_str(), ProgramOptionsParser::usage().c_str());
    return kUsageStatus;
}

std::string joinedStartModes() {
    std::string joined;
    for (const std::string& name : StartModes::names())
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void installHost(const ProgramOptions& options) {
    auto desktop = std::make_unique<DesktopHost>();
    desktop->setOffline(options.offline);
    std::unique_ptr<Host> host = std::move(desktop);
    if (!options.hostLogFile.empty())
        host = std::make_unique<LoggingHost>(std::move(host), options.hostLogFile);
    HostBridge::setHost(std::move(host));
}

// What the command line names must be there before anything starts: a game without its pack would
// run with nothing drawn, and a script that cannot be read would pass as an empty one. Empty when all
// is well, else the message.
std::string startInputProblem(const ProgramOptions& options) {
    namespace fs = std::filesystem;
    std::error_code code;
    const std::string resources =
        options.resourcesDir.empty() ? FileUtils::getInstance()->getResourceRoot() : options.resourcesDir;
    if (!fs::is_directory(resources, code))
        return "the resources folder " + resources + " is not a folder";
    if (!fs::is_regular_file(fs::path(resources) / engine::BuildSettings::kFileName, code))
        return "the resources folder " + resources + " holds no asset pack (no " +
               engine::BuildSettings::kFileName + ")";
    const std::string& script = options.app.scriptPath;
    if (!script.empty() && script != "-" &&
        (!fs::is_regular_file(script, code) || access(script.c_str(), R_OK) != 0))
        return "the script " + script + " is not a readable file";
    return {};
}

int startInputError(const std::string& problem) {
    std::fprintf(stderr, "princess: %s\n", problem.c_str());
    return kUsageStatus;
}

}  // namespace

int GameProgram::main(int argc, const char* const* argv) {
    std::string error;
    const std::optional<ProgramOptions> options = ProgramOptionsParser::parse(argc, argv, &error);
    if (!options)
        return usageError(error);
    if (options->help) {
        std::fputs(ProgramOptionsParser::usage().c_str(), stdout);
        return 0;
    }
    return run(*options);
}

int GameProgram::run(const ProgramOptions& options) {
    if (const std::string problem = startInputProblem(options); !problem.empty())
        return startInputError(problem);
    if (!options.demoDir.empty() && options.app.scriptPath.empty())
        return DemoRunner::run(options);
    StartModes::SceneFactory firstScene;
    if (!options.startMode.empty()) {
        firstScene = StartModes::find(options.startMode);
        if (!firstScene)
            return usageError("unknown start mode " + options.startMode + " (known: " + joinedStartModes() +
                              ")");
    }
    if (!boot(options))
        return 1;
    int status = 0;
    {
        AppDelegate delegate(firstScene);
        engine::Application application(delegate, options.app);
        status = application.run();
    }
    shutdown();
    return status;
}

bool GameProgram::boot(const ProgramOptions& options) {
    if (!options.logFile.empty() && !engine::Log::setFile(options.logFile))
        std::fprintf(stderr, "princess: cannot write the log to %s\n", options.logFile.c_str());
    if (options.seed)
        engine::Random::setSeed(*options.seed);
    if (options.app.headless) {
        // No display and no sound device needed: EGL pbuffers on Mesa draw the frames.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    configureFiles(options);
    engine::FileLoaders::connect();
    engine::AudioEngine::init(!options.app.headless);
    installHost(options);
    return true;
}

void GameProgram::configureFiles(const ProgramOptions& options) {
    FileUtils* files = FileUtils::getInstance();
    if (!options.resourcesDir.empty())
        files->setResourceRoot(options.resourcesDir);
    if (!options.writableDir.empty())
        files->setWritablePath(options.writableDir);
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    settings->load();
    if (!options.settingsFile.empty())
        settings->loadOverrides(options.settingsFile);
    engine::HttpClient::getInstance()->setTimeouts(settings->getFloat("http.connectTimeoutSeconds", 10.f),
                                                   settings->getFloat("http.readTimeoutSeconds", 30.f));
}

void GameProgram::shutdown() {
    HostBridge::setHost(nullptr);
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::AudioEngine::end();
    SDL_Quit();
}
