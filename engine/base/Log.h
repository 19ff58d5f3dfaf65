#pragma once

#include <functional>
#include <string>

namespace engine {

// The debug log: printf-style lines to stderr (never stdout, which automation owns) and to an optional file.
// A line never carries a level; the text is written as given, followed by a newline.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A warning or error the person at the terminal should see: a log line that reaches stderr even when the
// debug lines do not.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Also append every line to `path`; an empty path stops file logging. Returns false if it cannot be
    // opened.
    static bool setFile(const std::string& path);
    // Extra receiver of every line (tests capture lines with it); returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    // Silences stderr (tests keep their output readable); the file and sinks still get every line.
    static void setStderrEnabled(bool enabled);
    // Whether debug lines (not warnings) go to stderr too; they do until this says otherwise.
    static void setDebugOnStderr(bool enabled);
    static void write(const std::string& line);
    static void writeWarning(const std::string& line);
};

}  // namespace engine
