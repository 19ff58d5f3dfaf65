/*
 * Builds the advertising settings as indented JSON in memory and writes them out in one go. The
 * text depends only on the table of ads, so each run gives the same content.
 */
#include "effects/AdConfiguration.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace assetgen {
namespace {

struct DeclaredAd {
    const char* name;
    const char* type;
};

// Each entry becomes one object under "ads", in this order, keyed by its name.
constexpr DeclaredAd kAds[] = {
    {"gameover", "interstitial"},
    {"reward", "rewarded_video"},
    {"home", "banner"},
};

}  // namespace

std::string AdConfiguration::text() {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    writer.Key("android");
    writer.StartObject();
    writer.Key("AdMob");
    writer.StartObject();
    writer.Key("ads");
    writer.StartObject();
    for (const DeclaredAd& ad : kAds) {
        writer.Key(ad.name);
        writer.StartObject();
        writer.Key("type");
        writer.String(ad.type);
        writer.Key("is_designed_for_families");
        writer.Bool(true);
        writer.EndObject();
    }
    // Closes "ads", "AdMob", "android" and the root, in that order.
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    // The writer adds no final line break itself.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool AdConfiguration::generate(GenerationContext& context) {
    return context.output.write("sdkbox_config.json", text()) != OutputFolder::Outcome::Failed;
}

}  // namespace assetgen
