#pragma once

#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The pictures of hard mode's photo: the camera button, the white frame round the photo, and the
// close and share buttons at its corner.
class PhotoPictures {
public:
    static constexpr int kButtonSize = 116;
    static constexpr int kSmallButtonSize = 96;
    // The photo is the screen; the frame is a little larger on a 1334 × 750 screen.
    static constexpr int kFrameWidth = 1334;
    static constexpr int kFrameHeight = 760;

    [[nodiscard]] static engine::RgbaImage cameraButton();
    [[nodiscard]] static engine::RgbaImage shareButton();
    [[nodiscard]] static engine::RgbaImage closeButton();
    [[nodiscard]] static engine::RgbaImage whiteFrame();
};

}  // namespace assetgen
