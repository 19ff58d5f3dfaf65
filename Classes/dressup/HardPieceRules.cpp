/*
 * Answers questions about a dress-up piece from constant tables, keyed by the piece's name and,
 * for picture swaps and twinkling, by the doll as well. The scale and z-order queries share one
 * lookup, which ends in a default row, so they have an answer for any name. The other two scan
 * their own tables and report no match as null or false. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "dressup/HardPieceRules.h"

#include <cstring>

namespace {

constexpr int kAnyTag = -1;
constexpr const char* kAnyDoll = "";

// Wings sit behind the body, skirts just in front of it, everything else in front of all.
constexpr int kBehindBody = -1;
constexpr int kOverBody = 1;
constexpr int kInFront = 19;

struct NameRule {
    const char* piece;
    std::optional<float> waitingScale;
    std::optional<int> baseZOrder;
    std::optional<int> placedZOrder;
};

// Names are compared whole, so the order of rows does not matter: "CanhTo" finds its own row,
// never the "Canh" one. An empty optional tells the caller to apply nothing, which is not the same
// as a z-order of 0.
const NameRule kNameRules[] = {
    {"CanhTo", 0.6f, kBehindBody, kBehindBody},
    {"CanhVua", 0.8f, kBehindBody, kBehindBody},
    {"Canh", std::nullopt, kBehindBody, std::nullopt},
    {"VayTo", 0.6f, kOverBody, std::nullopt},
    {"VayVua", 0.8f, kOverBody, std::nullopt},
    {"NeedUnder", std::nullopt, kOverBody, kOverBody},
    // Keeps whatever z-order it has, so it stays above the others.
    {"NearTop", std::nullopt, std::nullopt, std::nullopt},
};
const NameRule kOrdinaryPiece{"", std::nullopt, kInFront, std::nullopt};

// Name and doll together identify a row: NeedUnder appears twice, with different pictures for
// Doll_20 and Doll_23.
const HardPieceRules::PictureSwap kPictureSwaps[] = {
    {"Guong", "Doll_12", "HardMode/Res/needChange/guong.png", "HardMode/Res/beforeChang/guong.png", true},
    {"Phone", "Doll_13", "HardMode/Res/needChange/phone.png", "HardMode/Res/beforeChang/phone.png", false},
    {"VayVua", "Doll_8", "HardMode/Res/needChange/new1_hand.png", "HardMode/Res/beforeChang/new1_2.png",
     true},
    {"NeedUnder", "Doll_20", "HardMode/Res/needChange/new3_5.png", "HardMode/Res/beforeChang/new3_5_2.png",
     true},
    {"Giay2_NeedChange", "Doll_20", "HardMode/Res/needChange/new3_9.png",
     "HardMode/Res/beforeChang/new3_9_2.png", true},
    {"Giay1_NeedChange", "Doll_20", "HardMode/Res/needChange/new3_10.png",
     "HardMode/Res/beforeChang/new3_10_2.png", true},
    {"NeedUnder", "Doll_23", "HardMode/Res/needChange/new6_hand.png", "HardMode/Res/beforeChang/new6_2.png",
     true},
};

struct TwinkleRule {
    const char* piece;
    const char* doll;
    int tag;
};

const TwinkleRule kTwinkleRules[] = {
    {"Tiny", kAnyDoll, kAnyTag},
    {"NeedTop", "Doll_23", kAnyTag},
    {"NeedTop", "Doll_20", 9},
    {"NeedTop", "Doll_8", 3},
};

const NameRule& ruleFor(const std::string& piece) {
    for (const NameRule& rule : kNameRules) {
        if (piece == rule.piece)
            return rule;
    }
    return kOrdinaryPiece;
}

}  // namespace

std::optional<float> HardPieceRules::waitingScale(const std::string& piece) {
    return ruleFor(piece).waitingScale;
}

std::optional<int> HardPieceRules::baseZOrder(const std::string& piece) {
    return ruleFor(piece).baseZOrder;
}

std::optional<int> HardPieceRules::placedZOrder(const std::string& piece) {
    return ruleFor(piece).placedZOrder;
}

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not delete it.
const HardPieceRules::PictureSwap* HardPieceRules::pictureSwap(const std::string& piece,
                                                               const std::string& doll) {
    for (const PictureSwap& swap : kPictureSwaps) {
        if (piece == swap.piece && doll == swap.doll)
            return &swap;
    }
    return nullptr;
}

bool HardPieceRules::twinkles(const std::string& piece, const std::string& doll, int tag) {
    for (const TwinkleRule& rule : kTwinkleRules) {
        // A row holding kAnyDoll or kAnyTag leaves that part unchecked. NeedTop on Doll_20
        // twinkles with tag 9 but not with tag 3, while on Doll_23 its tag is ignored.
        const bool dollMatches = std::strlen(rule.doll) == 0 || doll == rule.doll;
        if (piece == rule.piece && dollMatches && (rule.tag == kAnyTag || tag == rule.tag))
            return true;
    }
    return false;
}
