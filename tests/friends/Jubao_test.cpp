// Treasure gathering: the records' fill from a state reply and the slot states, the slot cell's texts,
// the side list's marks and taps, and the panel over the loopback game peer (19030 to 19036 accepted and
// refused) with its dialog, countdown and action button.
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/JubaoCell.h"
#include "friends/JubaoFriendCell.h"
#include "friends/JubaoFriendList.h"
#include "friends/JubaoMsgDlg.h"
#include "friends/JubaoPanel.h"
#include "friends/model/JubaoModel.h"
#include "inventory/BackPackController.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;

namespace {

// The player's own id; a row with this id has slots that count as his own.
constexpr int kMe = 812;

// Gives null when the JSON's top level is not an object.
RefPtr<Dictionary> reply(const std::string& json) {
    return RefPtr<Dictionary>(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json.c_str())));
}

// One player's row as the server lists it.
std::string player(int id, const std::string& slots) {
    return R"({"UserId":")" + std::to_string(id) + R"(","NickName":"P)" + std::to_string(id) +
           R"(","UserIcon":"2","CollectInfo":[)" + slots + "]}";
}

// The top-level "retime" is the server's clock, against which end times are counted: with the
// default 1000, an end of 1600 leaves 600 seconds.
std::string state(const std::string& players, int retime = 1000) {
    return R"({"flag":1,"retime":)" + std::to_string(retime) + R"(,"body":{"FriendInfo":[)" + players + "]}}";
}

// Passes a null player on as a null slot, so a test can check one pointer instead of two.
JubaoModel* slotOf(JubaoFriendModel* p, int i) {
    return p ? p->slotAt(i) : nullptr;
}

} // namespace

// --- the records ----------------------------------------------------------------------------------

TEST(JubaoModelTest, AStateReplyFillsEveryPlayerAndPadsTheRowWithLockedSlots) {
    // Filled by the call below with one model per listed player, in the reply's order.
    RefPtr<Array> players(Array::create());
    // Three kinds of row: the player's own with two slots, friend 77 with one slot whose end has
    // passed, and friend 78 with none.
    RefPtr<Dictionary> r = reply(state(
        player(kMe, R"({"CollectId":"1","RewardType":"2","GoodsId":"7","GoodsNum":"9","EndTime":"1600",)"
                    R"("Protected":"1","CanSteal":"0","Ready":"1","ReSelect":"5"},)"
                    R"({"CollectId":"2","RewardType":"0","EndTime":"0","Ready":"0","ReSelect":"0"})") +
        "," + player(77, R"({"CollectId":"1","RewardType":"1","EndTime":"400","CanSteal":"1","Ready":"1"})") +
        "," + player(78, "")));
    // The 77 is the player to show, kMe the player himself and 16 the price of a redraw, which
    // ends up on the slots. The result is the shown player's model, one of those in the array.
    JubaoFriendModel* viewed = JubaoFriendModel::fill(r.get(), 77, kMe, 16, players.get());
    ASSERT_EQ(players->count(), 3u);
    ASSERT_NE(viewed, nullptr);
    EXPECT_EQ(viewed->getUserId(), 77);
    EXPECT_TRUE(viewed->getSelected());
    EXPECT_TRUE(viewed->getState()) << "a stealable slot marks the player";
    auto* me = static_cast<JubaoFriendModel*>(players->objectAtIndex(0));
    // Only the shown player is selected; his own row has no stealable slot, so it is not marked
    // either.
    EXPECT_FALSE(me->getSelected());
    EXPECT_FALSE(me->getState());
    EXPECT_EQ(me->getNickname(), "P812");
    EXPECT_EQ(me->getHeadId(), 2);
    JubaoModel* first = slotOf(me, 0);
    ASSERT_NE(first, nullptr);
    // 1600 less the reply's time of 1000.
    EXPECT_EQ(first->getCD(), 600);
    EXPECT_TRUE(first->getIsProtecting());
    EXPECT_TRUE(first->getIsMyJubo());
    // Five redraws in all less the five used.
    EXPECT_EQ(first->getReselectTime(), 0) << "5 redraws used";
    EXPECT_EQ(first->getReselectCost(), 16);
    EXPECT_EQ(first->getGoodsSum(), 9);
    EXPECT_EQ(slotOf(me, 1)->getReselectTime(), 5) << "none used";
    // An end time of 0 means no gathering and is not subtracted from, which would give -1000.
    EXPECT_EQ(slotOf(me, 1)->getCD(), 0) << "no end time";
    // Slots 1 and 2 listed: a third, locked, numbered on.
    JubaoModel* third = slotOf(me, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getCollectId(), 3);
    EXPECT_FALSE(third->getOpenFlag());
    EXPECT_EQ(third->getReselectTime(), 5);
    EXPECT_TRUE(third->getIsMyJubo());
    // An end before the reply's time counts below 0; another's slots are not the player's own.
    EXPECT_EQ(slotOf(viewed, 0)->getCD(), -600);
    EXPECT_FALSE(slotOf(viewed, 0)->getIsMyJubo());
    // No slot listed: three locked ones, 1 to 3.
    auto* empty = static_cast<JubaoFriendModel*>(players->objectAtIndex(2));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(slotOf(empty, i), nullptr);
        EXPECT_EQ(slotOf(empty, i)->getCollectId(), i + 1);
        EXPECT_FALSE(slotOf(empty, i)->getOpenFlag());
    }
    // A refill starts over; a shown id nobody has views nothing.
    EXPECT_EQ(JubaoFriendModel::fill(r.get(), 99, kMe, 16, players.get()), nullptr);
    // Still three and not six: the array is emptied before it is filled again, even when the id to
    // show is not among the players.
    EXPECT_EQ(players->count(), 3u);
}

// The three flags are compared with 1 and not tested for being non-zero, so 2, -1 and text all
// read as false.
TEST(JubaoModelTest, FlagsHoldOnlyWhenExactlyOne) {
    for (const char* v : {"0", "2", "-1", "\"x\""}) {
        RefPtr<Array> players(Array::create());
        const std::string flags =
            std::string(R"("Protected":)") + v + R"(,"CanSteal":)" + v + R"(,"Ready":)" + v;
        JubaoFriendModel* p = JubaoFriendModel::fill(
            reply(state(player(5, R"({"CollectId":"1",)" + flags + "}"))).get(), 5, kMe, 0, players.get());
        ASSERT_NE(p, nullptr) << v;
        EXPECT_FALSE(slotOf(p, 0)->getIsProtecting()) << v;
        EXPECT_FALSE(slotOf(p, 0)->getCanSteal()) << v;
        EXPECT_FALSE(slotOf(p, 0)->getReady()) << v;
    }
}

