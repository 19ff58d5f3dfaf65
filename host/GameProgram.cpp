#include "host/GameProgram.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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
#include "engine/platform/UserDefault.h"
#include "host/DemoRunner.h"
#include "host/DesktopFolders.h"
#include "host/DesktopHost.h"
#include "host/LoggingHost.h"
#include "host/StartModes.h"
#include "services/HostBridge.h"
#include "shell/AppDelegate.h"

using engine::FileUtils;
using engine::UserDefault;

namespace fs = std::filesystem;

namespace {

constexpr int kUsageStatus = 2;
// The settings-store key of the window choice the player made last (F11, Alt+Enter, --fullscreen).
constexpr const char* kFullscreenKey = "desktopFullscreen";
constexpr const char* kAdsSettingKey = "host.ads";
constexpr const char* kHouseAdsValue = "house";
// Below `--writable DIR`, where album copies go.
constexpr const char* kPicturesFolderName = "Pictures";
constexpr const char* kWindowIcon = "Desktop/icon-256.png";

constexpr const char* kTitleKey = "app.title";
constexpr const char* kUnnamedTitle = "princess";

// The game's name from the pack's build settings (the pack named by --resources when given).
std::string gameTitle(const std::string& resourcesDir) {
    if (!resourcesDir.empty())
        FileUtils::getInstance()->setResourceRoot(resourcesDir);
    return engine::BuildSettings::getInstance()->getString(kTitleKey, kUnnamedTitle);
}

std::string usageText(const std::string& resourcesDir) {
    return ProgramOptionsParser::usage(gameTitle(resourcesDir), StartModes::names());
}

int usageError(const std::string& error, const std::string& resourcesDir = "") {
    std::fprintf(stderr, "princess: %s\n\n%s", error.c_str(), usageText(resourcesDir).c_str());
    return kUsageStatus;
}

std::string joinedStartModes() {
    std::string joined;
    for (const std::string& name : StartModes::names())
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

bool houseAdsWanted(const ProgramOptions& options) {
    if (options.houseAds)
        return *options.houseAds;
    return engine::BuildSettings::getInstance()->getString(kAdsSettingKey, "") == kHouseAdsValue;
}

void installHost(const ProgramOptions& options) {
    auto desktop = std::make_unique<DesktopHost>();
    desktop->setOffline(options.offline);
    desktop->setHouseAds(houseAdsWanted(options));
    // One folder for everything the run writes: album copies too, so a test run leaves the user's
    // pictures alone.
    if (!options.writableDir.empty())
        desktop->setPicturesFolder((fs::path(options.writableDir) / kPicturesFolderName).string());
    std::unique_ptr<Host> host = std::move(desktop);
    if (!options.hostLogFile.empty())
        host = std::make_unique<LoggingHost>(std::move(host), options.hostLogFile);
    HostBridge::setHost(std::move(host));
}

// A store left in the data folder by an earlier version moves to the config folder, so no setting is lost.
void moveOldStore(const std::string& configFolder) {
    const fs::path old = FileUtils::getInstance()->getWritablePath() + UserDefault::kFileName;
    const fs::path current = configFolder + UserDefault::kFileName;
    std::error_code error;
    if (fs::exists(current, error) || !fs::is_regular_file(old, error))
        return;
    fs::rename(old, current, error);
    engine::log("settings store: moved %s to %s%s%s", old.c_str(), current.c_str(), error ? ": " : "",
                error ? error.message().c_str() : "");
}

// The settings store goes to the XDG config folder; without one it stays in the writable folder.
void placeSettingsStore() {
    const std::string folder = DesktopFolders::configFolder();
    std::error_code error;
    if (folder.empty() || (!fs::create_directories(folder, error) && !fs::is_directory(folder, error))) {
        engine::log("settings store: no config folder (%s); it stays in the writable folder",
                    folder.empty() ? "HOME is not set" : error.message().c_str());
        return;
    }
    moveOldStore(folder);
    UserDefault::setFolder(folder);
}

// The window choice: the flag when one was given (and remembered from then on), else the last one.
engine::AppOptions windowOptions(const ProgramOptions& options) {
    engine::AppOptions app = options.app;
    UserDefault* store = UserDefault::getInstance();
    if (options.fullscreen) {
        store->setBoolForKey(kFullscreenKey, *options.fullscreen);
        store->flush();
    }
    app.fullscreen = store->getBoolForKey(kFullscreenKey, false);
    if (FileUtils::getInstance()->isFileExist(kWindowIcon))
        app.iconPath = FileUtils::getInstance()->fullPathForFilename(kWindowIcon);
    app.fullscreenToggled = [](bool fullscreen) {
        UserDefault::getInstance()->setBoolForKey(kFullscreenKey, fullscreen);
        UserDefault::getInstance()->flush();
    };
    return app;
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
    engine::Log::setDebugOnStderr(options && options->verbose);
    if (!options)
        return usageError(error);
    if (options->help) {
        std::fputs(usageText(options->resourcesDir).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("princess %s\n", PRINCESS_VERSION);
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
            return usageError(
                "unknown start mode " + options.startMode + " (known: " + joinedStartModes() + ")",
                options.resourcesDir);
    }
    if (!boot(options))
        return 1;
    int status = 0;
    {
        AppDelegate delegate(firstScene);
        engine::Application application(delegate, windowOptions(options));
        status = application.run();
    }
    shutdown();
    return status;
}

bool GameProgram::boot(const ProgramOptions& options) {
    // The terminal shows warnings and errors; the debug log only when asked for.
    engine::Log::setDebugOnStderr(options.verbose);
    if (!options.logFile.empty() && !engine::Log::setFile(options.logFile))
        engine::warn("princess: cannot write the log to %s", options.logFile.c_str());
    if (options.seed)
        engine::Random::setSeed(*options.seed);
    if (options.app.headless) {
        // No display and no sound device needed: EGL pbuffers on Mesa draw the frames.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    configureFiles(options);
    // Before anything can send a request: offline, not one connection is opened.
    engine::HttpClient::getInstance()->setOffline(options.offline);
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
    else
        placeSettingsStore();
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    settings->load();
    if (!options.settingsFile.empty())
        settings->loadOverrides(options.settingsFile);
    engine::HttpClient::getInstance()->setTimeouts(settings->getFloat("http.connectTimeoutSeconds", 10.f),
                                                   settings->getFloat("http.readTimeoutSeconds", 30.f));
}

void GameProgram::shutdown() {
    // However the game ends (Ctrl+Q, the window closed, the back key twice), what it set is kept.
    UserDefault::getInstance()->flush();
    HostBridge::setHost(nullptr);
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::AudioEngine::end();
    SDL_Quit();
}
