// The friends' requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: a gift confirmed in a friend's city (21008, the
// gift box), the interaction window's claim of everything (19017) and a row's claim (19015, through the
// window and on its own), each the player's action points; the treasure gathering's draw (19031, the
// drawn treasure and its time), protection (19033) and a slot opened (19034), each paid in gold, a steal
// (19035) and a collect (19036); the answer to friend applications (19003, the count of applications
// left) and a friend's delete (19006, his unread messages gone).
#include "GameHooks.h"
#include "buildings/BuildingsViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/AuditListPanel.h"
#include "friends/FriendController.h"
#include "friends/FriendGive.h"
#include "friends/FriendListPanel.h"
#include "friends/FriendsViewIds.h"
#include "friends/InteractionCell.h"
#include "friends/InteractionInsideCell.h"
#include "friends/InteractionPanel.h"
#include "friends/JubaoPanel.h"
#include "friends/VisitsController.h"
#include "friends/model/FriendModelList.h"
#include "friends/model/InteractionInfoModel.h"
#include "friends/model/JubaoModel.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Equals the UserId "812" in the collect reply further down, so the row refilled from that reply
// is the player's own.
constexpr int kMe = 812;

// Fixture for the table of held requests. Most rows open their panel through the panel manager;
// the two members below hold nodes that a row puts on screen by hand, which is why TearDown also
// takes them down by hand.
class FriendsHeldRequestsTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        // A failed load is fatal here: gtest then skips the test body, so no row runs against a
        // peer without its replies.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(kMe);
        player()->setLevel(20);
        player()->setCurrScene(PlayerInfo::kSceneCity);
    }
    void TearDown() override {
        // Null unless the row that builds a cell on its own has run. The cell leaves its parent
        // before the reference is dropped, and before the base fixture is torn down.
        if (lone) lone->removeFromParentAndCleanup(true);
        lone = nullptr;
        if (friendLayer) friendLayer->removeFromParentAndCleanup(true);
        friendLayer = nullptr;
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // The panel under the id once its own loads are answered.
    template <class P> P* opened(int viewId, PanelArgs args = {}) {
        // EXPECT is used because gtest's ASSERT macros need a function returning void and this one
        // returns the panel. A view of another type than P fails the cast and comes back null.
        EXPECT_TRUE(panels()->open(viewId, args));
        auto* panel = dynamic_cast<P*>(panels()->getPanelById(viewId));
        EXPECT_NE(panel, nullptr);
        if (panel) {
            // The panel's opening requests must be answered first, otherwise they could still be
            // out when the row sends the request it is about.
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    // The view under kPlayerInfo is itself the JubaoPanel when the arguments name that panel; the
    // own id as first makes it show the player's own slots.
    JubaoPanel* gathering() {
        return opened<JubaoPanel>(ViewIds::kPlayerInfo, {.first = kMe, .panel = "JubaoPanel"});
    }
    // The friend list on a friend layer of the running scene, its rows in.
    FriendListPanel* friendList() {
        // The layer has to be in the scene and registered as the friend layer, and the controller
        // initialised, before OPEN_FRIENDLIST goes out: the list is looked up by its tag among
        // this layer's children right after the event.
        friendLayer = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(friendLayer.get());
        global()->setFriendLayer(friendLayer.get());
        Singleton<FriendController>::instance()->init();
        Dictionary* open = Dictionary::create();
        open->setObject(Integer::create(28), "operateType");
        GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST", open);
        auto* list = dynamic_cast<FriendListPanel*>(friendLayer->getChildByTag(FriendListPanel::kTag));
        EXPECT_NE(list, nullptr);
        settle();
        // Reloaded only after the replies have settled, so the table is built from the friends
        // they brought; the delete row then taps index 0 of it.
        if (list) list->getTable()->reloadData();
        return list;
    }
    // Keeps the cell alive from the row's set-up step to its sending and checking steps, which run
    // later.
    RefPtr<InteractionInsideCell> lone;
    RefPtr<Layer> friendLayer;
};

// Each row gives a name, the request type, a set-up that brings the screen to the point of
// sending, the step that sends, and a condition that the reply must make true. The set-ups pick
// starting values for which that condition is still false, such as 10 action points where 15 are
// expected.
TEST_F(FriendsHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    // Filled by a row's set-up and read by its later steps. The lambdas capture them by reference,
    // so they have to be declared out here and outlive the table.
    FriendGive* give = nullptr;
    InteractionPanel* interaction = nullptr;
    InteractionInsideCell* entry = nullptr;
    JubaoPanel* jubao = nullptr;
    AuditListPanel* audit = nullptr;
    FriendListPanel* list = nullptr;
    const std::vector<testsupport::HeldRow> rows = {
        {"a gift confirmed", FriendGive::kConfirmType,
         [&] {
             // The friend whose city is visited, set before the gift box opens.
             Singleton<VisitsController>::instance()->getVisitsModel()->setUserId(78);
             game.accept(FriendGive::kDrawType, R"({"SendType":"3"})");
             give = opened<FriendGive>(ViewIds::kFriendGive);
             // One button serves both requests. This press sends the draw; once its reply is in
             // and the box has stopped, the row's own press sends the confirmation, and the panel
             // closing proves that reply was handled.
             give->buttonCallBack();
             ASSERT_TRUE(pumpUntil([&] { return !give->isRequestPending(); }));
             ASSERT_TRUE(driveUntil([&] { return give->isStopped(); }));
         },
         [&] { give->buttonCallBack(); },
         [&] { return panels()->getPanelById(ViewIds::kFriendGive) == nullptr; }},
        {"every claim", InteractionPanel::kReceiveAllType,
         [&] {
             // Claiming everything is worth 5 points: 10 becomes 15.
             player()->setActionPoint(10);
             interaction = opened<InteractionPanel>(ViewIds::kInteraction);
         },
         [&] { interaction->toClickAllReceive(); }, [&] { return player()->getActionPoint() == 15; }},
        {"a row's claim through its window", InteractionInsideCell::kReceiveType,
         [&] {
             // Set back to 10, since the row before left 15; one row's claim is worth 3, hence the
             // 13 below.
             player()->setActionPoint(10);
             interaction = opened<InteractionPanel>(ViewIds::kInteraction);
             // The table cell only wraps the row, which sits under tag 1; the claim button belongs
             // to the row's left half.
             TableViewCell* cell = interaction->getTable()->cellAtIndex(0);
             auto* row = cell ? dynamic_cast<InteractionCell*>(cell->getChildByTag(1)) : nullptr;
             ASSERT_NE(row, nullptr);
             entry = row->getLeft();
         },
         [&] { entry->toClickReceiveBtn(); }, [&] { return player()->getActionPoint() == 13; }},
        {"a row's claim on its own", InteractionInsideCell::kReceiveType,
         [&] {
             player()->setActionPoint(10);
             // The smallest record used for a claim: the friend's id, his name and the id to
             // claim, all as text as in a reply.
             Dictionary* row = Dictionary::create();
             row->setObject(String::create("78"), "UserId");
             row->setObject(String::create("Friend"), "NickName");
             row->setObject(String::create("1"), "ReceiveId");
             lone = InteractionInsideCell::create(InteractionInfoModel::create(row));
             ASSERT_NE(lone, nullptr);
             popup->addChild(lone.get());
         },
         [&] { lone->toClickReceiveBtn(); }, [&] { return player()->getActionPoint() == 13; }},
        {"a treasure drawn", JubaoPanel::kDrawType,
         [&] {
             jubao = gathering();
             // Index 1 is slot 2, which is open and empty, so the button stands at start and a
             // press sends the draw.
             jubao->TableListCellWithSelected(nullptr, 1);
             ASSERT_EQ(jubao->getBtnType(), JubaoPanel::kStart);
         },
         [&] { jubao->toTouchBtn(); }, [&] { return jubao->getMsgDlg() != nullptr; }},
        {"a gathering protected", JubaoPanel::kProtectType,
         [&] {
             // Protection costs 40, so 1000 must end at 960.
             player()->setGold(1000);
             jubao = gathering();
         },
         [&] { jubao->toSureProtecting(); }, [&] { return player()->getGold() == 960; }},
        {"a slot opened", JubaoPanel::kOpenType,
         [&] {
             // Opening a slot costs 100, so 1000 must end at 900; index 2 is the third, still
             // locked slot.
             player()->setGold(1000);
             jubao = gathering();
             jubao->TableListCellWithSelected(nullptr, 2);
         },
         [&] { jubao->toOpenCollect(); }, [&] { return player()->getGold() == 900; }},
        {"a treasure stolen", JubaoPanel::kStealType,
         [&] {
             jubao = gathering();
             // Shows the second player of the side list, a friend, whose chosen slot can be stolen
             // from. The steal's reply must clear that flag.
             GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_JUBAO_DATA",
                                                                          Integer::create(1));
             ASSERT_EQ(jubao->getBtnType(), JubaoPanel::kSteal);
         },
         [&] { jubao->toTouchBtn(); }, [&] { return !jubao->selectedSlot()->getCanSteal(); }},
        {"a treasure collected", JubaoPanel::kCollectType,
         [&] {
             // The reply lists the player with no slots. The refill then pads the row with locked
             // ones, so a closed first slot shows that the reply was written.
             game.accept(JubaoPanel::kCollectType,
                         R"({"Mailed":"0","RewardType":"1","GoodsId":"1501","GoodsNum":"3",)"
                         R"("FriendInfo":[{"UserId":"812","CollectInfo":[]}]})");
             jubao = gathering();
             // A countdown of 0 turns the gathering into a finished one; choosing the slot again
             // makes the panel work out the button anew.
             jubao->getViewed()->slotById(1)->setCD(0);
             jubao->TableListCellWithSelected(nullptr, 0);
             ASSERT_EQ(jubao->getBtnType(), JubaoPanel::kCollect);
         },
         [&] { jubao->toTouchBtn(); }, [&] { return !jubao->getViewed()->slotAt(0)->getOpenFlag(); }},
        {"two of three applications accepted", AuditListPanel::kAnswerType,
         [&] {
             game.accept(
                 AuditListPanel::kListType,
                 R"({"ApplyList":{"1":{"UserId":"91","NickName":"A"},"2":{"UserId":"92","NickName":"B"},)"
                 R"("3":{"UserId":"93","NickName":"C"}}})");
             // Two of the three applications are ticked and answered, so the count must go from 3
             // to 1.
             global()->setUnReadFriendNum(3);
             audit = opened<AuditListPanel>(ViewIds::kAuditList);
             FriendModelList* applications = Singleton<FriendModelList>::instance();
             applications->getFriendApplyInfo("0")->setIsSelect(1);
             applications->getFriendApplyInfo("2")->setIsSelect(1);
             // Comes after the ticks are set and before the button sends the answer.
             audit->checkAuditState();
         },
         [&] { audit->addButtonCallBack(); }, [&] { return global()->getUnReadFriendNum() == 1; }},
        {"a friend deleted", FriendListPanel::kDeleteType,
         [&] {
             // An empty body is enough: whose messages to clear is taken from the friend chosen in
             // the list, not from the reply.
             game.accept(FriendListPanel::kDeleteType, "{}");
             list = friendList();
             ASSERT_NE(list, nullptr);
             // Two unread messages for friend 77, so that the 0 expected afterwards is a real
             // change.
             global()->setUnReadFriChat(77, 2);
             list->TableListCellWithSelected(nullptr, 0);
             ASSERT_EQ(list->getSelectedFriendId(), 77);
         },
         [&] { list->clickOkButton(); }, [&] { return global()->getUnReadFriChatCount(77) == 0; }},
    };
    checkHeldRows(rows);
}

} // namespace