TEST(JubaoModelTest, ExtremeTimesAndRedrawCountsStayWithinAnInt) {
    // Both differences may leave the int range. 2147483647 - (-5) is cut to 2147483647, and 5 -
    // (-2147483648) = 2147483653 is cut the same way. 1 - 2147483647 = -2147483646 and 5 -
    // 2147483647 = -2147483642 still fit and come out exact.
    const struct {
        long long end, retime, reselect;
        int cd, redraws;
    } cases[] = {
        {2147483647, -5, 0, 2147483647, 5},           // a countdown past the int range stops at its top
        {1, 2147483647, 0, -2147483646, 5},           // the server clock far past the end: finished
        {100, 40, -2147483647 - 1LL, 60, 2147483647}, // a redraw count below any int's reach
        {100, 40, 2147483647, 60, -2147483642},
    };
    for (const auto& c : cases) {
        RefPtr<Array> players(Array::create());
        const std::string slot = R"({"CollectId":"1","EndTime":)" + std::to_string(c.end) +
                                 R"(,"ReSelect":)" + std::to_string(c.reselect) + "}";
        JubaoFriendModel* p =
            JubaoFriendModel::fill(reply(R"({"flag":1,"retime":)" + std::to_string(c.retime) +
                                         R"(,"body":{"FriendInfo":[)" + player(5, slot) + "]}}")
                                       .get(),
                                   5, kMe, 0, players.get());
        ASSERT_NE(p, nullptr) << c.end;
        EXPECT_EQ(slotOf(p, 0)->getCD(), c.cd) << c.end << " " << c.retime;
        EXPECT_EQ(slotOf(p, 0)->getReselectTime(), c.redraws) << c.reselect;
    }
}

TEST(JubaoModelTest, TheSlotStatesAndTheButtonForOwnerAndVisitor) {
    // The first six fields describe a slot; the last three are its state and the action offered to
    // its owner and to a visitor.
    struct Case {
        bool open;
        int type;
        bool ready;
        int cd;
        bool protecting;
        bool canSteal;
        JubaoModel::State state;
        JubaoPanel::Action owner;
        JubaoPanel::Action visitor;
    };
    using S = JubaoModel::State;
    using A = JubaoPanel::Action;
    // The state is settled in steps: not open is locked, type 0 is empty, not ready is drawn, a
    // countdown above 0 is gathering, and 0 or less is finished. The owner's action follows the
    // state, and protection only removes the action while gathering. The visitor's follows the
    // steal flag alone: the third row offers a steal even on an empty slot.
    const Case cases[] = {
        {false, 0, false, 0, false, false, S::Locked, A::kOpenSlot, A::kNone},
        {true, 0, false, 0, false, false, S::Empty, A::kStart, A::kNone},
        {true, 0, false, 0, false, true, S::Empty, A::kStart, A::kSteal},
        {true, 3, false, 50, false, false, S::Drawn, A::kStart, A::kNone},
        {true, 3, true, 50, false, true, S::Gathering, A::kProtect, A::kSteal},
        {true, 3, true, 50, true, false, S::Gathering, A::kNone, A::kNone},
        {true, 3, true, 0, false, false, S::Finished, A::kCollect, A::kNone},
        {true, 3, true, -5, true, true, S::Finished, A::kCollect, A::kSteal},
    };
    for (const Case& c : cases) {
        RefPtr<JubaoModel> slot(JubaoModel::create());
        slot->setOpenFlag(c.open);
        slot->setType(c.type);
        slot->setReady(c.ready);
        slot->setCD(c.cd);
        slot->setIsProtecting(c.protecting);
        slot->setCanSteal(c.canSteal);
        // The case's index in the table, from its address, to name a failing row.
        const std::string name = std::to_string(&c - cases);
        EXPECT_EQ(slot->state(), c.state) << name;
        EXPECT_EQ(JubaoPanel::actionFor(*slot, true), c.owner) << name;
        EXPECT_EQ(JubaoPanel::actionFor(*slot, false), c.visitor) << name;
    }
}

// With 0, 1 or 2 slots open the next is 1, 2 or 3; with all three open the answer stays 3. A null
// list gives 0.
TEST(JubaoModelTest, TheNextSlotToOpenCountsTheOpenOnesPlusOneUpToThree) {
    EXPECT_EQ(JubaoFriendModel::nextSlotToOpen(nullptr), 0);
    for (int open = 0; open <= 3; ++open) {
        RefPtr<Array> slots(Array::create());
        for (int i = 0; i < 3; ++i) {
            JubaoModel* s = JubaoModel::create();
            // Opens the first slots and leaves the rest locked, as the slots are opened in order.
            s->setOpenFlag(i < open);
            slots->addObject(s);
        }
        EXPECT_EQ(JubaoFriendModel::nextSlotToOpen(slots.get()), open == 3 ? 3 : open + 1) << open;
    }
}

// --- the slot cell and the side list --------------------------------------------------------------

class JubaoCellsTest : public PanelNetTest {};

