// Touches the dispatcher cancels (a scroll taking them, a panel laid over them) on the legion's pressed
// looks: the treasure box, the hub's entries and the fortress player list's challenge button each take
// their look back and send or open nothing.
#include "boss/playerListCell.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "legion/LegionController.h"
#include "legion/LegionTrasurePanel.h"
#include "legion/LegionViewIds.h"
#include "legion/legionTrasureItem.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Brings the legion into a state where the three pressed things can be shown: replies loaded,
// controller initialised, a player level and a legion id set.
class LegionCancelledTouchesTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // The replies have to be in place before a panel opens, since opening the hub sends a
        // request that the test then waits for.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Singleton<LegionController>::instance()->initialization();
        player()->setShugunLevel(3);
        Singleton<LegionController>::instance()->setLegionID(7);
    }
    void TearDown() override {
        // The player row hangs directly on the running scene and not in the panel manager, so
        // removing the views does not take it away. This also covers a test that stopped at a
        // failed assertion before its own clean-up.
        if (m_pRow) m_pRow->removeFromParentAndCleanup(true);
        m_pRow = nullptr;
        PanelNetTest::TearDown();
    }
    // Keeps the row alive between the lambda that creates it and the end of its turn in the loop;
    // null while another kind of row is tested.
    engine::RefPtr<playerListCell> m_pRow;
};

// What a row presses: the node whose scale shows the press, and the point the finger lands on.
struct Pressed {
    engine::Node* scaled = nullptr;
    engine::Point at;
};

TEST_F(LegionCancelledTouchesTest, ACancelledTouchPutsThePressedLookBackAndDoesNothing) {
    // Each row can show its subject, name the two scales and say what a finished tap would have
    // caused. A zero type or view id switches the matching check off, so a row tests a request or
    // a panel, whichever its tap leads to.
    const struct {
        const char* name;
        std::function<Pressed()> show;
        float pressed;  // the scale the press gives
        float rest;     // the scale the cancel gives back
        long long type; // the request a completed tap would send, or 0
        int viewId;     // the panel a completed tap would open, or 0
    } rows[] = {
        {"a treasure box",
         [&] {
             panels()->open(ViewIds::kLegionTreasure, PanelArgs{});
             auto* boxes =
                 dynamic_cast<LegionTrasurePanel*>(panels()->getPanelById(ViewIds::kLegionTreasure));
             // An empty result has a null node, which the loop turns into a failed assertion
             // instead of touching something that is not there.
             if (!boxes || !boxes->boxAt(0)) return Pressed{};
             settle();
             return Pressed{boxes->boxAt(0), testsupport::centreOf(boxes->boxAt(0))};
         },
         0.9f, 1.0f, 15082, 0},
        {"the hub's store entry",
         [&] {
             panels()->open(ViewIds::kLegionOverall, PanelArgs{});
             auto* hub = dynamic_cast<LegionOverall*>(panels()->getPanelById(ViewIds::kLegionOverall));
             if (!hub) return Pressed{};
             // The hub's information must have been asked for and answered first; otherwise a late
             // reply could change the entries during the touch.
             pumpUntil(
                 [&] { return game.countOf(LegionOverall::kInfoType) > 0 && !hub->isRequestPending(); });
             settle();
             engine::Node* store = hub->getEntry(LegionOverall::kStore);
             if (!store) return Pressed{};
             // The point is the entry's position plus (5, 5) in its parent's space, then turned
             // into world space, because the position is relative to the parent.
             return Pressed{
                 store, store->getParent()->convertToWorldSpace(store->getPosition() + engine::Point(5, 5))};
         },
         0.8f, 0.85f, 0, ViewIds::kLegionStore},
        {"a player row's challenge",
         [&] {
             m_pRow = playerListCell::create(3, nullptr);
             if (!m_pRow) return Pressed{};
             engine::Director::sharedDirector()->getRunningScene()->addChild(m_pRow.get(), 5);
             // One listed player under key "1", shown by the row as index 0.
             engine::RefPtr<engine::Dictionary> list(
                 dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
                     R"({"1":{"NickName":"p","UserLevel":4,"Exploits":7,"UserId":6123,"SideId":4}})")));
             m_pRow->setInfo(0, list.get());
             settle(2);
             engine::Node* challenge = m_pRow->getChallengeNode();
             if (!challenge) return Pressed{};
             return Pressed{challenge, testsupport::centreOf(challenge)};
         },
         1.2f, 1.0f, playerListCell::kChallengeRequest, 0},
    };
    int id = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Pressed pressed = row.show();
        ASSERT_NE(pressed.scaled, nullptr);
        // Both peers are counted together, so the check holds whichever connection the request
        // would use. The count is taken before the touch and compared afterwards, which leaves
        // requests made while showing the panel out of it.
        const std::size_t sent = row.type ? game.countOf(row.type) + battle.countOf(row.type) : 0;
        testsupport::touchBegan(id, pressed.at);
        // Half a second lets the press animation reach its end before the scale is read.
        stepSeconds(0.5, 0.05f);
        EXPECT_NEAR(pressed.scaled->getScale(), row.pressed, 1e-3f) << "pressed";
        // The touch ends as cancelled and not as released; a release here would be a completed tap
        // and would send or open something.
        engine::TouchDispatcher::sharedDispatcher()->injectTouchCancelled(id,
                                                                          testsupport::toView(pressed.at));
        stepSeconds(0.5, 0.05f);
        settle();
        // Rest is taken from the row because it is not the same for all: the hub entry rests at
        // 0.85, the box and the challenge button at 1.
        EXPECT_NEAR(pressed.scaled->getScale(), row.rest, 1e-3f) << "back at rest";
        if (row.type) {
            EXPECT_EQ(game.countOf(row.type) + battle.countOf(row.type), sent) << "nothing sent";
        }
        if (row.viewId) {
            EXPECT_EQ(panels()->getViewById(row.viewId), nullptr) << "nothing opened";
        }
        // Views and the loose row are cleared so that the next row's touch meets just its own
        // subject, under a fresh touch id.
        panels()->removeAllView();
        if (m_pRow) m_pRow->removeFromParentAndCleanup(true);
        m_pRow = nullptr;
        settle();
        ++id;
    }
}

} // namespace
