/*
 * Builds each event as a JSON object in memory, then opens the log, appends the object as a line
 * and closes it again. No stream or state is kept between events.
 */
#include "host/AnalyticsLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "host/TimeText.h"

namespace {

void writeField(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key,
                const std::string& value) {
    writer.Key(key);
    // Passing the size keeps a value with a zero byte in it whole.
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

void AnalyticsLog::append(const std::string& category, const std::string& action, const std::string& label) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writeField(writer, "time", TimeText::utcNow());
    writeField(writer, "category", category);
    writeField(writer, "action", action);
    writeField(writer, "label", label);
    writer.EndObject();

    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kFileName;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << buffer.GetString() << '\n';
    // Writes are buffered, so a full disk may show only on the flush; the check after it also
    // catches a failed open.
    out.flush();
    if (!out)
        engine::log("analytics: cannot append to %s", path.c_str());
}