TEST_F(JubaoCellsTest, QuantitiesAndTimes) {
    // The expected texts are built from the same language entry as the cell's, so the test does
    // not depend on its wording. The entry must contain {S0}: if it does not, replace throws.
    const std::string myriad = LanguageManager::instance()->getLanguageByKey("myriadLabel", nullptr, nullptr);
    auto inMyriads = [&](const std::string& v) {
        std::string s = myriad;
        s.replace(s.find("{S0}"), 4, v);
        return s;
    };
    struct Quantity {
        int sum;
        std::string shown;
    };
    // From 100000 on, the sum is shown in units of 10000 with a decimal only when needed: 150000
    // is 15 and 155000 is 15.5. 99999 is still written out, and 0 or less shows nothing.
    for (const Quantity& q : {Quantity{150000, inMyriads("15")}, Quantity{155000, inMyriads("15.5")},
                              Quantity{100000, inMyriads("10")}, Quantity{99999, "99999"}, Quantity{1, "1"},
                              Quantity{0, ""}, Quantity{-3, ""}})
        EXPECT_EQ(JubaoCell::quantityText(q.sum), q.shown) << q.sum;
    struct Status {
        bool open;
        bool ready;
        int cd;
        std::string shown;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. A countdown at 0 shows nothing. A slot
    // that is not ready shows its notice even with 99 seconds set, and one that is not open shows
    // that it is closed.
    for (const Status& s : {Status{true, true, 3725, "01:02:05"}, Status{true, true, 1, "00:00:01"},
                            Status{true, true, 0, ""}, Status{true, false, 99, panelText("notStartJubao")},
                            Status{false, false, 0, panelText("notOpenCollect")}}) {
        RefPtr<JubaoModel> slot(JubaoModel::create());
        slot->setOpenFlag(s.open);
        slot->setReady(s.ready);
        slot->setCD(s.cd);
        EXPECT_EQ(JubaoCell::statusText(*slot), s.shown) << s.cd;
    }
}

TEST_F(JubaoCellsTest, ACellFollowsItsSlotAndOnlyItsOwnDrawnTreasure) {
    RefPtr<JubaoModel> slot(JubaoModel::create());
    // Slot 2; the draw event further down carries slot 3, so this cell must ignore it.
    slot->setCollectId(2);
    slot->setOpenFlag(false);
    RefPtr<JubaoCell> cell(JubaoCell::create(slot.get()));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPictureName(), "Locking.png");
    EXPECT_STREQ(cell->getStatusLabel()->getString(), panelText("notOpenCollect").c_str());
    slot->setOpenFlag(true);
    slot->setReady(true);
    slot->setCD(61);
    slot->setType(1);
    slot->setGoodsId(1501);
    slot->setIsProtecting(true);
    // Changing the model does not redraw the cell; this event does. It needs no payload, as the
    // cell reads its own slot again, and 61 seconds become "00:01:01".
    GameEventListener::shareGameEventListener()->dispatcherEvent("JUBAO_UPDATE", nullptr);
    EXPECT_STREQ(cell->getStatusLabel()->getString(), "00:01:01");
    EXPECT_TRUE(cell->getProtectMark()->isVisible());
    const std::string before = cell->getPictureName();
    Dictionary* other = Dictionary::create();
    other->setObject(String::create("3"), "CollectId");
    other->setObject(String::create("2"), "RewardType");
    other->setObject(String::create("1"), "GoodsId");
    GameEventListener::shareGameEventListener()->dispatcherEvent("STOP_JUBAO_MOIVE", other);
    EXPECT_EQ(cell->getPictureName(), before) << "another slot's draw";
}

// The item frame of quality 5 the selection frame shows, selected or not.
SpriteFrame* selectionFrame(bool on) {
    // Looked up by name in the shared cache, so a frame can be compared with these by pointer.
    return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        on ? BackPackController::getPropQualityselected(5) : BackPackController::getPropQualityUnselected(5));
}

TEST_F(JubaoCellsTest, ChoosingASlotChangesTheFrameShownAndKeepsItsSize) {
    RefPtr<JubaoModel> slot(JubaoModel::create());
    slot->setCollectId(1);
    RefPtr<JubaoCell> cell(JubaoCell::create(slot.get()));
    ASSERT_NE(cell, nullptr);
    Scale9Sprite* frame = cell->getSelectFrame();
    ASSERT_NE(frame, nullptr) << "the layout's selection frame is a nine-slice sprite";
    // Both pictures have to exist and differ. If they were missing or the same, the comparisons in
    // the loop would pass without any change of frame.
    ASSERT_NE(selectionFrame(true), nullptr);
    ASSERT_NE(selectionFrame(false), nullptr);
    ASSERT_NE(selectionFrame(true)->getRect().origin.y, selectionFrame(false)->getRect().origin.y)
        << "two pictures";
    // Taken before the first change: putting another frame on a nine-slice sprite must not shrink
    // or stretch it to that picture's own size.
    const Size size = frame->getContentSize();
    EXPECT_GT(size.width, 0);
    EXPECT_EQ(frame->getSpriteFrame(), selectionFrame(false)) << "unselected as laid out";
    // On, off and on again, so the change is seen in both directions and not just from the initial
    // state.
    for (bool on : {true, false, true}) {
        cell->showSelected(on);
        EXPECT_EQ(frame->getSpriteFrame(), selectionFrame(on)) << on;
        EXPECT_EQ(frame->getContentSize().width, size.width) << on;
        EXPECT_EQ(frame->getContentSize().height, size.height) << on;
        // Choosing also writes the flag into the slot's model, which the panel tests read.
        EXPECT_EQ(slot->getSelected(), on);
    }
}

TEST_F(JubaoCellsTest, TheSideListMarksWhatCanBeTakenBeforeWhatIsGathering) {
    // Builds an open slot; whose it is, whether it can be stolen from and how far it has got
    // decide the mark.
    auto slot = [](bool mine, bool steal, int type, bool ready, int cd) {
        JubaoModel* s = JubaoModel::create();
        s->setIsMyJubo(mine);
        s->setCanSteal(steal);
        s->setType(type);
        s->setReady(ready);
        s->setCD(cd);
        s->setOpenFlag(true);
        return s;
    };
    struct Case {
        const char* name;
        std::vector<JubaoModel*> slots;
        // Index of the slot the row should point out, or -1 when there is none.
        int noted; // -1 none
        bool takeable;
    };
    // A slot that can be taken wins over one still gathering, even if it comes later in the list.
    // The player's own finished slot can be taken, another's only if it is stealable. Without
    // either, the first gathering one is noted; empty slots are passed over.
    const Case cases[] = {
        {"a stealable after a gathering",
         {slot(false, false, 2, true, 50), slot(false, true, 1, true, 30)},
         1,
         true},
        {"the own finished", {slot(true, false, 2, true, 0)}, 0, true},
        {"another's finished, not stealable", {slot(false, false, 2, true, 0)}, -1, false},
        {"a gathering", {slot(false, false, 0, false, 0), slot(false, false, 2, true, 9)}, 1, false},
        {"nothing", {slot(true, false, 0, false, 0)}, -1, false},
    };
    for (const Case& c : cases) {
        RefPtr<JubaoFriendModel> p(JubaoFriendModel::create());
        Array* slots = Array::create();
        for (JubaoModel* s : c.slots)
            slots->addObject(s);
        p->setCollectInfo(slots);
        // Starts as the opposite of what is expected, so the check passes only if notedSlot writes
        // the flag, also when it finds no slot.
        bool takeable = !c.takeable;
        JubaoModel* noted = JubaoFriendCell::notedSlot(*p, takeable);
        EXPECT_EQ(noted, c.noted < 0 ? nullptr : c.slots[c.noted]) << c.name;
        EXPECT_EQ(takeable, c.takeable) << c.name;
        RefPtr<JubaoFriendCell> row(JubaoFriendCell::create());
        ASSERT_NE(row, nullptr);
        row->updateCell(p.get());
        // At most one of the two marks shows, and neither when no slot is noted.
        EXPECT_EQ(row->getTakeMark()->isVisible(), c.noted >= 0 && c.takeable) << c.name;
        EXPECT_EQ(row->getGatherMark()->isVisible(), c.noted >= 0 && !c.takeable) << c.name;
    }
}

