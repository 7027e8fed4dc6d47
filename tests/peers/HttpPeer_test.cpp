/*
 * Exercises HttpPeer over real loopback sockets, so the checks see the bytes as a client would.
 * The plain HTTP tests start a peer, send one hand-written request through exchange() and inspect
 * the raw text that comes back. The TLS test looks only at the URL and the certificate file.
 */
#include "peers/HttpPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace {

// One raw exchange: the request as written, the whole answer until the peer closes.
std::string exchange(unsigned short port, const std::string& request) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return "";
    }
    (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string out;
    char buf[4096];
    ssize_t n;
    // Ends on an orderly close and on an error alike and keeps what came before, so a test can
    // look at an answer that was broken off.
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return out;
}

} // namespace

TEST(HttpPeerTest, ServesABodyWithItsLength) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    EXPECT_NE(peer.port(), 0);
    peer.serve("/a.txt", "hello");
    // The body is registered without the query string and still found with it, while
    // requestCount() below is asked for the full target.
    std::string answer = exchange(peer.port(), "GET /a.txt?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(answer.substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_NE(answer.find("Content-Length: 5\r\n"), std::string::npos);
    EXPECT_EQ(answer.substr(answer.size() - 5), "hello");
    EXPECT_EQ(peer.requestCount("/a.txt?x=1"), 1);
}

TEST(HttpPeerTest, UnknownPathIs404) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    std::string answer = exchange(peer.port(), "GET /nope HTTP/1.1\r\n\r\n");
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 404");
}

TEST(HttpPeerTest, PostBodyReachesTheHandler) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    peer.setHandler([](const HttpPeer::Request& r) {
        return HttpPeer::Response{200, r.method + ":" + r.body, HttpPeer::Mode::Serve, 0};
    });
    // Content-Length is the exact size of MSG={1:2}, 9 bytes; the "POST:" put in front by the
    // handler adds 5, hence the 14 compared below.
    std::string answer =
        exchange(peer.port(), "POST /api HTTP/1.1\r\nContent-Length: 9\r\ncontent-type: x\r\n\r\nMSG={1:2}");
    EXPECT_EQ(answer.substr(answer.size() - 14), "POST:MSG={1:2}");
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].body, "MSG={1:2}");
}

TEST(HttpPeerTest, CutSendsOnlyThePrefix) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    peer.cut("/c", std::string(1000, 'x'), 10);
    std::string answer = exchange(peer.port(), "GET /c HTTP/1.1\r\n\r\n");
    // The header announces all 1000 bytes although only 10 follow.
    EXPECT_NE(answer.find("Content-Length: 1000"), std::string::npos);
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), std::string(10, 'x'));
}

TEST(HttpPeerTest, StopWakesAStalledConnection) {
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    peer.stall("/s", "abcdef", 3);
    std::string answer;
    // Needs its own thread because exchange() blocks in recv() until stop() ends the stalled
    // connection.
    std::thread client([&] { answer = exchange(peer.port(), "GET /s HTTP/1.1\r\n\r\n"); });
    ASSERT_TRUE(peer.waitForStalled(1));
    EXPECT_EQ(peer.stalledCount(), 1);
    peer.stop();
    // The join must come before answer is read, since the client thread assigns it.
    client.join();
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), "abc");
}

TEST(HttpPeerTest, TlsPeerMakesACertificateFile) {
    HttpPeer peer(true);
    ASSERT_TRUE(peer.start());
    EXPECT_EQ(peer.url("/x").substr(0, 8), "https://");
    ASSERT_FALSE(peer.certificatePath().empty());
    FILE* f = std::fopen(peer.certificatePath().c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[64] = {0};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    // fgets keeps the newline, and the 28 characters fit in the 64-byte buffer.
    EXPECT_EQ(std::string(line), "-----BEGIN CERTIFICATE-----\n");
}
