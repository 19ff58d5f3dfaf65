#pragma once

#include <string>

// The build settings the services read: remote files, links, store ids and the publisher's names.
// A missing setting reads as "" with one log line.
class ServiceSettings {
public:
    // Where the game-info property list and the publisher-info text are fetched from.
    [[nodiscard]] static std::string gameInfoUrl();
    [[nodiscard]] static std::string publisherInfoUrl();
    // The publisher's name in the store's search, its id in the other store, its social page.
    [[nodiscard]] static std::string playPublisherName();
    [[nodiscard]] static std::string appStorePublisherId();
    [[nodiscard]] static std::string fanpageName();
    [[nodiscard]] static std::string fanpageId();
    // The other store's app-link base (its app pages are the base, "/app/id" and the id).
    [[nodiscard]] static std::string appStoreLinkBase();
    [[nodiscard]] static std::string websiteUrl();
    // The game's share and download links and the name it shows.
    [[nodiscard]] static std::string shareLink();
    [[nodiscard]] static std::string downloadLink();
    [[nodiscard]] static std::string displayName();
    // The game's own id in this platform's store and its numeric id in the other store.
    [[nodiscard]] static std::string gameStoreId();
    [[nodiscard]] static std::string gameOtherStoreId();
};