TEST_F(JubaoCellsTest, TheSideListScrollsWithFiveAndATapOnTheShownRowSendsNothing) {
    // Listens to the bus in the panel's place: counts the taps announced and keeps the row index
    // of the last one.
    struct Counter : Object {
        int heard = 0;
        int last = -1;
        void on(Object* o) {
            ++heard;
            last = static_cast<Integer*>(o)->getValue();
        }
    };
    RefPtr<Counter> counter(new Counter());
    // The RefPtr holds its own reference, so the one from new is given back here and the RefPtr is
    // left as the only owner.
    counter->release();
    GameEventListener::shareGameEventListener()->addEventListener(
        counter.get(), callfuncO_selector(Counter::on), "CHANGE_JUBAO_DATA", nullptr);
    // Four players fit the list and five do not: this is the border at which scrolling is switched
    // on.
    for (int n : {4, 5}) {
        RefPtr<Array> players(Array::create());
        for (int i = 0; i < n; ++i) {
            JubaoFriendModel* p = JubaoFriendModel::create();
            p->setCollectInfo(Array::create());
            // The first player is the one shown, so a tap on row 0 must stay silent.
            p->setSelected(i == 0);
            players->addObject(p);
        }
        RefPtr<JubaoFriendList> list(JubaoFriendList::create(Rect(0, 0, 200, 400), players.get()));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getTable()->getIsScroll(), n > 4) << n;
        // The counter is shared by both passes and starts each from 0.
        counter->heard = 0;
        list->TableListCellWithSelected(nullptr, 0);
        EXPECT_EQ(counter->heard, 0) << "the shown row";
        list->TableListCellWithSelected(nullptr, 2);
        EXPECT_EQ(counter->heard, 1);
        // The event carries the row's index, not the player's id.
        EXPECT_EQ(counter->last, 2);
    }
    // Taken off the bus before the counter goes out of scope, so that no later event can call it.
    GameEventListener::shareGameEventListener()->removeEventListener(counter.get(), "CHANGE_JUBAO_DATA");
    // Without a player array no list is made at all.
    EXPECT_EQ(JubaoFriendList::create(Rect(0, 0, 10, 10), nullptr), nullptr);
}

// --- the panel over the peer ----------------------------------------------------------------------

class JubaoPanelTest : public PanelNetTest {
protected:
    // The gold of 1000 is the base of the amounts below; level 20 is enough to open a slot, and
    // one test lowers it to see the refusal.
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->SetID(kMe);
        player()->setGold(1000);
        player()->setLevel(20);
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // Closes whatever is open, opens the panel for the given player and waits for the state reply.
    // The result is null if the view does not open or is not this panel.
    JubaoPanel* open(int userId) {
        panels()->removeAllView();
        if (!panels()->open(ViewIds::kPlayerInfo, {.first = userId, .panel = "JubaoPanel"})) return nullptr;
        auto* panel = dynamic_cast<JubaoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    bool toastShown(const std::string& text) {
        // Compares the whole text with the tips on screen at this moment, so it has to be asked
        // soon after the tap.
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
};

TEST_F(JubaoPanelTest, OwnSlotsAskWithNoTargetAndAFriendsWithItsId) {
    JubaoPanel* mine = open(kMe);
    ASSERT_NE(mine, nullptr);
    // The player's own slots are asked for with -1, while the panel itself keeps the real id as
    // its target.
    EXPECT_EQ(game.messagesOfType(JubaoPanel::kStateType).back().paraNumber("TargetId"), -1) << "no target";
    EXPECT_EQ(mine->getTargetId(), kMe);
    EXPECT_EQ(mine->getValidCount(), 2);
    ASSERT_NE(mine->getViewed(), nullptr);
    EXPECT_EQ(mine->getFriends()->count(), 3u);
    EXPECT_EQ(mine->getSelectIndex(), 0);
    EXPECT_EQ(mine->getBtnType(), JubaoPanel::kProtect) << "slot 1 is gathering, unprotected";
    EXPECT_TRUE(mine->isCounting());
    ASSERT_NE(mine->getFriendList(), nullptr);
    // Three players: the list and its area move up by a quarter of the area.
    EXPECT_EQ(mine->getCells()->count(), 3u);

    // The friend's only listed slot can be stolen from and has no end time. Its countdown is
    // therefore 0, and the panel has nothing to count.
    game.accept(JubaoPanel::kStateType,
                R"({"TargetId":"77","ValidColTreaNum":"2","ReSelectFee":"20",)"
                R"("FriendInfo":[{"UserId":"77","NickName":"Zhang Fei","UserIcon":"2",)"
                R"("CollectInfo":[{"CollectId":"1","RewardType":"1","GoodsId":"1501",)"
                R"("CanSteal":"1","Ready":"1","EndTime":"0"}]}]})");
    JubaoPanel* theirs = open(77);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(game.messagesOfType(JubaoPanel::kStateType).back().paraNumber("TargetId"), 77);
    EXPECT_EQ(theirs->getBtnType(), JubaoPanel::kSteal);
    EXPECT_FALSE(theirs->isCounting()) << "nothing running";
}

TEST_F(JubaoPanelTest, ARedrawFeeAtTheTopOfIntCostsTheMostGoldThereIs) {
    // As a float, 2147483584 lies halfway between 2147483520 and 2147483648 and rounds up to the
    // latter, which is 2^31 and one past the top of an int. So it is expected to be held at
    // INT_MAX like the top value itself, while 20 stays 20.
    const struct {
        const char* fee;
        int cost;
    } cases[] = {{"2147483647", INT_MAX}, {"2147483584", INT_MAX}, {"20", 20}};
    global()->setGoldDiscount(nullptr); // the full price
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        game.accept(JubaoPanel::kStateType,
                    std::string(R"({"TargetId":"77","ValidColTreaNum":"2","ReSelectFee":")") + c.fee +
                        R"(","FriendInfo":[{"UserId":"77","NickName":"Zhang Fei","UserIcon":"2",)"
                        R"("CollectInfo":[{"CollectId":"1","RewardType":"1","GoodsId":"1501",)"
                        R"("CanSteal":"1","Ready":"1","EndTime":"0"}]}]})");
        JubaoPanel* theirs = open(77);
        ASSERT_NE(theirs, nullptr);
        JubaoModel* slot = slotOf(theirs->getViewed(), 0);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getReselectCost(), c.cost);
    }
}

TEST_F(JubaoPanelTest, TheChosenSlotAloneShowsTheSelectedFrame) {
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getCells()->count(), 3u);
    // Gives the ids of the slots whose cell shows the selected picture, and -1 for a cell that
    // shows neither picture. Comparing the list with a single id therefore checks all three cells
    // at once: one selected, the other two plainly not.
    auto shown = [&] {
        std::vector<int> selected;
        for (Object* o : *panel->getCells()) {
            auto* cell = dynamic_cast<JubaoCell*>(o);
            if (cell && cell->getSelectFrame() &&
                cell->getSelectFrame()->getSpriteFrame() == selectionFrame(true))
                selected.push_back(cell->getSlot()->getCollectId());
            else if (!cell || !cell->getSelectFrame() ||
                     cell->getSelectFrame()->getSpriteFrame() != selectionFrame(false))
                selected.push_back(-1); // neither picture
        }
        return selected;
    };
    EXPECT_EQ(shown(), std::vector<int>{1}) << "the state reply chooses the first slot";
    // Row and slot id differ by one: row 2 is slot 3.
    for (int row : {2, 1, 0}) {
        panel->TableListCellWithSelected(nullptr, row);
        EXPECT_EQ(shown(), std::vector<int>{row + 1}) << row;
    }
}

