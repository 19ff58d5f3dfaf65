#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>

// Python's http.server on 127.0.0.1 serving one folder, started for a test and stopped with it.
// The port is the one the server printed after binding, so requests never race its start.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::string& folder) {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(out[0]);
            execlp("python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                   folder.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // Kept open while the server runs: a closed pipe would kill it on its next line of output.
        output_ = out[0];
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
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

private:
    // "Serving HTTP on 127.0.0.1 port 41234 (...) ...\n": waits at most ten seconds for the whole line.
    void readPort() {
        std::string text;
        const std::regex portLine("port ([0-9]+) .*\n");
        for (int attempt = 0; attempt < 100 && port_ == 0; ++attempt) {
            pollfd wait{output_, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = read(output_, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
            std::smatch match;
            if (std::regex_search(text, match, portLine))
                port_ = std::atoi(match[1].str().c_str());
        }
    }

    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};
