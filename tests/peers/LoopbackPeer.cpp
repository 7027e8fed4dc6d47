/*
 * One thread runs a poll loop over a wake pipe, the listener and the open connections. Other
 * threads reach the sockets through runOnPeer(), which queues a closure, writes a byte to the pipe
 * and waits for a counter. Received bytes go from readFrom() into the connection's buffer, through
 * its cutter and on to onFrame(). m_commandMutex guards the queue and m_stateMutex the recorded
 * results; neither is taken here while the other is held.
 */
#include "peers/LoopbackPeer.h"

#include "net/base/KData.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

// Each connection has its own buffer and cutter, so a half-received frame never mixes with another
// client's bytes. A closed one stays in the list with open false until stop(), which keeps
// pointers to it valid.
struct LoopbackPeer::Connection {
    int id;
    int fd;
    KData buffer{1024};
    FrameCutter cutter;
    bool open = true;
    Connection(int i, int f, uint32_t limit) : id(i), fd(f), cutter(limit) {}
};

LoopbackPeer::LoopbackPeer(uint32_t payloadLimit) : m_limit(payloadLimit) {}

LoopbackPeer::~LoopbackPeer() {
    stop();
}

bool LoopbackPeer::start() {
    if (m_running) return true;
    // Non-blocking, because run() drains the pipe by reading until nothing is left; a blocking
    // read would hang there.
    if (::pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    const int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname() below fetches the number it picked.
    address.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    if (::listen(m_listen, 16) != 0) return false;
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_running = true;
    // Started last, so the loop finds the pipe, listener and port already set.
    m_thread = std::thread(&LoopbackPeer::run, this);
    return true;
}

void LoopbackPeer::stop() {
    if (m_running) {
        {
            std::lock_guard<std::mutex> lock(m_commandMutex);
            m_stopping = true;
        }
        const unsigned char b = 1;
        [[maybe_unused]] ssize_t w = ::write(m_wake[1], &b, 1);
        // The loop uses the sockets and the list, so they are closed and cleared only after the
        // join. That cleanup also runs when start() failed halfway.
        m_thread.join();
        m_running = false;
    }
    for (auto& c : m_connections)
        if (c->open) ::close(c->fd);
    m_connections.clear();
    if (m_listen >= 0) ::close(m_listen);
    m_listen = -1;
    for (int& fd : m_wake) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Tickets count queued commands, and commands run in order: with ticket 3, the wait ends once
// m_commandsRun reaches 3, or when stopping begins. Must not be called on the peer thread, which
// would wait for itself; onFrame() overrides use writeFromPeer() and resetFromPeer() instead.
// Without a running thread fn is dropped.
void LoopbackPeer::runOnPeer(std::function<void()> fn) {
    if (!m_running) return;
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        if (m_stopping) return;
        m_commands.push_back(std::move(fn));
        ticket = ++m_commandsQueued;
    }
    const unsigned char b = 1;
    [[maybe_unused]] ssize_t w = ::write(m_wake[1], &b, 1);
    std::unique_lock<std::mutex> lock(m_commandMutex);
    m_commandDone.wait(lock, [&] { return m_commandsRun >= ticket || m_stopping; });
}

void LoopbackPeer::sync() {
    runOnPeer([this] {
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (!m_reading) return;
        }
        // readFrom() takes at most 4096 bytes, so 10000 pending bytes need at least three rounds.
        // It may also close the connection, hence the check of open each time.
        for (auto& c : m_connections) {
            int pending = 0;
            while (c->open && ::ioctl(c->fd, FIONREAD, &pending) == 0 && pending > 0)
                readFrom(*c);
        }
    });
}

std::vector<unsigned char> LoopbackPeer::frameOf(const std::vector<unsigned char>& payload) {
    std::vector<unsigned char> f(FrameCutter::kHeaderSize);
    // The length counts the payload alone, without the header.
    FrameCutter::writeLength(static_cast<uint32_t>(payload.size()), f.data());
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

bool LoopbackPeer::sendRaw(const std::vector<unsigned char>& bytes, int connection) {
    // Stays false if the command never runs. The bytes go out without a header added, so a test
    // can send part of a frame or a bad length.
    bool ok = false;
    runOnPeer([&] { ok = writeFromPeer(connection, bytes); });
    return ok;
}

bool LoopbackPeer::sendRaw(const std::string& bytes, int connection) {
    return sendRaw(std::vector<unsigned char>(bytes.begin(), bytes.end()), connection);
}

void LoopbackPeer::closeConnection(int connection) {
    runOnPeer([&] {
        if (Connection* c = find(connection)) closeOn(*c);
    });
}

void LoopbackPeer::resetConnection(int connection) {
    runOnPeer([&] { resetFromPeer(connection); });
}

void LoopbackPeer::resetFromPeer(int connection) {
    Connection* c = find(connection);
    if (!c) return;
    // Linger on with zero seconds makes close() discard unsent data and send a reset, so it has to
    // be set before closing.
    const linger abort{1, 0};
    ::setsockopt(c->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    closeOn(*c);
}

void LoopbackPeer::setReading(bool reading) {
    runOnPeer([&] {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // Takes effect on the next pass of run(), which leaves all connections out of the poll set
        // while paused; a client's close then goes unnoticed too.
        m_reading = reading;
    });
}

void LoopbackPeer::setReceiveBufferSize(int bytes) {
    runOnPeer([&] { m_receiveBufferSize = bytes; });
}

int LoopbackPeer::pendingBytes() const {
    int pending = 0;
    const_cast<LoopbackPeer*>(this)->runOnPeer([&] {
        Connection* c = const_cast<LoopbackPeer*>(this)->find(-1);
        if (c) ::ioctl(c->fd, FIONREAD, &pending);
    });
    return pending;
}

int LoopbackPeer::acceptedCount() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_accepted;
}

int LoopbackPeer::openCount() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_open;
}

