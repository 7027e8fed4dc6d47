/*
 * Takes engine log lines through a listener and the host's own lines through direct calls, and
 * stamps both in writeLocked for the file and the tail. Lines a road may wait for also enter
 * m_pending, while warnings are counted by their text until summary prints them. One mutex guards
 * this state, and the methods ending in Locked expect it held.
 */
#include "app/RunLog.h"

#include "engine/Clock.h"

#include <cstdio>
#include <filesystem>

namespace {
// The core's lines that belong with the host's: the replies the road waits for.
bool isHostLine(engine::LogLevel level, const std::string& line) {
    return level == engine::LogLevel::Info && (line.rfind("http: ", 0) == 0 || line.rfind("tcp: ", 0) == 0);
}

std::string trimmed(const std::string& text) {
    // Only leading spaces go: "  panel: 3" becomes "panel: 3", and a line of nothing but spaces
    // becomes empty.
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}
} // namespace

RunLog::RunLog() = default;

RunLog::~RunLog() {
    close();
}

bool RunLog::open(const std::string& dir, bool echo, std::string& reason) {
    close();
    const std::string path = dir + "/" + kFileName;
    std::error_code ec;
    // A failed rename is ignored, and opening with "w" then empties the old file in place.
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
    {
        // The lock ends with this block because hear, which the new listener calls, takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_echo = echo;
        m_start = engine::monotonicSeconds();
        m_pFile = std::fopen(path.c_str(), "w");
        // Line by line, so that a run that dies keeps what it logged.
        if (m_pFile) std::setvbuf(m_pFile, nullptr, _IOLBF, 0);
    }
    // Lines reach stdout and the file through the listener; the default printing to stderr stops.
    m_previousSink = engine::setLogSink([](const std::string&) {});
    m_pListener = std::make_unique<engine::LogListener>(
        [this](engine::LogLevel l, const std::string& s) { hear(l, s); });
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tested after the listener is in place, so without a file the tail, stdout and warning counts
    // still work.
    if (!m_pFile) {
        reason = "cannot write " + path;
        return false;
    }
    return true;
}

void RunLog::close() {
    if (m_pListener) {
        // The listener goes before the file is closed, and the saved sink is put back only if
        // there was a listener, so a second close changes nothing.
        m_pListener.reset();
        engine::setLogSink(std::move(m_previousSink));
        m_previousSink = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
}

void RunLog::writeLocked(const char* level, const std::string& line) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%9.3f %-5s ", engine::monotonicSeconds() - m_start, level);
    const std::string whole = stamp + line;
    if (m_pFile) {
        std::fputs(whole.c_str(), m_pFile);
        std::fputc('\n', m_pFile);
    }
    if (m_echo) std::fprintf(stderr, "%s\n", whole.c_str());
    m_tail.push_back(whole);
    if (m_tail.size() > kTailLines) m_tail.pop_front();
}

void RunLog::printLocked(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void RunLog::hear(engine::LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    writeLocked(engine::logLevelName(level), line);
    if (isHostLine(level, line)) {
        printLocked(line);
        m_pending.push_back(line);
        return;
    }
    if (level < engine::LogLevel::Warn) {
        // A warning logged once (engine::logOnce) comes again at debug: it still counts.
        auto seen = level == engine::LogLevel::Debug ? m_warningCounts.find(line) : m_warningCounts.end();
        // A text never warned about has no entry, so plain debug lines are not counted; one
        // warning and two debug repeats make 3.
        if (seen != m_warningCounts.end()) ++seen->second;
        return;
    }
    // The count is 0 only the first time, so m_warningOrder holds each text once.
    if (m_warningCounts[line]++ == 0) m_warningOrder.push_back(line);
}

void RunLog::hostLine(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    writeLocked("host", trimmed(text));
    printLocked(text);
    m_pending.push_back(trimmed(text));
}

void RunLog::noteLine(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    writeLocked("host", trimmed(text));
    m_pending.push_back(trimmed(text));
}

std::vector<std::string> RunLog::takeHostLines() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    // Swapping under the lock empties the queue, so each line is handed out once.
    out.swap(m_pending);
    return out;
}

std::vector<std::string> RunLog::tail() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_tail.begin(), m_tail.end());
}

void RunLog::summary() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_warningOrder.empty()) return;
    int total = 0;
    for (const auto& [line, count] : m_warningCounts)
        total += count;
    char head[96];
    std::snprintf(head, sizeof head, "warnings: %zu distinct, %d in all:", m_warningOrder.size(), total);
    printLocked(head);
    // These lines go to stdout only, and the counts stay, so a second call prints them again.
    for (const std::string& line : m_warningOrder)
        printLocked("  " + std::to_string(m_warningCounts[line]) + "x " + line);
}
