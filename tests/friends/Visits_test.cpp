// Visits to a friend's city over the loopback game peer: the visit data a reply fills (21001, 21010),
// the visit requests, the gift draw's stop point and the draw itself (21007, 21008), the talk (21003),
// the flowers (21004), the one-key results, and a whole visit from the friend list to the visited city
// and back home (13009) with nothing of the visit left.
#include "GameHooks.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildingModel.h"
#include "core/model/FriendModel.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/TransitionScene.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/FriendGive.h"
#include "friends/FriendListPanel.h"
#include "friends/FriendOneKeyVisit.h"
#include "friends/FriendOneKeyVisitCell.h"
#include "friends/FriendsViewIds.h"
#include "friends/GeneralTalkDialog.h"
#include "friends/TalkButton.h"
#include "friends/VisitPanel.h"
#include "friends/VisitsController.h"
#include "friends/VisitsScene.h"
#include "login/GameController.h"
#include "login/LoginController.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestHoldLayer.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// Parses a literal the way replies are parsed. The returned pointer holds its own reference, so
// the dictionary outlives the local o. JSON whose root is not an object gives null through the
// cast.
RefPtr<Dictionary> body(const char* json) {
    RefPtr<Object> o = CJsonReader::CJsonToObject(json);
    return RefPtr<Dictionary>(dynamic_cast<Dictionary*>(o.get()));
}

// The model shared by the controller, the scenes and the panels. It goes through instance(), which
// makes a controller when there is none, so it must not be called where a test checks that the
// controller is gone.
VisitsModel* visit() {
    return Singleton<VisitsController>::instance()->getVisitsModel();
}

class VisitsTest : public PanelNetTest {
protected:
    // Loads the default replies, which let a whole visit run. Tests script single types over them
    // with accept, refuse or setSilent.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setCurrScene(PlayerInfo::kSceneCity);
        player()->setNickName("Peer Lord");
    }
    // Panels go first, then the fixture's reference to the friend layer, both before the base
    // takes down what they stand on.
    void TearDown() override {
        panels()->removeAllView();
        friendLayer = nullptr;
        PanelNetTest::TearDown();
    }
    // The friend list opened on a friend layer of the running scene, its list read.
    FriendListPanel* openFriendList() {
        // The order matters: the controller is set up and the layer is made known through global()
        // before the event goes out, because the panel is then looked up by tag on that same
        // layer. The result is null when no panel opened, so callers assert on it.
        Singleton<FriendController>::instance()->init();
        friendLayer = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(friendLayer.get());
        global()->setFriendLayer(friendLayer.get());
        Dictionary* open = Dictionary::create();
        open->setObject(Integer::create(28), "operateType");
        GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST", open);
        settle(); // the list is in (it is asked beside the panel's actions)
        return dynamic_cast<FriendListPanel*>(friendLayer->getChildByTag(FriendListPanel::kTag));
    }
    // A one-key visit (of request type, sent by visit) ending each way without a success: the flag is
    // cleared while it is out and comes back at its end (at once when nothing could leave).
    // atEnd, when given, checks what else each end gives back.
    void oneKeyEndsGiveTheFlagBack(long long type, const std::function<void()>& visit,
                                   const std::function<bool()>& pending,
                                   const std::function<void()>& atEnd = nullptr);
    // Held by reference, so the layer stays valid for the test even when a visit replaces the
    // scene it was added to.
    RefPtr<Layer> friendLayer;
    // A scene of class T, or a scene's child of class T, running (or coming in by a cross-fade).
    template <class T> T* onStage(bool arrived = false) {
        // While a cross-fade runs, the running scene is the transition. By default the search then
        // looks into the incoming scene; with arrived set it gives null until the fade is over.
        // Waiting for onStage<T>(true) therefore means that T has fully taken the stage.
        Scene* s = Director::sharedDirector()->getRunningScene();
        // Qualified with engine:: because there is another TransitionScene at global scope, and
        // the bare name would be ambiguous.
        if (auto* t = dynamic_cast<engine::TransitionScene*>(s)) {
            if (arrived) return nullptr;
            s = t->getInScene();
        }
        if (!s) return nullptr;
        if (auto* self = dynamic_cast<T*>(s)) return self;
        // Only direct children are searched, not deeper ones.
        if (!s->getChildren()) return nullptr;
        for (Object* child : *s->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Hands the touch straight to the node's own handlers, past any dispatching, so a layer above
    // cannot swallow it. The node must be a Layer with a parent. The touch lands on the node's
    // position, or 5000 off both ways for a tap outside.
    static void tap(Node* node, bool inside = true) {
        Point at = node->getParent()->convertToWorldSpace(node->getPosition());
        if (!inside) at = at + Point(5000, 5000);
        const float h = Director::sharedDirector()->getWinSize().height;
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        // Touch points count y from the top, world points from the bottom: with a height of 640, a
        // world y of 200 becomes 440.
        touch->setTouchInfo(0, Point(at.x, h - at.y), h);
        auto* layer = dynamic_cast<Layer*>(node);
        // As with real touches, the end is delivered only when the beginning was taken.
        if (layer->ccTouchBegan(touch.get(), nullptr)) layer->ccTouchEnded(touch.get(), nullptr);
    }
};

} // namespace

// --- the visit data -------------------------------------------------------------------------------

