#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

// Live captures, in the order they were made. Each is removed by identity when it ends, so captures
// that overlap on several threads can end in any order. Guarded by s_logMutex.
struct LogCaptures {
    static std::vector<LogCapture*>& live() {
        // Never destroyed, so that lines logged while the process exits still find it.
        static auto* captures = new std::vector<LogCapture*>();
        return *captures;
    }
    // Caller holds s_logMutex. False when a live capture keeps the line from being printed.
    static bool recordLocked(const std::string& line) {
        bool print = live().empty();
        for (LogCapture* c : live()) {
            c->m_lines.push_back(line);
            print = print || c->m_echo;
        }
        return print;
    }
};

namespace {
std::mutex s_logMutex;
std::function<void(const std::string&)> s_sink;
std::atomic<int> s_assertions{0};

// Caller holds s_logMutex.
void emitLocked(std::string line) {
    if (!LogCaptures::recordLocked(line)) return;
    if (s_sink) {
        s_sink(line);
    } else {
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}
std::string formatLineV(const char* format, va_list args) {
    if (!format) return std::string();
    char buf[kMaxLogLine + 1];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return std::string();
    std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(n), kMaxLogLine);
    if (static_cast<std::size_t>(n) > kMaxLogLine) {
        // Drop a UTF-8 character that the limit cuts short, so the line stays valid text.
        std::size_t lead = len;
        while (lead > 0 && len - lead < 4 && (static_cast<unsigned char>(buf[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            unsigned char c = static_cast<unsigned char>(buf[lead - 1]);
            std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (lead - 1 + need > len) len = lead - 1;
        }
    }
    std::string line(buf, len);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLineV(format, args);
    va_end(args);
    return line;
}
} // namespace

void logv(const char* format, va_list args) {
    std::string line = formatLineV(format, args);
    std::lock_guard<std::mutex> lock(s_logMutex);
    emitLocked(std::move(line));
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    std::string first = formatLine("Assert failed: %s", message ? message : "");
    std::string second =
        formatLine("%s function:%s line:%d", file ? file : "", function ? function : "", line);
    // Both lines together, so another thread's line cannot fall between them.
    std::lock_guard<std::mutex> lock(s_logMutex);
    ++s_assertions;
    emitLocked(std::move(first));
    emitLocked(std::move(second));
}

int assertionCount() {
    return s_assertions.load();
}
void resetAssertionCount() {
    s_assertions = 0;
}

LogCapture::LogCapture(bool echo) : m_echo(echo) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    LogCaptures::live().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    auto& live = LogCaptures::live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool LogCapture::echoing() const {
    return m_echo;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    return m_lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    int n = 0;
    for (const auto& l : m_lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    m_lines.clear();
}

void setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_sink = std::move(sink);
}

} // namespace engine
