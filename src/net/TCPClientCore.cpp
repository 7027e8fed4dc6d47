/*
 * Runs one stream connection with two threads: a receive thread appends raw bytes to a shared
 * buffer, and RunLoop, called by the scheduler, cuts frames from it and hands them to OnReceive.
 * The mutex guards that buffer, and the receive thread reports the end of the stream through the
 * atomic m_peerClosed. Create must come before Connect, which starts the thread and the run loop;
 * Disconnect ends both. A pipe wakes the thread out of its wait, and m_generation tells RunLoop
 * that the stream changed under it.
 */
#include "net/TCPClientCore.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

TCPClientCore::TCPClientCore(KSocket& socket, const Config& config)
    : m_socket(socket), m_config(config), m_cutter(config.payloadLimit) {
    // Non-blocking ends matter: the drain in stopReceiveThread reads until the pipe is empty and
    // would otherwise hang there.
    if (::pipe2(m_wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        // With -1 the receive thread gives up at its first check, so it can still be joined
        // without a wake byte.
        m_wakePipe[0] = m_wakePipe[1] = -1;
        engine::log("%s: no wake pipe (%s)", m_config.name, std::strerror(errno));
    }
}

TCPClientCore::~TCPClientCore() {
    // The scheduler holds its targets weakly, so the run loop needs no unscheduling here (the director
    // may already be gone at process end).
    m_bConnected = false;
    // The thread is joined before the close, so it cannot read from a number the system has since
    // given to another file.
    stopReceiveThread();
    m_socket.Close();
    for (int& fd : m_wakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Swaps the four bytes end for end: 0x11223344 becomes 0x44332211.
uint32_t TCPClientCore::reverse_byteorder(uint32_t value) {
    return ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
}

bool TCPClientCore::Create() {
    stopReceiveThread();
    return m_socket.CreateSocket(1);
}

bool TCPClientCore::Connect(const char* host, unsigned short port) {
    stopReceiveThread();
    m_port = port;
    const bool ok = m_socket.ConnectServer(host, port, m_connectTimeoutMs);
    // Whatever the result, bytes of an earlier stream must not be read as the start of this one.
    clearReceiveBuffer();
    m_streamBytes.store(0);
    // Tells a RunLoop still on the call stack, whose handler reconnected, that its stream is gone.
    ++m_generation;
    m_peerClosed.store(false);
    m_closeReported = false;
    m_broken = false;
    if (!ok) {
        engine::log("Connect Error: %s", std::strerror(errno));
        m_bConnected = false;
        // The attempt's descriptor is of no further use.
        m_socket.Close();
        OnConnectFail();
        return false;
    }
    // Set before the callback, because Send refuses to work while m_bConnected is false and the
    // callback may want to send.
    m_bConnected = true;
    m_bClosed = false;
    OnConnectSuccessed();
    // OnConnectSuccessed may have changed its mind (a disconnect from inside it).
    if (!m_bConnected || !m_socket.HasSocket()) return false;
    // The thread gets the descriptor by value and so never reads the socket object.
    m_thread = std::thread(&TCPClientCore::ReceiveThread, this, m_socket.GetSocket());
    scheduleRunLoop();
    return true;
}

// May be called from inside a frame handler: the raised generation makes the RunLoop below it
// stop. The thread is joined before the descriptor is closed, and m_bClosed lets a repeated call
// skip the close.
void TCPClientCore::Disconnect() {
    m_bConnected = false;
    ++m_generation;
    stopReceiveThread();
    if (!m_bClosed) {
        m_bClosed = true;
        m_socket.Clean();
        m_socket.Close();
    }
    unscheduleRunLoop();
}

// Returns count when everything was handed to the system, otherwise -1, which can come after part
// of the data has gone. One deadline covers the whole call, however many writes it takes.
int TCPClientCore::Send(const void* data, int count) {
    if (!m_bEnabled.load() || !m_bConnected || !m_socket.HasSocket() || count < 0) return -1;
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + std::chrono::milliseconds(m_sendTimeoutMs);
    const auto* bytes = static_cast<const unsigned char*>(data);
    int written = 0;
    while (written < count) {
        // Goes on where the last write stopped: if 600 of 1000 bytes went out, this offers the 400
        // from offset 600.
        const ssize_t n = m_socket.Send(bytes + written, static_cast<std::size_t>(count - written), 0);
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full send queue: wait for room rather than leave half a frame behind.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
            if (left.count() <= 0) return -1;
            pollfd p{m_socket.GetSocket(), POLLOUT, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno != EINTR) return -1;
            if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return -1;
            // Room, a timeout and an interrupted wait all come back to another write; if the queue
            // is still full, the time left is worked out anew.
            continue;
        }
        return -1;
    }
    return count;
}

void TCPClientCore::RunLoop(float) {
    if (m_broken || !m_bConnected) return;
    const uint64_t generation = m_generation;
    // Read before cutting: every byte the receive thread got before the close is then in the buffer.
    const bool peerClosed = m_peerClosed.load();
    for (;;) {
        FrameCutter::Result result;
        {
            // The lock covers the cutting only. Were it held during OnReceive, a handler that
            // disconnects would join a receive thread waiting for this same lock, and neither
            // could go on.
            std::lock_guard<std::mutex> lock(m_mutex);
            result = m_cutter.next(m_receiveBuffer);
            if (result == FrameCutter::Result::Broken) m_receiveBuffer.clear();
        }
        if (result == FrameCutter::Result::NeedMore) break;
        if (result == FrameCutter::Result::Broken) {
            // Stays set until the next Connect, so later ticks return at once and OnStreamBroken
            // is not repeated.
            m_broken = true;
            engine::log("%s: frame length outside 1..%u, stream dropped", m_config.name, m_cutter.limit());
            OnStreamBroken();
            return;
        }
        OnReceive(m_cutter.payload(), static_cast<int>(m_cutter.payloadLength()));
        // The handler disconnected or reconnected: the remaining bytes and the peerClosed read
        // above belong to the old stream.
        if (generation != m_generation) return;
    }
    // Reached only after the complete frames were delivered, so a last reply sent just before the
    // close still arrives.
    if (peerClosed && !m_closeReported) {
        m_closeReported = true;
        OnPeerClosed();
    }
}

// The receive thread may append as soon as the lock is released, so the result is only a snapshot.
int TCPClientCore::bufferedLength() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receiveBuffer.GetLength();
}

void TCPClientCore::clearReceiveBuffer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiveBuffer.clear();
}

