#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

// python3's http.server serving one folder on 127.0.0.1, on a port the system picks. The server is this
// test's own child process; it is stopped (by its pid) when the object goes.
class LoopbackHttpServer {
public:
    // Serves `folder`; its request log goes to `folder` + "/../server.log". Check isRunning().
    explicit LoopbackHttpServer(const std::string& folder) : requestLogPath_(folder + "/../server.log") {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, requestLogPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const char* argv[] = {"python3", "-u",        "-m",          "http.server",  "0",
                              "--bind",  "127.0.0.1", "--directory", folder.c_str(), nullptr};
        const bool spawned =
            posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned)
            readPort(out[0]);
        close(out[0]);
    }
    ~LoopbackHttpServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    [[nodiscard]] bool isRunning() const { return pid_ > 0 && port_ > 0; }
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
    // The server's first line: "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ...".
    void readPort(int fd) {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        const auto at = line.find(" port ");
        if (at != std::string::npos)
            port_ = std::atoi(line.c_str() + at + 6);
    }

    std::string requestLogPath_;
    pid_t pid_ = -1;
    int port_ = 0;
};
