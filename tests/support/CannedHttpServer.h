#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackSocket.h"

// A server on 127.0.0.1 that answers every GET with the same raw bytes and then closes the connection,
// for answers a well-behaved server never gives (a body shorter than its Content-Length). It runs on a
// thread of the test process and stops with the object.
class CannedHttpServer {
public:
    CannedHttpServer() {
        if (listener_.port() > 0)
            thread_ = std::thread([this] { serve(); });
    }
    ~CannedHttpServer() {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    // A 200 answer that announces `announcedLength` body bytes and sends `body`.
    static std::string okAnswer(const std::string& body, std::size_t announcedLength) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(announcedLength) + "\r\nConnection: close\r\n\r\n" + body;
    }
    // What every later request gets, status line and headers included.
    void setAnswer(std::string answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }

    [[nodiscard]] int port() const { return listener_.port(); }
    // "http://127.0.0.1:PORT/" followed by `path`.
    [[nodiscard]] std::string url(const std::string& path) const { return listener_.url(path); }
    // How many requests for "/" + `path` were answered so far.
    [[nodiscard]] int requestsFor(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const std::string wanted = "GET /" + path + " ";
        int count = 0;
        for (const std::string& line : requestLines_)
            count += line.rfind(wanted, 0) == 0 ? 1 : 0;
        return count;
    }

private:
    void serve() {
        while (!stopping_) {
            pollfd ready{listener_.fd(), POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0)
                continue;
            const int connection = accept(listener_.fd(), nullptr, nullptr);
            if (connection < 0)
                continue;
            answer(connection);
            close(connection);
        }
    }

    // Reads the request head, records its first line, sends the answer.
    void answer(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{connection, POLLIN, 0};
            if (poll(&ready, 1, 2000) <= 0)
                return;
            const ssize_t n = read(connection, buffer, sizeof(buffer));
            if (n <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        std::string reply;
        {
            std::lock_guard lock(mutex_);
            requestLines_.push_back(request.substr(0, request.find("\r\n")));
            reply = answer_;
        }
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t n = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    LoopbackSocket listener_{true};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string answer_ = okAnswer("", 0);
    std::vector<std::string> requestLines_;
};