TEST_F(VisitsTest, AStrangersCityHasNoFriendOnlyParts) {
    // The reply carries the friend-only parts on purpose while IsFriend is 0: a friend list, an
    // award with its flag on, a talk general, a box and an unsent gift. The model has to drop them
    // by the flag, not because they are absent. Coins, flowers and the home level belong to any
    // city and are kept.
    RefPtr<Dictionary> reply = body(
        R"({"FriendInfo":{"UserId":"90","NickName":"Lu Bu","UserLevel":"30","UserIcon":"4","Sended":"0"},"IsFriend":"0",)"
        R"("FriendList":[{"UserId":"1"}],"isFTV":"1","GainAward":{"GainFavor":"5","GainMcoin":"6"},"GeneralId":"7",)"
        R"("ExistBox":"1","McoinNum":"11","Favor":"12","FlowerNum":"13","HomeLevel":"9"})");
    // A model of the test's own, so the shared one behind visit() plays no part.
    VisitsModel m;
    m.setVisitsInfo(reply.get());
    EXPECT_EQ(m.getUserId(), 90);
    EXPECT_EQ(m.getNickName(), "Lu Bu");
    EXPECT_EQ(m.getHeadId(), 4);
    EXPECT_FALSE(m.isFriend());
    EXPECT_EQ(m.getFriendList()->count(), 0u);
    EXPECT_FALSE(m.getAwardFlag());
    EXPECT_EQ(m.getGainFavor(), 0);
    EXPECT_EQ(m.getTalkGeneralId(), 0);
    EXPECT_FALSE(m.haveBox());
    EXPECT_EQ(m.getCanGiveCount(), 0);
    EXPECT_EQ(m.getMcoinNum(), 11);
    EXPECT_EQ(m.getFlowerNum(), 13);
    EXPECT_EQ(m.getJiangjunfuLevel(), 9);
    EXPECT_EQ(m.getBoxShowTime(), VisitsModel::kBoxShowSeconds);
    EXPECT_EQ(m.getOneKeyInfo(), nullptr);
    EXPECT_EQ(m.getGiveInfo(), nullptr);
}

TEST_F(VisitsTest, TheAwardAndTheGiftFollowTheirFlags) {
    // One row of flags and what the model must make of them. The two flags are independent: ftv
    // decides the award, sended decides whether a gift can still be given.
    struct Case {
        const char* ftv;
        const char* sended;
        bool award;
        int favour;
        int canGive;
    };
    // Only isFTV 1 brings the award, favour 5 and coins 6; with 2 or 0 both amounts stay 0
    // although the reply names them. Sended 0 and -1 each leave one gift to give, 1 and 3 leave
    // none.
    for (const Case& c : {Case{"1", "0", true, 5, 1}, Case{"2", "1", false, 0, 0},
                          Case{"0", "3", false, 0, 0}, Case{"1", "-1", true, 5, 1}}) {
        const std::string text = std::string(R"({"FriendInfo":{"UserId":"90","Sended":")") + c.sended +
                                 R"("},"IsFriend":"1","isFTV":")" + c.ftv +
                                 R"(","GainAward":{"GainFavor":"5","GainMcoin":"6"}})";
        RefPtr<Dictionary> reply = body(text.c_str());
        VisitsModel m;
        m.setVisitsInfo(reply.get());
        EXPECT_EQ(m.getAwardFlag(), c.award) << c.ftv;
        EXPECT_EQ(m.getGainFavor(), c.favour) << c.ftv;
        EXPECT_EQ(m.getGainMcoin(), c.award ? 6 : 0) << c.ftv;
        EXPECT_EQ(m.getCanGiveCount(), c.canGive) << c.sended;
    }
}

TEST_F(VisitsTest, GiftBoxBuildingsAreKeptApartAndALaterRowReplaces) {
    // Types 501 and 516 are gift boxes, while their neighbours 500 and 517 are ordinary, which
    // pins both edges of the range. Building 3 comes twice, first as type 500 at level 1, then as
    // type 7 at level 8.
    RefPtr<Dictionary> reply = body(
        R"({"IsFriend":"0","BuildingInfo":[{"BuildingId":"3","BuildingType":"500","BuildingLevel":"1"},)"
        R"({"BuildingId":"4","BuildingType":"501"},{"BuildingId":"5","BuildingType":"516"},)"
        R"({"BuildingId":"6","BuildingType":"517"},{"BuildingId":"3","BuildingType":"7","BuildingLevel":"8"}],)"
        R"("BuyMapInfo":[{"x":"1","y":"2"},{"x":"3","y":"4"}],)"
        R"("Generals":[{"GeneralId":"61","GeneralType":"2","Location":"14"},{"GeneralId":"62","GeneralType":"5","Location":"15"}]})");
    VisitsModel m;
    m.setVisitsInfo(reply.get());
    m.setTalkGeneral(62);
    // The second argument picks the list: true looks among the gift boxes, false among the
    // ordinary buildings. An id is found in one of them only.
    for (int id : {3, 6}) {
        EXPECT_NE(m.getBuildInfoById(id, false), nullptr) << id;
        EXPECT_EQ(m.getBuildInfoById(id, true), nullptr) << id;
    }
    EXPECT_EQ(m.getBuildInfoById(4, false), nullptr);
    // Five rows make four buildings: 3 and 6 here, 4 and 5 among the gifts. The second row for 3
    // replaced the first instead of adding to it.
    EXPECT_EQ(m.getBuildListInfo()->count(), 2u);
    ASSERT_EQ(m.getGiveList()->count(), 2u);
    for (DictElement* e : *m.getGiveList())
        EXPECT_TRUE(
            BuildingModel::isGiftBoxType(static_cast<BuildingModel*>(e->getObject())->getBuildType()));
    EXPECT_EQ(m.getBuildInfoById(3, false)->getBuildType(), 7);
    EXPECT_EQ(m.getBuildInfoById(3, false)->getBuildLevel(), 8);
    ASSERT_EQ(m.getBuyLand().size(), 2u);
    EXPECT_EQ(m.getBuyLand()[1].x, 3);
    EXPECT_EQ(m.getBuyLand()[1].y, 4);
    // The type is looked up from the reply's generals: 62 was chosen as the talk general and its
    // row says 5. Choosing 0 below clears the type again.
    EXPECT_EQ(m.getTalkGeneralType(), 5);
    EXPECT_EQ(m.getBuildIdByGeneralId(61), 14);
    // An unknown general gives building 0, not a failure.
    EXPECT_EQ(m.getBuildIdByGeneralId(99), 0);
    m.setTalkGeneral(0);
    EXPECT_EQ(m.getTalkGeneralType(), 0);
    // The reply named no coins or favour, so both start from 0. The additions are plain sums:
    // minus 3 leaves the coins at -3, with no stop at zero.
    m.setMcoinAdd(-3);
    m.setFavorAdd(4);
    EXPECT_EQ(m.getMcoinNum(), -3);
    EXPECT_EQ(m.getFavor(), 4);
}

