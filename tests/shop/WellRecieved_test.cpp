// The good-review prompt over the loopback game peer: its text, later, receive (23034) accepted and
// refused, one request at a time, and the review address opened only when it is a web address.
#include "shop/WellRecieved.h"

#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/PanelNetTest.h"
#include "widgets/XButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Puts the review prompt on the running scene, presses its buttons by direct calls, and checks the
// requests that reach the game peer and the addresses the application opened. An accepted reply
// closes the prompt and may open the configured address; a refusal leaves it up, ready for another
// request.
class WellRecievedTest : public PanelNetTest {
protected:
    // The scene holds the prompt from here on. A failed creation returns null and adds nothing.
    WellRecieved* show(int award) {
        WellRecieved* made = WellRecieved::create(award);
        if (made) Director::sharedDirector()->getRunningScene()->addChild(made);
        return made;
    }
    // Counts exact matches in the application's list of opened addresses. The list is static, so a
    // test compares the count before and after.
    static std::size_t opened(const std::string& url) {
        const auto& all = Application::getOpenedURLs();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), url));
    }
};

TEST_F(WellRecievedTest, ThePromptNamesTheAmountAndLaterClosesItWithoutAsking) {
    WellRecieved* prompt = show(50);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(std::string(prompt->getText()->getString()), prompt->text("wellRecievedConent", {"50"}));
    EXPECT_EQ(std::string(prompt->getTitle()->getString()), prompt->text("wellRecievedTitle"));
    // Every touch that reaches it is swallowed.
    EXPECT_TRUE(prompt->ccTouchBegan(nullptr, nullptr));
    // The prompt may be freed once it closes; the weak pointer turns null then and can be asked
    // without touching freed memory.
    WeakPtr<WellRecieved> gone(prompt);
    prompt->toClickLaterBtn();
    settle(4);
    EXPECT_EQ(game.countOf(WellRecieved::kReviewType), 0u);
    EXPECT_EQ(gone.get(), nullptr);
}

struct AddressCase {
    const char* address;
    bool opens;
};

TEST_F(WellRecievedTest, AnAcceptedReplyClosesThePromptAndOpensOnlyAWebAddress) {
    game.accept(WellRecieved::kReviewType, "{}");
    for (const AddressCase& c : {AddressCase{"https://review.example.com/app", true},
                                 AddressCase{"javascript:alert(1)", false}, AddressCase{"http://", false}}) {
        SCOPED_TRACE(c.address);
        global()->setWellRecievedUrl(c.address);
        const std::size_t before = opened(c.address);
        WellRecieved* prompt = show(10);
        ASSERT_NE(prompt, nullptr);
        WeakPtr<WellRecieved> gone(prompt);
        prompt->toClickRecieve();
        // Being detached from the scene counts as closed, even if something still holds the prompt
        // for a moment.
        ASSERT_TRUE(pumpUntil([&] { return gone.get() == nullptr || gone.get()->getParent() == nullptr; }));
        EXPECT_EQ(opened(c.address), before + (c.opens ? 1 : 0));
    }
}

TEST_F(WellRecievedTest, ASecondPressWhileAskingSendsNothingAndARefusalKeepsThePrompt) {
    game.refuse(WellRecieved::kReviewType, R"({"-23034001":"done already"})");
    global()->setWellRecievedUrl("https://review.example.com/app");
    WellRecieved* prompt = show(10);
    ASSERT_NE(prompt, nullptr);
    // Holding the reply keeps the first request out while the second press comes.
    game.holdReplies(true);
    prompt->toClickRecieve();
    prompt->toClickRecieve();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(WellRecieved::kReviewType) == 1; }));
    game.holdReplies(false);
    game.releaseHeld();
    // Gives a second request time to arrive before the count is checked.
    settle();
    EXPECT_EQ(game.countOf(WellRecieved::kReviewType), 1u);
    EXPECT_NE(prompt->getParent(), nullptr);
    // Another try once the refusal came.
    prompt->toClickRecieve();
    settle();
    // The refusal ended the first request, so this press sends again and the total goes from 1 to
    // 2.
    EXPECT_EQ(game.countOf(WellRecieved::kReviewType), 2u);
}

} // namespace
