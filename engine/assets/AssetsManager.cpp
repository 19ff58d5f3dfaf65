/*
 * Brings a storage folder up to the version named by a remote manifest. init() picks the local
 * manifest, update() fetches the remote one, and startRound() downloads the changed assets to temp
 * files, each of which onAssetDone() checks and stages. When the round's count is complete,
 * finishRound() moves the staged files in and writes the manifest last. The phase keeps rounds
 * from overlapping, and failed paths stay listed for downloadFailedAssets(). Progress goes out
 * through emit(), whose listeners may release the manager, so entry points hold a reference to it.
 */
#include "engine/assets/AssetsManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/ManifestReader.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace fs = std::filesystem;
using Code = AssetsManagerEvent::Code;

namespace {

constexpr const char* kDefaultManifestName = "project.manifest";

std::function<void(const std::string&)>& searchPathHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<std::string(const std::string&)>& resourceResolver() {
    static std::function<std::string(const std::string&)> resolver;
    return resolver;
}

struct MainThread {
    std::function<Scheduler*()> scheduler;
    std::function<EventDispatcher*()> dispatcher;
};

MainThread& mainThread() {
    static MainThread links;
    return links;
}

// Runs `function` on the main thread during the next frame.
void later(std::function<void()> function) {
    // Looked up on each call. Without a scheduler the function is discarded, so setMainThread()
    // has to come before the first update.
    Scheduler* scheduler = mainThread().scheduler ? mainThread().scheduler() : nullptr;
    if (!scheduler) {
        log("AssetsManager: no main-thread scheduler set up; an event is dropped");
        return;
    }
    scheduler->performFunctionInMainThread(std::move(function));
}

std::string resourcePath(const std::string& name) {
    const auto& resolver = resourceResolver();
    return resolver ? resolver(name) : name;
}

// File access straight through std::filesystem and POSIX; FileUtils can take these over.
std::optional<std::string> readSmallFile(const fs::path& path, uint64_t maxBytes, std::string& error) {
    std::error_code code;
    const auto size = fs::file_size(path, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    // The limit is tested before reading, so an oversized file is never pulled into memory.
    if (size > maxBytes) {
        error = "file too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not the text stream: copying an empty file sets the fail bit on the
    // latter, yet an empty file is returned as empty text.
    if (!in) {
        error = "cannot read";
        return std::nullopt;
    }
    return text.str();
}

// Written to a temp file, flushed to the disk, then renamed over: a crash leaves the old or the new file.
bool writeFileDurably(const fs::path& path, const std::string& content, const fs::path& tempPath) {
    // The temp file must be on the same file system as the target, since a rename cannot cross
    // from one to another.
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < content.size()) {
        // A write may take only part of the data: if 6 of 10 bytes are accepted, the next call
        // offers the remaining 4 from offset 6. An error ends the loop with the count short, which
        // makes the result false.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    // close() stands first in the condition so that the descriptor is released even when writing
    // has already failed.
    if (::close(fd) != 0 || !ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    std::error_code code;
    fs::rename(tempPath, path, code);
    if (code)
        ::unlink(tempPath.c_str());
    return !code;
}

// A missing file and an unusable one both give nothing, so callers treat them alike; only the log
// tells them apart.
std::optional<Manifest> readManifestFile(const fs::path& path, const char* which, bool logMissing) {
    std::error_code code;
    if (!fs::exists(path, code)) {
        if (logMissing)
            log("AssetsManager: %s manifest %s not found", which, path.c_str());
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> text = readSmallFile(path, ManifestReader::kMaxManifestBytes, error);
    std::optional<Manifest> manifest = text ? ManifestReader::parse(*text, error) : std::nullopt;
    if (!manifest)
        log("AssetsManager: %s manifest %s unusable: %s", which, path.c_str(), error.c_str());
    return manifest;
}

// Works byte by byte and keeps '/' so that folders survive: "a b.png" becomes "a%20b.png", the
// space being 0x20 with high digit 2 and low digit 0. The unsigned type keeps bytes above 127
// valid for isalnum() and as digit indexes.
std::string encodePath(const std::string& path) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0f]);
        }
    }
    return out;
}

