/*
 * Plays prepared HTTP responses to loopback clients, including stalled, truncated and slow ones.
 * start() opens the socket and the accept thread; acceptLoop() gives each connection a thread
 * running handle(), which reads one request, looks up its response and sends it in the chosen
 * mode. One mutex guards the routes, log, counters and stop flag, and m_changed announces new
 * stalls and stopping. A pipe wakes the threads that sit in poll(), which a condition variable
 * cannot reach. The port is known only after start(), so url() is useful from then on.
 */
#include "peers/HttpPeer.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

// Keeps the OpenSSL types out of the header. The unique_ptr needs this complete type where it is
// destroyed, which is why the peer's destructor is defined in this source file.
struct HttpPeer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() {
        if (ctx) SSL_CTX_free(ctx);
    }
};

namespace {

// The header limit is tested before each read, so the buffer can pass 65536 bytes by up to one
// 4096-byte read before the request is dropped.
constexpr std::size_t kHeaderLimit = 64 * 1024;
constexpr std::size_t kBodyLimit = 16 * 1024 * 1024;

// Statuses without a case get a placeholder phrase; clients go by the number.
const char* reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// A self-signed EC certificate for 127.0.0.1 (also as its subject name), valid for a day.
bool makeCertificate(SSL_CTX* ctx, const std::string& pemPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) return false;
    X509* cert = X509_new();
    bool ok = cert != nullptr;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Times are offsets in seconds from now: valid from an hour ago until 24 hours ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as issuer makes the certificate its own root, so a client can trust it
        // directly from the PEM file.
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        // The certificate is passed as both issuer and subject, matching the self-signing below.
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        // Clients that connect to an IP address check it against the IP entries of subjectAltName,
        // so the common name alone would not do for them.
        const char* exts[][2] = {{"subjectAltName", "IP:127.0.0.1"},
                                 {"basicConstraints", "critical,CA:TRUE"}};
        for (auto& e : exts) {
            X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &v3, e[0], e[1]);
            ok = ok && ext && X509_add_ext(cert, ext, -1) == 1;
            // X509_add_ext stores a copy, so the extension is freed here whether or not it was
            // added.
            if (ext) X509_EXTENSION_free(ext);
        }
        // Signing comes after every field and extension is set, because the signature covers them
        // all. The call returns the signature's length, hence the test for more than 0.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
        // The context takes its own references to both objects, so freeing them at the end does
        // not take them away from it.
        ok = ok && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
        if (ok) {
            FILE* f = std::fopen(pemPath.c_str(), "w");
            ok = f && PEM_write_X509(f, cert) == 1;
            if (f) std::fclose(f);
        }
    }
    if (cert) X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// One connection's byte stream, plain or TLS.
