// A loopback TCP peer for the networking tests: listens on 127.0.0.1 on a port the OS chooses and runs
// on its own thread, which accepts, reads, cuts frames and writes. Independent of the client classes:
// it shares only the frame cutter with them.
//
// Every socket operation happens on the peer thread; the test thread's commands (send bytes, close a
// connection, pause reading) are queued to it and return once done, so a test knows the bytes are on
// the wire when sendRaw returns. Connections are numbered from 0 in accept order; commands without a
// number go to the newest open one.
#pragma once

#include "net/base/FrameCutter.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackPeer {
public:
    struct Frame {
        int connection;
        std::vector<unsigned char> payload;
    };

    explicit LoopbackPeer(uint32_t payloadLimit);
    virtual ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    // Binds, listens and starts the thread; false when the socket calls fail.
    bool start();
    // Closes every connection and the listener and joins the thread (also done by the destructor).
    void stop();
    unsigned short port() const { return m_port; }

    // test thread. Each call is one write on the connection; false when there is none or it failed.
    bool sendRaw(const std::vector<unsigned char>& bytes, int connection = -1);
    bool sendRaw(const std::string& bytes, int connection = -1);
    // A frame around payload: 4-byte big-endian length, then the bytes.
    static std::vector<unsigned char> frameOf(const std::vector<unsigned char>& payload);
    // test thread. Closes a connection from this side.
    void closeConnection(int connection = -1);
    // test thread. Aborts a connection (a reset instead of an orderly close): the client's next read
    // fails instead of seeing the end of the stream.
    void resetConnection(int connection = -1);
    // test thread. Stops or resumes reading every connection (the client's writes then pile up).
    void setReading(bool reading);
    // test thread. Reads and answers, before returning, every byte the clients have written so far (a
    // client's write over loopback is in this side's queue when it returns); nothing while paused.
    void sync();
    // test thread. Shrinks the receive buffer of connections accepted from now on.
    void setReceiveBufferSize(int bytes);

    int acceptedCount() const;
    int openCount() const;
    int newestOpen() const;
    uint64_t bytesReceived() const;
    // Bytes this side has written on a connection (the newest open one by default).
    uint64_t bytesWritten(int connection = -1) const;
    // Bytes waiting unread in the newest connection's kernel queue (while reading is paused).
    int pendingBytes() const;
    std::vector<Frame> frames() const;
    // Whether a connection sent a frame length outside the limits (the peer then closes it).
    bool sawBrokenFrame() const;

protected:
    // peer thread. One complete frame received; the default records it.
    virtual void onFrame(int connection, const unsigned char* payload, uint32_t length);
    // peer thread. Writes bytes on a connection from inside onFrame.
    bool writeFromPeer(int connection, const std::vector<unsigned char>& bytes);
    // peer thread. Aborts a connection from inside onFrame (as resetConnection does).
    void resetFromPeer(int connection);
    // Runs fn on the peer thread and waits for it.
    void runOnPeer(std::function<void()> fn);

    mutable std::mutex m_stateMutex; // guards the recorded state below and in subclasses

private:
    struct Connection;
    void run(); // peer thread
    void acceptOne();
    void readFrom(Connection& c);
    void closeOn(Connection& c);
    Connection* find(int connection);
    bool writeAll(int fd, const unsigned char* data, std::size_t size);

    uint32_t m_limit;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    unsigned short m_port = 0;
    std::thread m_thread;
    bool m_running = false;

    std::vector<std::unique_ptr<Connection>> m_connections; // peer thread only
    int m_receiveBufferSize = 0;

    std::mutex m_commandMutex;
    std::condition_variable m_commandDone;
    std::deque<std::function<void()>> m_commands;
    uint64_t m_commandsQueued = 0;
    uint64_t m_commandsRun = 0;
    bool m_stopping = false;

    // recorded (m_stateMutex)
    std::vector<Frame> m_frames;
    int m_accepted = 0;
    int m_open = 0;
    int m_newestOpen = -1;
    uint64_t m_bytes = 0;
    std::map<int, uint64_t> m_written; // by connection
    bool m_reading = true;
    bool m_brokenFrame = false;
};
