// A loopback HTTP/1.1 server for the download tests and the loopback run: listens on 127.0.0.1 on a
// port the OS chooses, plain or TLS (OpenSSL, with a self-signed certificate for 127.0.0.1 made when
// the peer is made; clients trust certificatePath()).
//
// Routes map a path to a body and a behaviour: serve it whole, stall after some bytes (until the client
// goes or the peer stops), cut the connection after some bytes, or send it slowly in small pieces.
// Unknown paths answer 404. One response per connection ("Connection: close").
//
// Threads: an accept thread, and one thread per connection; stop() wakes and joins them all. The
// route table and the request log are guarded by a mutex, so tests may change routes while it runs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpPeer {
public:
    enum class Mode { Serve, Stall, Cut, Slow };

    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
        Mode mode = Mode::Serve;
        // Stall and Cut: bytes of the body sent first. Slow: bytes per piece.
        std::size_t bytes = 0;
    };
    // Answers a request itself (the platform service); routes still win when one matches.
    using Handler = std::function<Response(const Request&)>;

    explicit HttpPeer(bool tls = false);
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    // Binds, listens and starts the accept thread; false when the socket or TLS set-up fails.
    bool start();
    void stop();
    unsigned short port() const { return m_port; }
    bool tls() const { return m_tls; }
    // "http://127.0.0.1:PORT" + path (https with TLS); path starts with "/".
    std::string url(const std::string& path) const;
    // PEM file of the self-signed certificate (TLS only; empty otherwise). Removed with the peer.
    const std::string& certificatePath() const { return m_certPath; }

    void serve(const std::string& path, const std::string& body, int status = 200);
    // Reads the file now; false when it cannot be read.
    bool serveFile(const std::string& path, const std::string& filePath);
    void stall(const std::string& path, const std::string& body, std::size_t sentFirst);
    void cut(const std::string& path, const std::string& body, std::size_t sentFirst);
    void slow(const std::string& path, const std::string& body, std::size_t pieceBytes);
    void setHandler(Handler handler);
    // Pause between slow pieces, in milliseconds (default 20).
    void setSlowPauseMillis(int millis);

    std::vector<Request> requests() const;
    int requestCount(const std::string& path) const;
    // Blocks until n connections are stalled (bytes sent, waiting); false when the peer stopped.
    bool waitForStalled(int n);
    int stalledCount() const;

private:
    struct Tls;
    void acceptLoop();
    void handle(int fd);
    bool findResponse(const Request& request, Response& out);

    bool m_tls;
    std::unique_ptr<Tls> m_tlsState;
    std::string m_certDir;
    std::string m_certPath;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    unsigned short m_port = 0;
    std::thread m_acceptThread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Response> m_routes;
    Handler m_handler;
    std::vector<Request> m_requests;
    std::vector<std::thread> m_connections;
    int m_stalled = 0;
    int m_slowPauseMillis = 20;
    bool m_stopping = false;
};