class Stream {
public:
    Stream(int fd, SSL* ssl) : m_fd(fd), m_ssl(ssl) {}
    ~Stream() {
        if (m_ssl) {
            // Sends the TLS closing alert, which tells the client that the end of the stream is
            // intended.
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        ::close(m_fd);
    }
    int fd() const { return m_fd; }
    // Folds end of stream and failure into -1, so callers have one case to handle.
    long read(char* buf, std::size_t size) {
        if (m_ssl) {
            int n = SSL_read(m_ssl, buf, static_cast<int>(size));
            return n > 0 ? n : -1;
        }
        ssize_t n = ::recv(m_fd, buf, size, 0);
        return n > 0 ? static_cast<long>(n) : -1;
    }
    // Loops because one call may take only part of the data; false means the client cannot be sent
    // the rest.
    bool write(const char* data, std::size_t size) {
        while (size > 0) {
            long n;
            if (m_ssl) {
                n = SSL_write(m_ssl, data, static_cast<int>(size));
            } else {
                // MSG_NOSIGNAL makes a send to a client that has gone return an error instead of
                // raising SIGPIPE, which by default ends the process.
                n = ::send(m_fd, data, size, MSG_NOSIGNAL);
            }
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    // A hard close: the client sees the connection end mid-body.
    void abort() {
        // The SSL object is freed without SSL_shutdown, so no closing alert is sent and a TLS
        // client sees a truncated stream. Clearing the pointer stops the destructor from freeing
        // it again; the descriptor is still closed there.
        if (m_ssl) {
            SSL_free(m_ssl);
            m_ssl = nullptr;
        }
        ::shutdown(m_fd, SHUT_RDWR);
    }

private:
    int m_fd;
    SSL* m_ssl;
};

// Reads up to the blank line, then as much body as Content-Length announces. False means the
// connection ends without a response.
bool readRequest(Stream& s, HttpPeer::Request& out) {
    std::string data;
    char buf[4096];
    std::size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kHeaderLimit) return false;
        long n = s.read(buf, sizeof buf);
        if (n <= 0) return false;
        data.append(buf, static_cast<std::size_t>(n));
    }
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    std::string version;
    // The version is read but not checked; only the method and path must be present.
    first >> out.method >> out.path >> version;
    if (out.method.empty() || out.path.empty()) return false;
    std::size_t length = 0;
    while (std::getline(head, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (auto& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Names are compared in lower case, as HTTP header names ignore case. strtoull skips the
        // space after the colon and stops at the carriage return that getline leaves, so " 12\r"
        // gives 12.
        if (name == "content-length") length = std::strtoull(line.c_str() + colon + 1, nullptr, 10);
    }
    if (length > kBodyLimit) return false;
    // The last header read may already have brought in the start of the body, which begins four
    // bytes on, after the blank line's characters.
    out.body = data.substr(headerEnd + 4);
    while (out.body.size() < length) {
        long n = s.read(buf, sizeof buf);
        if (n <= 0) return false;
        out.body.append(buf, static_cast<std::size_t>(n));
    }
    // Drops bytes beyond the announced length; without a Content-Length the body is empty.
    out.body.resize(length);
    return true;
}

} // namespace

HttpPeer::HttpPeer(bool tls) : m_tls(tls) {}

// Threads are joined first, since they use the members about to be destroyed. The error code keeps
// a failed removal from throwing out of the destructor.
HttpPeer::~HttpPeer() {
    stop();
    std::error_code ec;
    if (!m_certDir.empty()) std::filesystem::remove_all(m_certDir, ec);
}

// Calling it on a running peer changes nothing and returns true.
bool HttpPeer::start() {
    if (m_listen >= 0) return true;
    if (m_tls) {
        m_tlsState = std::make_unique<Tls>();
        m_tlsState->ctx = SSL_CTX_new(TLS_server_method());
        std::string tmpl = "/tmp/velmo-peer-cert-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so tmpl afterwards holds the real
        // directory.
        if (!m_tlsState->ctx || !::mkdtemp(tmpl.data())) return false;
        m_certDir = tmpl;
        m_certPath = m_certDir + "/peer.pem";
        if (!makeCertificate(m_tlsState->ctx, m_certPath)) return false;
    }
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) return false;
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads the choice back into
    // addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // The pipe is made last, so whichever step fails, the socket is the only thing to close.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, 64) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    // Reset before the thread starts, or a peer started again after stop() would turn its first
    // client away.
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Does nothing unless the peer is listening, so the destructor may call it after an explicit
// stop().
void HttpPeer::stop() {
    if (m_listen < 0) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so a thread that has just tested the flag and is about to wait
        // cannot miss the notification.
        m_stopping = true;
    }
    m_changed.notify_all();
    // This byte is never read, so the pipe stays readable and wakes the accept loop and every
    // stalled connection, not just one of them.
    char b = 1;
    (void)!::write(m_wake[1], &b, 1);
    // The accept thread goes first; after that no new connection thread can be added to the list
    // taken below.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The threads are moved out so that they can be joined without the mutex, which they need
        // themselves to finish.
        connections.swap(m_connections);
    }
    // The descriptors are closed only after these joins, because stalled connections still poll
    // the pipe.
    for (auto& t : connections)
        t.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listen = -1;
    m_wake[0] = m_wake[1] = -1;
}

std::string HttpPeer::url(const std::string& path) const {
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpPeer::serve(const std::string& path, const std::string& body, int status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A later call for the same path replaces the earlier route, whatever its mode. Responses
    // already being sent work on their own copy.
    m_routes[path] = Response{status, body, Mode::Serve, 0};
}

bool HttpPeer::serveFile(const std::string& path, const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return false;
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    serve(path, body);
    return true;
}

void HttpPeer::stall(const std::string& path, const std::string& body, std::size_t sentFirst) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = Response{200, body, Mode::Stall, sentFirst};
}

void HttpPeer::cut(const std::string& path, const std::string& body, std::size_t sentFirst) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = Response{200, body, Mode::Cut, sentFirst};
}

void HttpPeer::slow(const std::string& path, const std::string& body, std::size_t pieceBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A piece of 0 bytes would never advance through the body, so it becomes 1.
    m_routes[path] = Response{200, body, Mode::Slow, pieceBytes == 0 ? 1 : pieceBytes};
}

