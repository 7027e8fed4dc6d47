// The daily sign-in over the loopback game peer, from the sign-in data the login stores: the week's
// days by the count and the taken flag, the claim (23007) accepted and refused, a day already taken,
// and the reward tips by touch (the day the touch began on, a second touch refused, a cancelled touch).
#include "activities/SignIn_New.h"
#include "city/CityViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/Touches.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string shown(engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

// True only for an exact match among the toasts running now, so it has to be asked soon after the
// action that shows one.
bool toastShown(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}

// The login's "SignInfo": day 2 an item, the others gold.
void storeSignIn(int count, int taken) {
    // Day d brings 10 * d gold, so day 3 brings 30, except day 4 with 15000. Day 2 brings two of
    // an item, which gives the tip tests a day that is not gold.
    std::string rewards;
    for (int d = 1; d <= 7; ++d)
        rewards += std::string(d > 1 ? "," : "") + "\"" + std::to_string(d) + "\":" +
                   (d == 2 ? R"({"GoodsId":"1710","GoodsNum":"2","RewardType":"2"})"
                           : R"({"GoodsId":"1","GoodsNum":")" + std::to_string(d == 4 ? 15000 : 10 * d) +
                                 R"(","RewardType":"3"})");
    // The count and the flag are written as strings, and the rewards stand beside "SignInfo" in
    // the same object, keyed by day from "1" to "7".
    const std::string text = R"({"SignInfo":{"SignInCount":")" + std::to_string(count) + R"(","IsGet":")" +
                             std::to_string(taken) + R"("},"SignReward":{)" + rewards + "}}";
    engine::RefPtr<engine::Object> data(CJsonReader::CJsonToObject(text.c_str()));
    global()->setSigninInfo(dynamic_cast<engine::Dictionary*>(data.get()));
}

// A listener that writes each event down as "type/flag", so one comparison of the list checks
// content, number and order together.
struct Heard : engine::Object {
    std::vector<std::string> events;
    void onFuli(engine::Object* o) {
        // A null payload or one that is no dictionary leaves no entry, and the comparison of the
        // list then shows it missing.
        auto* d = dynamic_cast<engine::Dictionary*>(o);
        if (d)
            events.push_back(std::string(d->valueForKey("type")->getCString()) + "/" +
                             d->valueForKey("flag")->getCString());
    }
};

// A node's position is in its parent's space, so the parent does the conversion; the node must
// therefore have a parent when this is called.
engine::Point centre(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

class SignInTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // A known amount to start from, so that the tests can state the gold after a claim as a
        // plain number.
        player()->setGold(1000);
    }
    // Opens the sign-in page by itself by naming it. The same view id with empty arguments gives
    // the tab window, for which this cast would return null.
    SignIn_New* open() {
        EXPECT_TRUE(panels()->open(ViewIds::kSignInTabs, {.panel = "SignIn_New"}));
        return dynamic_cast<SignIn_New*>(panels()->getPanelById(ViewIds::kSignInTabs));
    }
};

TEST_F(SignInTest, TheDaysShowTakenTodayAndToComeByTheCountAndTheFlag) {
    // Today open, today taken, the first day with none before it, and the last day with the whole
    // week taken.
    const struct {
        int count, taken;
        bool button;
    } cases[] = {{3, 0, true}, {3, 1, false}, {1, 0, true}, {7, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << "/" << c.taken);
        storeSignIn(c.count, c.taken);
        SignIn_New* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTakeButton()->isVisible(), c.button);
        EXPECT_EQ(panel->getTakeButton()->getEnabled(), c.button);
        EXPECT_EQ(shown(panel->getCountLabel()), std::to_string(c.count));
        for (int d = 1; d <= 7; ++d) {
            // With a count of 3 and the flag 0, days 1 and 2 are taken; with the flag 1, day 3 is
            // taken as well.
            const bool taken = d < c.count || (d == c.count && c.taken == 1);
            // The marker is hidden on the day of the count alone, whatever the flag: at 3/1 day 3
            // is taken and its marker is still hidden.
            EXPECT_EQ(panel->getDayMarker(d)->isVisible(), d != c.count) << d;
            if (taken) {
                EXPECT_EQ(shown(panel->getDayLabel(d)), panelText("haveGetReward")) << d;
            } else {
                EXPECT_NE(shown(panel->getDayLabel(d)), panelText("haveGetReward")) << d;
            }
        }
        // A count of 15000 as the whole number.
        if (c.count < 4) {
            // Day 4 shows its reward only while it is still to come; at a count of 7 its label
            // says taken instead, so that case is left out.
            EXPECT_NE(shown(panel->getDayLabel(4)).find("x15000"), std::string::npos)
                << shown(panel->getDayLabel(4));
        }
        // Closed on each pass, so the next one opens a panel that reads the newly stored data.
        panels()->close(ViewIds::kSignInTabs);
    }
}