// Without a state there are no players, so there is no side list and no slot to act on. The button
// is hidden, and calling its handler all the same must send nothing.
TEST_F(JubaoPanelTest, ARefusedStateLeavesThePanelEmpty) {
    game.refuse(JubaoPanel::kStateType, R"({"-19030":"no"})");
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getViewed(), nullptr);
    EXPECT_EQ(panel->getFriendList(), nullptr);
    EXPECT_FALSE(panel->getActionButton()->isVisible());
    panel->toTouchBtn();
    EXPECT_EQ(game.countOf(JubaoPanel::kDrawType), 0u);
}

TEST_F(JubaoPanelTest, ADrawThenItsConfirmationStartTheCountdown) {
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    // Index 1 is slot 2, open and empty.
    panel->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kStart);
    panel->toTouchBtn();
    // The dialog comes only with the draw's reply, so waiting for it also waits for the slot to be
    // filled.
    ASSERT_TRUE(pumpUntil([&] { return panel->getMsgDlg() != nullptr; }));
    const auto drawn = game.messagesOfType(JubaoPanel::kDrawType).back();
    EXPECT_EQ(drawn.paraNumber("CollectId"), 2);
    // 1 marks a first draw; the dialog's redraw sends 2 under the same request type.
    EXPECT_EQ(drawn.paraNumber("OpType"), 1);
    JubaoModel* slot = panel->selectedSlot();
    ASSERT_NE(slot, nullptr);
    // The full hour the treasure needs. The slot is drawn but not ready, so this time does not run
    // yet.
    EXPECT_EQ(slot->getCD(), 3600);
    // One of the five redraws is used up by the reply.
    EXPECT_EQ(slot->getReselectTime(), 4);
    EXPECT_FALSE(slot->getReady());
    // The dialog hangs on the shared popup layer and not on the panel.
    EXPECT_EQ(panel->getMsgDlg()->getParent(), global()->getPopupLayer());
    EXPECT_EQ(panel->getMsgDlg()->getTag(), JubaoMsgDlg::kTag);
    // "jubao" on the drawn slot shows the dialog again and sends nothing.
    panel->toTouchBtn();
    // Still the one request from the first press.
    EXPECT_EQ(game.countOf(JubaoPanel::kDrawType), 1u);
    JubaoMsgDlg* dialog = panel->getMsgDlg();
    ASSERT_NE(dialog, nullptr);
    // Only the confirmation starts the gathering.
    dialog->toTouchSure();
    ASSERT_TRUE(pumpUntil([&] { return panel->getMsgDlg() == nullptr; }));
    EXPECT_EQ(game.messagesOfType(JubaoMsgDlg::kConfirmType).back().paraNumber("CollectId"), 2);
    EXPECT_TRUE(slot->getReady());
    // Now counted from the reply's end time less the server's clock, in place of the 3600 the draw
    // had put there.
    EXPECT_EQ(slot->getCD(), 1700003600 - static_cast<int>(game.serverTime()));
    // One of the two gatherings left has been spent.
    EXPECT_EQ(panel->getValidCount(), 1);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kProtect);
}