std::string assetUrl(const std::string& packageUrl, const std::string& path) {
    const bool slash = !packageUrl.empty() && packageUrl.back() == '/';
    return packageUrl + (slash ? "" : "/") + encodePath(path);
}

}  // namespace

AssetsManager* AssetsManager::create(const std::string& manifestPath, const std::string& storagePath) {
    return createAutoreleased<AssetsManager>(manifestPath, storagePath);
}

AssetsManager::~AssetsManager() {
    dropStaged();
}

void AssetsManager::setSearchPathHook(std::function<void(const std::string&)> hook) {
    searchPathHook() = std::move(hook);
}

void AssetsManager::setResourceResolver(std::function<std::string(const std::string&)> resolver) {
    resourceResolver() = std::move(resolver);
}

void AssetsManager::setMainThread(std::function<Scheduler*()> scheduler,
                                  std::function<EventDispatcher*()> dispatcher) {
    mainThread() = MainThread{std::move(scheduler), std::move(dispatcher)};
}

bool AssetsManager::init(const std::string& manifestPath, const std::string& storagePath) {
    static int managersMade = 0;
    // The counter gives each manager its own event name, "__assets_manager_1" for the first, so
    // listeners of one do not hear another.
    eventName_ = "__assets_manager_" + std::to_string(++managersMade);
    const std::string name = fs::path(manifestPath).filename().string();
    // Only the file name is kept: "res/game.manifest" is stored as "game.manifest". A path ending
    // in '/' has no file name and takes the default.
    manifestName_ = name.empty() || name == "." || name == ".." ? kDefaultManifestName : name;
    // A missing storage folder does not fail init(): the manager still exists, and update() then
    // reports that there is no local manifest.
    if (storagePath.empty()) {
        log("AssetsManager: no storage folder given");
        return true;
    }
    storagePath_ = storagePath.back() == '/' ? storagePath : storagePath + "/";
    storageRoot_ = fs::path(storagePath_);
    std::error_code code;
    fs::create_directories(storageRoot_, code);
    if (code) {
        log("AssetsManager: cannot create the storage folder %s: %s", storagePath_.c_str(),
            code.message().c_str());
        return true;
    }
    // Whatever is in the download folder was cut off by an earlier run.
    fs::remove_all(storageRoot_ / kDownloadFolder, code);
    // Made after the storage folder exists, as the guard requires, and before the manifests load,
    // because removing stale files goes through it.
    guard_ = std::make_unique<AssetPathGuard>(
        storageRoot_, std::initializer_list<std::string>{manifestName_, kDownloadFolder});
    loadLocalManifest(manifestPath);
    // Runs after the load, so this manager has not yet added its storage folder to the search
    // paths while the pack manifest is looked up.
    if (localLoaded_ && searchPathHook())
        searchPathHook()(storagePath_);
    return true;
}

void AssetsManager::loadLocalManifest(const std::string& manifestPath) {
    std::optional<Manifest> pack = readManifestFile(resourcePath(manifestPath), "pack", true);
    std::optional<Manifest> stored = readManifestFile(storageRoot_ / manifestName_, "stored", false);
    // A newer app brings a newer pack: the files of the older update would shadow it.
    if (pack && stored && ManifestReader::compareVersions(pack->version, stored->version) > 0) {
        log("AssetsManager: pack manifest %s is newer than the stored %s; removing the stored files",
            pack->version.c_str(), stored->version.c_str());
        removeStaleFiles(*stored);
        stored.reset();
    }
    if (stored)
        local_ = std::move(*stored);
    else if (pack)
        local_ = std::move(*pack);
    else
        return;
    localLoaded_ = true;
}

// Paths go through the guard here too, so a stored manifest cannot cause deletions outside the
// folder. The manifest is removed last: if the clean-up is cut short, the next start still finds
// it and repeats the work.
void AssetsManager::removeStaleFiles(const Manifest& stored) {
    std::error_code code;
    for (const auto& [path, asset] : stored.assets) {
        std::string reason;
        if (const auto target = guard_->resolve(path, reason))
            fs::remove(*target, code);
    }
    fs::remove(storageRoot_ / manifestName_, code);
}