int LoopbackPeer::newestOpen() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_newestOpen;
}

uint64_t LoopbackPeer::bytesWritten(int connection) const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // With nothing open m_newestOpen is -1, which has no entry, so the result is 0. A closed
    // connection can still be asked for by number.
    const auto it = m_written.find(connection < 0 ? m_newestOpen : connection);
    return it == m_written.end() ? 0 : it->second;
}

uint64_t LoopbackPeer::bytesReceived() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_bytes;
}

std::vector<LoopbackPeer::Frame> LoopbackPeer::frames() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_frames;
}

bool LoopbackPeer::sawBrokenFrame() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_brokenFrame;
}

// Called without m_stateMutex held, so an override may lock it or call writeFromPeer(), which
// locks it itself.
void LoopbackPeer::onFrame(int connection, const unsigned char* payload, uint32_t length) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_frames.push_back(Frame{connection, std::vector<unsigned char>(payload, payload + length)});
}

LoopbackPeer::Connection* LoopbackPeer::find(int connection) {
    // Ids grow towards the back: with 0, 1 and 2 accepted and 2 closed, -1 finds 1, and asking for
    // 2 finds nothing.
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) {
        Connection& c = **it;
        if (!c.open) continue;
        if (connection < 0 || c.id == connection) return &c;
    }
    return nullptr;
}

bool LoopbackPeer::writeAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // The socket is blocking and may take only part of the data, hence the loop. MSG_NOSIGNAL
        // turns a write to a closed peer into an error instead of a SIGPIPE that would end the
        // process.
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

bool LoopbackPeer::writeFromPeer(int connection, const std::vector<unsigned char>& bytes) {
    Connection* c = find(connection);
    if (!c) return false;
    const bool ok = writeAll(c->fd, bytes.data(), bytes.size());
    // A write that fails midway adds nothing to the count, even if some bytes went out.
    if (ok) {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_written[c->id] += bytes.size();
    }
    return ok;
}

void LoopbackPeer::closeOn(Connection& c) {
    // Keeps the descriptor from being closed twice and m_open from dropping twice for one
    // connection.
    if (!c.open) return;
    c.open = false;
    ::close(c.fd);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    --m_open;
    m_newestOpen = -1;
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
        if ((*it)->open) {
            m_newestOpen = (*it)->id;
            break;
        }
}

void LoopbackPeer::acceptOne() {
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (m_receiveBufferSize > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_receiveBufferSize, sizeof m_receiveBufferSize);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    const int id = m_accepted++;
    m_connections.push_back(std::make_unique<Connection>(id, fd, m_limit));
    ++m_open;
    m_newestOpen = id;
}

void LoopbackPeer::readFrom(Connection& c) {
    unsigned char area[4096];
    const ssize_t n = ::recv(c.fd, area, sizeof area, 0);
    if (n <= 0) {
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        closeOn(c);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_bytes += static_cast<uint64_t>(n);
    }
    c.buffer.appendData(area, static_cast<int>(n));
    for (;;) {
        const FrameCutter::Result r = c.cutter.next(c.buffer);
        if (r == FrameCutter::Result::NeedMore) return;
        if (r == FrameCutter::Result::Broken) {
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                // Recorded before the close, so a test that sees the connection gone also finds
                // the flag set. The lock is released first because closeOn() takes it.
                m_brokenFrame = true;
            }
            closeOn(c);
            return;
        }
        onFrame(c.id, c.cutter.payload(), c.cutter.payloadLength());
        // onFrame() may have reset this connection; frames still in the buffer are then dropped.
        if (!c.open) return;
    }
}

void LoopbackPeer::run() {
    for (;;) {
        // Rebuilt on each pass: slot 0 is the pipe, slot 1 the listener, and slot i + 2 belongs to
        // polled[i].
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_listen, POLLIN, 0});
        bool reading;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            reading = m_reading;
        }
        std::vector<Connection*> polled;
        if (reading)
            for (auto& c : m_connections)
                if (c->open) {
                    fds.push_back({c->fd, POLLIN, 0});
                    polled.push_back(c.get());
                }
        const int ready = ::poll(fds.data(), fds.size(), -1);
        if (ready < 0 && errno != EINTR) return;

        if (fds[0].revents & POLLIN) {
            unsigned char drain[64];
            // Drained before the queue is taken. The other way round, a command queued in between
            // could lose its wake-up byte and sit there while poll() sleeps.
            while (::read(m_wake[0], drain, sizeof drain) > 0) {
            }
            std::deque<std::function<void()>> commands;
            {
                std::lock_guard<std::mutex> lock(m_commandMutex);
                if (m_stopping) {
                    m_commandDone.notify_all();
                    return;
                }
                commands.swap(m_commands);
            }
            // Runs without the command mutex, so other threads can queue more meanwhile.
            for (auto& command : commands) {
                command();
                std::lock_guard<std::mutex> lock(m_commandMutex);
                ++m_commandsRun;
                m_commandDone.notify_all();
            }
            continue; // the set of connections or the reading switch may have changed
        }
        // May grow m_connections, but the pointers in polled stay good because the list holds
        // unique_ptrs.
        if (fds[1].revents & POLLIN) acceptOne();
        for (std::size_t i = 0; i < polled.size(); ++i)
            if (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(*polled[i]);
    }
}