// A draw and a protection land on the slot they were sent for, wherever the selection moved while they
// were out (and after their time-out, when the shield is off again); a refused one changes no slot.
TEST_F(JubaoPanelTest, ADrawAndAProtectionLandOnTheSlotTheyWereFor) {
    // Each request is tried answered in time, answered after the panel's time-out, and refused
    // after it.
    const struct {
        const char* name;
        bool draw; // else the protection
        bool late;
        bool refused;
    } cases[] = {
        {"draw", true, false, false},
        {"draw, late", true, true, false},
        {"draw refused, late", true, true, true},
        {"protection", false, false, false},
        {"protection, late", false, true, false},
        {"protection refused, late", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request type under test, used for setting the reply, counting and reading the
        // message sent.
        const int type = c.draw ? JubaoPanel::kDrawType : JubaoPanel::kProtectType;
        if (c.refused)
            game.refuse(type, R"({"-19031":"no"})");
        else
            game.accept(type, c.draw
                                  ? R"({"RewardType":"1","GoodsId":"1001","NeedTime":"3600","ReSelect":"1",)"
                                    R"("GoodsNum":"4"})"
                                  : R"({"Pay":"40"})");
        JubaoPanel* panel = open(kMe);
        ASSERT_NE(panel, nullptr);
        // The draw is for the empty slot 2, the protection for slot 1, which is gathering.
        const int sentFor = c.draw ? 2 : 1;
        const int other = c.draw ? 1 : 2;
        // The slots are held by pointer and not by selection, because the selection moves before
        // the reply arrives.
        JubaoModel* asked = panel->getViewed()->slotById(sentFor);
        JubaoModel* left = panel->getViewed()->slotById(other);
        ASSERT_NE(asked, nullptr);
        ASSERT_NE(left, nullptr);
        // Both slots as they were before sending: the one left alone must keep these values in
        // every case, the one asked for only when refused.
        const int askedType = asked->getType(), askedCD = asked->getCD();
        const int leftType = left->getType(), leftCD = left->getCD();
        const bool leftReady = left->getReady();
        panel->TableListCellWithSelected(nullptr, sentFor - 1);
        // The count is taken first, as the peer goes on counting over all the cases.
        const std::size_t sent = game.countOf(type);
        // From here the reply waits at the peer, which leaves time to move the selection while the
        // request is out.
        game.holdReplies(true);
        if (c.draw) {
            ASSERT_EQ(panel->getBtnType(), JubaoPanel::kStart);
            panel->toTouchBtn();
        } else {
            panel->toSureProtecting();
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(type).back().paraNumber("CollectId"), sentFor);
        // One second beyond the time-out, so the panel has given up waiting by the time the reply
        // is let through.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        // Now the selection points at the other slot. A reply written to the selected slot instead
        // of the one it was sent for would change the wrong one and fail below.
        panel->TableListCellWithSelected(nullptr, other - 1);
        ASSERT_EQ(panel->getSelectIndex(), other - 1);
        game.holdReplies(false);
        // Exactly the one request is answered.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        settle();
        // Holds in all six cases, whatever the answer and whenever it came.
        EXPECT_EQ(left->getType(), leftType);
        EXPECT_EQ(left->getCD(), leftCD);
        EXPECT_EQ(left->getReady(), leftReady);
        EXPECT_FALSE(left->getIsProtecting());
        if (c.refused) {
            EXPECT_EQ(asked->getType(), askedType);
            EXPECT_EQ(asked->getCD(), askedCD);
            EXPECT_FALSE(asked->getIsProtecting());
        } else if (c.draw) {
            // The type and the 3600 seconds come from the reply set above; the slot is not ready,
            // as the draw was never confirmed.
            EXPECT_EQ(asked->getType(), 1);
            EXPECT_EQ(asked->getCD(), 3600);
            EXPECT_FALSE(asked->getReady());
        } else {
            EXPECT_TRUE(asked->getIsProtecting());
        }
        EXPECT_EQ(panel->getSelectIndex(), other - 1) << "the selection stays where the player moved it";
        stepSeconds(5);
    }
}

TEST_F(JubaoPanelTest, NoGatheringsLeftStopsADrawButNotTheDialogOfADrawnSlot) {
    // Slot 1 comes without a reward type and so is empty; slot 2 has its treasure but was not
    // confirmed. No gathering is left for either.
    game.accept(JubaoPanel::kStateType,
                R"({"TargetId":"812","ValidColTreaNum":"0","FriendInfo":[{"UserId":)"
                R"("812","CollectInfo":[{"CollectId":"1"},{"CollectId":"2","RewardType":)"
                R"("1","GoodsId":"1501","Ready":"0"}]}]})");
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    // On the empty slot a press would be a new draw, so it ends in the tip and sends nothing.
    panel->toTouchBtn();
    EXPECT_TRUE(toastShown(panelText("notJubaoTimes")));
    EXPECT_EQ(game.countOf(JubaoPanel::kDrawType), 0u);
    panel->TableListCellWithSelected(nullptr, 1);
    // On the drawn slot the press only brings the dialog back. That needs no request, so the
    // missing gatherings do not stop it.
    panel->toTouchBtn();
    EXPECT_NE(panel->getMsgDlg(), nullptr);
    EXPECT_EQ(game.countOf(JubaoPanel::kDrawType), 0u);
}

TEST_F(JubaoPanelTest, TheCountdownTurnsTheButtonToCollectAndStopsWhenNothingRuns) {
    // The only gathering ends two seconds after the server's present time, so two steps finish it.
    game.accept(JubaoPanel::kStateType, R"({"TargetId":"812","FriendInfo":[{"UserId":"812","CollectInfo":[)"
                                        R"({"CollectId":"1","RewardType":"1","GoodsId":"1501","Ready":"1",)"
                                        R"("EndTime":")" +
                                            std::to_string(game.serverTime() + 2) + R"("}]}]})");
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isCounting());
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kProtect);
    // Called directly, one call being one second: 2, then 1, then 0.
    panel->countdown();
    EXPECT_EQ(panel->selectedSlot()->getCD(), 1);
    EXPECT_TRUE(panel->isCounting());
    panel->countdown();
    EXPECT_EQ(panel->selectedSlot()->getCD(), 0);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kCollect) << "in the same second";
    // The step that takes the last countdown to 0 also stops the counting.
    EXPECT_FALSE(panel->isCounting()) << "every gathering has finished";
}

// The countdown runs over every player's gatherings, not only the row shown: the own row left for a
// friend's keeps counting, and shown again it shows its time and the action it has come to.
TEST_F(JubaoPanelTest, TheOwnGatheringsCountDownWhileAFriendsRowIsShown) {
    // Here the seconds come from stepSeconds and not from direct calls, so the timer has to be
    // running.
    Singleton<TimerManager>::instance()->openTimer();
    // End times are given relative to the server's clock, so the countdowns start at exactly 100
    // and 15.
    const auto ends = [&](int seconds) { return std::to_string(game.serverTime() + seconds); };
    game.accept(JubaoPanel::kStateType,
                R"({"TargetId":"812","FriendInfo":[{"UserId":"812","CollectInfo":[)"
                R"({"CollectId":"1","RewardType":"1","GoodsId":"1501","Ready":"1","EndTime":")" +
                    ends(100) +
                    R"("},{"CollectId":"2","RewardType":"1","GoodsId":"1501","Ready":"1","EndTime":")" +
                    ends(15) +
                    R"("}]},{"UserId":"77","NickName":"Zhang Fei","CollectInfo":[{"CollectId":"1",)"
                    R"("RewardType":"1","GoodsId":"1501","CanSteal":"1","Ready":"1","EndTime":"0"}]}]})");
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    // Kept to check later that coming back shows this same model, with the time it has reached.
    JubaoFriendModel* mine = panel->getViewed();
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->slotById(1)->getCD(), 100);
    ASSERT_EQ(mine->slotById(2)->getCD(), 15);
    // The event takes a row index, so the player is searched for in the side list first; the
    // closing check makes sure the panel really switched.
    const auto show = [&](int userId) {
        for (unsigned i = 0; i < panel->getFriends()->count(); ++i)
            if (static_cast<JubaoFriendModel*>(panel->getFriends()->objectAtIndex(i))->getUserId() == userId)
                GameEventListener::shareGameEventListener()->dispatcherEvent(
                    "CHANGE_JUBAO_DATA", Integer::create(static_cast<int>(i)));
        ASSERT_EQ(panel->getTargetId(), userId);
    };
    // 100 less 10 leaves 90 while the own row is still shown.
    stepSeconds(10);
    EXPECT_EQ(mine->slotById(1)->getCD(), 90);
    show(77);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kSteal);
    // Ten more seconds with the friend shown: slot 1 goes from 90 to 80. Slot 2 had 5 left and
    // stops at 0 instead of going on to -5.
    stepSeconds(10);
    show(kMe);
    // The same object as before, so no new state was loaded that could have set the times right.
    EXPECT_EQ(panel->getViewed(), mine);
    EXPECT_EQ(mine->slotById(1)->getCD(), 80);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kProtect) << "slot 1 still gathering";
    EXPECT_EQ(mine->slotById(2)->getCD(), 0) << "ended while the friend was shown";
    // Chosen only now, slot 2 must offer collecting although its end passed while nobody looked at
    // it.
    panel->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kCollect);
}

