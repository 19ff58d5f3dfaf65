/*
 * Writes the settings' source text unchanged; every outcome except Failed counts as success.
 */
#include "families/BuildSettingsFile.h"

namespace assetgen {

bool BuildSettingsFile::generate(GenerationContext& context) {
    return context.output.write("settings.json", context.settings.sourceText) !=
           OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
