/*
 * Holds one IPv4 descriptor from CreateSocket through ConnectServer, Send and Receive to Close,
 * with m_socket below zero standing for none held. Failures are told by the return value, and the
 * reason is left in errno for the caller to read before another call changes it. Close does
 * nothing when no descriptor is held, so the destructor and CreateSocket can both call it freely.
 */
#include "net/KSocket.h"

#include "engine/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

KSocket::~KSocket() {
    Close();
}

bool KSocket::CreateSocket(int type) {
    Close();
    m_socket = ::socket(AF_INET, type == 1 ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (m_socket < 0) return false;
    ::fcntl(m_socket, F_SETFD, FD_CLOEXEC);
    return true;
}

bool KSocket::ConnectServer(const char* host, unsigned short port, int timeoutMs) {
    if (m_socket < 0) {
        errno = EBADF;
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!host || ::inet_pton(AF_INET, host, &address.sin_addr) != 1) {
        errno = EINVAL;
        return false;
    }
    const int flags = ::fcntl(m_socket, F_GETFL, 0);
    ::fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
    // EINPROGRESS is the normal answer of a non-blocking connect; any other error is final.
    if (errno != EINPROGRESS) return false;

    pollfd p{m_socket, POLLOUT, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) {
        errno = ETIMEDOUT;
        return false;
    }
    if (ready < 0) return false;
    // Writable only means the attempt has ended, a refused one included; SO_ERROR tells how, and
    // its value is put in errno.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
    if (error != 0) {
        errno = error;
        return false;
    }
    return true;
}

ssize_t KSocket::Send(const void* data, std::size_t count, int flags) {
    return ::send(m_socket, data, count, flags | MSG_NOSIGNAL);
}

ssize_t KSocket::Receive(void* buffer, std::size_t size, int flags) {
    return ::recv(m_socket, buffer, size, flags);
}

void KSocket::Close() {
    if (m_socket < 0) return;
    engine::log("%s::Close %d", m_tag, m_socket);
    const int descriptor = m_socket;
    // Cleared before the system calls, so the object no longer names a number the system may hand
    // out again.
    m_socket = -1;
    ::shutdown(descriptor, SHUT_RDWR);
    ::close(descriptor);
}
