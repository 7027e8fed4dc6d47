/*
 * Sends requests through HttpClient to local HttpPeer servers, one plain and one over TLS, and
 * checks what comes back to the request's callback. A test tells a peer how to answer, builds a
 * request with post(), sends it and steps frames until the Receiver has recorded the replies.
 * Replies are handed over one per frame, so a test that stops stepping frames stops receiving. The
 * last tests cover lifetime: a request keeps its callback target alive until the reply, and a
 * shutdown lets go of it without calling it.
 */
#include "engine/Director.h"
#include "engine/EngineShutdown.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/HttpTransfer.h"
#include "engine/Value.h"
#include "peers/HttpPeer.h"
#include "support/EngineTest.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every reply it gets, with the frame it came in.
class Receiver : public Object {
public:
    // Holds copies, so a test can read them after the callback has returned. userData stays a bare
    // pointer, good for comparing identity only.
    struct Got {
        std::string tag;
        bool ok = false;
        long status = 0;
        std::string error;
        std::string body;
        int frame = 0;
        Object* userData = nullptr;
    };
    // Reads the frame counter without a check, so `frame` must be set before the first reply can
    // arrive; SetUp does that. `delivered` is optional.
    void onReply(Node* sender, HttpResponse* response) {
        Got g;
        g.tag = response->getHttpRequest()->getTag();
        g.ok = response->isSucceed();
        g.status = response->getResponseCode();
        g.error = response->getErrorBuffer();
        // Copied by range and not as a C string, so a zero byte would not cut the body short.
        g.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
        g.frame = *frame;
        g.userData = response->getHttpRequest()->getUserData();
        EXPECT_EQ(sender, nullptr);
        got.push_back(g);
        if (delivered) ++*delivered;
    }
    std::vector<Got> got;
    int* frame = nullptr;
    int* delivered = nullptr;
};

class HttpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(plain.start());
        ASSERT_TRUE(secure.start());
        // Lets the client verify the TLS peer's certificate. The setting is static, so TearDown
        // has to clear it or it would carry over into later tests.
        HttpTransfer::setExtraCaFile(secure.certificatePath());
        receiver = RefPtr<Receiver>::adopt(new Receiver());
        receiver->frame = &frame;
    }
    // The client goes first, while the peers still run and the receiver still exists, so no
    // request is left in flight when they go.
    void TearDown() override {
        HttpClient::destroyInstance();
        HttpTransfer::setExtraCaFile("");
        plain.stop();
        secure.stop();
        receiver = nullptr;
        EngineTest::TearDown();
    }
    // Starts from the default policy and changes only the loopback switch, which a plain http URL
    // to the local peer needs. Callers may adjust the request further before sending it, as the
    // GET test does.
    HttpRequest* post(const std::string& url, const std::string& body, const std::string& tag,
                      bool loopback = true) {
        HttpRequest* r = HttpRequest::create();
        r->setRequestType(HttpRequest::Type::Post);
        r->setUrl(url);
        r->setRequestData(body.data(), body.size());
        r->setTag(tag);
        TransferPolicy p = HttpRequest::defaultPolicy();
        p.allowLoopbackHttp = loopback;
        r->setPolicy(p);
        r->setResponseCallback(receiver.get(), httpresponse_selector(Receiver::onReply));
        return r;
    }
    // Frames (dt 0) until n replies arrived, counting frames.
    bool pumpReplies(std::size_t n) {
        return testsupport::pumpUntil([&] {
            ++frame;
            // At least n, so a surplus reply cannot keep the wait going; a test that needs the
            // exact number checks it afterwards.
            return receiver->got.size() >= n;
        });
    }
    HttpPeer plain{false};
    HttpPeer secure{true};
    RefPtr<Receiver> receiver;
    int frame = 0;
};

} // namespace

TEST_F(HttpClientTest, PostsTheBodyAsItStandsAndAnswersOnTheMainThread) {
    plain.serve("/api.php", "{\"flag\":1}");
    // Quotes, a space and an ampersand would all change under form encoding, so any re-encoding on
    // the way shows up in the peer's copy.
    const std::string body = "MSG={\"a\":\"b c&d\"}";
    HttpClient::getInstance()->send(post(plain.url("/api.php"), body, "test"));
    // A request counts as pending from send() until its reply has been delivered: 1 here, 0 at the
    // end.
    EXPECT_EQ(HttpClient::getInstance()->pending(), 1);
    ASSERT_TRUE(pumpReplies(1));
    const auto& g = receiver->got[0];
    EXPECT_TRUE(g.ok) << g.error;
    EXPECT_EQ(g.status, 200);
    EXPECT_EQ(g.tag, "test");
    EXPECT_EQ(g.body, "{\"flag\":1}");
    auto requests = plain.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(HttpClient::getInstance()->pending(), 0);
}

