#pragma once

#include <string>

// The desktop's analytics: each event appended as one JSON line (UTC time, category, action, label) to
// "analytics.jsonl" in the writable folder.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends one event; a file that cannot be written costs one log line and nothing else.
    static void append(const std::string& category, const std::string& action, const std::string& label);
};