void AssetsManager::update() {
    RefPtr<AssetsManager> keepAlive(this);
    if (!localLoaded_) {
        emit(Code::ERROR_NO_LOCAL_MANIFEST, "", "no local manifest");
        return;
    }
    if (phase_ != Phase::Idle) {
        log("AssetsManager: update already running");
        return;
    }
    // Set before the request goes out, so a second update() during the download is turned away
    // above.
    phase_ = Phase::FetchingManifest;
    HttpRequest request;
    request.url = local_.remoteManifestUrl;
    request.tag = manifestName_;
    request.maxBodyBytes = ManifestReader::kMaxManifestBytes;
    // The callback may outlive the manager, and a raw "this" cannot show that. The weak pointer
    // expires with alive_, so "this" is used only after that check.
    request.callback = [alive = std::weak_ptr<char>(alive_), this](const HttpResponse& response) {
        if (!alive.expired())
            onManifestResponse(response);
    };
    HttpClient::getInstance()->send(std::move(request));
}

void AssetsManager::onManifestResponse(const HttpResponse& response) {
    RefPtr<AssetsManager> keepAlive(this);
    // Back to idle before any event goes out, so a listener told of an error can call update()
    // again at once.
    phase_ = Phase::Idle;
    if (!response.succeeded) {
        log("AssetsManager: cannot download the remote manifest %s: %s", local_.remoteManifestUrl.c_str(),
            response.errorText.c_str());
        emit(Code::ERROR_DOWNLOAD_MANIFEST, "", response.errorText);
        return;
    }
    std::string text(response.body.begin(), response.body.end());
    std::string error;
    std::optional<Manifest> remote = ManifestReader::parse(text, error);
    if (!remote) {
        log("AssetsManager: remote manifest refused: %s", error.c_str());
        emit(Code::ERROR_PARSE_MANIFEST, "", error);
        return;
    }
    // An older remote version counts as up to date as well; the manager never moves to a lower
    // version.
    if (ManifestReader::compareVersions(remote->version, local_.version) <= 0) {
        emit(Code::ALREADY_UP_TO_DATE, "", "");
        return;
    }
    remote_ = std::move(*remote);
    remoteText_ = std::move(text);
    // Failed paths and staged files from an earlier attempt were judged against the previous
    // remote manifest, so neither may carry over into this one.
    failed_.clear();
    dropStaged();
    // The round starts before the event, so a listener already sees its percentage: 0 with assets
    // to fetch, 100 with none.
    startRound(changedAssets());
    emit(Code::NEW_VERSION_FOUND, "", remote_.version);
}

// Compares the two manifests, not the files on disk. If local lists a and b, and remote lists the
// same a, a b with another hash and a new c, the result is b and c.
std::vector<std::string> AssetsManager::changedAssets() const {
    std::vector<std::string> changed;
    for (const auto& [path, asset] : remote_.assets) {
        const auto known = local_.assets.find(path);
        if (known == local_.assets.end() || known->second.sha256 != asset.sha256 ||
            known->second.size != asset.size)
            changed.push_back(path);
    }
    return changed;
}

void AssetsManager::downloadFailedAssets() {
    RefPtr<AssetsManager> keepAlive(this);
    if (phase_ != Phase::Idle) {
        log("AssetsManager: update already running");
        return;
    }
    // An empty failed list can still need a retry: when only the manifest could not be written, an
    // empty round goes straight to finishRound(), which writes it again.
    if (failed_.empty() && !manifestUnwritten_) {
        log("AssetsManager: no failed assets to download");
        return;
    }
    std::vector<std::string> retry;
    // The list must be empty when the round starts, because finishRound() takes anything in it as
    // a failure of that round.
    retry.swap(failed_);
    startRound(retry);
}

// Every outcome of a round arrives on a later frame, even a refusal, so no event fires from inside
// update() or downloadFailedAssets().
void AssetsManager::startRound(const std::vector<std::string>& paths) {
    phase_ = Phase::Downloading;
    roundTotal_ = paths.size();
    roundDone_ = 0;
    if (paths.empty()) {
        later([alive = std::weak_ptr<char>(alive_), this] {
            if (alive.expired())
                return;
            RefPtr<AssetsManager> keepAlive(this);
            finishRound();
        });
        return;
    }
    std::error_code code;
    fs::create_directories(storageRoot_ / kDownloadFolder, code);
    // A refused path still counts as one outcome. Skipping it would keep the done count below the
    // total, and the round would never finish.
    for (const std::string& path : paths) {
        std::string reason;
        const std::optional<fs::path> target = guard_->resolve(path, reason);
        if (code)
            refuse(path, "cannot create the download folder: " + code.message());
        else if (!target)
            refuse(path, "refused path (" + reason + ")");
        else
            startDownload(path);
    }
}