TEST_F(SignInTest, AClaimAppliesTheRewardsMarksTodayClosesTheViewAndTellsTheWelfareMarker) {
    storeSignIn(3, 0);
    Heard heard;
    // The listener is in place before the claim, as the event is sent while the reply is being
    // handled.
    GameEventListener::shareGameEventListener()->addEventListener(&heard, callfuncO_selector(Heard::onFuli),
                                                                  "REFRECH_FULI_ICON", nullptr);
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->callReward();
    // The accepted claim closes the view by itself, so the wait is for that, and the old panel
    // pointer is not used again.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewById(ViewIds::kSignInTabs) == nullptr; }));
    // The 50 comes from the peer's loaded claim reply, not from the stored reward, which for day 3
    // is 30: the gold follows the server's answer.
    EXPECT_EQ(player()->getGold(), 1050);
    // The stored data lie one level down, under "signin". The claim has to write the flag there,
    // since a panel opened later reads its days from the stored data.
    auto* stored = dynamic_cast<engine::Dictionary*>(global()->getSigninInfo()->objectForKey("signin"));
    auto* info = dynamic_cast<engine::Dictionary*>(stored->objectForKey("SignInfo"));
    EXPECT_EQ(std::string(info->valueForKey("IsGet")->getCString()), "1");
    // Exactly one event, so a claim that told the marker twice would fail as well.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"2/0"}));
    // Taken off before heard goes out of scope, so that no later event is sent to an object that
    // is gone.
    GameEventListener::shareGameEventListener()->removeEventListener(&heard, "REFRECH_FULI_ICON");
    // Opened again, today shows taken and the button is hidden.
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getTakeButton()->isVisible());
    EXPECT_EQ(shown(panel->getDayLabel(3)), panelText("haveGetReward"));
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, ARefusedClaimShowsTheServersMessageAndChangesNothing) {
    storeSignIn(3, 0);
    game.refuse(SignIn_New::kClaimRequest, R"({"-23007001":"signed already"})");
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->callReward();
    // A refusal leaves the view open, so the panel itself can be asked whether its request is
    // over.
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_TRUE(toastShown("signed already"));
    EXPECT_FALSE(panel->isTaken());
    // The button is enabled again, which lets the player repeat the claim after a refusal.
    EXPECT_TRUE(panel->getTakeButton()->getEnabled());
    EXPECT_NE(panels()->getViewById(ViewIds::kSignInTabs), nullptr);
    EXPECT_EQ(player()->getGold(), 1000);
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, ADayAlreadyTakenSendsNothing) {
    storeSignIn(3, 1);
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    // The take button is hidden on a taken day, so the handler is called directly to reach its own
    // check of the flag.
    panel->callReward();
    // Gives a message sent by mistake time to reach the peer; a count read at once would be 0
    // either way.
    settle();
    EXPECT_EQ(game.countOf(SignIn_New::kClaimRequest), 0u);
    EXPECT_TRUE(toastShown(panelText("haveGetReward")));
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, WithoutStoredDataTheDaysStayAsLaidOut) {
    // Removes data that may still be stored globally; with no dictionary at all there is nothing
    // to remove.
    if (engine::Dictionary* all = global()->getSigninInfo()) all->removeObjectForKey("signin");
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(toastShown("数据错误"));
    // The panel still opens, and its count stays at 0 instead of taking a value from nowhere.
    EXPECT_EQ(panel->getSignInCount(), 0);
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, ATipShowsTheDayTheTouchBeganOnAndACancelledTouchEndsIt) {
    storeSignIn(3, 0);
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    // Tips are added to the global popup layer and not to the panel, so that is where they are
    // looked for.
    engine::Layer* tips = global()->getPopupLayer();
    // The points are taken from the open panel in world coordinates, the space in which the
    // touches are given.
    const engine::Point day2 = centre(panel->getDayIcon(2));
    const engine::Point day5 = centre(panel->getDayIcon(5));
    // Begun on day 2 (an item), ended on day 5: day 2's tip.
    testsupport::touchBegan(1, day2);
    EXPECT_TRUE(panel->isTouchActive());
    // A second finger meanwhile is refused.
    testsupport::touchBegan(2, day5);
    testsupport::touchEnded(2, day5);
    // The second finger was lifted on a day's icon, so a tip here would mean that its touch had
    // been taken.
    EXPECT_EQ(tips->getChildByTag(GoodsTipInfo::kTipTag), nullptr);
    testsupport::touchEnded(1, day5);
    // The end of the first touch both frees the panel for the next one and brings the tip.
    EXPECT_FALSE(panel->isTouchActive());
    EXPECT_NE(tips->getChildByTag(GoodsTipInfo::kTipTag), nullptr);
    // The tip is removed by hand, otherwise the next check for no tip would find this one.
    tips->removeChildByTag(GoodsTipInfo::kTipTag, true);
    // Ended outside every icon: no tip.
    testsupport::touchBegan(3, day2);
    testsupport::touchEnded(3, engine::Point(2, 2));
    EXPECT_EQ(tips->getChildByTag(GoodsTipInfo::kTipTag), nullptr);
    // A cancelled touch leaves no touch active: the next one is taken.
    testsupport::touchBegan(4, day2);
    testsupport::touchCancelled(4, day2);
    // If the cancel left the flag up, the next touch would be refused like the second finger
    // above.
    EXPECT_FALSE(panel->isTouchActive());
    testsupport::touchBegan(5, day2);
    EXPECT_TRUE(panel->isTouchActive());
    testsupport::touchEnded(5, day2);
    EXPECT_NE(tips->getChildByTag(GoodsTipInfo::kTipTag), nullptr);
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, AFingerRestingOnADayWhenTheTabWindowSwitchesAwayLeavesThePageTakingTouches) {
    storeSignIn(3, 0);
    // Empty arguments open the whole tab window, where the sign-in is the page at index 0.
    ASSERT_TRUE(panels()->open(ViewIds::kSignInTabs, PanelArgs{}));
    auto* tabs = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kSignInTabs));
    ASSERT_NE(tabs, nullptr);
    auto* panel = dynamic_cast<SignIn_New*>(tabs->getViewByIndex(0));
    ASSERT_NE(panel, nullptr);
    // Worked out while the page is in the scene. The same point is used after the page comes back.
    const engine::Point day2 = centre(panel->getDayIcon(2));
    testsupport::touchBegan(1, day2);
    ASSERT_TRUE(panel->isTouchActive());
    // The other tab is chosen while the finger rests: the page leaves the scene, its touch uncancelled.
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(1));
    EXPECT_EQ(panel->getParent(), nullptr);
    // Leaving the scene has to end the touch itself. No cancel arrives, and a flag left up would
    // make the returned page refuse every new touch.
    EXPECT_FALSE(panel->isTouchActive());
    // The finger is lifted only now, with the page out of the scene; this late end must not
    // disturb the page's next touch.
    testsupport::touchEnded(1, day2);
    tabs->clickLabelHadler(tabs->getTabBtnByIndex(0));
    ASSERT_NE(panel->getParent(), nullptr);
    // Back on the page, a new touch is taken and shows its day's tip.
    engine::Layer* tips = global()->getPopupLayer();
    testsupport::touchBegan(2, day2);
    EXPECT_TRUE(panel->isTouchActive());
    testsupport::touchEnded(2, day2);
    EXPECT_NE(tips->getChildByTag(GoodsTipInfo::kTipTag), nullptr);
    panels()->close(ViewIds::kSignInTabs);
}

