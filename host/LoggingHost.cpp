/*
 * Sits between the game and another host and records the traffic both ways. Calls come in through
 * the Host methods and go on to inner_; ad events come back through the private HostAdCallbacks
 * side and go on to the callbacks installed on this object. Both paths end in writeLine, which
 * adds one JSON object to file_. Calls without an answer are written before they are forwarded,
 * calls with an answer after it is known. hasMethod is passed on without a line.
 */
#include "host/LoggingHost.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"

// Takes ownership of the inner host, which must not be null since it is used right here.
LoggingHost::LoggingHost(std::unique_ptr<Host> inner, const std::string& path) : inner_(std::move(inner)) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        engine::log("host log: cannot open %s; host calls are not logged", path.c_str());
    // The wrapped host reports to us, and we pass it on to whoever the bridge installs here.
    inner_->setAdCallbacks(this);
}

// inner_ is destroyed only after this body, so its callback pointer is cleared first; otherwise
// anything it reported while going down would reach an object already half destroyed.
LoggingHost::~LoggingHost() {
    inner_->setAdCallbacks(nullptr);
    if (file_)
        std::fclose(file_);
}

void LoggingHost::writeLine(const char* kind, const std::string& name, const std::vector<std::string>& args,
                            std::optional<bool> result) {
    // Without a file only the writing is skipped; the callers still forward.
    if (!file_)
        return;
    // A reward of 1 for an ad named "gift" at 2.5 seconds gives
    // {"time":2.5,"callback":"admobRewardEvent","args":["gift","1"]}. RapidJSON escapes control
    // characters inside strings, so an argument with a line break still makes a single line.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("time");
    writer.Double(engine::Director::getInstance()->getTotalTime());
    writer.Key(kind);
    // The length is passed along, so a zero byte inside the text does not cut it short.
    writer.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    writer.Key("args");
    writer.StartArray();
    for (const std::string& arg : args)
        writer.String(arg.c_str(), static_cast<rapidjson::SizeType>(arg.size()));
    writer.EndArray();
    // The key is left out when there is no answer, which keeps a call that returned false apart
    // from one that returns nothing.
    if (result) {
        writer.Key("result");
        writer.Bool(*result);
    }
    writer.EndObject();
    std::fprintf(file_, "%s\n", buffer.GetString());
    // A killed run still leaves every line it made.
    std::fflush(file_);
}

void LoggingHost::writeCall(HostMethod method, const std::vector<std::string>& args,
                            std::optional<bool> result) {
    writeLine("call", hostMethodName(method), args, result);
}

// Callbacks return nothing, so their lines never carry a result.
void LoggingHost::writeCallback(const char* name, const std::vector<std::string>& args) {
    writeLine("callback", name, args, std::nullopt);
}

void LoggingHost::initAdInfo(const std::string& configText) {
    // Written before forwarding, so events the inner host sends during the call come after it in
    // the file, and the line is there even if the call never returns.
    writeCall(HostMethod::initAdInfo, {configText});
    inner_->initAdInfo(configText);
}

void LoggingHost::cacheAdmobAd(const std::string& name) {
    writeCall(HostMethod::cacheAdmobAd, {name});
    inner_->cacheAdmobAd(name);
}

void LoggingHost::showAdmobAd(const std::string& name) {
    writeCall(HostMethod::showAdmobAd, {name});
    inner_->showAdmobAd(name);
}

bool LoggingHost::isAvailableAdmobAd(const std::string& name) {
    // The answer is needed for the line, so here the inner host is asked first. The other methods
    // that return a bool follow the same order.
    const bool available = inner_->isAvailableAdmobAd(name);
    writeCall(HostMethod::isAvailableAdmobAd, {name}, available);
    return available;
}

bool LoggingHost::isConnected() {
    const bool connected = inner_->isConnected();
    writeCall(HostMethod::isConnected, {}, connected);
    return connected;
}

void LoggingHost::SendGAEvent(const std::string& category, const std::string& action,
                              const std::string& label) {
    writeCall(HostMethod::SendGAEvent, {category, action, label});
    inner_->SendGAEvent(category, action, label);
}

void LoggingHost::saveToAlbum(const std::string& fileName, const std::string& albumName) {
    writeCall(HostMethod::saveToAlbum, {fileName, albumName});
    inner_->saveToAlbum(fileName, albumName);
}

void LoggingHost::AndroidShareText(const std::string& title, const std::string& text) {
    writeCall(HostMethod::AndroidShareText, {title, text});
    inner_->AndroidShareText(title, text);
}

void LoggingHost::openAppOnStore(const std::string& storeId) {
    writeCall(HostMethod::openAppOnStore, {storeId});
    inner_->openAppOnStore(storeId);
}

void LoggingHost::openFacebookPage(const std::string& pageName, const std::string& pageId) {
    writeCall(HostMethod::openFacebookPage, {pageName, pageId});
    inner_->openFacebookPage(pageName, pageId);
}

bool LoggingHost::checkAppInstalled(const std::string& storeId) {
    const bool installed = inner_->checkAppInstalled(storeId);
    writeCall(HostMethod::checkAppInstalled, {storeId}, installed);
    return installed;
}

void LoggingHost::admobDidReceiveAdEvent(const std::string& name) {
    writeCallback("admobDidReceiveAdEvent", {name});
    // These are the callbacks installed on this wrapper, not the inner host's, which point back
    // here. With none installed the event is only logged.
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidReceiveAdEvent(name);
}

void LoggingHost::admobDidDismissFullScreenEvent(const std::string& name) {
    writeCallback("admobDidDismissFullScreenEvent", {name});
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidDismissFullScreenEvent(name);
}

void LoggingHost::admobDidDismissRewardedEvent(const std::string& name) {
    writeCallback("admobDidDismissRewardedEvent", {name});
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobDidDismissRewardedEvent(name);
}

void LoggingHost::admobRewardEvent(const std::string& name, int32_t amount) {
    // The arguments in a line are all strings, so the amount is logged as text but passed on as a
    // number.
    writeCallback("admobRewardEvent", {name, std::to_string(amount)});
    if (HostAdCallbacks* callbacks = getAdCallbacks())
        callbacks->admobRewardEvent(name, amount);
}
