#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

extern char** environ;

// python3's http.server serving one folder on 127.0.0.1, on a port the system picks, started for a test
// and stopped with it (by its pid). The port is the one the server printed after binding, so requests
// never race its start. Its request log goes next to the folder, in "<folder>.requests.log".
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::string& folder)
        : requestLogPath_(withoutSlash(folder) + ".requests.log") {
        int out[2];
        if (pipe(out) != 0)
            return;
        // Spawned, not forked: the test process already runs HTTP worker threads.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, requestLogPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char* argv[] = {"python3", "-u",        "-m",          "http.server",  "0",
                              "--bind",  "127.0.0.1", "--directory", folder.c_str(), nullptr};
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        // Kept open while the server runs: a closed pipe would kill it on its next line of output.
        output_ = out[0];
        if (pid_ > 0)
            readPort();
    }
    ~LoopbackHttpServer() { stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (output_ >= 0) {
            close(output_);
            output_ = -1;
        }
    }
    [[nodiscard]] bool isRunning() const { return pid_ > 0 && port_ > 0; }
    // 0 until the server said where it listens.
    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:PORT/" followed by `path`.
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    // How many GETs of "/" + `path` the server has answered so far.
    [[nodiscard]] int requestsFor(const std::string& path) const {
        std::ifstream in(requestLogPath_);
        const std::string needle = "\"GET /" + path + " ";
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.find(needle) != std::string::npos ? 1 : 0;
        return count;
    }

private:
    static std::string withoutSlash(std::string folder) {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }

    // "Serving HTTP on 127.0.0.1 port 41234 (...) ...\n": waits at most ten seconds for the whole line.
    void readPort() {
        std::string text;
        for (int attempt = 0; attempt < 100 && port_ == 0; ++attempt) {
            pollfd wait{output_, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = read(output_, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
            const auto at = text.find(" port ");
            if (at != std::string::npos && text.find('\n', at) != std::string::npos)
                port_ = std::atoi(text.c_str() + at + 6);
        }
    }

    std::string requestLogPath_;
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};
