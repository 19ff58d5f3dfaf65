/*
 * Hands out script lines in order from a file, a text or standard input. Text is queued whole and
 * closed at once, while standard input is read by its own thread, so the shared Lines state has a
 * mutex and arrived signals its changes. Closing ends only the supply: lines already queued are
 * still handed out before tryNext says Closed or waitNext returns false.
 */
#include "engine/automation/CommandQueue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<CommandQueue> CommandQueue::fromFile(const std::string& path) {
    // A folder opens as a stream too, and then reads as an empty script that passes.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        log("script: cannot read %s: not a file", path.c_str());
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        log("script: cannot read %s", path.c_str());
        return nullptr;
    }
    return fromText(text);
}

std::unique_ptr<CommandQueue> CommandQueue::fromText(const std::string& text) {
    std::unique_ptr<CommandQueue> queue(new CommandQueue());
    std::istringstream in(text);
    std::string line;
    // Blank lines are queued too, so the numbers take gives out stay in step with the text.
    while (std::getline(in, line))
        queue->lines_->push(line);
    queue->lines_->close();
    return queue;
}

std::unique_ptr<CommandQueue> CommandQueue::fromStandardInput() {
    // The thread holds lines_ and not the queue, which may be destroyed while the thread still
    // reads.
    std::unique_ptr<CommandQueue> queue(new CommandQueue());
    // Detached: a reader blocked on standard input cannot be woken, and the process ends around it.
    std::thread([lines = queue->lines_] {
        std::string line;
        while (std::getline(std::cin, line))
            lines->push(line);
        lines->close();
    }).detach();
    return queue;
}

CommandQueue::~CommandQueue() = default;

void CommandQueue::Lines::push(std::string line) {
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(line));
    }
    // One line can serve only one waiter, whereas close has to wake them all.
    arrived.notify_one();
}

void CommandQueue::Lines::close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
    }
    arrived.notify_all();
}

// The caller must hold the mutex, as both tryNext and waitNext do.
bool CommandQueue::take(std::string& line, int& lineNumber) {
    if (lines_->pending.empty())
        return false;
    line = std::move(lines_->pending.front());
    lines_->pending.pop_front();
    lineNumber = ++taken_;
    return true;
}

CommandQueue::Poll CommandQueue::tryNext(std::string& line, int& lineNumber) {
    std::lock_guard lock(lines_->mutex);
    if (take(line, lineNumber))
        return Poll::Line;
    return lines_->closed ? Poll::Closed : Poll::Empty;
}

bool CommandQueue::waitNext(std::string& line, int& lineNumber) {
    std::unique_lock lock(lines_->mutex);
    // The condition is tested before sleeping and after each wake-up, so a line that came earlier
    // is not missed.
    lines_->arrived.wait(lock, [this] { return !lines_->pending.empty() || lines_->closed; });
    return take(line, lineNumber);
}

}  // namespace engine
