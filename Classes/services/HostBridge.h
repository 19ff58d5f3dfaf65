#pragma once

#include <memory>
#include <string>

#include "services/Host.h"

// The game's one door to the app's host part. Each call goes to the installed Host; a method the host
// lacks (or no host at all) is skipped, and a query then answers false. The host's four ad callbacks
// reach AdMobSonarListener's relays on the main thread: at once when the host calls from there, at the
// start of the next frame when it calls from another thread.
class HostBridge {
public:
    // Installs the host every later call goes to and attaches its ad callbacks; the bridge keeps it.
    // Null removes the current host. Main thread only.
    static void setHost(std::unique_ptr<Host> host);
    // The installed host, or null; it lives until the next setHost.
    [[nodiscard]] static Host* getHost();

    class AdMob {
    public:
        // Hands the ad configuration text to the host, which sets up the ads named in it.
        static void initAdInfo(const std::string& configText);
        // Asks the host to start loading the ad `name`.
        static void cache(const std::string& name);
        // Asks the host to show the ad `name`.
        static void show(const std::string& name);
        // True when the host has the ad `name` loaded.
        [[nodiscard]] static bool isAvailable(const std::string& name);
    };

    class Internet {
    public:
        // True when the host reports the device online.
        [[nodiscard]] static bool checkInternet();
    };

    class GoogleAnalytics {
    public:
        // Hands one analytics event to the host.
        static void sendEvent(const std::string& category, const std::string& action,
                              const std::string& label);
    };

    class Gallery {
    public:
        // Asks the host to put `fileName` (in the writable folder) into the gallery album `albumName`.
        static void saveToAlbum(const std::string& fileName, const std::string& albumName);
    };

    class AndroidShare {
    public:
        // Opens the host's sharing with `title` and `text`; the picture path never reaches the host.
        static void AndroidShareText(const std::string& title, const std::string& text,
                                     const std::string& picturePath);
    };

    class Utils {
    public:
        // Asks the host to open the store page of `storeId`.
        static void openAppOnStore(const std::string& storeId);
        // True when the host reports the game `storeId` installed.
        [[nodiscard]] static bool CheckAppIstalled(const std::string& storeId);
    };

    class Facebook {
    public:
        // Asks the host to open the social page `pageName` / `pageId`.
        static void openFacebookPage(const std::string& pageName, const std::string& pageId);
    };

    class IOS {
    public:
        // The other platform's set-up: nothing to do here.
        static void Setup() {}
    };
};