TEST_F(VisitsTest, FriendsAreKeptByTheirPositionAndGiftsOnlyWhenThereAreSome) {
    VisitsModel m;
    RefPtr<Dictionary> first = body(
        R"({"IsFriend":"1","FriendList":[{"UserId":"77","Favor":"4","Visited":"0"},{"UserId":"78","Visited":"1"}],)"
        R"("SendInfo":[{"PosId":"2","SendType":"3"}],"OneKeyInfo":[{"NickName":"x"}]})");
    m.setVisitsInfo(first.get());
    // Position 1 is checked first because the lines below read both friends through the pointers.
    // Positions count from 0, and one past the end gives null.
    ASSERT_NE(m.getFriendInfo(1), nullptr);
    EXPECT_EQ(m.getFriendInfo(0)->getUserId(), 77);
    EXPECT_FALSE(m.getFriendInfo(0)->getVisited());
    EXPECT_TRUE(m.getFriendInfo(1)->getVisited());
    EXPECT_EQ(m.getFriendInfo(2), nullptr);
    ASSERT_NE(m.getGiveInfo(), nullptr);
    EXPECT_EQ(m.getGiveInfo()->count(), 1u);
    ASSERT_NE(m.getOneKeyInfo(), nullptr);
    // This reply has no FriendList at all and an empty SendInfo.
    RefPtr<Dictionary> second = body(R"({"IsFriend":"1","SendInfo":[]})");
    m.setVisitsInfo(second.get());
    EXPECT_EQ(m.getGiveInfo()->count(), 1u) << "an empty list leaves the gifts";
    // Run after a reply without friends, so marking the friends visited has to cope with an empty
    // list.
    m.refreshOneKeyVisit();
    EXPECT_EQ(m.getFriendList()->count(), 0u);
}

// --- the visit requests ---------------------------------------------------------------------------

TEST_F(VisitsTest, OneFriendAndAllFriendsAreAskedDifferently) {
    // Both kinds are refused, so no scene change starts and the messages can be compared in peace.
    game.refuse(VisitsController::kVisitType, R"({"-21001":"away"})");
    game.refuse(VisitsController::kOneKeyVisitType, R"({"-21010":"away"})");
    VisitsController* visits = Singleton<VisitsController>::instance();
    ASSERT_TRUE(visits->VisitsPlayer(78, false));
    // The controller has one request under way at a time, so the first must end before the second
    // can go.
    ASSERT_TRUE(pumpUntil([&] { return !visits->isRequestPending(); }));
    ASSERT_TRUE(visits->VisitsPlayer(77, true));
    ASSERT_TRUE(pumpUntil([&] { return !visits->isRequestPending(); }));
    // Each kind fills one id and sends the other as -1: a single visit puts 78 in FriendUserId, a
    // one-key visit puts 77 in FriendId.
    const auto one = game.messagesOfType(VisitsController::kVisitType).back();
    EXPECT_EQ(one.paraNumber("FriendUserId"), 78);
    EXPECT_EQ(one.paraNumber("FriendId"), -1);
    const auto all = game.messagesOfType(VisitsController::kOneKeyVisitType).back();
    EXPECT_EQ(all.paraNumber("FriendId"), 77);
    EXPECT_EQ(all.paraNumber("FriendUserId"), -1);
    // Refused: nothing of a visit.
    EXPECT_EQ(visit()->getUserId(), 0);
    // The class at global scope is meant here, not the engine's; the leading colons choose it.
    EXPECT_EQ(dynamic_cast<::TransitionScene*>(Director::sharedDirector()->getRunningScene()), nullptr);
    // The player shown right now is not asked again; after the visit he is.
    visit()->setUserId(78);
    // Both conditions count: the same user id and this flag, which is true while a visited city is
    // shown. With the flag off, the same id is asked again below.
    visit()->setIsMyCity(true);
    EXPECT_FALSE(visits->VisitsPlayer(78, false));
    // Lets a wrongly sent request arrive before the count, which is still the 1 from the refused
    // visit above.
    settle();
    EXPECT_EQ(game.countOf(VisitsController::kVisitType), 1u);
    visit()->setIsMyCity(false);
    EXPECT_TRUE(visits->VisitsPlayer(78, false));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(VisitsController::kVisitType) == 2; }));
}

TEST_F(VisitsTest, TheTalkDialogueGoesAloneAndCreditsTheTalk) {
    // An unrelated child of the popup layer, there to show that closing the dialogue does not
    // clear the whole layer.
    Node* other = Node::create();
    popup->addChild(other);
    visit()->setNickName("Ma Chao");
    VisitsController* visits = Singleton<VisitsController>::instance();
    visits->showGeneralDialog(0, 4, 9);
    EXPECT_EQ(visits->getGeneralDialog(), nullptr) << "no general type, no dialogue";
    // The second and third arguments are the favour and the coins of the talk. They are credited
    // when the dialogue closes, so the fresh model goes from 0 to 4 and 9.
    visits->showGeneralDialog(2, 4, 9);
    GeneralTalkDialog* dialog = visits->getGeneralDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), popup);
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
    // The beginning of a touch is enough to close the dialogue, wherever it is: this touch has no
    // position set. The dialogue pointer is not used afterwards, as the dialogue may be gone with
    // it.
    EXPECT_TRUE(dialog->ccTouchBegan(touch.get(), nullptr));
    EXPECT_EQ(visits->getGeneralDialog(), nullptr);
    EXPECT_EQ(other->getParent(), popup) << "only the dialogue leaves the popup layer";
    EXPECT_EQ(visit()->getFavor(), 4);
    EXPECT_EQ(visit()->getMcoinNum(), 9);
}

// --- gifts ----------------------------------------------------------------------------------------

