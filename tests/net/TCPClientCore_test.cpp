// The client core against a loopback peer: framing across reads, the peer's close as a flag, broken
// frame lengths, the bounded send wait and the thread joined before a reconnect.
#include "net/TCPClientCore.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "peers/LoopbackPeer.h"
#include "support/EngineTest.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what the core reports, so that the cases can check payloads and counts. KSocket has to
// stay the first base: bases are constructed in the order they are listed, and TCPClientCore's
// constructor receives a reference to the KSocket part of this same object.
class ProbeClient : public KSocket, public TCPClientCore {
public:
    explicit ProbeClient(uint32_t limit = 65534)
        : TCPClientCore(static_cast<KSocket&>(*this), Config{"ProbeClient", limit, false}) {}
    using TCPClientCore::Send;
    // Copies the bytes during the call, so nothing here depends on how long data stays valid.
    void OnReceive(const unsigned char* data, int length) override {
        payloads.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
        // Reads one byte past the payload, relying on the zero that the core puts there. Once
        // false, the flag stays false, so a single check at the end covers all payloads.
        terminated = terminated && data[length] == 0;
        // Runs last, after the payload is recorded, since the function may disconnect the client.
        if (onPayload) onPayload();
    }
    void OnConnectSuccessed() override { ++successes; }
    void OnConnectFail() override { ++failures; }
    void OnPeerClosed() override { ++closes; }
    void OnStreamBroken() override { ++broken; }

    std::vector<std::string> payloads;
    bool terminated = true;
    int successes = 0, failures = 0, closes = 0, broken = 0;
    std::function<void()> onPayload;
};

// One frame of the engine: the client's run loop is on the scheduler.
void stepFrame() {
    engine::Director::sharedDirector()->step(0);
}

// Steps frames until pred holds; bounded only by the hang guard, since bytes cross threads.
bool pump(ProbeClient&, const std::function<bool()>& pred) {
    return testsupport::stepUntil(stepFrame, pred);
}

// Uses the peer's own framing, so both directions share one format.
std::vector<unsigned char> frame(const std::string& payload) {
    return LoopbackPeer::frameOf(std::vector<unsigned char>(payload.begin(), payload.end()));
}

class TCPClientCoreTest : public EngineTest {
protected:
    // The peer listens before the body runs. A failed assertion here is fatal, and GoogleTest then
    // skips the body.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(peer.start());
    }
    // The required order is Create, then Connect. A fatal assertion only returns from this helper,
    // not from the case that called it.
    void connect(ProbeClient& client) {
        ASSERT_TRUE(client.Create());
        ASSERT_TRUE(client.Connect("127.0.0.1", peer.port()));
        // Connect can succeed while the peer has yet to accept, so this waits until the peer has a
        // connection it can send on.
        ASSERT_TRUE(pump(client, [&] { return peer.openCount() == 1; }));
    }
    LoopbackPeer peer{65534};
};

} // namespace

TEST_F(TCPClientCoreTest, SplitFrameIsDeliveredOnlyWhenItsLastByteArrives) {
    ProbeClient client;
    connect(client);
    const auto f = frame("split-payload");
    // Six of 17 bytes: the header and "sp". The length is then already known, but the payload is
    // incomplete.
    ASSERT_TRUE(peer.sendRaw(std::vector<unsigned char>(f.begin(), f.begin() + 6)));
    ASSERT_TRUE(pump(client, [&] { return client.bufferedLength() == 6; }));
    // One more pass with all six bytes in the buffer; without it, the empty list could just mean
    // that the loop had not looked yet.
    stepFrame();
    EXPECT_TRUE(client.payloads.empty());
    ASSERT_TRUE(peer.sendRaw(std::vector<unsigned char>(f.begin() + 6, f.end())));
    ASSERT_TRUE(pump(client, [&] { return !client.payloads.empty(); }));
    EXPECT_EQ(client.payloads, std::vector<std::string>{"split-payload"});
    EXPECT_TRUE(client.terminated);
}

