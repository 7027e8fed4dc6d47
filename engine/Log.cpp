#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex s_logMutex;
std::vector<std::string> s_captured;
LogCapture* s_capture = nullptr;
std::function<void(const std::string&)> s_sink;
std::atomic<int> s_assertions{0};

void emit(std::string line) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    bool print = true;
    if (s_capture) {
        s_captured.push_back(line);
        print = s_capture->echoing();
    }
    if (!print) return;
    if (s_sink) {
        s_sink(line);
    } else {
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}
} // namespace

void logv(const char* format, va_list args) {
    char buf[kMaxLogLine + 1];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return;
    std::string line(buf, std::min<std::size_t>(static_cast<std::size_t>(n), kMaxLogLine));
    while (!line.empty() && line.back() == '\n') line.pop_back();
    emit(std::move(line));
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    ++s_assertions;
    log("Assert failed: %s", message ? message : "");
    log("%s function:%s line:%d", file, function, line);
}

int assertionCount() { return s_assertions.load(); }
void resetAssertionCount() { s_assertions = 0; }

LogCapture::LogCapture(bool echo) : m_echo(echo) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    m_previous = s_capture;
    s_capture = this;
    if (!m_previous) s_captured.clear();
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_capture = m_previous;
    if (!s_capture) s_captured.clear();
}

bool LogCapture::echoing() const { return m_echo; }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    return s_captured;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    int n = 0;
    for (const auto& l : s_captured)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_captured.clear();
}

void setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_sink = std::move(sink);
}

} // namespace engine
