// The engine log: printf-style free text, one line per call, cut at 16 KiB, thread-safe.
// Tests capture it (LogCapture). Never pass passwords, tokens, keys or whole payloads.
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

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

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
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear();
    bool echoing() const;

private:
    friend struct LogCaptures; // the registry of live captures, in Log.cpp

    const bool m_echo;
    std::vector<std::string> m_lines; // guarded by the log mutex
};

// Where printed lines go (stderr by default); the host may redirect.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace engine

#define ENGINE_ASSERT(cond, msg)                                                                             \
    do {                                                                                                     \
        if (!(cond)) engine::assertFailed((msg), __FILE__, __func__, __LINE__);                              \
    } while (0)