void HttpPeer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

void HttpPeer::setSlowPauseMillis(int millis) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_slowPauseMillis = millis;
}

std::vector<HttpPeer::Request> HttpPeer::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Compares the path as received, query included: a request for "/a?v=2" is not counted under "/a",
// although it is answered by that route.
int HttpPeer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

bool HttpPeer::waitForStalled(int n) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts connections stalled at the same moment, as the number falls again when a client
    // leaves.
    m_changed.wait(lock, [&] { return m_stalled >= n || m_stopping; });
    return m_stalled >= n;
}

int HttpPeer::stalledCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stalled;
}

void HttpPeer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // A failed poll, for example one interrupted by a signal, is simply tried again.
        if (::poll(fds, 2, -1) < 0) continue;
        // The wake pipe is looked at before the listening socket, so stopping wins over a waiting
        // client.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // A client accepted just as stop() begins is closed instead of being given a thread.
        if (m_stopping) {
            ::close(fd);
            return;
        }
        // Finished threads stay in the list too, until stop() joins them.
        m_connections.emplace_back([this, fd] { handle(fd); });
    }
}

bool HttpPeer::findResponse(const Request& request, Response& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Logged before the lookup, so requests that end in a 404 are in the log as well, with their
    // query.
    m_requests.push_back(request);
    // Routes ignore the query: "/a?v=2" looks up "/a". Without a question mark find() gives npos
    // and the whole path is kept.
    std::string path = request.path.substr(0, request.path.find('?'));
    auto it = m_routes.find(path);
    if (it != m_routes.end()) {
        out = it->second;
        return true;
    }
    if (!m_handler) return false;
    // The copy stays valid if setHandler() replaces the member while the mutex is released.
    Handler handler = m_handler;
    // The handler runs unlocked, so it may call serve() or requests() and other connections can go
    // on. The mutex is taken again because the lock guard releases it on return.
    m_mutex.unlock();
    out = handler(request);
    m_mutex.lock();
    return true;
}

void HttpPeer::handle(int fd) {
    SSL* ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(m_tlsState->ctx);
        SSL_set_fd(ssl, fd);
        // No Stream owns the descriptor yet, so a failed handshake has to clean up by hand; after
        // this block the Stream does it on every return.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ::close(fd);
            return;
        }
    }
    Stream s(fd, ssl);
    Request request;
    if (!readRequest(s, request)) return;
    Response response;
    if (!findResponse(request, response)) response = Response{404, "not found", Mode::Serve, 0};

    // Content-Length gives the full body size in every mode. With a 10-byte body cut after 4, the
    // client is promised 10 and can tell that 6 are missing.
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reasonOf(response.status) +
                       "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!s.write(head.data(), head.size())) return;
    const std::string& body = response.body;
    switch (response.mode) {
    case Mode::Serve:
        s.write(body.data(), body.size());
        break;
    case Mode::Cut: {
        // A count larger than the body sends all of it.
        std::size_t n = std::min(response.bytes, body.size());
        s.write(body.data(), n);
        s.abort();
        break;
    }
    case Mode::Stall: {
        std::size_t n = std::min(response.bytes, body.size());
        s.write(body.data(), n);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Counted only after the bytes are written, so when waitForStalled() returns true they
            // have been handed to the connection.
            ++m_stalled;
        }
        m_changed.notify_all();
        // Until the client gives up or the peer stops.
        for (;;) {
            pollfd fds[2] = {{s.fd(), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) break;
            char b[256];
            // Further data from the client is thrown away; a result of 0 or less means that it
            // closed or failed, which ends the stall.
            if (fds[0].revents && ::recv(s.fd(), b, sizeof b, MSG_DONTWAIT) <= 0) break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_stalled;
        break;
    }
    case Mode::Slow: {
        std::size_t sent = 0;
        // A 10-byte body in pieces of 4 goes out as 4, 4 and 2, with a pause after each.
        while (sent < body.size()) {
            std::size_t n = std::min(response.bytes, body.size() - sent);
            if (!s.write(body.data() + sent, n)) break;
            sent += n;
            std::unique_lock<std::mutex> lock(m_mutex);
            // The wait releases the mutex during the pause and returns true only when the peer is
            // stopping, which ends the sending early. A notification about a stall just resumes
            // the wait.
            if (m_changed.wait_for(lock, std::chrono::milliseconds(m_slowPauseMillis),
                                   [&] { return m_stopping; }))
                break;
        }
        break;
    }
    }
}
