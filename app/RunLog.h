// RunLog: what the headless host makes of the engine log while it runs.
//
// - The whole log, every level, goes to velmo.log in the data folder, each line with its run time and
//   level; the previous run's file is kept as velmo.log.1, older ones go.
// - stdout carries the host's own lines (hostLine: scene, view, panel, touch, road steps; and the core's
//   "http: " and "tcp: " lines at info); summary() prints each distinct warning or error once, with how
//   often it came (its repeats at debug from engine::logOnce included), in the order first seen.
// - noteLine is a host line a person does not need (an engine kind on the stage, an open the road's step
//   line says again): the file and the player's queue, not stdout.
// - With echo on, every line also goes to stderr as it goes to the file.
// - The host's lines queue for the road player (takeHostLines, main thread), in the order printed.
// The log may be written from any thread; hostLine and takeHostLines are main-thread calls.
#pragma once

#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class RunLog {
public:
    static constexpr const char* kFileName = "velmo.log";
    static constexpr std::size_t kTailLines = 12;

    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Starts hearing the log and writing dir/velmo.log (the last one renamed velmo.log.1); false with
    // a reason when the file cannot be written (the run goes on without it).
    bool open(const std::string& dir, bool echo, std::string& reason);
    // Stops hearing the log and closes the file.
    void close();

    // A line of the host's own: stdout (as given, indentation kept), the file and the player's queue.
    void hostLine(const std::string& text);
    // The same, but not on stdout.
    void noteLine(const std::string& text);
    // The host's lines (trimmed) since the last call.
    std::vector<std::string> takeHostLines();
    // The last lines of the whole log, oldest first.
    std::vector<std::string> tail() const;
    // Prints each distinct warning once with its count.
    void summary();

private:
    void hear(engine::LogLevel level, const std::string& line);
    // Caller holds m_mutex.
    void writeLocked(const char* level, const std::string& line);
    void printLocked(const std::string& text);

    mutable std::mutex m_mutex;
    std::FILE* m_pFile = nullptr;
    bool m_echo = false;
    double m_start = 0;
    std::deque<std::string> m_tail;
    std::vector<std::string> m_pending;
    std::vector<std::string> m_warningOrder;
    std::map<std::string, int> m_warningCounts;
    std::unique_ptr<engine::LogListener> m_pListener;
    std::function<void(const std::string&)> m_previousSink;
};
