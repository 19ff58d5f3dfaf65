/*
 * Formats printf-style messages and hands each finished line to stderr, an optional file and the
 * registered sinks, in that order. log and warn differ only in whether the debug switch can keep a
 * line off stderr. All settings live in one shared state without a lock.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {

struct LogState {
    FILE* file = nullptr;
    bool stderrEnabled = true;
    bool debugOnStderr = true;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
};

// Built on first use, so logging works even from the initialisers of other static objects.
LogState& state() {
    static LogState logState;
    return logState;
}

std::string formatted(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It works on a copy because a va_list cannot be read twice; a
    // negative length, an encoding error, yields an empty line.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The extra byte is the terminator, which lands on the string's own closing NUL.
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    return line;
}

void writeLine(const std::string& line, bool toStderr) {
    LogState& s = state();
    if (toStderr && s.stderrEnabled) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushed per line, so the lines already written survive a crash.
        std::fflush(s.file);
    }
    // A sink may remove itself while running.
    std::vector<Log::Sink> sinks;
    // Copies the sinks first, so adding or removing one during a call cannot disturb the loop; a
    // sink removed meanwhile still gets this line.
    for (auto& [id, sink] : s.sinks)
        sinks.push_back(sink);
    for (auto& sink : sinks)
        sink(line);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    Log::write(line);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    Log::writeWarning(line);
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    // The old file is closed before the new one is tried, so a failed open leaves file logging
    // off.
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    s.sinks.emplace(s.nextSinkId, std::move(sink));
    // Ids count up from 1 and are not reused, so 0 never names a sink.
    return s.nextSinkId++;
}

void Log::removeSink(int id) {
    state().sinks.erase(id);
}

void Log::setStderrEnabled(bool enabled) {
    state().stderrEnabled = enabled;
}

void Log::setDebugOnStderr(bool enabled) {
    state().debugOnStderr = enabled;
}

void Log::write(const std::string& line) {
    writeLine(line, state().debugOnStderr);
}

void Log::writeWarning(const std::string& line) {
    writeLine(line, true);
}

}  // namespace engine
