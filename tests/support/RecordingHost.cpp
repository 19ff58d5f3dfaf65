/*
 * Backs a test double with one log and a few scripted answers. Every host call goes through
 * record() before anything else happens, so calls_ holds the calls in the order the game made
 * them, and the counting and filtering methods are plain scans over it. The answers come from
 * containers that the test fills beforehand; names it never scripted get false. Callbacks run only
 * when a test fires them, straight on the caller's stack, so no ad event follows from showing or
 * caching an ad.
 */
#include "support/RecordingHost.h"

#include <algorithm>
#include <iterator>
#include <utility>

void RecordingHost::setAvailable(const std::string& adName, bool available) {
    // Setting an ad either way also drops its countdown, so a test that wants expiry calls
    // setAvailable first and expireAfterQueries after it.
    available_[adName] = available;
    queriesBeforeExpiry_.erase(adName);
}

void RecordingHost::setInstalled(const std::string& storeId, bool installed) {
    if (installed)
        installed_.insert(storeId);
    else
        installed_.erase(storeId);
}

std::vector<HostCall> RecordingHost::callsTo(HostMethod method) const {
    std::vector<HostCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [method](const HostCall& call) { return call.method == method; });
    return matching;
}

int RecordingHost::countCalls(HostMethod method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [method](const HostCall& call) { return call.method == method; }));
}

int RecordingHost::countCalls(HostMethod method, const std::string& firstArg) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& call) {
        // Calls without arguments, such as isConnected, are in the same log, so the empty check
        // must come before front().
        return call.method == method && !call.args.empty() && call.args.front() == firstArg;
    }));
}

void RecordingHost::fireReceived(const std::string& adName) {
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidReceiveAdEvent(adName);
}

void RecordingHost::fireFullScreenDismissed(const std::string& adName) {
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidDismissFullScreenEvent(adName);
}

void RecordingHost::fireRewardedDismissed(const std::string& adName) {
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidDismissRewardedEvent(adName);
}

void RecordingHost::fireReward(const std::string& adName, int32_t amount) {
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobRewardEvent(adName, amount);
}

void RecordingHost::record(HostMethod method, std::vector<std::string> args) {
    calls_.push_back(HostCall{method, std::move(args)});
}

void RecordingHost::initAdInfo(const std::string& configText) {
    record(HostMethod::initAdInfo, {configText});
}

void RecordingHost::cacheAdmobAd(const std::string& name) {
    record(HostMethod::cacheAdmobAd, {name});
}

void RecordingHost::showAdmobAd(const std::string& name) {
    record(HostMethod::showAdmobAd, {name});
}

bool RecordingHost::isAvailableAdmobAd(const std::string& name) {
    record(HostMethod::isAvailableAdmobAd, {name});
    if (const auto expiring = queriesBeforeExpiry_.find(name); expiring != queriesBeforeExpiry_.end()) {
        // The count is tested before it is lowered. With 2 queries the first two calls see 2 and 1
        // and leave the ad alone; the third sees 0 and marks it unavailable. The entry stays and
        // goes on falling below zero, so the ad remains expired until setAvailable erases it.
        if (expiring->second-- <= 0)
            available_[name] = false;
    }
    const auto found = available_.find(name);
    // A countdown alone does not make an ad available: without an earlier setAvailable(name, true)
    // the answer is false from the first query.
    return found != available_.end() && found->second;
}

bool RecordingHost::isConnected() {
    record(HostMethod::isConnected, {});
    return connected_;
}

void RecordingHost::SendGAEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
    record(HostMethod::SendGAEvent, {category, action, label});
}

void RecordingHost::saveToAlbum(const std::string& fileName, const std::string& albumName) {
    record(HostMethod::saveToAlbum, {fileName, albumName});
}

void RecordingHost::AndroidShareText(const std::string& title, const std::string& text) {
    record(HostMethod::AndroidShareText, {title, text});
}

void RecordingHost::openAppOnStore(const std::string& storeId) {
    record(HostMethod::openAppOnStore, {storeId});
}

void RecordingHost::openFacebookPage(const std::string& pageName, const std::string& pageId) {
    record(HostMethod::openFacebookPage, {pageName, pageId});
}

bool RecordingHost::checkAppInstalled(const std::string& storeId) {
    record(HostMethod::checkAppInstalled, {storeId});
    return installed_.contains(storeId);
}