TEST_F(JubaoPanelTest, CollectStealOpenAndProtectAcceptedAndRefused) {
    // Protect: the reply's pay is what the gold loses.
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    // Goes straight to the step behind the confirmation prompt, so the request is sent without a
    // tap on it.
    panel->toSureProtecting();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(JubaoPanel::kProtectType).back().paraNumber("CollectId"), 1);
    EXPECT_EQ(player()->getGold(), 1000 - 40);
    EXPECT_TRUE(panel->selectedSlot()->getIsProtecting());
    EXPECT_FALSE(panel->getActionButton()->isVisible()) << "a protected gathering has no action";

    // Open a slot: level 14 gets the tip and no prompt.
    player()->setLevel(14);
    // Index 2 is slot 3, the next one to open.
    panel->TableListCellWithSelected(nullptr, 2);
    ASSERT_EQ(panel->getBtnType(), JubaoPanel::kOpenSlot);
    panel->toTouchBtn();
    EXPECT_TRUE(toastShown(panelText("jubaoOpenLv")));
    EXPECT_EQ(game.countOf(JubaoPanel::kOpenType), 0u);
    // The level is checked when the button is pressed. This is the step after the prompt, so it
    // sends the request even at level 14.
    panel->toOpenCollect();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_TRUE(panel->getViewed()->slotById(3)->getOpenFlag());
    // 1000 less 40 for the protection and 100 for the slot, which makes 860.
    EXPECT_EQ(player()->getGold(), 1000 - 40 - 100);
    // The opened slot stays chosen, and its button has moved on from opening to starting.
    EXPECT_EQ(panel->getSelectIndex(), 2);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kStart);

    // Refused: nothing changes.
    game.refuse(JubaoPanel::kCollectType, R"({"-19036":"no"})");
    panel->TableListCellWithSelected(nullptr, 0);
    const int type = panel->selectedSlot()->getType();
    // Ends the gathering by hand; the slot has to be chosen again after it, because the button is
    // worked out on choosing.
    panel->getViewed()->slotById(1)->setCD(0);
    panel->TableListCellWithSelected(nullptr, 0);
    ASSERT_EQ(panel->getBtnType(), JubaoPanel::kCollect);
    panel->toTouchBtn();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The treasure is still in the slot, so a refused collect can be tried again, as the next step
    // does.
    EXPECT_EQ(panel->selectedSlot()->getType(), type);

    // Accepted: the slot refills from the reply's state.
    game.accept(JubaoPanel::kCollectType, R"({"Mailed":"0","RewardType":"1","GoodsId":"1501","GoodsNum":"3",)"
                                          R"("FriendInfo":[{"UserId":"812","CollectInfo":[]}]})");
    panel->toTouchBtn();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(JubaoPanel::kCollectType).back().paraNumber("CollectId"), 1);
    // The reply lists no slots for the player, so the padded, locked ones take the place of the
    // old three.
    EXPECT_FALSE(panel->getViewed()->slotAt(0)->getOpenFlag()) << "refilled from the reply";
    // The reply's player list replaces the whole side list, not just the row collected from.
    EXPECT_EQ(panel->getFriends()->count(), 1u);
}

TEST_F(JubaoPanelTest, AStealRefillsAndSwitchingPlayersSendsNothing) {
    JubaoPanel* panel = open(kMe);
    ASSERT_NE(panel, nullptr);
    // The number of state requests so far. All players' slots came with the first reply, so
    // showing another player must not add to it.
    const std::size_t states = game.countOf(JubaoPanel::kStateType);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_JUBAO_DATA", Integer::create(0));
    EXPECT_EQ(panel->getTargetId(), kMe) << "the shown player";
    // An index past the end of the side list is ignored and the shown player stays.
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_JUBAO_DATA", Integer::create(9));
    EXPECT_EQ(panel->getTargetId(), kMe) << "no such row";
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_JUBAO_DATA", Integer::create(1));
    EXPECT_EQ(panel->getTargetId(), 77);
    EXPECT_EQ(game.countOf(JubaoPanel::kStateType), states);
    EXPECT_EQ(panel->getBtnType(), JubaoPanel::kSteal);
    // After the reload exactly the cell of the selected slot shows selected.
    int selected = 0;
    // Switching players reloads the cells. Each must be attached again, and only the one belonging
    // to the panel's selected slot may carry the flag.
    for (Object* o : *panel->getCells()) {
        auto* cell = static_cast<JubaoCell*>(o);
        ASSERT_NE(cell->getParent(), nullptr);
        if (!cell->getSlot()->getSelected()) continue;
        ++selected;
        EXPECT_EQ(cell->getSlot(), panel->selectedSlot());
    }
    EXPECT_EQ(selected, 1);
    panel->toTouchBtn();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    const auto steal = game.messagesOfType(JubaoPanel::kStealType).back();
    EXPECT_EQ(steal.paraNumber("CollectId"), 1);
    // A steal names the friend as well as the slot, since slot ids start at 1 for each player.
    EXPECT_EQ(steal.paraNumber("FriendId"), 77);
    // With the steal flag gone a visitor has no action left, so the button disappears.
    EXPECT_FALSE(panel->selectedSlot()->getCanSteal());
    EXPECT_FALSE(panel->getActionButton()->isVisible());
}

