#pragma once

#include <string>

namespace engine {

// What the asset-update manager tells its listener, always on the main thread.
struct AssetsManagerEvent {
    enum class Code {
        ERROR_NO_LOCAL_MANIFEST,
        ERROR_DOWNLOAD_MANIFEST,
        ERROR_PARSE_MANIFEST,
        NEW_VERSION_FOUND,
        ALREADY_UP_TO_DATE,
        PROGRESS,
        ASSET_UPDATED,
        ERROR_UPDATING,
        UPDATE_FINISHED,
        UPDATE_FAILED,
    };

    Code code = Code::ERROR_NO_LOCAL_MANIFEST;
    // The asset's manifest path for ASSET_UPDATED, ERROR_UPDATING and PROGRESS; empty otherwise.
    std::string assetId;
    // Share of this round's files done (installed or failed), 0 to 100.
    float percent = 0.f;
    // One line on what went wrong, for the error codes.
    std::string message;
};

}  // namespace engine
