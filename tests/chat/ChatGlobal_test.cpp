// The chat singleton: the controller it is given is the one it keeps and hands the chat replies to; the
// one held before is dropped.
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "net/base/CJsonReader.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ChatGlobalTest, TheControllerItIsGivenIsKeptAndHandedTheRepliesAndTheOldOneIsDropped) {
    ChatGlobal* global = Singleton<ChatGlobal>::instance();
    global->init();
    // A weak pointer watches the first controller without keeping it alive.
    WeakPtr<ChatController> first(global->getChatController());
    RefPtr<ChatController> next(ChatController::create());
    // Draining the pool drops the references that create() left there. Otherwise the first
    // controller could outlive its replacement, and the count taken below could fall later by
    // itself.
    AutoreleasePool::current().drain();
    ASSERT_TRUE(first) << "the singleton alone holds its first controller";
    // Counts are compared with this starting value, so the test relies only on the one reference
    // the singleton adds or gives back.
    const unsigned int ours = next->retainCount();

    global->setChatController(next.get());
    EXPECT_EQ(global->getChatController(), next.get());
    EXPECT_EQ(next->retainCount(), ours + 1);
    EXPECT_TRUE(first.expired()) << "the old controller went with its last reference";
    global->setChatController(next.get());
    EXPECT_EQ(next->retainCount(), ours + 1) << "the same controller again changes nothing";

    RefPtr<Dictionary> reply(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"flag":1,"body":{"Msg":"hello"}})")));
    ASSERT_NE(reply, nullptr);
    // The call is static and names no controller, so the reply must find the one set last.
    ChatGlobal::deliverChat(reply.get());
    EXPECT_EQ(next->getReceivedCount(), 1);
    EXPECT_EQ(next->getLastMsg(), "hello");

    global->setChatController(nullptr);
    EXPECT_EQ(global->getChatController(), nullptr);
    EXPECT_EQ(next->retainCount(), ours);
    ChatGlobal::deliverChat(reply.get());
    EXPECT_EQ(next->getReceivedCount(), 1) << "a dropped controller is handed nothing";
    // After null was set, init() has to make a new controller.
    global->init();
    EXPECT_NE(global->getChatController(), nullptr);
    EXPECT_NE(global->getChatController(), next.get());
}
