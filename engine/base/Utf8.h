#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 to code points and back. Text in the game comes from files that can arrive with asset updates,
// so a malformed sequence is never trusted: each bad byte becomes U+FFFD and decoding goes on.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    [[nodiscard]] static std::u32string decode(std::string_view text);
    [[nodiscard]] static std::string encode(std::u32string_view codepoints);
};

}  // namespace engine