TEST_F(SignInTest, WithoutItsSheetNothingIsFilledTheSentenceIncluded) {
    storeSignIn(3, 0);
    // With the sheet, the sentence around the counter is filled.
    SignIn_New* panel = open();
    ASSERT_NE(panel, nullptr);
    // First shows that the labels are filled in the normal case, so that the different texts
    // further down are the effect of the missing sheet.
    EXPECT_EQ(shown(panel->getSentenceLabel(0)), panelText("SignInLab1"));
    EXPECT_EQ(shown(panel->getSentenceLabel(1)), panelText("SignInLab2"));
    panels()->close(ViewIds::kSignInTabs);
    // The sheet shadowed by a file that is no property list.
    const char* sheet = "1024_768/skin1024_768/SignIn_New.plist";
    // The temp directory goes into the search paths and the file is written there under the
    // sheet's relative path, so the lookup meets it in place of the real sheet.
    engine::FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    writeTempFile(sheet, "not a property list");
    panel = open();
    // The panel still opens without its sheet; what is missing is its content: the sentence, the
    // button and the count.
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(shown(panel->getSentenceLabel(0)), panelText("SignInLab1"));
    EXPECT_NE(shown(panel->getSentenceLabel(1)), panelText("SignInLab2"));
    EXPECT_EQ(panel->getTakeButton(), nullptr);
    EXPECT_NE(shown(panel->getCountLabel()), "3");
    panels()->close(ViewIds::kSignInTabs);
    // The file is removed and the cached lookups are dropped, because a remembered path would
    // still lead later panels to the file that is gone.
    std::filesystem::remove(tempPath(sheet));
    engine::FileUtils::sharedFileUtils()->purgeCachedEntries();
}

} // namespace
