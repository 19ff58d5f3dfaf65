#pragma once

#include <string>

// The host's static methods the game may call, named as the host names them.
enum class HostMethod {
    initAdInfo,
    cacheAdmobAd,
    showAdmobAd,
    isAvailableAdmobAd,
    isConnected,
    SendGAEvent,
    saveToAlbum,
    AndroidShareText,
    openAppOnStore,
    openFacebookPage,
    checkAppInstalled,
};

// The host's own name of `method` ("SendGAEvent"); what the host log and test messages show.
[[nodiscard]] inline std::string hostMethodName(HostMethod method) {
    switch (method) {
        case HostMethod::initAdInfo:
            return "initAdInfo";
        case HostMethod::cacheAdmobAd:
            return "cacheAdmobAd";
        case HostMethod::showAdmobAd:
            return "showAdmobAd";
        case HostMethod::isAvailableAdmobAd:
            return "isAvailableAdmobAd";
        case HostMethod::isConnected:
            return "isConnected";
        case HostMethod::SendGAEvent:
            return "SendGAEvent";
        case HostMethod::saveToAlbum:
            return "saveToAlbum";
        case HostMethod::AndroidShareText:
            return "AndroidShareText";
        case HostMethod::openAppOnStore:
            return "openAppOnStore";
        case HostMethod::openFacebookPage:
            return "openFacebookPage";
        case HostMethod::checkAppInstalled:
            return "checkAppInstalled";
    }
    return "unknown";
}
