// Host name look-ups: dotted IPv4 text, "" for every failure, answers that stay the caller's own, and a
// look-up that does not answer in time.
#include "core/base/GethostByname.h"
#include "engine/Log.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
class GethostBynameTest : public CoreTest {
protected:
    void TearDown() override {
        GethostByname::setResolver(nullptr);
        GethostByname::setLookUpTimeout(GethostByname::kDefaultTimeoutSeconds);
        CoreTest::TearDown();
    }
};

// A look-up that answers only once released; shared with the worker, which may outlive the call.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    bool finished = false;
};
} // namespace

TEST_F(GethostBynameTest, NumericAndLocalNamesResolve) {
    EXPECT_EQ(GethostByname::hostname2ipaddr("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(GethostByname::hostname2ipaddr("10.20.30.40"), "10.20.30.40");
    EXPECT_EQ(GethostByname::hostname2ipaddr("localhost"), "127.0.0.1");
}

TEST_F(GethostBynameTest, FailuresGiveTheEmptyText) {
    EXPECT_EQ(GethostByname::hostname2ipaddr(""), "");
    EXPECT_EQ(GethostByname::systemResolve(""), "");
    GethostByname::setResolver([](const std::string&) { return std::string(); });
    EXPECT_EQ(GethostByname::hostname2ipaddr("game.example"), "");
}

TEST_F(GethostBynameTest, EachAnswerIsTheCallersOwn) {
    GethostByname::setResolver([](const std::string& name) {
        return name == "first.example" ? std::string("1.1.1.1") : std::string("2.2.2.2");
    });
    const std::string first = GethostByname::hostname2ipaddr("first.example");
    const std::string second = GethostByname::hostname2ipaddr("second.example");
    EXPECT_EQ(first, "1.1.1.1");
    EXPECT_EQ(second, "2.2.2.2");
}

TEST_F(GethostBynameTest, ALookUpThatDoesNotAnswerInTimeIsGivenUp) {
    auto gate = std::make_shared<Gate>();
    GethostByname::setResolver([gate](const std::string&) {
        std::unique_lock<std::mutex> lock(gate->mutex);
        gate->cv.wait(lock, [&] { return gate->open; });
        gate->finished = true;
        gate->cv.notify_all();
        return std::string("9.9.9.9");
    });
    GethostByname::setLookUpTimeout(0.05);
    engine::LogCapture log;
    EXPECT_EQ(GethostByname::hostname2ipaddr("slow.example"), "");
    EXPECT_TRUE(log.contains("no answer for a host name"));

    // The late answer goes nowhere; the worker finishes on its own.
    std::unique_lock<std::mutex> lock(gate->mutex);
    gate->open = true;
    gate->cv.notify_all();
    gate->cv.wait(lock, [&] { return gate->finished; });
}