TEST_F(VisitsTest, TheDrawSlowsDownFromItsStopPoint) {
    // A type above 10 is first brought down by 10, then the index is one less than the kind: 14
    // becomes kind 4 and stops on 3, 12 becomes 2 and stops on 1, while 3 stops on 2 directly.
    struct Case {
        int sendType, kinds, stop;
    };
    for (const Case& c :
         {Case{3, 3, 2}, Case{1, 6, 0}, Case{14, 6, 3}, Case{6, 6, 5}, Case{1, 3, 0}, Case{12, 3, 1}})
        EXPECT_EQ(FriendGive::giveStopPoint(c.sendType, c.kinds), c.stop) << c.sendType << "/" << c.kinds;
    // The wheel grows from 3 to 6 kinds between 1000 and 1001, so 1000 itself still counts as the
    // lower step.
    EXPECT_EQ(FriendGive::kindCount(1000), 3);
    EXPECT_EQ(FriendGive::kindCount(1001), 6);
    EXPECT_EQ(FriendGive::giveKind(14), 4);
    // 10 itself is not reduced; it would otherwise become 0, which is no kind.
    EXPECT_EQ(FriendGive::giveKind(10), 10);
}

TEST_F(VisitsTest, ADrawStopsOnTheDrawnKindAndIsConfirmedOnce) {
    // Sent as the draw's FriendId, checked further down.
    visit()->setUserId(78);
    panels()->open(ViewIds::kFriendGive);
    auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
    ASSERT_NE(give, nullptr);
    EXPECT_EQ(give->getKinds(), 3);
    // A refused draw stops the marker and gives the buttons back.
    game.refuse(FriendGive::kDrawType, R"({"-21007":"no"})");
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return !give->isRequestPending(); }));
    // Time for the marker to come to rest. The index is read only after that, and a second later
    // it must be the same.
    stepSeconds(2, 0.1f);
    EXPECT_EQ(give->getDrawnType(), 0);
    ASSERT_NE(give->getGiveButton(), nullptr);
    EXPECT_TRUE(give->getGiveButton()->getEnabled());
    const int still = give->getHighlight();
    stepSeconds(1, 0.1f);
    EXPECT_EQ(give->getHighlight(), still) << "the marker stopped";
    // An accepted draw: "SendType" 3 stops on index 2.
    game.accept(FriendGive::kDrawType, R"({"SendType":"3"})");
    give->buttonCallBack();
    // This wait ends with the reply, while the marker is still turning. The drive below carries it
    // on to the stop.
    ASSERT_TRUE(pumpUntil([&] { return !give->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(FriendGive::kDrawType).back().paraNumber("FriendId"), 78);
    ASSERT_TRUE(driveUntil([&] { return give->isStopped(); }));
    EXPECT_EQ(give->getHighlight(), 2);
    EXPECT_TRUE(give->getGiveButton()->getEnabled());
    // The button's second meaning: with a drawn gift at rest it sends the confirmation, and the
    // accepted confirmation closes the window.
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kFriendGive) == nullptr; }));
    // The refused draw and the accepted one; the last press added no third.
    EXPECT_EQ(game.countOf(FriendGive::kDrawType), 2u);
    EXPECT_EQ(game.countOf(FriendGive::kConfirmType), 1u);
}

// An unanswered draw stops the marker and gives the buttons back at its time-out; answered later, the
// marker turns again and stops on the drawn kind. An unanswered confirmation gives the give button back;
// its late acceptance places the gift all the same.
TEST_F(VisitsTest, AnUnansweredDrawOrConfirmationGivesTheButtonsBack) {
    visit()->setUserId(78);
    panels()->open(ViewIds::kFriendGive);
    auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
    ASSERT_NE(give, nullptr);
    game.accept(FriendGive::kDrawType, R"({"SendType":"3"})");
    // Held replies are kept by the peer and can be let go later, unlike those of a silent type,
    // which never come.
    game.holdReplies(true);
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendGive::kDrawType) == 1; }));
    EXPECT_FALSE(give->getGiveButton()->getEnabled());
    // One second past the time-out, in small steps so that the marker's own timing runs along.
    stepSeconds(BaseView::requestTimeout() + 1, 0.1f);
    EXPECT_TRUE(give->getGiveButton()->getEnabled());
    EXPECT_TRUE(give->getGiftButton(0)->getEnabled());
    const int still = give->getHighlight();
    stepSeconds(1, 0.1f);
    EXPECT_EQ(give->getHighlight(), still) << "the marker stopped";
    // The time-out must not pass for a result: nothing is drawn yet, so the next press could not
    // be taken for a confirmation.
    EXPECT_EQ(give->getDrawnType(), 0);
    game.holdReplies(false);
    // Exactly one reply was held, the draw's. It arrives after the time-out and still counts,
    // setting the type to 3, which stops on index 2.
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return give->getDrawnType() == 3; }));
    EXPECT_FALSE(give->getGiveButton()->getEnabled()) << "off while the marker turns";
    ASSERT_TRUE(driveUntil([&] { return give->isStopped(); }));
    EXPECT_EQ(give->getHighlight(), 2);
    EXPECT_TRUE(give->getGiveButton()->getEnabled());

    // Held again before the press, since a reply to the confirmation would otherwise close the
    // window at once.
    game.holdReplies(true);
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendGive::kConfirmType) == 1; }));
    EXPECT_FALSE(give->getGiveButton()->getEnabled());
    stepSeconds(BaseView::requestTimeout() + 1, 0.1f);
    EXPECT_TRUE(give->getGiveButton()->getEnabled()) << "the gift can be confirmed again";
    EXPECT_NE(panels()->getPanelById(ViewIds::kFriendGive), nullptr);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kFriendGive) == nullptr; }));
    // The late answer was used, so no second draw was needed.
    EXPECT_EQ(game.countOf(FriendGive::kDrawType), 1u);
}

