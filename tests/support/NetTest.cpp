#include "support/NetTest.h"

#include "core/base/ScrambleKeys.h"
#include "core/base/SingletonRegistry.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"
#include "support/Pump.h"
#include "support/StepUntil.h"
#include "ui/BaseView.h"

#include <chrono>
#include <thread>

std::vector<CustomTip*> runningToasts() {
    std::vector<CustomTip*> out;
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene || !scene->getChildren()) return out;
    for (engine::Object* child : *scene->getChildren())
        if (auto* tip = dynamic_cast<CustomTip*>(child)) out.push_back(tip);
    return out;
}

std::string incompressibleText(uint32_t seed) {
    std::string text(9000, ' ');
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('A' + (seed >> 16) % 58);
    }
    return text;
}

void ReplyProbe::onReply(engine::Object* reply) {
    auto* d = dynamic_cast<engine::Dictionary*>(reply);
    replies.emplace_back(d);
    if (then) then(d);
}

void NetTest::SetUp() {
    EngineTest::SetUp();
    SingletonRegistry::releaseAllForTests();
    ScrambleKeys::resetForTests();
    CJsonPrintObject::setDebugDump(false);
    useTestPackage(); // toasts need the component skin sheet
    runEmptyScene();
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(battle.start());
    ASSERT_TRUE(pvp.start());
    GameController* controller = Singleton<GameController>::instance();
    controller->setServerIP("127.0.0.1");
    controller->setServerPort(game.port());
    controller->setBattlePort(battle.port());
    controller->setServerPvpIP("127.0.0.1");
    controller->setServerPvpPort(pvp.port());
    controller->setToken("server-token");
    CitySocket* city = Singleton<CitySocket>::instance();
    city->setSocketIp("127.0.0.1");
    city->setPort(game.port());
    city->setServerToken("py-key");
}

void NetTest::TearDown() {
    // The connections go first: their threads are joined while the peers still run.
    SingletonRegistry::releaseAllForTests();
    ScrambleKeys::resetForTests();
    EngineTest::TearDown();
}

bool NetTest::pumpUntil(const std::function<bool()>& pred) {
    return testsupport::pumpUntil(pred);
}

bool NetTest::dropGameConnection() {
    game.closeConnection();
    return pumpUntil([] { return !Singleton<CitySocket>::instance()->checkConnect(); });
}

namespace {
// Real time a reply on its way may take before game time moves on again.
constexpr std::chrono::seconds kReplyGrace{5};

// The answers either connection or the HTTP client waits for. A request sent with no one to answer
// (a report) stays in its connection's list for good and is not counted: it would keep the grace running
// out from the first report on, so that a later reply got none.
std::size_t awaitedReplies() {
    const engine::HttpClient* http = engine::HttpClient::existing();
    return CAsyncSocket::GetInstance()->awaitedReplyCount() +
           Singleton<CitySocket>::instance()->awaitedReplyCount() + (http ? http->pending() : 0);
}
} // namespace

bool driveWithReplyGrace(const std::function<void(float dt)>& step, const std::function<bool()>& pred) {
    // Only the steps that move game time count against the frame bound; a request left unanswered on
    // purpose still reaches its time-out after the grace.
    const auto start = std::chrono::steady_clock::now();
    const long maxFrames = testsupport::driveFrames(0.05f);
    std::chrono::steady_clock::time_point graceStart{};
    std::size_t awaited = 0;
    for (long frames = 0; frames < maxFrames && !testsupport::hangGuardPassed(start);) {
        const auto now = std::chrono::steady_clock::now();
        // Each new request gets its own grace.
        const std::size_t nowAwaited = awaitedReplies();
        if (nowAwaited == 0) {
            graceStart = {};
        } else if (nowAwaited > awaited || graceStart == std::chrono::steady_clock::time_point{}) {
            graceStart = now;
        }
        awaited = nowAwaited;
        if (graceStart != std::chrono::steady_clock::time_point{} && now - graceStart < kReplyGrace) {
            step(0);
        } else {
            step(0.05f);
            ++frames;
        }
        if (pred()) return true;
    }
    return false;
}

bool NetTest::driveUntil(const std::function<bool()>& pred) {
    return driveWithReplyGrace([this](float dt) { stepFrames(1, dt); }, pred);
}

void NetTest::stepSeconds(double seconds, float dt) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    stepFrames(frames, dt);
}

namespace {
// Frames of dt 0 until the client has read every byte its peer wrote on the newest connection, then one
// more, which hands each complete frame among them to its handler. Nothing when the client is not
// connected to that peer; a client that stopped reading (switched off) gives up after kReplyGrace.
void takeInReplies(TCPClientCore& client, const LoopbackPeer& peer) {
    if (!client.isConnected() || client.getPort() != peer.port() || peer.openCount() == 0) return;
    const uint64_t written = peer.bytesWritten();
    const auto until = std::chrono::steady_clock::now() + kReplyGrace;
    while (client.streamBytesRead() < written && std::chrono::steady_clock::now() < until)
        engine::Director::sharedDirector()->step(0);
    engine::Director::sharedDirector()->step(0);
}
} // namespace

void NetTest::settle(int frames) {
    // Halfway and at the end the peers take in what was sent, so a request made before or during the
    // frames is recorded and answered, and at the end its reply handled, when this returns, however
    // loaded the machine is.
    for (int i = 0; i < frames; ++i) {
        engine::Director::sharedDirector()->step(0);
        std::this_thread::yield();
        if (i == frames / 2 || i == frames - 1) {
            game.sync();
            battle.sync();
            pvp.sync();
        }
    }
    takeInReplies(*Singleton<CitySocket>::instance(), game);
    if (CAsyncSocket::hasInstance()) {
        takeInReplies(*CAsyncSocket::GetInstance(), battle);
        takeInReplies(*CAsyncSocket::GetInstance(), pvp);
    }
}

bool NetTest::leaveUnanswered(long long type, const std::function<void()>& send, WirePeer::Message& message) {
    const std::size_t before = game.countOf(type);
    game.setSilent(type);
    send();
    const bool left = pumpUntil([&] { return game.countOf(type) == before + 1; });
    game.clearScript(type);
    if (!left) return false;
    message = game.messagesOfType(type).back();
    stepSeconds(BaseView::requestTimeout() + 1);
    return true;
}

bool NetTest::askTwice(WirePeer& peer, long long type, const std::function<void()>& first,
                       const std::function<void()>& second, bool afterTimeOut) {
    const std::size_t before = peer.countOf(type);
    peer.holdReplies(true);
    first();
    bool asked = pumpUntil([&] { return peer.countOf(type) == before + 1; });
    if (asked) {
        if (afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        second();
        if (afterTimeOut) asked = pumpUntil([&] { return peer.countOf(type) == before + 2; });
        settle();
        asked = asked && peer.countOf(type) == before + (afterTimeOut ? 2 : 1);
    }
    peer.holdReplies(false);
    peer.releaseHeld();
    settle();
    return asked;
}

engine::Dictionary* NetTest::loginGame(ReplyProbe& probe) {
    const std::size_t before = probe.replies.size();
    Singleton<CitySocket>::instance()->login(&probe, callfuncO_selector(ReplyProbe::onReply));
    if (!pumpUntil([&] { return probe.replies.size() > before; })) return nullptr;
    return probe.last();
}