void AssetsManager::startDownload(const std::string& path) {
    // at() throws for an unknown path. Paths come from changedAssets() or the failed list, both
    // drawn from the current remote manifest.
    const ManifestAsset& expected = remote_.assets.at(path);
    const std::string tempPath = nextTempPath();
    HttpRequest request;
    request.url = assetUrl(remote_.packageUrl, path);
    request.tag = path;
    // The manifest's size is the cap: a server cannot fill the disk with more than it promised.
    request.maxBodyBytes = std::max<uint64_t>(expected.size, 1);
    request.callback = [alive = std::weak_ptr<char>(alive_), this, path,
                        tempPath](const HttpResponse& response) {
        // With the manager gone, no staged list names this file, so the callback has to delete it
        // itself.
        if (alive.expired()) {
            std::error_code ignored;
            fs::remove(tempPath, ignored);
            return;
        }
        onAssetDone(path, tempPath, response);
    };
    HttpClient::getInstance()->downloadToFile(std::move(request), tempPath);
}

// Sends the refusal down the same path as a failed download, so it is counted and reported alike.
// The empty temp path tells onAssetDone() that there is no file to remove.
void AssetsManager::refuse(const std::string& path, const std::string& reason) {
    HttpResponse refusal;
    refusal.tag = path;
    refusal.errorText = reason;
    later([alive = std::weak_ptr<char>(alive_), this, path, refusal] {
        if (!alive.expired())
            onAssetDone(path, "", refusal);
    });
}

void AssetsManager::onAssetDone(const std::string& path, const std::string& tempPath,
                                const HttpResponse& response) {
    RefPtr<AssetsManager> keepAlive(this);
    std::string reason;
    if (verify(path, response, reason)) {
        stage(path, tempPath);
        emit(Code::ASSET_UPDATED, path, "");
    } else {
        std::error_code ignored;
        if (!tempPath.empty())
            fs::remove(tempPath, ignored);
        fail(path, reason);
    }
    // Counted after the outcome event and before the progress event: for the first of 4 assets,
    // ASSET_UPDATED or ERROR_UPDATING carries 0 percent and PROGRESS carries 25. Failures count as
    // done too.
    ++roundDone_;
    emit(Code::PROGRESS, path, "");
    // The phase is still Downloading during the events above, so a listener cannot start another
    // round and reset these counts.
    if (roundDone_ == roundTotal_)
        finishRound();
}

void AssetsManager::fail(const std::string& path, const std::string& reason) {
    failed_.push_back(path);
    log("AssetsManager: %s not updated: %s", path.c_str(), reason.c_str());
    emit(Code::ERROR_UPDATING, path, reason);
}

// Relies on the size and hash reported in the response; the file is not read again. Size comes
// before hash because a wrong length gives the more telling reason.
bool AssetsManager::verify(const std::string& path, const HttpResponse& response, std::string& reason) const {
    const ManifestAsset& expected = remote_.assets.at(path);
    if (!response.succeeded) {
        reason = response.errorText;
        return false;
    }
    if (response.fileSize != expected.size) {
        reason = "size " + std::to_string(response.fileSize) + " instead of " + std::to_string(expected.size);
        return false;
    }
    if (response.sha256 != expected.sha256) {
        reason = "SHA-256 does not match the manifest";
        return false;
    }
    return true;
}

void AssetsManager::stage(const std::string& path, const std::string& tempPath) {
    std::error_code ignored;
    // A path staged twice keeps only the newer file; the earlier temp file would otherwise be left
    // with nothing pointing to it.
    if (const auto earlier = staged_.find(path); earlier != staged_.end() && earlier->second != tempPath)
        fs::remove(earlier->second, ignored);
    staged_[path] = tempPath;
}

void AssetsManager::dropStaged() {
    std::error_code ignored;
    for (const auto& [path, tempPath] : staged_)
        fs::remove(tempPath, ignored);
    staged_.clear();
}