// The talk is asked once; unanswered at its time-out, the next tap asks again, and the late answer still
// opens the talk and takes the bubble away.
TEST_F(VisitsTest, AnUnansweredTalkMayBeAskedAgain) {
    visit()->setUserId(78);
    RefPtr<Layer> city(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(city.get());
    // Held by the test, because the late answer takes the bubble off its parent and the parent is
    // read afterwards.
    RefPtr<TalkButton> talk(TalkButton::create());
    ASSERT_NE(talk, nullptr);
    talk->setTalkGeneralId(2);
    talk->setPosition(Point(200, 200));
    city->addChild(talk.get());
    // A tap at the middle of the bubble.
    auto tapTalk = [&] {
        // Aims at the middle of the bounding box, as the node's position is only its anchor point.
        // The y is turned round for the touch, which counts from the top.
        const Rect box = talk->boundingBox();
        const Point at = city->convertToWorldSpace(Point(box.getMidX(), box.getMidY()));
        const float h = Director::sharedDirector()->getWinSize().height;
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        touch->setTouchInfo(0, Point(at.x, h - at.y), h);
        if (talk->ccTouchBegan(touch.get(), nullptr)) talk->ccTouchEnded(touch.get(), nullptr);
    };
    game.holdReplies(true);
    tapTalk();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TalkButton::kTalkType) == 1; }));
    tapTalk();
    settle();
    EXPECT_EQ(game.countOf(TalkButton::kTalkType), 1u) << "once while it is out";
    // Past the time-out the bubble is free again although its first answer is still held.
    stepSeconds(BaseView::requestTimeout() + 1);
    tapTalk();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(TalkButton::kTalkType) == 2; }));
    game.holdReplies(false);
    // Both requests have an answer waiting, and they arrive together. The bubble leaves its parent
    // with the dialogue open, and the extra answer must do no harm.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return talk->getParent() == nullptr; }));
    EXPECT_NE(Singleton<VisitsController>::instance()->getGeneralDialog(), nullptr);
    // The dialogue is not a child of the city layer, so removing that layer would not close it.
    Singleton<VisitsController>::instance()->hideGeneralDialog();
    city->removeFromParent();
}

// --- one-key results ------------------------------------------------------------------------------

TEST_F(VisitsTest, OneKeyResultsShowTheirRewardsBySlot) {
    // AddFavor 15 fills slot 0 as +15. The first reward, 10 of type 3, shows in slot 1 as +10, and
    // the second, 2 of type 1, in slot 2 as X2.
    RefPtr<Dictionary> row = body(
        R"({"NickName":"Zhang Fei","UserLevel":"12","AddFavor":"15","Favor":"45","UserIcon":"2",)"
        R"("Reward":[{"GoodsId":"4","GoodsNum":"10","RewardType":"3"},{"GoodsId":"1","GoodsNum":"2","RewardType":"1"}]})");
    FriendOneKeyVisitCell* cell = FriendOneKeyVisitCell::create();
    ASSERT_NE(cell, nullptr);
    cell->setInfo(row.get());
    EXPECT_STREQ(cell->getCount(0)->getString(), "+15");
    EXPECT_STREQ(cell->getCount(1)->getString(), "+10");
    EXPECT_STREQ(cell->getCount(2)->getString(), "X2");
    EXPECT_TRUE(cell->getSlot(2)->isVisible());
    // The same cell is filled again, as a scrolling table does. With one reward, slot 2 must hide,
    // or it would still show the X2 of the row before.
    RefPtr<Dictionary> one =
        body(R"({"NickName":"Ma Chao","Reward":[{"GoodsId":"4","GoodsNum":"6","RewardType":"3"}]})");
    cell->setInfo(one.get());
    EXPECT_STREQ(cell->getCount(1)->getString(), "+6");
    EXPECT_FALSE(cell->getSlot(2)->isVisible());
}

TEST_F(VisitsTest, OneKeyResultsAskOnlyWithoutRows) {
    // Opened without rows, so the panel asks for them itself; the default reply brings two, too
    // few to scroll.
    panels()->open(ViewIds::kFriendOneKeyVisit);
    auto* results = dynamic_cast<FriendOneKeyVisit*>(panels()->getPanelById(ViewIds::kFriendOneKeyVisit));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !results->isRequestPending(); }));
    EXPECT_EQ(results->getRowCount(), 2);
    EXPECT_FALSE(results->getTable()->getIsScroll());
    panels()->removeAllView();
    RefPtr<Dictionary> rows = body(R"({"r":[{},{},{},{}]})");
    // Rows handed over at opening are shown as they are: four of them, enough to scroll, and the
    // request count stays at the 1 from the first opening.
    panels()->open(ViewIds::kFriendOneKeyVisit, {.obj = rows->objectForKey("r")});
    results = dynamic_cast<FriendOneKeyVisit*>(panels()->getPanelById(ViewIds::kFriendOneKeyVisit));
    settle();
    EXPECT_EQ(game.countOf(FriendOneKeyVisit::kOneKeyType), 1u);
    EXPECT_EQ(results->getRowCount(), 4);
    EXPECT_TRUE(results->getTable()->getIsScroll());
    game.refuse(FriendOneKeyVisit::kOneKeyType, R"({"-21010":"no"})");
    panels()->removeAllView();
    panels()->open(ViewIds::kFriendOneKeyVisit);
    results = dynamic_cast<FriendOneKeyVisit*>(panels()->getPanelById(ViewIds::kFriendOneKeyVisit));
    ASSERT_TRUE(pumpUntil([&] { return !results->isRequestPending(); }));
    // A refused request leaves an empty table, not the rows of an earlier opening.
    EXPECT_EQ(results->getRowCount(), 0);
}

