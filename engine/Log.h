// The engine log: printf-style free text, one line per call, cut at 16 KiB, thread-safe.
// Tests capture it (LogCapture). Never pass passwords, tokens, keys or whole payloads.
//
// Every line has a level: log is info; logDebug is for tracing that only a reader of the whole log
// wants, logWarn for what is wrong but carried on with (a missing file, text or frame), logError for a
// failed assertion or a fault. logOnce logs a line at its level the first time that exact text is seen
// and at debug afterwards, so that a miss looked up every frame reads once. Captures and listeners see
// every line at every level; the printed lines are every level too unless a host redirects them.
//
// ENGINE_ASSERT logs "Assert failed: %s" and "%s function:%s line:%d", then carries on; failed
// assertions are counted so that tests can fail on any of them.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

constexpr std::size_t kMaxLogLine = 16 * 1024;

enum class LogLevel { Debug, Info, Warn, Error };
// "debug", "info", "warn", "error".
const char* logLevelName(LogLevel level);

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logvAt(LogLevel level, const char* format, va_list args);
void logOnce(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Forgets the lines logOnce has seen (tests).
void resetLogOnce();

void assertFailed(const char* message, const char* file, const char* function, int line);
// Failed assertions since start or the last reset.
int assertionCount();
void resetAssertionCount();

// Records every line logged, from any thread, while it lives. Captures may overlap and end in any order,
// on any thread; each keeps its own lines. While any exists, lines are printed only if one of them echoes.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // The lines logged at exactly this level.
    std::vector<std::string> lines(LogLevel level) const;
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    // Lines at this level holding the fragment.
    int count(const std::string& fragment, LogLevel level) const;
    void clear();
    bool echoing() const;

private:
    friend struct LogCaptures; // the registry of live captures, in Log.cpp

    const bool m_echo;
    std::vector<std::string> m_lines; // guarded by the log mutex
    std::vector<LogLevel> m_levels;   // one per line, guarded by the log mutex
};

// Hears every line with its level, from any thread, while it lives, whatever the captures; it is called
// with the log locked, so it must not log. The host writes its log file through one.
class LogListener {
public:
    using Hear = std::function<void(LogLevel, const std::string&)>;
    explicit LogListener(Hear hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend struct LogCaptures;
    Hear m_hear;
};

// Where printed lines go (stderr by default); the host may redirect. Gives back the sink it replaces.
std::function<void(const std::string&)> setLogSink(std::function<void(const std::string&)> sink);

} // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                                             \
    do {                                                                                                     \
        if (!(cond)) engine::assertFailed((msg), __FILE__, __func__, __LINE__);                              \
    } while (0)
