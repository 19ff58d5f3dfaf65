#pragma once

#include <optional>
#include <string>

// What a hard-mode piece's name (set in the doll's layout) says about it: how small it waits, where it
// is drawn among its siblings (the body is at 0), which doll swaps its picture while it is away, and
// which pieces twinkle. Plain data; HardMode applies it.
class HardPieceRules {
public:
    // The two pictures of a piece that looks different off the doll (a closed and an open mirror).
    struct PictureSwap {
        const char* piece;
        const char* doll;
        const char* placedPicture;
        const char* awayPicture;
        // The doll starts out showing the placed picture; the phone keeps its layout picture instead.
        bool placedAtSetUp;
    };

    // The scale while waiting (wings and wide skirts shrink); nothing for a piece that keeps its size.
    [[nodiscard]] static std::optional<float> waitingScale(const std::string& piece);
    // The z-order among the body's siblings when not held; nothing for a piece that keeps whatever it had.
    [[nodiscard]] static std::optional<int> baseZOrder(const std::string& piece);
    // The z-order a placed piece takes instead of its saved one; nothing when the saved one stands.
    [[nodiscard]] static std::optional<int> placedZOrder(const std::string& piece);
    // The swap of `piece` on `doll`, or null when its picture never changes.
    [[nodiscard]] static const PictureSwap* pictureSwap(const std::string& piece, const std::string& doll);
    // Whether the piece called `piece` with tag `tag` on `doll` sparkles every few seconds.
    [[nodiscard]] static bool twinkles(const std::string& piece, const std::string& doll, int tag);
};
