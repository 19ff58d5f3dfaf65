/*
 * Reads the translation table from the data folder and turns each file it lists into an indented
 * JSON object, which goes to the output folder under the stem the table gives. An unreadable table
 * ends the run before anything is written.
 */
#include "families/LanguageFiles.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "TranslationTable.h"

namespace assetgen {
namespace {

std::string toJson(const TranslationTable::Texts& texts) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    writer.StartObject();
    for (const auto& [key, text] : texts) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace

bool LanguageFiles::generate(GenerationContext& context) {
    const auto table =
        TranslationTable::read((context.dataFolder / "translations.json").string(), context.settings);
    if (!table)
        return false;
    bool ok = true;
    for (const TranslationTable::File& file : table->files()) {
        const std::string path = "Language/" + file.stem + ".json";
        // The write stands left of the &&, so it still runs after an earlier file has failed; one
        // failure is enough to make the result false.
        ok = context.output.write(path, toJson(file.texts)) != OutputFolder::Outcome::Failed && ok;
    }
    return ok;
}

}  // namespace assetgen
