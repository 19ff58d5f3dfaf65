#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetgen {

// The four difficulty names in one language, and the font that writes its script.
struct SignTitles {
    // The language code the game holds ("en", "jp", "cn" ...): the skin's name.
    std::string code;
    std::string fontFamily;
    // Easy, normal, hard, hardest.
    std::array<std::string, 4> titles;
};

// Every language the game speaks, English first (the signs' default skin).
[[nodiscard]] const std::vector<SignTitles>& signTitles();

}  // namespace assetgen