// A friend chosen in the visit strip is visited only once the server accepts: a refused, unanswered or
// unsent visit leaves the visited city, its data and its panel as they were, so the player can go on.
TEST_F(VisitsTest, AFriendChosenInTheStripIsVisitedOnlyOnceTheServerAccepts) {
    ASSERT_TRUE(Singleton<VisitsController>::instance()->VisitsPlayer(78, false));
    ASSERT_TRUE(
        driveUntil([&] { return onStage<VisitsScene>(true) && onStage<VisitsScene>()->isStarted(); }));
    VisitPanel* panel = onStage<VisitsScene>()->getVisitPanel();
    ASSERT_NE(panel, nullptr);
    // The strip lists 77 at index 0 and 78 at index 1, so the city on show is the second entry.
    ASSERT_EQ(panel->getVisitedIndex(), 1);
    // The state each failed choice must leave. During a cross-fade the first onStage call gives
    // null and the second the incoming scene, so the two agree on a scene only when no change is
    // running.
    auto stillVisiting = [&](VisitPanel* shown, int visited) {
        EXPECT_EQ(onStage<VisitsScene>(true), onStage<VisitsScene>()) << "no change of scene";
        EXPECT_EQ(visit()->getUserId(), visited);
        EXPECT_TRUE(shown->getBackButton()->getEnabled()) << "the way home stays open";
        EXPECT_TRUE(shown->isTouchEnabled()) << "the strip takes touches";
        EXPECT_FALSE(Singleton<VisitsController>::instance()->isRequestPending());
    };

    // Refused.
    game.refuse(VisitsController::kVisitType, R"({"-21001":"away"})");
    panel->TableListCellWithSelected(nullptr, 0); // Zhang Fei, 77
    // The visit that opened the city was the first, so the count runs on from 1.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(VisitsController::kVisitType) == 2; }));
    settle();
    EXPECT_EQ(game.messagesOfType(VisitsController::kVisitType).back().paraNumber("FriendUserId"), 77);
    stillVisiting(panel, 78);

    // Unanswered: the same at the time-out, and a late refusal changes nothing.
    game.holdReplies(true);
    // Choosing the same friend again also shows that the refusal left the strip usable.
    panel->TableListCellWithSelected(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(VisitsController::kVisitType) == 3; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    stillVisiting(panel, 78);
    game.holdReplies(false);
    // The type is still scripted as refused, so what arrives late is a refusal. It must not
    // disturb a panel that already went back to normal at the time-out.
    game.releaseHeld();
    settle();
    stillVisiting(panel, 78);

    // Accepted: the panel goes off and the next city comes in with its data.
    game.accept(
        VisitsController::kVisitType,
        R"({"FriendInfo":{"UserId":"77","NickName":"Zhang Fei","UserIcon":"2","UserLevel":"12"},)"
        R"("IsFriend":"1","FriendList":[{"UserId":"77","NickName":"Zhang Fei","Visited":"1"},)"
        R"({"UserId":"78","NickName":"Ma Chao","Visited":"1"}],"McoinNum":"5","Favor":"40","FlowerNum":"3"})");
    panel->TableListCellWithSelected(nullptr, 0);
    // The data changes when the reply lands, ahead of the scene. The old panel is switched off at
    // that moment, so no second friend can be chosen during the change.
    ASSERT_TRUE(pumpUntil([&] { return visit()->getUserId() == 77; }));
    EXPECT_FALSE(panel->getBackButton()->getEnabled());
    EXPECT_FALSE(panel->isTouchEnabled());
    // The old scene is also a started VisitsScene, so the first two conditions alone could hold
    // before the change begins. A different panel proves that the next city is the one on stage.
    ASSERT_TRUE(driveUntil([&] {
        return onStage<VisitsScene>(true) && onStage<VisitsScene>()->isStarted() &&
               onStage<VisitsScene>()->getVisitPanel() != panel;
    }));
    // Taken anew, because the old panel belongs to the scene that has just been replaced.
    panel = onStage<VisitsScene>()->getVisitPanel();
    EXPECT_EQ(visit()->getNickName(), "Zhang Fei");
    EXPECT_EQ(panel->getVisitedIndex(), 0);

    // Not sent: the connection is down.
    ASSERT_TRUE(dropGameConnection());
    panel->TableListCellWithSelected(nullptr, 1);
    settle();
    stillVisiting(panel, 77);
}

// --- a whole visit --------------------------------------------------------------------------------

TEST_F(VisitsTest, AVisitFromTheFriendListToTheVisitedCityAndHome) {
    FriendListPanel* list = openFriendList();
    ASSERT_NE(list, nullptr);
    // With the flag at 0 the button makes a plain visit to one friend instead of a one-key visit.
    player()->setCanOneKeyVisit(0);
    list->btnCallBackVisit(); // the favourite friend: Ma Chao (78)
    ASSERT_TRUE(driveUntil([&] { return onStage<VisitsScene>() && onStage<VisitsScene>()->isStarted(); }));
    EXPECT_EQ(game.messagesOfType(VisitsController::kVisitType).back().paraNumber("FriendUserId"), 78);
    VisitsScene* scene = onStage<VisitsScene>();
    // True here while a friend's city is shown: the flag marks the visited city as being on stage.
    EXPECT_TRUE(visit()->getIsMyCity());
    EXPECT_EQ(visit()->getNickName(), "Ma Chao");
    // The visited scene puts its own popup layer in place of the earlier one, so the panels opened
    // below land in this scene.
    EXPECT_EQ(global()->getPopupLayer(), scene->getPopupLayer());
    VisitPanel* panel = scene->getVisitPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getCoinsLabel(), nullptr);
    EXPECT_STREQ(panel->getCoinsLabel()->getString(), "120");
    EXPECT_EQ(panel->getVisitedIndex(), 1);

    // The talk: the bubble over the general, 21003, the dialogue, the credit.
    ASSERT_NE(scene->getCityMapLayer(), nullptr);
    EXPECT_EQ(global()->getVisitedMapLayer(), scene->getCityMapLayer());
    auto* talk = dynamic_cast<TalkButton*>(
        scene->getCityMapLayer()->getMapIconLayer()->getChildByTag(NewCityLayer::kTalkButtonTag));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getTalkGeneralId(), 2u);
    // The touch outside comes first, while no talk request is out; after one it would prove
    // nothing, as a pending request also holds taps back.
    tap(talk, false);
    settle();
    EXPECT_EQ(game.countOf(TalkButton::kTalkType), 0u) << "a touch outside sends nothing";
    tap(talk);
    // The second tap finds the request still out and must not send another.
    tap(talk);
    ASSERT_TRUE(
        pumpUntil([&] { return Singleton<VisitsController>::instance()->getGeneralDialog() != nullptr; }));
    EXPECT_EQ(game.countOf(TalkButton::kTalkType), 1u);
    const auto said = game.messagesOfType(TalkButton::kTalkType).back();
    EXPECT_EQ(said.paraNumber("FriendUserId"), 78);
    // The message names the general 61, while the bubble holds 2 as its own talk general id.
    EXPECT_EQ(said.paraNumber("GeneralId"), 61);
    RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
    Singleton<VisitsController>::instance()->getGeneralDialog()->ccTouchBegan(touch.get(), nullptr);
    // 120 coins plus the 9 of the talk, credited when the dialogue closes and shown without
    // reopening the panel.
    EXPECT_STREQ(panel->getCoinsLabel()->getString(), "129");

    // Flowers: 21004, favour +6, one flower fewer.
    panel->sendFlowers();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(VisitPanel::kFlowerType).back().paraNumber("FriendUserId"), 78);
    // 65 on arrival, 4 from the talk and 6 from the flowers make 75.
    EXPECT_EQ(visit()->getFavor(), 65 + 4 + 6);
    EXPECT_EQ(visit()->getFlowerNum(), 2);
    EXPECT_STREQ(panel->getFlowersLabel()->getString(), "2");
    // The friend's row in the strip gets the flowers' 6 but not the talk's 4, so it stands at 71
    // while the model above has 75.
    EXPECT_EQ(visit()->getFriendInfo(1)->getFavor(), 65 + 6);

    // A gift: 21007, the draw, 21008, the badge.
    panel->callbackBtnBx();
    auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
    ASSERT_NE(give, nullptr);
    give->buttonCallBack();
    ASSERT_TRUE(driveUntil([&] { return give->isStopped(); }));
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kFriendGive) == nullptr; }));
    // This friend's gift is spent: the badge reads 0 and the button goes off, so a second gift
    // cannot be started.
    EXPECT_STREQ(panel->getGiveBadge()->getString(), "0");
    EXPECT_FALSE(panel->getGiveButton()->getEnabled());

    // Home: 13009 and the own city, with nothing of the visit left.
    ASSERT_TRUE(game.loadLoginReplies(std::string(VELMO_TEST_DATA) + "/login"));
    Singleton<LoginController>::instance()->registerEvent();
    panel->backCity();
    // Asked with hasInstance, since instance() would make a new controller. For the same reason
    // nothing from here on may use visit().
    EXPECT_FALSE(Singleton<VisitsController>::hasInstance());
    ASSERT_TRUE(driveUntil([&] { return onStage<CityScene>() != nullptr; }));
    EXPECT_GE(game.countOf(13009), 1u);
    // The wait above ends when the own city starts to come in, this one when the fade is over.
    // Only then has the visited scene gone, so the checks below also cover its destruction.
    ASSERT_TRUE(driveUntil([&] { return onStage<CityScene>(true) != nullptr; }));
    EXPECT_FALSE(Singleton<VisitsController>::hasInstance()) << "the scene's going made no controller";
    EXPECT_EQ(global()->getVisitedMapLayer(), nullptr) << "the visited map went with its scene";
    EXPECT_EQ(panels()->getPanelById(ViewIds::kFriendGive), nullptr);
    // Each of the visit's requests went once.
    for (int type : {VisitsController::kVisitType, TalkButton::kTalkType, VisitPanel::kFlowerType,
                     FriendGive::kDrawType, FriendGive::kConfirmType})
        EXPECT_EQ(game.countOf(type), 1u) << type;
}