TEST_F(HttpClientTest, GetOverVerifiedTls) {
    secure.serve("/list", "servers");
    // The loopback switch is off because https does not need it; the request passes on the
    // certificate added in SetUp.
    HttpRequest* r = post(secure.url("/list"), "", "get", false);
    r->setRequestType(HttpRequest::Type::Get);
    HttpClient::getInstance()->send(r);
    ASSERT_TRUE(pumpReplies(1));
    EXPECT_TRUE(receiver->got[0].ok) << receiver->got[0].error;
    EXPECT_EQ(receiver->got[0].body, "servers");
    EXPECT_EQ(secure.requests()[0].method, "GET");
}

// One way to fail. In "plainRefused" the peer would answer 200, but the policy forbids the URL, so
// the peer sees no request and the response carries status 0.
struct FailCase {
    const char* name;
    int status;      // peer's status; 0: the path is not served
    bool loopback;   // policy allows plain http to 127.0.0.1
    bool reached;    // the peer sees the request
    long wantStatus; // status in the response
};

class HttpClientFailTest : public HttpClientTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(HttpClientFailTest, FailureIsAResponseThatDidNotSucceed) {
    const FailCase& c = GetParam();
    // With status 0 nothing is registered for the path, and the peer answers 404 by itself.
    if (c.status) plain.serve("/x", "error page", c.status);
    HttpClient::getInstance()->send(post(plain.url("/x"), "MSG=1", c.name, c.loopback));
    ASSERT_TRUE(pumpReplies(1));
    const auto& g = receiver->got[0];
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.status, c.wantStatus);
    // An HTTP error status has to fill in the error text as well, even though the exchange with
    // the server was completed.
    EXPECT_FALSE(g.error.empty());
    EXPECT_EQ(plain.requestCount("/x"), c.reached ? 1 : 0);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HttpClientFailTest,
                         ::testing::Values(FailCase{"status500", 500, true, true, 500},
                                           FailCase{"notFound", 0, true, true, 404},
                                           FailCase{"plainRefused", 200, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, RepliesComeInOrderOnePerFrameAndKeepTheirUserData) {
    plain.serve("/a", "A");
    plain.serve("/b", "B");
    plain.serve("/c", "C");
    RefPtr<Object> data = RefPtr<Object>::adopt(new Integer(7));
    HttpRequest* first = post(plain.url("/a"), "1", "a");
    first->setUserData(data.get());
    HttpClient::getInstance()->send(first);
    HttpClient::getInstance()->send(post(plain.url("/b"), "2", "b"));
    HttpClient::getInstance()->send(post(plain.url("/c"), "3", "c"));
    // All three complete before the replies are counted.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        // The shared counter keeps running here because replies may already be delivered during
        // this wait, and their frame numbers must compare with later ones.
        ++frame;
        return plain.requestCount("/c") == 1;
    }));
    ASSERT_TRUE(pumpReplies(3));
    ASSERT_EQ(receiver->got.size(), 3u);
    EXPECT_EQ(receiver->got[0].body, "A");
    EXPECT_EQ(receiver->got[1].body, "B");
    EXPECT_EQ(receiver->got[2].body, "C");
    EXPECT_EQ(receiver->got[0].userData, data.get());
    // Strictly less: two replies delivered in the same frame would carry equal numbers and fail.
    EXPECT_LT(receiver->got[0].frame, receiver->got[1].frame);
    EXPECT_LT(receiver->got[1].frame, receiver->got[2].frame);
}

TEST_F(HttpClientTest, TheRequestHoldsItsTargetUntilTheReply) {
    plain.serve("/a", "A");
    int delivered = 0;
    // Counted in a local variable because the receiver itself is gone by the time the count is
    // checked.
    receiver->delivered = &delivered;
    // A weak pointer does not keep the receiver alive and reads null once it is destroyed, so it
    // shows who still holds it.
    WeakPtr<Object> watch(receiver.get());
    HttpClient::getInstance()->send(post(plain.url("/a"), "", "a"));
    receiver = nullptr; // the panel is gone; the request still holds it
    ASSERT_NE(watch.get(), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.get() == nullptr; }));
    // It went only after its reply had reached it.
    EXPECT_EQ(delivered, 1);
}

TEST_F(HttpClientTest, ShutdownAbortsAStalledRequestAndCallsNothing) {
    plain.stall("/slow", std::string(1000, 'x'), 10);
    WeakPtr<Object> watch(receiver.get());
    HttpClient::getInstance()->send(post(plain.url("/slow"), "", "slow"));
    // Makes sure the shutdown interrupts a transfer that is under way, not one still waiting its
    // turn.
    ASSERT_TRUE(plain.waitForStalled(1));
    receiver = nullptr;
    engine::shutdown();
    // A null here means that the aborted request has given up its hold on the target.
    EXPECT_EQ(watch.get(), nullptr);
    // Any callback still queued for the main thread would run in these frames.
    for (int i = 0; i < 3; ++i)
        Director::sharedDirector()->step(0);
}
