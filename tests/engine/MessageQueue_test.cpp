/*
 * Checks a queue that takes callbacks from any thread and runs them as frames are stepped, one per
 * frame in posting order. Two gates, asked when a frame is stepped, change this: one drops
 * everything waiting, the other holds it for later. A queue that is destroyed takes its waiting
 * callbacks with it.
 */
#include "engine/MessageQueue.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {
class MessageQueueTest : public EngineTest {};
} // namespace

TEST_F(MessageQueueTest, OneMessagePerFrameInPostingOrderFromAnyThread) {
    RefPtr<MessageQueue> q(new MessageQueue());
    // new starts with one reference and RefPtr adds its own; this gives up the first, so q alone
    // keeps the queue alive.
    q->release();
    std::vector<int> got;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            q->post([&got, i] { got.push_back(i); });
    });
    worker.join();
    EXPECT_EQ(q->pendingCount(), 3u);
    for (int frame = 1; frame <= 3; ++frame) {
        stepFrames(1, 0.016f);
        EXPECT_EQ(got.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
}

TEST_F(MessageQueueTest, GateDropsEverythingWaiting) {
    RefPtr<MessageQueue> q(new MessageQueue());
    q->release();
    bool background = true;
    int handled = 0;
    q->setDropWhile([&] { return background; });
    q->post([&] { ++handled; });
    q->post([&] { ++handled; });
    // One frame is enough for both messages: dropping is not limited to one per frame.
    stepFrames(1, 0.016f);
    EXPECT_EQ(q->pendingCount(), 0u);
    background = false;
    q->post([&] { ++handled; });
    stepFrames(2, 0.016f);
    EXPECT_EQ(handled, 1);
}

TEST_F(MessageQueueTest, WaitingMessagesGoWithTheQueue) {
    int handled = 0;
    {
        RefPtr<MessageQueue> q(new MessageQueue());
        q->release();
        q->post([&] { ++handled; });
    }
    stepFrames(2, 0.016f);
    EXPECT_EQ(handled, 0);
}

TEST_F(MessageQueueTest, HoldGateKeepsMessagesUntilItOpens) {
    RefPtr<MessageQueue> q(new MessageQueue());
    q->release();
    bool hold = true;
    int handled = 0;
    q->setHoldWhile([&] { return hold; });
    q->post([&] { ++handled; });
    stepFrames(3, 0.016f);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(q->pendingCount(), 1u);
    hold = false;
    stepFrames(1, 0.016f);
    EXPECT_EQ(handled, 1);
}
