/*
 * Turns printf-style calls into single bounded lines and delivers them. Text is formatted before
 * s_logMutex is taken; under the lock a line goes to the listeners, then to the live captures,
 * then to the sink or stderr if printing is still allowed. The registries, the sink and the
 * logOnce set share that one non-recursive mutex, so a listener or sink that logs would lock it
 * twice. Functions ending in Locked expect the caller to hold it.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {

// Live captures, in the order they were made. Each is removed by identity when it ends, so captures
// that overlap on several threads can end in any order. Guarded by s_logMutex.
struct LogCaptures {
    static std::vector<LogCapture*>& live() {
        // Never destroyed, so that lines logged while the process exits still find it.
        static auto* captures = new std::vector<LogCapture*>();
        return *captures;
    }
    static std::vector<LogListener*>& listeners() {
        static auto* all = new std::vector<LogListener*>();
        return *all;
    }
    // Caller holds s_logMutex. False when a live capture keeps the line from being printed.
    static bool recordLocked(LogLevel level, const std::string& line) {
        for (LogListener* l : listeners())
            l->m_hear(level, line);
        // With no capture the line prints; otherwise one echoing capture is enough, even beside
        // silent ones.
        bool print = live().empty();
        for (LogCapture* c : live()) {
            // Text and level are pushed together, since the per-level queries pair m_lines[i] with
            // m_levels[i].
            c->m_lines.push_back(line);
            c->m_levels.push_back(level);
            print = print || c->m_echo;
        }
        return print;
    }
};

namespace {
std::mutex s_logMutex;
std::function<void(const std::string&)> s_sink;
std::atomic<int> s_assertions{0};
// The lines logOnce has seen, guarded by s_logMutex; past the cap every line keeps its own level.
constexpr std::size_t kMaxOnceLines = 10000;
std::unordered_set<std::string>* s_onceSeen = new std::unordered_set<std::string>();

// Caller holds s_logMutex.
void emitLocked(LogLevel level, std::string line) {
    if (!LogCaptures::recordLocked(level, line)) return;
    // An empty sink means stderr. A sink gets the line without a newline; only the stderr path
    // adds one.
    if (s_sink) {
        s_sink(line);
    } else {
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}
std::string formatLineV(const char* format, va_list args) {
    if (!format) return std::string();
    // The extra byte holds the terminator vsnprintf writes, so kMaxLogLine bytes of text fit.
    char buf[kMaxLogLine + 1];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return std::string();
    // vsnprintf returns the length the whole text would have had, so n can exceed the buffer:
    // 20000 gives len 16384.
    std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(n), kMaxLogLine);
    if (static_cast<std::size_t>(n) > kMaxLogLine) {
        // Drop a UTF-8 character that the limit cuts short, so the line stays valid text.
        std::size_t lead = len;
        // Steps back over continuation bytes (10xxxxxx), leaving lead just past the byte that
        // should start the last character.
        while (lead > 0 && len - lead < 4 && (static_cast<unsigned char>(buf[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            unsigned char c = static_cast<unsigned char>(buf[lead - 1]);
            // The first byte tells how long the character is. If the cut leaves E4 BD at 16382 and
            // 16383, need is 3 and 16382 + 3 > 16384, so len falls to 16382.
            std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (lead - 1 + need > len) len = lead - 1;
        }
    }
    std::string line(buf, len);
    // Trailing newlines go because printing adds its own; inner ones stay.
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

// Declared separately because GCC does not accept this attribute on a function definition.
std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLineV(format, args);
    va_end(args);
    return line;
}
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void logvAt(LogLevel level, const char* format, va_list args) {
    std::string line = formatLineV(format, args);
    std::lock_guard<std::mutex> lock(s_logMutex);
    emitLocked(level, std::move(line));
}

void logv(const char* format, va_list args) {
    logvAt(LogLevel::Info, format, args);
}

// A macro, because va_start must run in the variadic function itself; each user needs a last named
// parameter called format.
#define VELMO_LOG_AT(level)                                                                                  \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    logvAt((level), format, args);                                                                           \
    va_end(args)

void log(const char* format, ...) {
    VELMO_LOG_AT(LogLevel::Info);
}
void logDebug(const char* format, ...) {
    VELMO_LOG_AT(LogLevel::Debug);
}
void logWarn(const char* format, ...) {
    VELMO_LOG_AT(LogLevel::Warn);
}
void logError(const char* format, ...) {
    VELMO_LOG_AT(LogLevel::Error);
}
void logAt(LogLevel level, const char* format, ...) {
    VELMO_LOG_AT(level);
}
#undef VELMO_LOG_AT

// The key is the formatted text without its level, so one format with two file names counts as two
// lines. Lookup, insertion and output share one lock, so two threads cannot both be first.
void logOnce(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatLineV(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(s_logMutex);
    const bool seen = s_onceSeen->count(line) != 0;
    // Once the set is full, texts already stored still drop to debug; new ones are not remembered.
    if (!seen && s_onceSeen->size() < kMaxOnceLines) s_onceSeen->insert(line);
    emitLocked(seen ? LogLevel::Debug : level, std::move(line));
}

void resetLogOnce() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    s_onceSeen->clear();
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    std::string first = formatLine("Assert failed: %s", message ? message : "");
    std::string second =
        formatLine("%s function:%s line:%d", file ? file : "", function ? function : "", line);
    // Both lines together, so another thread's line cannot fall between them.
    std::lock_guard<std::mutex> lock(s_logMutex);
    // Atomic, so assertionCount can read it without the log lock.
    ++s_assertions;
    emitLocked(LogLevel::Error, std::move(first));
    emitLocked(LogLevel::Error, std::move(second));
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

// Taking the lock waits out a line being recorded on another thread; after the erase no thread can
// reach this object through the registry.
LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    auto& live = LogCaptures::live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool LogCapture::echoing() const {
    return m_echo;
}

std::vector<std::string> LogCapture::lines() const {
    // The returned copy is made before the guard unlocks, so later lines cannot disturb it.
    std::lock_guard<std::mutex> lock(s_logMutex);
    return m_lines;
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_levels[i] == level) out.push_back(m_lines[i]);
    return out;
}

int LogCapture::count(const std::string& fragment, LogLevel level) const {
    std::lock_guard<std::mutex> lock(s_logMutex);
    int n = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_levels[i] == level && m_lines[i].find(fragment) != std::string::npos) ++n;
    return n;
}

// Takes no lock itself: count does, and the mutex cannot be locked twice by one thread.
bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

// A line counts once however often it holds the fragment; an empty fragment matches every line.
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
    m_levels.clear();
}

LogListener::LogListener(Hear hear) : m_hear(std::move(hear)) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    // An empty function is not registered, because calling it would throw; the destructor's erase
    // then simply finds nothing.
    if (m_hear) LogCaptures::listeners().push_back(this);
}

LogListener::~LogListener() {
    std::lock_guard<std::mutex> lock(s_logMutex);
    auto& all = LogCaptures::listeners();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The swap leaves the previous sink in the parameter, which is handed back so that a caller can
// restore it later. Passing an empty function returns output to stderr.
std::function<void(const std::string&)> setLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(s_logMutex);
    std::swap(s_sink, sink);
    return sink;
}

} // namespace engine
