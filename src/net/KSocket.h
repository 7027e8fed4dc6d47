// The socket wrapper under the battle-server client: one IPv4 descriptor, -1 when there is none.
//
// ConnectServer takes a dotted IPv4 address (no name lookup) and is bounded in time: the descriptor
// is switched to non-blocking mode first and the connect is waited out with a deadline, so a dead
// server cannot hold the calling (main) thread for long. The descriptor stays non-blocking.
// Send uses MSG_NOSIGNAL: a peer that went away gives an error, never a signal.
#pragma once

#include <cstddef>
#include <sys/types.h>

class KSocket {
public:
    KSocket() : KSocket("KSocket") {}
    ~KSocket();
    KSocket(const KSocket&) = delete;
    KSocket& operator=(const KSocket&) = delete;

    // Opens a new descriptor of the given type (1 = stream), closing one still held.
    bool CreateSocket(int type);
    // Connects the descriptor; false on failure or when timeoutMs passes first (errno tells which).
    bool ConnectServer(const char* host, unsigned short port, int timeoutMs);
    ssize_t Send(const void* data, std::size_t count, int flags);
    ssize_t Receive(void* buffer, std::size_t size, int flags);
    // Shuts the descriptor down both ways and closes it; the receive thread must be gone by then.
    void Close();
    void Clean() {}

    int GetSocket() const { return m_socket; }
    bool HasSocket() const { return m_socket >= 0; }

protected:
    explicit KSocket(const char* tag) : m_tag(tag) {}

private:
    int m_socket = -1;
    const char* m_tag;
};
