#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// Runs the real `princess` program through the shell, for tests that play it end to end.
namespace program_process {

struct Run {
    int status = -1;     // the exit status, or -1 when it did not exit normally
    std::string output;  // what the command wrote to its standard output
};

inline std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// Runs `command` (a shell command line) to its end.
inline Run run(const std::string& command) {
    Run result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A whole text file; empty when it is missing.
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace program_process
