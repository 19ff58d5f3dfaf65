#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The lines of an automation script as they arrive: all at once from a file or a built-in text, or one by
// one from standard input, read on a thread of its own so a window keeps drawing while a driver thinks.
class CommandQueue {
public:
    enum class Poll { Line, Empty, Closed };

    // Null (logged) when `path` is not a readable file.
    [[nodiscard]] static std::unique_ptr<CommandQueue> fromFile(const std::string& path);
    [[nodiscard]] static std::unique_ptr<CommandQueue> fromText(const std::string& text);
    [[nodiscard]] static std::unique_ptr<CommandQueue> fromStandardInput();
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // The next line if one is there, without waiting.
    Poll tryNext(std::string& line, int& lineNumber);
    // Waits for the next line; false once the input has ended.
    bool waitNext(std::string& line, int& lineNumber);

private:
    // Shared with the reader thread, which may outlive the queue while it waits on standard input.
    struct Lines {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<std::string> pending;
        bool closed = false;
        void push(std::string line);
        void close();
    };

    CommandQueue() = default;
    bool take(std::string& line, int& lineNumber);

    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    int taken_ = 0;
};

}  // namespace engine
