/*
 * Turns the configuration text into a map from ad name to type and families flag, by walking
 * android, AdMob and ads in turn. A failure on that path is logged and gives an empty map, while a
 * faulty single ad is logged and skipped so the others still load. The JSON pointers used on the
 * way point into the local document, and the entries take their own copies of the names.
 */
#include "services/AdConfigReader.h"

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"

namespace {

using JsonValue = rapidjson::Value;

// The member `name` of `object` when `object` is an object that has it, else null.
const JsonValue* memberOf(const JsonValue& object, const char* name) {
    // RapidJSON allows FindMember on objects alone, so this check must come first. It also lets
    // read() chain lookups: if android is a number, the AdMob lookup simply gives null.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Only the literal true counts: a kid-safe flag must never be guessed from "yes" or 1.
bool isLiteralTrue(const JsonValue& value) {
    return value.IsBool() && value.GetBool();
}

// A type that is not a text reads like an unknown type name: a banner, which no screen shows.
int typeOf(const JsonValue& value) {
    return value.IsString() ? adTypeFromName(std::string(value.GetString(), value.GetStringLength()))
                            : kAdTypeBanner;
}

// Needs `ads` to be an object, which read() checks before the call. If a name occurs twice, the
// later valid entry replaces the earlier one.
void readAds(const JsonValue& ads, std::map<std::string, AdEntry>& entries) {
    for (auto member = ads.MemberBegin(); member != ads.MemberEnd(); ++member) {
        if (!member->name.IsString() || !member->value.IsObject()) {
            engine::log("error parsing the json sdkbox_config setting ads member wrong");
            continue;
        }
        const JsonValue* type = memberOf(member->value, "type");
        const JsonValue* families = memberOf(member->value, "is_designed_for_families");
        // An absent flag drops the ad, but a flag of the wrong type doesn't: with
        // "is_designed_for_families": "yes" the ad is kept and marked false.
        if (!type || !families) {
            engine::log("error parsing the json sdkbox_config ads no member type");
            continue;
        }
        const std::string name(member->name.GetString(), member->name.GetStringLength());
        entries[name] = AdEntry{typeOf(*type), isLiteralTrue(*families)};
    }
}

}  // namespace

std::map<std::string, AdEntry> AdConfigReader::read(const std::string& configText) {
    std::map<std::string, AdEntry> entries;
    rapidjson::Document document;
    std::string error;
    if (!engine::JsonText::parse(configText, document, error)) {
        engine::log("1 error parsing the json sdkbox_config");
        return entries;
    }
    const JsonValue* android = memberOf(document, "android");
    if (!android) {
        engine::log("error parsing the json sdkbox_config no member: %s", "android");
        return entries;
    }
    const JsonValue* adMob = memberOf(*android, "AdMob");
    if (!adMob) {
        engine::log("error parsing the json sdkbox_config no member Admob");
        return entries;
    }
    const JsonValue* ads = memberOf(*adMob, "ads");
    if (!ads) {
        engine::log("error parsing the json sdkbox_config no member ads");
        return entries;
    }
    // An array or text under ads gets past the null check, so it is stopped here before its
    // members are iterated. An empty object passes and yields an empty map without a log line.
    if (!ads->IsObject()) {
        engine::log("error parsing the json sdkbox_config no object");
        return entries;
    }
    readAds(*ads, entries);
    return entries;
}
