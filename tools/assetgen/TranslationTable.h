#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"

namespace assetgen {

// The interface texts of every language file, read from data/translations.json: an object of file stems
// ("en", "ge", ..., "infoGame"), each an object of key to text. "{title}", "{publisher}" and
// "{socialPage}" in a text become the build settings' app title, publisher name and social page name.
class TranslationTable {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;
    struct File {
        std::string stem;
        Texts texts;  // in the order written
    };

    // Nothing (logged) when the file is missing or not an object of objects of strings.
    [[nodiscard]] static std::optional<TranslationTable> read(const std::string& path,
                                                              const BuildSettings& settings);

    [[nodiscard]] const std::vector<File>& files() const { return files_; }
    // Every text of every file, one after another (for the fonts' character sets).
    [[nodiscard]] std::string allText() const;

private:
    std::vector<File> files_;
};

}  // namespace assetgen