void TCPClientCore::stopReceiveThread() {
    if (!m_thread.joinable()) return;
    // The thread waits in select without a timeout; this byte ends that wait.
    if (m_wakePipe[1] >= 0) {
        const unsigned char wake = 1;
        [[maybe_unused]] ssize_t ignored = ::write(m_wakePipe[1], &wake, 1);
    }
    m_thread.join();
    // The thread looks at the pipe but never reads it, so the byte is still there. Left in place,
    // it would stop the next receive thread at once.
    if (m_wakePipe[0] >= 0) {
        unsigned char drain[16];
        while (::read(m_wakePipe[0], drain, sizeof drain) > 0) {
        }
    }
}

void TCPClientCore::ReceiveThread(int descriptor) {
    const int wake = m_wakePipe[0];
    // FD_SET is undefined for numbers from FD_SETSIZE up. Marking the peer as closed lets RunLoop
    // report the loss instead of waiting for data that cannot come.
    if (descriptor >= FD_SETSIZE || wake >= FD_SETSIZE || wake < 0) {
        engine::log("%s: descriptor %d cannot be watched", m_config.name, descriptor);
        m_peerClosed.store(true);
        return;
    }
    for (;;) {
        // select overwrites the set with its result, so it is built again on each turn.
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(descriptor, &readable);
        FD_SET(wake, &readable);
        const int ready =
            ::select((descriptor > wake ? descriptor : wake) + 1, &readable, nullptr, nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            m_peerClosed.store(true);
            return;
        }
        // Checked before the data, so a stop request wins even when bytes are waiting.
        if (FD_ISSET(wake, &readable)) return;
        if (!FD_ISSET(descriptor, &readable)) continue;
        const ssize_t n = ::recv(descriptor, m_receiveArea, sizeof m_receiveArea, 0);
        if (m_config.logReads) engine::log("ReceiveThread length:%d", static_cast<int>(n));
        if (n > 0) {
            if (!m_bEnabled.load()) continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_receiveBuffer.appendData(m_receiveArea, static_cast<int>(n));
            m_streamBytes.fetch_add(static_cast<uint64_t>(n));
            continue;
        }
        // The descriptor is non-blocking, so a read can find nothing despite select; that is no
        // end of stream.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // 0 is the peer's close; any other read error ends the stream the same way.
        m_peerClosed.store(true);
        return;
    }
}

// A tick that runs while m_bConnected is false does nothing, since RunLoop checks that first.
void TCPClientCore::scheduleRunLoop() {
    engine::Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(TCPClientCore::RunLoop), this, 0, false);
}

void TCPClientCore::unscheduleRunLoop() {
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(TCPClientCore::RunLoop), this);
}