TEST_F(JubaoPanelTest, TheDialogChecksGoldBeforeRedrawsAndSendsOneRedrawAtATime) {
    RefPtr<JubaoModel> slot(JubaoModel::create());
    slot->setCollectId(2);
    slot->setType(1);
    slot->setGoodsId(1501);
    // With 100 gold the price of 30 is covered, so the first press can fail only for want of
    // redraws.
    slot->setReselectCost(30);
    slot->setReselectTime(0);
    // The dialog works on the slot alone, so it is tested here without opening the panel.
    RefPtr<JubaoMsgDlg> dialog(JubaoMsgDlg::create(slot.get()));
    ASSERT_NE(dialog, nullptr);
    popup->addChild(dialog.get());
    player()->setGold(100);
    dialog->toTouchReSelect();
    EXPECT_TRUE(toastShown(panelText("canNotReselecct")));
    EXPECT_EQ(panels()->getViewById(ViewIds::kGoldNotEnough), nullptr) << "no shortage prompt";
    EXPECT_EQ(game.countOf(JubaoMsgDlg::kDrawType), 0u);

    slot->setReselectTime(3);
    player()->setGold(100);
    // Two presses in a row: the second falls while the first request is still out and must not
    // send another.
    dialog->toTouchReSelect();
    dialog->toTouchReSelect();
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isRequestPending(); }));
    EXPECT_EQ(game.countOf(JubaoMsgDlg::kDrawType), 1u);
    const auto redraw = game.messagesOfType(JubaoMsgDlg::kDrawType).back();
    // 2 marks a redraw, where the first draw sends 1.
    EXPECT_EQ(redraw.paraNumber("OpType"), 2);
    EXPECT_EQ(redraw.paraNumber("CollectId"), 2);
    // 100 less the 20 named in the reply. The slot's own price of 30 serves only for the check
    // before sending.
    EXPECT_EQ(player()->getGold(), 80) << "the reply's pay";

    game.refuse(JubaoMsgDlg::kDrawType, R"({"-19031":"no"})");
    dialog->toTouchReSelect();
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isRequestPending(); }));
    // A refused redraw costs nothing.
    EXPECT_EQ(player()->getGold(), 80);
    // Too little gold, and no redraw left either: the shortage prompt all the same.
    slot->setReselectTime(0);
    // 10 is too little gold, and the redraws are used up as well. The gold is checked first, so
    // the prompt for more gold appears and not the tip about redraws.
    player()->setGold(10);
    dialog->toTouchReSelect();
    EXPECT_NE(panels()->getViewById(ViewIds::kGoldNotEnough), nullptr);
    // The button must work again after this, since no reply will come to free it.
    EXPECT_TRUE(dialog->getReSelectButton()->getEnabled());
    dialog->removeFromParentAndCleanup(true);
}

TEST_F(JubaoPanelTest, TheConfirmationAndTheStateReplyCountDownAlikeAtTheExtremes) {
    // "EndTime" of the confirmation's body (or of the state reply's slot) less the top-level "retime":
    // wide, kept within an int; the state reply counts 0 for an "EndTime" below 1.
    const struct {
        // Written into the JSON as it stands, so a case can also send a quoted number or leave the
        // key out.
        const char* end;    // JSON value, null: the key is missing
        const char* retime; // JSON value, null: the key is missing
        // Expected after the dialog's confirmation and from the state reply. They differ only
        // where the end time is below 1 or missing: -2147483648 - 2147483647 is held at the int's
        // lowest value when confirmed, while the state reply gives 0. A missing end with a clock
        // of 100 gives -100 and 0.
        int confirmed, listed;
    } cases[] = {
        {"2147483647", "-2147483648", 2147483647, 2147483647}, // 32 bits would wrap to -1
        {"2147483648", "0", 2147483647, 2147483647},           // 2^31 reads as the int's top
        {"1", "2147483648", -2147483646, -2147483646},
        {"-2147483648", "2147483647", -2147483647 - 1, 0},
        {"9223372036854775808", "-9223372036854775808", 2147483647, 2147483647}, // +-2^63
        {"-9223372036854775808", "9223372036854775808", -2147483647 - 1, 0},
        {"\"3600\"", "\"-2147483648\"", 2147483647, 2147483647}, // numbers sent as text
        {nullptr, "100", -100, 0},
        {"500", nullptr, 500, 500},
        {nullptr, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.end ? c.end : "no EndTime") + " - " + (c.retime ? c.retime : "no retime"));
        // Each piece carries its own comma, so leaving one out still gives valid JSON.
        const std::string end = c.end ? std::string(R"("EndTime":)") + c.end + "," : std::string();
        const std::string retime = c.retime ? std::string(R"("retime":)") + c.retime + "," : std::string();

        RefPtr<JubaoModel> slot(JubaoModel::create());
        slot->setCollectId(1);
        RefPtr<JubaoMsgDlg> dialog(JubaoMsgDlg::create(slot.get()));
        ASSERT_NE(dialog, nullptr);
        // The reply is handed to the handler directly, so the test can set the server's clock
        // itself.
        dialog->onSureJubao(
            reply("{" + retime + R"("flag":1,"body":{)" + end + R"("ValidColTreaNum":1}})").get());
        EXPECT_TRUE(slot->getReady());
        EXPECT_EQ(slot->getCD(), c.confirmed) << "confirmed";

        RefPtr<Array> players(Array::create());
        // The same end and clock once more, this time through the state reply's own reading.
        JubaoFriendModel* p =
            JubaoFriendModel::fill(reply("{" + retime + R"("flag":1,"body":{"FriendInfo":[)" +
                                         player(5, "{" + end + R"("CollectId":"1","Ready":"1"})") + "]}}")
                                       .get(),
                                   5, kMe, 0, players.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(slotOf(p, 0)->getCD(), c.listed) << "listed";
    }
}

TEST_F(JubaoPanelTest, TheHubOpensItForAFriendOnTheBusEvent) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    // The event's payload is the friend's id. The panel is there as soon as the call returns; only
    // its slots have to be waited for.
    hub->toOpenJubao(Integer::create(77));
    auto* panel = dynamic_cast<JubaoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(JubaoPanel::kStateType).back().paraNumber("TargetId"), 77);
}