// The visit scene's own top layer swallows every touch while the gift's confirmation (21008) is out:
// the gift window's close takes no tap, and the gift count drops once the reply lands.
TEST_F(VisitsTest, TheGiftWindowKeepsItsConfirmationWhileItIsOut) {
    FriendListPanel* list = openFriendList();
    ASSERT_NE(list, nullptr);
    player()->setCanOneKeyVisit(0);
    list->btnCallBackVisit();
    // Waits until the cross-fade is over, because this test taps through the layers of the running
    // scene and does not call a handler directly.
    ASSERT_TRUE(
        driveUntil([&] { return onStage<VisitsScene>(true) && onStage<VisitsScene>()->isStarted(); }));
    VisitsScene* scene = onStage<VisitsScene>();
    ASSERT_NE(dynamic_cast<RequestHoldLayer*>(scene->getTopLayer()), nullptr);
    ASSERT_EQ(global()->getTopLayer(), scene->getTopLayer());
    VisitPanel* panel = scene->getVisitPanel();
    ASSERT_NE(panel, nullptr);
    // Noted as the starting count. It must not be 0, or there would be no gift to confirm.
    const std::string gifts = panel->getGiveBadge()->getString();
    ASSERT_NE(gifts, "0");

    panel->callbackBtnBx();
    auto* give = dynamic_cast<FriendGive*>(panels()->getPanelById(ViewIds::kFriendGive));
    ASSERT_NE(give, nullptr);
    give->buttonCallBack();
    ASSERT_TRUE(driveUntil([&] { return give->isStopped(); }));
    XCustomButton* close = panels()->getSystemCloseBtn(ViewIds::kFriendGive);
    ASSERT_NE(close, nullptr);
    // Held only now, after the draw has been answered, so that the confirmation alone is out.
    game.holdReplies(true);
    give->buttonCallBack();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FriendGive::kConfirmType) == 1; }));
    // This tap gets a point and no handler, so the top layer meets it before the close button
    // does. The fixture's own tap would go past that layer.
    testsupport::tap(1, testsupport::centreOf(close));
    settle();
    EXPECT_EQ(panels()->getPanelById(ViewIds::kFriendGive), give) << "the close is swallowed";
    // The count must not drop when the confirmation is sent, only when it is accepted: a badge of
    // 3 stays 3 here and becomes 2 below.
    EXPECT_EQ(panel->getGiveBadge()->getString(), gifts);
    game.holdReplies(false);
    ASSERT_EQ(game.releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return panels()->getPanelById(ViewIds::kFriendGive) == nullptr; }));
    EXPECT_EQ(std::stoi(panel->getGiveBadge()->getString()), std::stoi(gifts) - 1) << "one gift fewer";
}

// --- the one-key visit's flag ---------------------------------------------------------------------