TEST_F(TCPClientCoreTest, MergedFramesAreAllDeliveredInOnePassInOrder) {
    ProbeClient client;
    connect(client);
    std::vector<unsigned char> merged;
    for (const char* p : {"one1", "two22", "three"}) {
        const auto f = frame(p);
        merged.insert(merged.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer.sendRaw(merged));
    // Wait until all bytes sit in the buffer, then one pass hands out all three.
    ASSERT_TRUE(pump(client, [&] {
        // Either condition may come first. The receive thread fills the buffer between frames, and
        // a pass may have emptied it before the full 26 bytes were ever seen here.
        return client.bufferedLength() == static_cast<int>(merged.size()) || client.payloads.size() == 3;
    }));
    stepFrame();
    EXPECT_EQ(client.payloads, (std::vector<std::string>{"one1", "two22", "three"}));
}

TEST_F(TCPClientCoreTest, PeerCloseIsReportedOnceAfterTheFramesBeforeIt) {
    ProbeClient client;
    connect(client);
    auto bytes = frame("last");
    const auto half = frame("half-a-frame");
    // Seven of the 16 bytes of the second frame, which can never be completed because the peer
    // closes next.
    bytes.insert(bytes.end(), half.begin(), half.begin() + 7);
    ASSERT_TRUE(peer.sendRaw(bytes));
    peer.closeConnection();
    ASSERT_TRUE(pump(client, [&] { return client.closes > 0; }));
    EXPECT_EQ(client.payloads, std::vector<std::string>{"last"});
    // Further passes would show a close flag that is reported again on each frame instead of once.
    for (int i = 0; i < 5; ++i)
        stepFrame();
    EXPECT_EQ(client.closes, 1);
    // The half frame hides nothing and no marker bytes were added to the stream.
    EXPECT_EQ(client.bufferedLength(), 7);
    EXPECT_TRUE(client.isConnected()); // the connection decides what the close means
}

TEST_F(TCPClientCoreTest, ReadErrorIsReportedLikeAClose) {
    ProbeClient client;
    connect(client);
    ASSERT_TRUE(peer.sendRaw(frame("before")));
    // The first frame must be delivered before the reset, because a TCP reset may discard data
    // that has not been read yet.
    ASSERT_TRUE(pump(client, [&] { return client.payloads.size() == 1; }));
    peer.resetConnection();
    ASSERT_TRUE(pump(client, [&] { return client.closes == 1; }));
    // A failed read ends up in OnPeerClosed; OnStreamBroken is kept for bad lengths.
    EXPECT_EQ(client.broken, 0);
}

TEST_F(TCPClientCoreTest, PayloadThatLooksLikeTheOldCloseMarkerIsNotAClose) {
    ProbeClient client;
    connect(client);
    // 00 00 00 01 30: one byte is below the payload minimum, so it breaks the stream instead.
    ASSERT_TRUE(peer.sendRaw(std::vector<unsigned char>{0, 0, 0, 1, 0x30}));
    ASSERT_TRUE(pump(client, [&] { return client.broken > 0; }));
    EXPECT_EQ(client.closes, 0);
    EXPECT_TRUE(client.payloads.empty());
}

// A length and the payload limit it violates, either above that limit or below the minimum of
// four.
struct BrokenLength {
    uint32_t limit;
    uint32_t length;
};
// Adds the parameter through WithParamInterface, because the fixture with the peer already derives
// from the plain test class.
class TCPClientBrokenTest : public TCPClientCoreTest, public ::testing::WithParamInterface<BrokenLength> {};

TEST_P(TCPClientBrokenTest, OutOfLimitLengthBreaksTheStreamOnceAndDropsItsBytes) {
    ProbeClient client(GetParam().limit);
    connect(client);
    // A valid frame precedes the bad length, to show that frames cut before the break are still
    // delivered.
    std::vector<unsigned char> bytes = frame("good");
    std::vector<unsigned char> bad(4);
    FrameCutter::writeLength(GetParam().length, bad.data());
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    // Filler after the bad header, which must be neither delivered nor taken as new headers.
    bytes.insert(bytes.end(), 64, 'x');
    ASSERT_TRUE(peer.sendRaw(bytes));
    ASSERT_TRUE(pump(client, [&] { return client.broken > 0; }));
    EXPECT_EQ(client.payloads, std::vector<std::string>{"good"});
    ASSERT_TRUE(peer.sendRaw(frame("after")));
    // Gives the later frame time to reach the client. The stream cannot be picked up again after a
    // bad length, so neither a payload nor a second report may follow.
    for (int i = 0; i < 20; ++i)
        stepFrame();
    EXPECT_EQ(client.broken, 1);
    EXPECT_EQ(client.payloads.size(), 1u);
}

// One above each limit, a length that would be -16 as a signed number, and one below the minimum.
INSTANTIATE_TEST_SUITE_P(Limits, TCPClientBrokenTest,
                         ::testing::Values(BrokenLength{655349, 655350}, BrokenLength{65534, 65535},
                                           BrokenLength{65534, 0xFFFFFFF0u}, BrokenLength{65534, 2}));

TEST_F(TCPClientCoreTest, ZeroLengthFrameIsSkipped) {
    ProbeClient client;
    connect(client);
    // Four zero bytes are a complete header announcing an empty payload; the real frame starts
    // right behind them.
    std::vector<unsigned char> bytes{0, 0, 0, 0};
    const auto f = frame("after-zero");
    bytes.insert(bytes.end(), f.begin(), f.end());
    ASSERT_TRUE(peer.sendRaw(bytes));
    ASSERT_TRUE(pump(client, [&] { return !client.payloads.empty(); }));
    EXPECT_EQ(client.payloads, std::vector<std::string>{"after-zero"});
    EXPECT_EQ(client.broken, 0);
}

TEST_F(TCPClientCoreTest, SendOnAClientThatIsNotConnectedWritesNothing) {
    ProbeClient client;
    // Checked both before the socket exists and after Create without Connect, since each state
    // must refuse on its own.
    EXPECT_EQ(client.Send("abcd", 4), -1);
    ASSERT_TRUE(client.Create());
    EXPECT_EQ(client.Send("abcd", 4), -1);
    EXPECT_EQ(peer.bytesReceived(), 0u);
}

TEST_F(TCPClientCoreTest, SendWritesEveryByte) {
    ProbeClient client;
    connect(client);
    const auto f = frame(std::string(3000, 'q'));
    // The returned count includes the header, so it is 3004, while the peer sees a payload of
    // 3000.
    EXPECT_EQ(client.Send(f.data(), static_cast<int>(f.size())), static_cast<int>(f.size()));
    ASSERT_TRUE(pump(client, [&] { return peer.frames().size() == 1; }));
    EXPECT_EQ(peer.frames()[0].payload.size(), 3000u);
}

TEST_F(TCPClientCoreTest, FullSendQueueIsWaitedOutSoEveryFrameArrivesWhole) {
    ProbeClient client;
    connect(client);
    // A small send buffer makes the queue fill early, so that Send has to wait.
    const int sendBuffer = 64 * 1024;
    ::setsockopt(client.GetSocket(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    peer.setReading(false);
    // The peer resumes reading once its queue is filling; the client's queues fill long before the
    // 3 MB below are written, so each Send past that point has to wait for room.
    std::thread resume([&] {
        // Runs on its own thread because Send blocks this one while the queue is full. The hang
        // guard ends the wait even if the peer never gets 32 KiB, so the join below cannot hang.
        const auto start = std::chrono::steady_clock::now();
        while (peer.pendingBytes() < 32 * 1024 && !testsupport::hangGuardPassed(start))
            std::this_thread::yield();
        peer.setReading(true);
    });
    const std::string payload(16 * 1024, 'z');
    const auto f = frame(payload);
    constexpr std::size_t kFrames = 200;
    std::size_t sent = 0;
    // Counts only complete writes; a partial one would leave the peer reading payload bytes as a
    // header.
    for (std::size_t i = 0; i < kFrames; ++i)
        if (client.Send(f.data(), static_cast<int>(f.size())) == static_cast<int>(f.size())) ++sent;
    resume.join();
    EXPECT_EQ(sent, kFrames);
    ASSERT_TRUE(pump(client, [&] { return peer.frames().size() == kFrames; })) << peer.frames().size();
    for (const auto& fr : peer.frames())
        ASSERT_EQ(fr.payload.size(), payload.size());
    EXPECT_FALSE(peer.sawBrokenFrame());
}

TEST_F(TCPClientCoreTest, SendGivesUpAtItsBoundWhenThePeerNeverReads) {
    // Small buffers on both sides limit what the system accepts before Send must wait. The peer's
    // is set before the connection is made.
    peer.setReceiveBufferSize(4096);
    ProbeClient client;
    connect(client);
    const int sendBuffer = 64 * 1024;
    ::setsockopt(client.GetSocket(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    peer.setReading(false);
    // Each wait for room is cut to 50 ms, which keeps the case short.
    client.setSendTimeoutMs(50);
    const auto f = frame(std::string(64 * 1024, 'w'));
    int result = 0;
    // Stops at the first -1. The cap of 2000 sends, about 131 MB, only keeps the loop finite if
    // Send never gives up.
    for (int i = 0; i < 2000 && result != -1; ++i)
        result = client.Send(f.data(), static_cast<int>(f.size()));
    EXPECT_EQ(result, -1);
}

TEST_F(TCPClientCoreTest, ConnectFailureIsReportedAndLeavesNoThread) {
    ProbeClient client;
    // Read while the peer still runs, as the port is needed after it has stopped.
    const unsigned short port = peer.port();
    peer.stop(); // nothing listens there now
    ASSERT_TRUE(client.Create());
    EXPECT_FALSE(client.Connect("127.0.0.1", port));
    EXPECT_EQ(client.failures, 1);
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.hasReceiveThread());
    // Each attempt starts with a fresh Create. The malformed address is reported through the same
    // callback as the refused connection, raising the count to 2.
    ASSERT_TRUE(client.Create());
    EXPECT_FALSE(client.Connect("not-an-address", port)); // dotted IPv4 only, no name lookup
    EXPECT_EQ(client.failures, 2);
}

TEST_F(TCPClientCoreTest, ConnectIsBoundedWhenTheServerNeverAnswers) {
    // A listener whose accept queue is full drops new handshakes, like a dead server.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and the system picks a free one, which getsockname reads
    // back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const unsigned short port = ntohs(address.sin_port);
    std::vector<int> fillers;
    ProbeClient client;
    client.setConnectTimeoutMs(200);
    bool refused = false;
    // Even with a backlog of 0 the system completes a few handshakes, and how many is its own
    // choice. Connections are therefore added until one attempt times out, with at most eight
    // tries.
    for (int i = 0; i < 8 && !refused; ++i) {
        ASSERT_TRUE(client.Create());
        if (!client.Connect("127.0.0.1", port)) {
            refused = true;
        } else {
            // Keep the accepted-but-not-taken connection alive by holding a second descriptor on it.
            fillers.push_back(::dup(client.GetSocket()));
            client.Disconnect();
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_GE(client.failures, 1);
    // The duplicated descriptors belong to this function; Disconnect closed only the client's own.
    for (int fd : fillers)
        ::close(fd);
    ::close(listener);
}

TEST_F(TCPClientCoreTest, ReconnectJoinsTheOldThreadAndEmptiesTheBuffer) {
    ProbeClient client;
    connect(client);
    const auto f = frame("stale-bytes");
    // Eight of 15 bytes: the header and "stal". If they survived the reconnect, the start of the
    // next frame would be taken as the rest of this payload.
    ASSERT_TRUE(peer.sendRaw(std::vector<unsigned char>(f.begin(), f.begin() + 8)));
    ASSERT_TRUE(pump(client, [&] { return client.bufferedLength() == 8; }));
    client.Disconnect();
    EXPECT_FALSE(client.hasReceiveThread());
    EXPECT_TRUE(client.isClosed());
    ASSERT_TRUE(client.Create());
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.port()));
    EXPECT_EQ(client.bufferedLength(), 0);
    // openCount alone could still refer to the first connection, so the accepted count of 2 is
    // needed to know that the second one is in place.
    ASSERT_TRUE(pump(client, [&] { return peer.openCount() == 1 && peer.acceptedCount() == 2; }));
    ASSERT_TRUE(peer.sendRaw(frame("fresh")));
    ASSERT_TRUE(pump(client, [&] { return !client.payloads.empty(); }));
    EXPECT_EQ(client.payloads, std::vector<std::string>{"fresh"});
}

TEST_F(TCPClientCoreTest, RunLoopStopsWithTheDisconnect) {
    ProbeClient client;
    connect(client);
    ASSERT_TRUE(peer.sendRaw(frame("one!")));
    ASSERT_TRUE(pump(client, [&] { return client.payloads.size() == 1; }));
    client.Disconnect();
    // After Disconnect, Send refuses just as it does before any connection.
    EXPECT_EQ(client.Send("abcd", 4), -1);
    for (int i = 0; i < 10; ++i)
        stepFrame();
    EXPECT_EQ(client.payloads.size(), 1u);
    // A disconnect made by the client itself is not reported as a close by the peer.
    EXPECT_EQ(client.closes, 0);
}

TEST_F(TCPClientCoreTest, CallbackMayDisconnectFromInsideTheRunLoop) {
    ProbeClient client;
    connect(client);
    // The callback runs on the frame loop and not on the receive thread, which is why Disconnect
    // can join that thread from here.
    client.onPayload = [&] { client.Disconnect(); };
    std::vector<unsigned char> two = frame("first");
    const auto second = frame("second");
    two.insert(two.end(), second.begin(), second.end());
    // Sent in one piece, so the second frame may already be waiting in the buffer when the first
    // is handed out. The loop must notice the disconnect after the callback and stop without
    // delivering it.
    ASSERT_TRUE(peer.sendRaw(two));
    ASSERT_TRUE(pump(client, [&] { return !client.payloads.empty(); }));
    stepFrame();
    EXPECT_EQ(client.payloads, std::vector<std::string>{"first"});
    EXPECT_FALSE(client.hasReceiveThread());
}

TEST(TCPClientCoreByteOrder, ReversesTheFourBytes) {
    EXPECT_EQ(TCPClientCore::reverse_byteorder(0x01020304u), 0x04030201u);
    // Reversing twice restores the value, so the same function serves both directions.
    EXPECT_EQ(TCPClientCore::reverse_byteorder(TCPClientCore::reverse_byteorder(0xDEADBEEFu)), 0xDEADBEEFu);
}
