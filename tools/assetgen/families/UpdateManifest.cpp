/*
 * Serialises a small JSON object, with two addresses copied from the build settings, and writes it
 * as "project.manifest".
 */
#include "families/UpdateManifest.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace assetgen {

std::string UpdateManifest::manifestText(const BuildSettings& settings) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    writer.StartObject();
    writer.Key("version");
    writer.String("1.0.0");
    writer.Key("remoteManifestUrl");
    writer.String(settings.remoteManifestUrl.c_str());
    writer.Key("packageUrl");
    writer.String(settings.packageUrl.c_str());
    writer.Key("assets");
    writer.StartObject();
    writer.EndObject();
    writer.EndObject();
    // The explicit size copies the buffer by length, not up to a terminator. The writer stops at
    // the closing brace, so the final newline is added here.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool UpdateManifest::generate(GenerationContext& context) {
    return context.output.write("project.manifest", manifestText(context.settings)) !=
           OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