namespace {

// How a one-key visit ends without a success; the connection goes down for the last.
const struct OneKeyEnd {
    // The unsent end has to stay last in the table, because no step of the loop restores the
    // connection.
    const char* name;
    bool refused; // else unanswered, or (sent false) not sent
    bool sent;
} kOneKeyEnds[] = {{"refused", true, true}, {"unanswered", false, true}, {"not sent", false, false}};

} // namespace

// The parameter visit hides the file's visit() helper in this body. A failed ASSERT leaves only
// this function, and the calling test goes on after it.
void VisitsTest::oneKeyEndsGiveTheFlagBack(long long type, const std::function<void()>& visit,
                                           const std::function<bool()>& pending,
                                           const std::function<void()>& atEnd) {
    for (const OneKeyEnd& e : kOneKeyEnds) {
        SCOPED_TRACE(e.name);
        // Set anew for each end, so that a flag lost in one round does not carry over to the next.
        player()->setCanOneKeyVisit(1);
        // The count is compared with this one, not with a fixed number, since earlier rounds have
        // already sent requests of the type.
        const std::size_t asked = game.countOf(type);
        if (e.refused)
            game.refuse(type, R"({"-21010":"away"})");
        else
            game.setSilent(type);
        if (!e.sent) {
            ASSERT_TRUE(dropGameConnection());
        }
        visit();
        if (!e.sent) {
            // Checked without a single step of time: no reply and no time-out will come for a
            // request that never left, so the call itself has to give the flag back.
            EXPECT_EQ(player()->getCanOneKeyVisit(), 1) << "back at once";
            EXPECT_EQ(game.countOf(type), asked);
            if (atEnd) atEnd();
            // The waits below need a message at the peer and would fail here.
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == asked + 1; }));
        if (e.refused) {
            ASSERT_TRUE(pumpUntil([&] { return !pending(); }));
        } else {
            // Checked for the unanswered end only. A refusal may already have landed by now and
            // given the flag back.
            EXPECT_EQ(player()->getCanOneKeyVisit(), 0) << "cleared while it is out";
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(pending());
        }
        EXPECT_EQ(player()->getCanOneKeyVisit(), 1);
        if (atEnd) atEnd();
        // Drops the refusal or the silence, so that the next end scripts the type afresh.
        game.clearScript(type);
    }
}

// The one-key visit clears the flag as it goes (so the next visit is a plain one) and gives it back
// when the server refuses it, at its time-out, and at once when nothing could leave: from the friend
// list (21010 through the visits) and from the visited city's strip (21010 from the results panel).
TEST_F(VisitsTest, AOneKeyVisitThatDoesNotGoThroughGivesItsFlagBack) {
    FriendListPanel* list = openFriendList();
    ASSERT_NE(list, nullptr);
    // The request belongs to the visits controller on this path, so its pending state is the one
    // that tells when each end is reached.
    oneKeyEndsGiveTheFlagBack(
        VisitsController::kOneKeyVisitType, [&] { list->visitFriendOneKey(); },
        [] { return Singleton<VisitsController>::instance()->isRequestPending(); });
    // The last one-key message names 78, the list's favourite friend; the unsent round added none
    // after it.
    EXPECT_EQ(game.messagesOfType(VisitsController::kOneKeyVisitType).back().paraNumber("FriendId"), 78);
}

// From the strip the one-key button hides and the strip's friends are marked visited as the visit goes;
// each end without a success shows the button again and unmarks the friends it marked (77), while the
// friend visited before (78) stays marked.
TEST_F(VisitsTest, AOneKeyVisitFromTheStripThatDoesNotGoThroughGivesItsFlagBack) {
    // On before the visit starts, so the panel comes up with its one-key visit still to be used.
    player()->setCanOneKeyVisit(1);
    ASSERT_TRUE(Singleton<VisitsController>::instance()->VisitsPlayer(78, false));
    ASSERT_TRUE(
        driveUntil([&] { return onStage<VisitsScene>(true) && onStage<VisitsScene>()->isStarted(); }));
    VisitPanel* panel = onStage<VisitsScene>()->getVisitPanel();
    ASSERT_NE(panel, nullptr);
    XCustomButton* oneKey = panel->getOneKeyButton();
    ASSERT_NE(oneKey, nullptr);
    VisitsModel* data = Singleton<VisitsController>::instance()->getVisitsModel();
    // Looks the friend up by user id, so the checks do not depend on the order of the list. A
    // missing friend is reported with ADD_FAILURE, because an ASSERT cannot stand in a lambda that
    // returns a value.
    const auto visited = [&](int userId) {
        for (int i = 0; i < static_cast<int>(data->getFriendList()->count()); ++i)
            if (FriendModel* f = data->getFriendInfo(i); f && f->getUserId() == userId)
                return f->getVisited();
        ADD_FAILURE() << "no friend " << userId;
        return false;
    };
    // The starting state: 78 is marked because that city is being visited, 77 is not. Only the
    // mark on 77 is therefore the one-key visit's own, to be taken back.
    ASSERT_FALSE(visited(77));
    ASSERT_TRUE(visited(78));
    oneKeyEndsGiveTheFlagBack(
        FriendOneKeyVisit::kOneKeyType,
        [&] {
            panel->sendOneKeyVisit();
            // When nothing could leave, the flag is already 1 again on return and the button and
            // marks are already back, so the state during a request is checked only if one is out.
            if (player()->getCanOneKeyVisit() == 0) {
                EXPECT_FALSE(oneKey->isVisible()) << "hidden while it is out";
                EXPECT_TRUE(visited(77)) << "marked while it is out";
            }
        },
        [] {
            // The results panel owns the request on this path. A panel that is not open counts as
            // nothing pending.
            auto* results =
                dynamic_cast<FriendOneKeyVisit*>(panels()->getPanelById(ViewIds::kFriendOneKeyVisit));
            return results && results->isRequestPending();
        },
        [&] {
            EXPECT_TRUE(oneKey->isVisible());
            EXPECT_TRUE(oneKey->getEnabled());
            // Clearing the marks of all friends would pass here and fail for 78 below; each end
            // has to undo only what this visit set.
            EXPECT_FALSE(visited(77)) << "unmarked";
            EXPECT_TRUE(visited(78)) << "visited before, still marked";
        });
}