bool AssetsManager::moveIntoPlace(const std::string& path, const std::string& tempPath,
                                  std::string& reason) const {
    // Checked again: a link may have appeared in the storage folder while the file was on its way.
    const std::optional<fs::path> target = guard_->resolve(path, reason);
    if (!target)
        return false;
    std::error_code code;
    fs::create_directories(target->parent_path(), code);
    // The download folder lies within the storage folder, so this is normally a plain rename,
    // which replaces an older file in one step.
    if (!code)
        fs::rename(tempPath, *target, code);
    if (code)
        reason = "cannot install: " + code.message();
    return !code;
}

// Files move in only once the whole round is in: a failed round leaves the installed files as the
// local manifest describes them, and its checked files wait in the download folder for the retry.
void AssetsManager::finishRound() {
    // Idle again before the result is announced, so a listener to UPDATE_FAILED can call
    // downloadFailedAssets() directly.
    phase_ = Phase::Idle;
    if (!failed_.empty()) {
        emit(Code::UPDATE_FAILED, "", std::to_string(failed_.size()) + " asset(s) failed");
        return;
    }
    std::map<std::string, std::string> staged;
    // The member is emptied before the moves, so a later round or dropStaged() does not meet temp
    // files that are already gone.
    staged.swap(staged_);
    for (const auto& [path, tempPath] : staged) {
        std::string reason;
        if (!moveIntoPlace(path, tempPath, reason)) {
            std::error_code ignored;
            fs::remove(tempPath, ignored);
            fail(path, reason);
        }
    }
    // Files that did move stay installed, while the local manifest keeps its old version. A retry
    // fetches only the paths that failed.
    if (!failed_.empty()) {
        emit(Code::UPDATE_FAILED, "", std::to_string(failed_.size()) + " asset(s) failed");
        return;
    }
    const fs::path manifestFile = storageRoot_ / manifestName_;
    std::error_code code;
    // An empty round creates no download folder in startRound(), yet the manifest's temp file
    // needs one.
    fs::create_directories(storageRoot_ / kDownloadFolder, code);
    // Written after the assets because it marks them as installed: if the program stops earlier,
    // the old manifest remains and the next update lists the changed assets again.
    manifestUnwritten_ = !writeFileDurably(manifestFile, remoteText_, nextTempPath());
    if (manifestUnwritten_) {
        log("AssetsManager: cannot write %s", manifestFile.c_str());
        emit(Code::UPDATE_FAILED, "", "cannot write " + manifestName_);
        return;
    }
    // Taken over only once the file is on disk, so the version in memory does not run ahead of the
    // stored one.
    local_ = remote_;
    emit(Code::UPDATE_FINISHED, "", "");
}

// The counter is shared by all managers, so names do not repeat within a run. It restarts at 1
// with the program, which is why init() empties the folder first.
std::string AssetsManager::nextTempPath() const {
    static uint64_t counter = 0;
    return (storageRoot_ / kDownloadFolder / (std::to_string(++counter) + ".part")).string();
}

// Measures finished assets, not bytes: 3 of 4 is 75 however large the last one is. An empty round
// gives 100 and avoids a division by zero.
float AssetsManager::percent() const {
    if (roundTotal_ == 0)
        return 100.f;
    return 100.f * static_cast<float>(roundDone_) / static_cast<float>(roundTotal_);
}

void AssetsManager::emit(Code code, const std::string& assetId, const std::string& message) {
    // Lives on this stack frame and is passed on by address, so a listener that needs it later
    // must copy it.
    AssetsManagerEvent event{code, assetId, percent(), message};
    // The listeners may release the manager while they run: keep it until both deliveries are done.
    RefPtr<AssetsManager> keep(this);
    const std::string eventName = eventName_;
    if (callback_) {
        // A copy: the callback may replace itself while it runs.
        const EventCallback callback = callback_;
        callback(event);
    }
    // Looked up after the callback has run, so a dispatcher replaced in the meantime is the one
    // that gets the event.
    EventDispatcher* dispatcher = mainThread().dispatcher ? mainThread().dispatcher() : nullptr;
    if (dispatcher)
        dispatcher->dispatchCustomEvent(eventName, &event);
    else
        log("AssetsManager: no event dispatcher set up; %s reached only the callback", eventName.c_str());
}

}  // namespace engine
