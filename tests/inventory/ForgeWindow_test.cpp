// The forge window's three pages over loopback: forging (16001, 16010), decomposition (13061, 16009) and
// the re-roll (13065, 16011), accepted and refused, with the records, the bag and the gold after.
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/EquipDecoption.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/InventoryViewIds.h"
#include "resources/LanguageManager.h"
#include "smithy/DexterousEquip.h"
#include "smithy/SmithyViewIds.h"
#include "support/HeldRows.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/XmyButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include "EquipNetTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a layer holds beyond the toasts.
unsigned nonToastChildren(engine::Node* layer) {
    unsigned n = 0;
    // Toasts are left out because a reply may raise one on the same layer. The tests compare this
    // count from before and after a reply to show that no window opened.
    for (engine::Object* child : *layer->getChildren())
        if (!dynamic_cast<CustomTip*>(child)) ++n;
    return n;
}

// An id without a record gives an empty vector, so a comparison with three expected properties
// fails instead of reaching through a null record.
std::vector<int> propertiesOf(int equipId) {
    EquipModel* m = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    return m ? std::vector<int>{m->getPropertyId(1), m->getPropertyId(2), m->getPropertyId(3)}
             : std::vector<int>{};
}

// The forge window's pages in the window itself.
class ForgeTabsTest : public EquipNetTest {
protected:
    // The forge window opened and, once one more request of type than asked before has left (the
    // page's own at construction), the tab of index chosen; its page, or null where none came.
    template <class Page> Page* openOnTab(int index, long long type, std::size_t asked, xTab*& tab) {
        // The panel is cast to xTab as well as fetched, so an open that fails, or a panel without
        // tabs, ends in null here and the cast of the page below is skipped.
        tab = panels()->open(ViewIds::kForgeWindow)
                  ? dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kForgeWindow))
                  : nullptr;
        auto* page = tab ? dynamic_cast<Page*>(tab->getViewByIndex(index)) : nullptr;
        // The wait is for exactly one request above the baseline. A caller therefore has to read
        // countOf before the window is opened, because the page already asks while it is being
        // built.
        if (!page || !pumpUntil([&] { return game.countOf(type) == asked + 1; })) return nullptr;
        // The tab is clicked after the request has left. A test that holds replies thus has its
        // page shown with the question still out.
        tab->clickLabelHadler(tab->getTabBtnByIndex(index));
        return tab->getCurrentIndex() == index ? page : nullptr;
    }
    // Each charged request of a tab page: the window, the page's tab, the tab switched to, the request,
    // and how the row is set up, made ready to send, sent, seen written and seen shown again. The re-roll
    // pages lock their first property (18 gold); the server moves each unlocked property on by one
    // (p % 12 + 1).
    struct Row {
        const char* name;
        long long window;
        int tab;   // the page's
        int other; // the tab switched to
        long long type;
        std::function<void()> setUp;
        // openPage polls this through pumpUntil, so it may run many times. It may also set the
        // page up, as the re-rolls do with their lock, provided a second run changes nothing more.
        std::function<bool(BaseView*)> ready; // the page can send
        std::function<void(BaseView*)> send;
        // Called right after the late reply and again once the page is shown, so it must be a pure
        // check without effects on the page or the models.
        std::function<bool()> written;
        std::function<bool(BaseView*)> shown; // the page shown again
    };
    // The closures capture the fixture and no local of this function, so the returned rows can be
    // stored and run later, as long as the test object lives.
    std::vector<Row> chargedRows() {
        return {
            {"forge", ViewIds::kForgeWindow, 0, 2, EquipForge::kForgeType,
             [this] {
                 // The weapon 1009 takes two 1010, one 1716 and one 1719. The 1010 and the 1719
                 // are owned in just that number, so after one forge the page must refuse a
                 // second.
                 own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
             },
             [](BaseView* page) { return static_cast<EquipForge*>(page)->canForge(); },
             [](BaseView* page) { static_cast<EquipForge*>(page)->EquipForgeResult(); },
             [&] {
                 // The count over all records catches a second 1009 stored under some other id,
                 // which the check for 90001 alone would miss.
                 int forged = 0;
                 for (const engine::DictElement* e : *equips()->getAllEquipInfo())
                     if (static_cast<EquipModel*>(e->getObject())->getEquipType() == 1009) ++forged;
                 return forged == 1 && equips()->hasEquip(90001) && !equips()->hasEquip(31) &&
                        !equips()->hasEquip(32) && inBag(90001, 1) && !inBag(31, 1);
             },
             [](BaseView* page) {
                 auto* forge = static_cast<EquipForge*>(page);
                 // No 1010 is left once 31 and 32 are used, so a held count of 0 shows that the
                 // page took in fresh counts and does not go on showing the old 2.
                 return forge->getHeld(1) == 0 && !forge->canForge();
             }},
            {"decomposition", ViewIds::kForgeWindow, 1, 0, EquipDecoption::kDecomposeType,
             [this] {
                 // Two pieces of one type are owned so that 34 can show that the reply removes the
                 // piece sent and not others like it.
                 own({piece(31, 1010), piece(34, 1010)});
             },
             [](BaseView* page) {
                 auto* decomposition = static_cast<EquipDecoption*>(page);
                 // No treasure is owned in this row, yet hasTreasures has to turn true: it tells
                 // that the bag's reply came. Sending before that would leave a second reply on
                 // its way during the checks.
                 if (!decomposition->hasTreasures() || decomposition->getCandidates().size() != 2)
                     return false;
                 // This repeats with each poll. Selecting a candidate that is already selected
                 // leaves the selection at one entry, so the size check below holds however often
                 // it runs.
                 decomposition->selectCandidate(0);
                 return decomposition->getSelection().size() == 1u &&
                        decomposition->getSelection()[0].id == 31;
             },
             [](BaseView* page) { static_cast<EquipDecoption*>(page)->DecoptSelect(); },
             [this] {
                 // Three places have to agree: the equipment records, the client's bag and the
                 // peer's own store. Piece 34 must still be in the first two.
                 return !equips()->hasEquip(31) && !inBag(31, 1) && equips()->hasEquip(34) && inBag(34, 1) &&
                        !game.equip().piece(31).has_value();
             },
             [](BaseView* page) {
                 auto* decomposition = static_cast<EquipDecoption*>(page);
                 // The page shown again must list 34 alone, with the selection emptied and no
                 // reward display left on it from the reply that came while it was hidden.
                 return decomposition->getCandidates().size() == 1u &&
                        decomposition->getCandidates()[0].id == 34 && decomposition->getSelection().empty() &&
                        decomposition->getChildByTag(EquipDecoption::kRewardTag) == nullptr;
             }},
            {"forge window re-roll", ViewIds::kForgeWindow, 2, 0, EquipForgeDexterous::kRerollType,
             [this] {
                 own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
                 // The first two numbers are the gold the peer takes with one lock and with two.
                 // They match the prices the page shows, so the client's gold and the peer's can
                 // be compared after the reply.
                 game.equip().setRerollCosts(18, 54, 1);
             },
             [](BaseView* page) {
                 auto* reroll = static_cast<EquipForgeDexterous*>(page);
                 // clickSelectHandler toggles, so a second poll would take the lock off again.
                 // Asking isLocked first keeps the lock once it is set.
                 return reroll->getHeldItems() == 2 && reroll->getChosenId() == 41 &&
                        (reroll->getLocks().isLocked(1) || reroll->clickSelectHandler(1));
             },
             [](BaseView* page) { static_cast<EquipForgeDexterous*>(page)->sendmsg(); },
             [this] {
                 // Property 1 is locked and stays 3, 5 moves to 5 % 12 + 1 = 6 and 7 to 8. Gold is
                 // checked on both sides, 982 each, so a price taken twice (964) fails.
                 return propertiesOf(41) == std::vector<int>{3, 6, 8} && player()->getGold() == 1000 - 18 &&
                        game.equip().gold() == 1000 - 18;
             },
             [](BaseView* page) {
                 auto* reroll = static_cast<EquipForgeDexterous*>(page);
                 // The label is searched for the skill's description and not compared whole, as it
                 // may hold other text around it.
                 const std::string second = reroll->getPropertyLabel(2)->getString();
                 const std::string third = reroll->getPropertyLabel(3)->getString();
                 // The lock on property 1 must have outlived the reply and the tab switch, and the
                 // item count must have come down from 2 to 1.
                 return second.find(texts()->getSkillDesc(6)) != std::string::npos &&
                        third.find(texts()->getSkillDesc(8)) != std::string::npos &&
                        reroll->getLocks().isLocked(1) && reroll->getHeldItems() == 1;
             }},
            {"strengthening window re-roll", ViewIds::kStrengthen, 1, 0, DexterousEquip::kRerollType,
             [this] {
                 // This window re-rolls a worn piece. The roster names 41 as the weapon of general
                 // 11, and the piece made below names 11 as its wearer, so both directions of the
                 // link are in place.
                 Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
                     dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
                         R"([{"GeneralId":"11","GeneralType":"101","WeaponId":"41"}])")));
                 own({piece(41, 1009, 11, {3, 5, 7})}, {{1719, 3}});
                 // The stock of 1719 is given in two places, to the bag by own and to
                 // BuildListModel here. Both say 3, so that the count of 2 expected after the
                 // re-roll fits either.
                 engine::Dictionary* counts = engine::Dictionary::create();
                 counts->setObject(engine::Integer::create(3), "1719");
                 Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
                 game.equip().setRerollCosts(18, 54, 1);
                 global()->setSelectGenInfo(0);
             },
             [](BaseView* page) {
                 auto* reroll = static_cast<DexterousEquip*>(page);
                 if (reroll->getChosenId() != 41) return false;
                 // The lock state is set as a whole and not toggled, so polling this again leaves
                 // property 1 locked and the price at 18.
                 reroll->showLockSkillState(
                     CJsonReader::CJsonToObjectHaveInt(R"({"index1":1,"index2":0,"index3":0})"));
                 return reroll->getLocks().price() == 18;
             },
             [](BaseView* page) { static_cast<DexterousEquip*>(page)->sendMsgDexterous(); },
             [this] {
                 return propertiesOf(41) == std::vector<int>{3, 6, 8} && player()->getGold() == 1000 - 18 &&
                        game.equip().gold() == 1000 - 18;
             },
             [](BaseView* page) {
                 auto* reroll = static_cast<DexterousEquip*>(page);
                 const std::string second = reroll->getPropertyLabel(2)->getString();
                 // Unlike the forge window's page, this one comes back with no locks, while the
                 // chosen piece stays 41 and the item count drops from 3 to 2.
                 return reroll->getChosenId() == 41 &&
                        second.find(texts()->getSkillDesc(6)) != std::string::npos &&
                        reroll->getHeldItems() == 2 && reroll->getLocks().getLockCount() == 0;
             }},
        };
    }
    // The row's window open on the row's tab (tab set to it), once the page can send; null where not.
    BaseView* openPage(const Row& row, xTab*& tab) {
        // The rows reuse ids such as 31 and 41. The records of the row before are dropped before
        // setUp fills in new ones, otherwise a leftover piece could satisfy or spoil a check.
        Singleton<EquipListModel>::releaseInstance();
        // The client's gold and the peer's purse start at the same 1000, since the re-roll rows
        // compare both with 1000 - 18 afterwards.
        player()->setGold(1000);
        game.equip().setPurse(1000, 5000);
        row.setUp();
        tab = panels()->open(row.window) ? dynamic_cast<xTab*>(panels()->getPanelById(row.window)) : nullptr;
        auto* page = tab ? dynamic_cast<BaseView*>(tab->getViewByIndex(row.tab)) : nullptr;
        if (!page) return nullptr;
        settle();
        // The window may already stand on the row's tab. It is clicked only when another one is
        // current, so the page is not made to refresh for nothing.
        if (tab->getCurrentIndex() != row.tab) tab->clickLabelHadler(tab->getTabBtnByIndex(row.tab));
        // A tab that did not switch and a page that never gets ready both give null, which the
        // callers turn into a failed assertion before anything is sent.
        if (tab->getCurrentIndex() != row.tab || !pumpUntil([&] { return row.ready(page); })) return nullptr;
        settle();
        return page;
    }
};

// Each charged request of a tab page, answered after its time-out and a switch to another tab: the
// page keeps its reply, which writes the server's change once and opens nothing over the other tab;
// the page shown again shows the result.
TEST_F(ForgeTabsTest, ALateReplyAfterATabSwitchWritesItsChangeOnceAndOpensNothing) {
    for (const Row& row : chargedRows()) {
        SCOPED_TRACE(row.name);
        xTab* tab = nullptr;
        BaseView* page = openPage(row, tab);
        ASSERT_NE(page, nullptr);
        // The baseline is taken for each row, because the peer's message counts run on through the
        // loop.
        const std::size_t sent = game.countOf(row.type);
        // Replies are held before the send, so the answer cannot arrive ahead of the time-out and
        // the tab switch that the test is about.
        game.holdReplies(true);
        row.send(page);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; }));
        // One second past the limit is enough for the page to stop waiting. The peer has already
        // received the request and its answer is still held, so the reply that follows is a late
        // one.
        stepSeconds(BaseView::requestTimeout() + 1);
        ASSERT_FALSE(page->isRequestPending());
        tab->clickLabelHadler(tab->getTabBtnByIndex(row.other));
        ASSERT_EQ(tab->getCurrentIndex(), row.other);
        // What the tab switch itself starts is allowed to finish before the two layers are
        // counted. Its children would otherwise look like something the late reply opened.
        settle();
        const unsigned onTop = nonToastChildren(top);
        const unsigned onPopup = nonToastChildren(popup);
        game.holdReplies(false);
        // Other requests may have been held along with the row's own, for example one made by the
        // tab switched to, so the number released has just a lower limit.
        EXPECT_GE(game.releaseHeld(), 1u);
        settle();
        EXPECT_TRUE(row.written()) << "the late acceptance is written";
        // The time-out and the switch must not send the charged request a second time, since the
        // peer would charge for it again.
        EXPECT_EQ(game.countOf(row.type), sent + 1);
        // Nothing opened over the other tab; the window stays on it.
        EXPECT_EQ(nonToastChildren(top), onTop);
        EXPECT_EQ(nonToastChildren(popup), onPopup);
        // The pointer is compared, not just tested for null, so a window closed and opened anew by
        // the reply would fail too.
        EXPECT_EQ(panels()->getPanelById(row.window), tab);
        EXPECT_EQ(tab->getCurrentIndex(), row.other);
        // Going back runs the page's own refresh. The result must show now, and the written check
        // is repeated because a refresh that applied the reply again would take 36 gold where 18
        // is due.
        tab->clickLabelHadler(tab->getTabBtnByIndex(row.tab));
        settle();
        EXPECT_TRUE(row.shown(page));
        EXPECT_TRUE(row.written()) << "written once";
        // The window is closed so that the next row builds its pages afresh, with new requests of
        // their own.
        panels()->removeAllView();
        settle();
    }
}

// HeldRows is put on top of the tab fixture, which gives the tests both checkHeldRows and the rows
// and page opening of ForgeTabsTest.
class ForgeHeldTest : public testsupport::HeldRows<ForgeTabsTest> {};

// The same requests hold the screen from their send to their reply (no close or tab drops it), which
// then writes the change.
TEST_F(ForgeHeldTest, EachChargedRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    // Kept in a named vector because the closures stored below refer to its elements and run in
    // checkHeldRows, after the loop has ended. The vector must not be changed in between.
    const std::vector<Row> rows = chargedRows();
    std::vector<testsupport::HeldRow> held;
    // Shared by the closures of all rows: the opening one sets it and the sending one uses it, so
    // a row has to be opened before it is sent.
    BaseView* page = nullptr;
    for (const Row& row : rows)
        held.push_back({row.name, row.type,
                        [this, &row, &page] {
                            xTab* tab = nullptr;
                            page = openPage(row, tab);
                            ASSERT_NE(page, nullptr);
                        },
                        [&row, &page] { row.send(page); }, row.written});
    // Each entry carries its name, its message type, how to open, how to send and how to tell that
    // the change is written.
    checkHeldRows(held);
}

class ForgeWindowTest : public EquipNetTest {
protected:
    // The forging page with its held counts in.
    EquipForge* openForge() {
        // The page is put on the popup layer directly, without its window, so these tests have to
        // call onPanelFresh themselves.
        EquipForge* page = EquipForge::create();
        popup->addChild(page);
        // The baseline is read after the page was created and added, so the wait below is for the
        // request that onPanelFresh makes.
        const std::size_t before = game.countOf(EquipForge::kGoodsNumType);
        page->onPanelFresh();
        EXPECT_TRUE(pumpUntil([&] { return game.countOf(EquipForge::kGoodsNumType) > before; }));
        // A request that left is not yet an answer. The second material is watched until its count
        // is in, so a test using this helper must own some of it, or the wait runs out and fails.
        EXPECT_TRUE(pumpUntil([&] { return page->getHeld(2) > 0 || page->getNeeded(2) == 0; }));
        return page;
    }
};

// Creating the page is enough to build the part lists and choose a type: it is neither on a layer
// nor refreshed here, and no request is waited for.
TEST_F(ForgeWindowTest, PartRowsListSuitPiecesAscendingAndTheFirstWeaponIsChosen) {
    EquipForge* page = EquipForge::create();
    ASSERT_NE(page, nullptr);
    // Suit pieces of the sample table: 1007 helmet, 1008 armour, 1009 weapon, 1010 sash.
    EXPECT_EQ(page->getPartList(3), (std::vector<int>{1009}));
    EXPECT_EQ(page->getPartList(1), (std::vector<int>{1007}));
    EXPECT_TRUE(page->getPartList(5).empty());
    EXPECT_EQ(page->getChosenType(), 1009);
    // The row index taken here and by selectSlot differs from the part number of getPartList: the
    // helmet is part 1 but row 2. A row without a piece at that position gives 0 instead of a
    // type.
    EXPECT_EQ(page->getEquipModel1(2, 0), 1007);
    EXPECT_EQ(page->getEquipModel1(4, 0), 0);
    EXPECT_EQ(page->getEquipModel1(6, 0), 0);
    page->selectSlot(4, 0); // boots: an empty row does nothing
    EXPECT_EQ(page->getChosenType(), 1009);
}

// The needs for 1716 and 1719 are met, so the single 1010 out of two is the one thing that can
// keep the button off.
TEST_F(ForgeWindowTest, HeldCountOneIsComparedWithItsNeed) {
    // 1009 needs two 1010, one 1716 and one 1719; one 1010 is not enough.
    own({piece(31, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = openForge();
    EXPECT_EQ(page->getNeeded(1), 2);
    EXPECT_EQ(page->getHeld(1), 1);
    // All three 1716 are counted although one is needed: the held number is the stock itself and
    // is not cut down to the need.
    EXPECT_EQ(page->getHeld(2), 3);
    EXPECT_FALSE(page->canForge());
    EXPECT_FALSE(page->getForgeButton()->getEnabled());
}

TEST_F(ForgeWindowTest, AWornPieceIsNoMaterialAndAPieceOfAGoneWearerIs) {
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101"}])")));
    // The third argument is the wearer's id. The roster set up above knows general 11 and not 77,
    // which makes 32 free although its wearer field is not zero.
    own({piece(31, 1010, 11), piece(32, 1010, 77), piece(33, 1001)});
    EquipForge* page = EquipForge::create();
    // The candidates are gathered by this call, so it has to come after the roster and the pieces
    // are in place.
    page->SaveEquip();
    // 33 is not resolvable; 31 is worn by general 11; 32's wearer is not on the roster.
    EXPECT_EQ(page->getCandidateIds(), (std::vector<int>{32}));
}

TEST_F(ForgeWindowTest, AnAcceptedForgeUsesTheMaterialsAndStoresTheNewPiece) {
    own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = openForge();
    ASSERT_TRUE(page->canForge());
    page->EquipForgeResult();
    ASSERT_TRUE(waitRequest(page, EquipForge::kForgeType, 1));
    // The request names the type to forge, here the weapon that the page chose by itself at
    // creation.
    EXPECT_EQ(game.messagesOfType(EquipForge::kForgeType).back().paraNumber("ST"), 1009);
    EXPECT_FALSE(equips()->hasEquip(31));
    EXPECT_FALSE(equips()->hasEquip(32));
    EXPECT_FALSE(inBag(31, 1));
    ASSERT_TRUE(equips()->hasEquip(90001));
    EXPECT_EQ(equips()->getEquipTypeById(90001), 1009);
    // The peer derives the first property from the type: 1009 = 12 * 84 + 1, so 1009 % 12 + 1 is
    // 2.
    EXPECT_EQ(equips()->getEquipModelById(90001)->getPropertyId(1), 1009 % 12 + 1);
    EXPECT_TRUE(inBag(90001, 1));
    // The peer used them up too, and the held counts come again.
    EXPECT_FALSE(game.equip().piece(31).has_value());
    EXPECT_TRUE(game.equip().piece(90001).has_value());
    // The first count request came from openForge. The second must follow the accepted forge by
    // itself, without a refresh from the test.
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(EquipForge::kGoodsNumType) >= 2; }));
    // Three 1716 less the one used. Waiting on the value and not on the request makes sure the
    // answer has been taken in.
    EXPECT_TRUE(pumpUntil([&] { return page->getHeld(2) == 2; }));
    EXPECT_FALSE(page->canForge());
}

TEST_F(ForgeWindowTest, ARefusedForgeChangesNothing) {
    own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = openForge();
    // The 1719 is taken from the peer alone. The page still counts one and lets the forge go out,
    // so the refusal comes from the peer and not from the page's own check.
    game.bag().take(2, 1719, 1); // the peer's count moved on meanwhile
    page->EquipForgeResult();
    ASSERT_TRUE(waitRequest(page, EquipForge::kForgeType, 1));
    EXPECT_TRUE(equips()->hasEquip(31));
    EXPECT_TRUE(equips()->hasEquip(32));
    // The peer's refusal must leave both materials in the records and in the bag, with no piece
    // 90001 added.
    EXPECT_TRUE(inBag(31, 1));
    EXPECT_FALSE(equips()->hasEquip(90001));
    EXPECT_TRUE(game.equip().piece(31).has_value());
}

TEST_F(ForgeWindowTest, AForgeAcceptedWithoutItsPiecesAsksTheBagAgainAndToasts) {
    struct Case {
        const char* body;
        std::vector<int> used; // the pieces the server used up (gone from its bag too)
    };
    // The replies accept the forge but are incomplete: the first names a piece by id alone and no
    // used ones, the second lists no new piece, and the third gives the new piece the id 0.
    const Case cases[] = {{R"({"SuitPro":[{"EquipId":777}]})", {}},
                          {R"({"DelEquips":[31,32]})", {31, 32}},
                          {R"({"DelEquips":[31,32],"SuitPro":[{"EquipId":0}]})", {31, 32}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Toasts of the case before are taken away first, since the search for the success text
        // would otherwise find an old one.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParent();
        own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
        EquipForge* page = openForge();
        // The scripted reply stands in for the peer's own handling of the forge, which is why the
        // peer's bag is changed by hand below.
        game.accept(EquipForge::kForgeType, c.body);
        // The bag the peer would give: the forged piece is in it, the used ones are not.
        for (int id : c.used) {
            ASSERT_TRUE(game.bag().removeEntry(1, id));
        }
        // The forged piece gets the id 778 and not the reply's 777, so a record under 778 can have
        // come from the bag alone.
        game.bag().addEntry(1, 778, 1, 1009);
        // Read before the forge is sent, so the later comparison proves that the bag was asked for
        // because of this reply.
        const std::size_t bags = game.countOf(EquipForge::kBagType);
        page->EquipForgeResult();
        ASSERT_TRUE(waitRequest(page, EquipForge::kForgeType, 1));
        const std::vector<CustomTip*> toasts = runningToasts();
        EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(),
                                [](CustomTip* tip) { return tip->getText() == "锻造成功"; }));
        // An id without a type is not enough for a record, so nothing may be stored under 777.
        EXPECT_FALSE(equips()->hasEquip(777));
        // The record comes with the bag's answer, which arrives after the forge reply, and has to
        // be waited for.
        ASSERT_TRUE(pumpUntil([&] { return equips()->hasEquip(778); }));
        EXPECT_GT(game.countOf(EquipForge::kBagType), bags);
        EXPECT_EQ(equips()->getEquipTypeById(778), 1009);
        EXPECT_TRUE(inBag(778, 1));
        // In the first case the reply names no used pieces and the bag still has them, so 31 and
        // 32 must remain. In the other two both must be gone from the records and the bag.
        for (int id : {31, 32}) {
            const bool used = std::find(c.used.begin(), c.used.end(), id) != c.used.end();
            EXPECT_EQ(equips()->hasEquip(id), !used) << id;
            EXPECT_EQ(inBag(id, 1), !used) << id;
        }
        page->removeFromParent();
        // The next case waits until 778 is there. Left in place, this record would end that wait
        // before the bag had answered.
        equips()->removeEquipModelById(778);
    }
}

// Three 1010 pieces, three 1716 and one 1719: enough to forge the weapon 1009 (two 1010) and then
// the helmet 1007 (one 1010). The weapon is forged with its reply held; meanwhile the player chooses
// the helmet (and forges it, or chooses again), then the server answers.
TEST_F(ForgeWindowTest, AForgedPieceIsOfTheTypeChosenWhenItsRequestWasSent) {
    const std::vector<int> materials = {31, 32, 33};
    for (const HeldCase<int>& c : heldCases({0})) {
        SCOPED_TRACE(c.name("forge"));
        // Pieces forged in the case before are dropped, because the loop below takes every record
        // that is not one of the materials for a new one.
        Singleton<EquipListModel>::releaseInstance();
        own({piece(31, 1010), piece(32, 1010), piece(33, 1010)}, {{1716, 3}, {1719, 1}});
        EquipForge* page = openForge();
        ASSERT_EQ(page->getChosenType(), 1009);
        ASSERT_TRUE(sendHeld(EquipForge::kForgeType, c.firstRefused, [&] { page->EquipForgeResult(); }));
        // whileOut runs the closures that fit the case's step: choosing the helmet, sending it as
        // well, or choosing again. It returns whether a second forge was accepted.
        const bool secondAccepted = whileOut(
            c.step, EquipForge::kForgeType, c.firstRefused,
            [&] {
                page->selectSlot(2, 0); // the helmet row's first piece
                ASSERT_EQ(page->getChosenType(), 1007);
            },
            [&] { page->EquipForgeResult(); },
            [&] {
                // Going to the weapon and back to the helmet leaves the choice where it was, but
                // passes through the type of the request that is still out.
                page->selectSlot(0, 0);
                page->selectSlot(2, 0);
            });
        ASSERT_TRUE(answerHeld(page));
        // The types forged, in the order the server made them (its ids rise).
        std::vector<int> forged;
        // With both accepted the list is 1009, 1007. A client that used the type chosen at the
        // time of the reply would store the first piece as 1007.
        if (!c.firstRefused) forged.push_back(1009);
        if (secondAccepted) forged.push_back(1007);
        std::vector<int> made;
        for (const engine::DictElement* e : *equips()->getAllEquipInfo()) {
            const auto* record = static_cast<EquipModel*>(e->getObject());
            const int id = static_cast<int>(record->getEquipId());
            if (std::find(materials.begin(), materials.end(), id) != materials.end()) continue;
            EXPECT_TRUE(inBag(id, 1)) << id;
            // The type in the client's record is compared with the peer's for the same id, so two
            // pieces with their types swapped would be noticed.
            EXPECT_EQ(game.equip().piece(id)->type, record->getEquipType()) << id;
            made.push_back(id);
        }
        // The records come in the dictionary's order. Sorting by id restores the order of making,
        // as the peer's ids rise.
        std::sort(made.begin(), made.end());
        std::vector<int> madeTypes;
        for (int id : made)
            madeTypes.push_back(equips()->getEquipTypeById(id));
        EXPECT_EQ(madeTypes, forged);
        // What the server used up is gone here too; the player's choice stays.
        for (int id : materials) {
            // The peer's store decides what is expected, because which of the three 1010 were
            // used, two for the weapon and one for the helmet, is not fixed by the test.
            EXPECT_EQ(equips()->hasEquip(id), game.equip().piece(id).has_value()) << id;
        }
        EXPECT_EQ(page->getChosenType(), 1007);
        EXPECT_FALSE(page->isRequestPending());
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(ForgeWindowTest, TheHeldCountsOfAGonePageAreDropped) {
    own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
    EquipForge* page = EquipForge::create();
    popup->addChild(page);
    game.holdReplies(true);
    // The counts are asked with replies already held, so the answer is certain to be still out
    // when the page forgets its requests.
    page->onPanelFresh();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipForge::kGoodsNumType) == 1; }));
    // The window's going destroys its pages, which forgets their requests (a tab switch keeps them).
    page->forgetRequests();
    game.holdReplies(false);
    game.releaseHeld();
    // There is no event to wait for when nothing should happen, so pumpUntil is simply called a
    // fixed number of times before the check.
    for (int i = 0; i < 20; ++i)
        pumpUntil([] { return true; });
    // The stock of 1716 is 3, so any other value than the initial 0 would mean that the forgotten
    // reply still reached the page.
    EXPECT_EQ(page->getHeld(2), 0);
}

// Built on the tab fixture because one test needs openOnTab. The others put a bare page on the
// popup layer.
class DecompositionTest : public ForgeTabsTest {};

TEST_F(DecompositionTest, CandidatesAreUnwornResolvablePiecesThenTheBagsTreasures) {
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101"}])")));
    // The last argument holds the bag's treasures, with the kind third and the id fourth: kind 10,
    // id 61. General 99 is not on the roster, so 34 counts as unworn, while 32 is worn by general
    // 11.
    own({piece(31, 1010), piece(32, 1010, 11), piece(33, 1001), piece(34, 1010, 99)}, {},
        {{0, 0, 10, 61, 1, 5}});
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    // The treasures are asked for without a refresh by the test. They are awaited first, so that
    // onPanelFresh builds the list with them in it.
    ASSERT_TRUE(pumpUntil([&] { return page->hasTreasures(); }));
    page->onPanelFresh();
    ASSERT_EQ(page->getCandidates().size(), 3u);
    EXPECT_EQ(page->getCandidates()[0].id, 31);
    EXPECT_EQ(page->getCandidates()[1].id, 34);
    EXPECT_EQ(page->getCandidates()[2].kind, 10);
    EXPECT_EQ(page->getCandidates()[2].id, 61);
    // Tapping twice selects once; the materials are 1716 only (the second split is 0).
    page->selectCandidate(0);
    page->selectCandidate(0);
    EXPECT_EQ(page->getSelection().size(), 1u);
    EXPECT_EQ(page->getPreviewIds(), (std::vector<int>{1716}));
    EXPECT_FALSE(page->getEmptyLabel()->isVisible());
}

// A wearer id past INT_MAX names the general the roster holds under the same narrowed id: the piece is
// worn, so it is neither offered for decomposition nor counted as a forge material.
TEST_F(DecompositionTest, APieceWornByAGeneralPastIntMaxIsNoCandidate) {
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"3000000000","GeneralType":"101"}])")));
    own({piece(31, 1010), piece(35, 1010)});
    // Narrowed to 32 bits, 3000000000 becomes -1294967296. The wearer has to be narrowed in the
    // same way as the roster's id. Compared in different widths the two would not match, and the
    // worn piece would be offered.
    equips()->getEquipModelById(35)->setGeneralId(3000000000u);
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    page->onPanelFresh();
    ASSERT_EQ(page->getCandidates().size(), 1u);
    EXPECT_EQ(page->getCandidates()[0].id, 31);
    // The static list of unworn pieces has to leave 35 out as well as the page does.
    EXPECT_EQ(EquipDecoption::unwornResolvable().size(), 1u);
}

TEST_F(DecompositionTest, NothingToDecomposeShowsTheEmptyText) {
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    page->onPanelFresh();
    EXPECT_TRUE(page->getCandidates().empty());
    EXPECT_TRUE(page->getEmptyLabel()->isVisible());
    EXPECT_EQ(std::string(page->getEmptyLabel()->getString()), panelText("EquipNoDecoption"));
    // With nothing selected the button's handler must return without sending a request.
    page->DecoptSelect();
    EXPECT_EQ(game.countOf(EquipDecoption::kDecomposeType), 0u);
}

TEST_F(DecompositionTest, RowCountsFollowTheCounts) {
    const struct {
        int n, rows;
        bool scrolls;
    } left[] = {{0, 0, false}, {11, 4, false}, {12, 4, true}, {16, 5, true}};
    for (const auto& c : left) {
        bool scrolls = false;
        EXPECT_EQ(EquipDecoption::candidateRows(c.n, &scrolls), c.rows) << c.n;
        EXPECT_EQ(scrolls, c.scrolls) << c.n;
    }
    const struct {
        int n, rows;
        bool scrolls;
    } bottom[] = {{7, 2, false}, {8, 3, true}};
    for (const auto& c : bottom) {
        bool scrolls = false;
        EXPECT_EQ(EquipDecoption::selectionRows(c.n, &scrolls), c.rows) << c.n;
        EXPECT_EQ(scrolls, c.scrolls) << c.n;
    }
}

TEST_F(DecompositionTest, AnAcceptedDecompositionRemovesThePiecesAndTheTreasure) {
    own({piece(31, 1010), piece(34, 1010)}, {}, {{0, 0, 10, 61, 1, 5}});
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    ASSERT_TRUE(pumpUntil([&] { return page->hasTreasures(); }));
    page->onPanelFresh();
    page->selectCandidate(0);
    // Index 2 is the treasure, because treasures follow the pieces: 0 is piece 31, 1 is piece 34
    // and 2 is treasure 61.
    page->selectCandidate(2);
    page->DecoptSelect();
    ASSERT_TRUE(waitRequest(page, EquipDecoption::kDecomposeType, 1));
    EXPECT_FALSE(equips()->hasEquip(31));
    EXPECT_FALSE(inBag(31, 1));
    // The second argument is the kind. The treasure is looked up under 10, where pieces are looked
    // up under 1.
    EXPECT_FALSE(inBag(61, 10));
    EXPECT_TRUE(equips()->hasEquip(34));
    ASSERT_EQ(page->getRewards().size(), 2u);
    EXPECT_EQ(page->getRewards()[0], (std::pair<int, int>{1716, 1}));
    EXPECT_EQ(page->getRewards()[1], (std::pair<int, int>{1717, 1}));
    EXPECT_TRUE(page->getSelection().empty());
    // The list is rebuilt after the reply, so 34 now stands at index 0. An index noted before the
    // reply would point to something else.
    ASSERT_EQ(page->getCandidates().size(), 1u);
    EXPECT_EQ(page->getCandidates()[0].id, 34);
    EXPECT_FALSE(game.equip().piece(31).has_value());
}

TEST_F(DecompositionTest, ARefusedDecompositionChangesNothing) {
    own({piece(31, 1010)});
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    page->onPanelFresh();
    page->selectCandidate(0);
    game.refuse(EquipDecoption::kDecomposeType, R"({"-16009009":"No"})");
    page->DecoptSelect();
    ASSERT_TRUE(waitRequest(page, EquipDecoption::kDecomposeType, 1));
    EXPECT_TRUE(equips()->hasEquip(31));
    EXPECT_TRUE(inBag(31, 1));
    // The selection stays after a refusal, so the player can send the same piece again.
    EXPECT_EQ(page->getSelection().size(), 1u);
}

// Pieces 31 and 34 and treasures 61 and 62 to decompose. The selection 31 and 61 is sent with its reply
// held; meanwhile the player selects 34 and 62 instead (and sends them, or selects again), then the
// server answers.
TEST_F(DecompositionTest, AReplyRemovesOnlyWhatItsRequestSent) {
    using Pick = std::pair<int, int>; // kind, id
    // A candidate is found by kind and id, since its index changes whenever something before it is
    // removed. The result is -1 when it is not listed, which the checks below use as proof that it
    // is gone.
    const auto indexOf = [](EquipDecoption* page, Pick pick) {
        const auto& list = page->getCandidates();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].kind == pick.first && list[i].id == pick.second) return static_cast<int>(i);
        return -1;
    };
    // The selection is emptied from the front until nothing is left, then filled in the order
    // given. The picks must be listed at that moment, as indexOf would otherwise pass on -1.
    const auto selectOnly = [&](EquipDecoption* page, std::vector<Pick> picks) {
        while (!page->getSelection().empty())
            page->cancelSelect(0);
        for (Pick p : picks)
            page->selectCandidate(indexOf(page, p));
    };
    const std::vector<Pick> first = {{1, 31}, {10, 61}};
    const std::vector<Pick> second = {{1, 34}, {10, 62}};
    for (const HeldCase<int>& c : heldCases({0})) {
        SCOPED_TRACE(c.name("decomposition"));
        own({piece(31, 1010), piece(34, 1010)}, {}, {{0, 0, 10, 61, 1, 5}, {0, 0, 10, 62, 1, 1}});
        EquipDecoption* page = EquipDecoption::create();
        popup->addChild(page);
        ASSERT_TRUE(pumpUntil([&] { return page->hasTreasures(); }));
        page->onPanelFresh();
        selectOnly(page, first);
        ASSERT_EQ(page->getSelection().size(), 2u);
        ASSERT_TRUE(sendHeld(EquipDecoption::kDecomposeType, c.firstRefused, [&] { page->DecoptSelect(); }));
        // The second selection shares nothing with the first, so whatever a reply removes can be
        // traced to the request it answers.
        const bool secondAccepted = whileOut(
            c.step, EquipDecoption::kDecomposeType, c.firstRefused, [&] { selectOnly(page, second); },
            [&] { page->DecoptSelect(); },
            [&] {
                page->onPanelFresh(); // the tab chosen again empties the selection
                selectOnly(page, second);
            });
        ASSERT_TRUE(answerHeld(page));
        // Only accepted requests add to this list. With the first refused and the second accepted,
        // for example, 34 and 62 are gone while 31 and 61 stay.
        std::vector<Pick> gone;
        if (!c.firstRefused) gone.insert(gone.end(), first.begin(), first.end());
        if (secondAccepted) gone.insert(gone.end(), second.begin(), second.end());
        const auto isGone = [&](Pick p) { return std::find(gone.begin(), gone.end(), p) != gone.end(); };
        for (Pick p : {Pick{1, 31}, Pick{1, 34}, Pick{10, 61}, Pick{10, 62}}) {
            SCOPED_TRACE(p.second);
            EXPECT_EQ(inBag(p.second, p.first), !isGone(p));
            // The peer's bag is checked against the same list, so the client and the peer cannot
            // drift apart without a failure.
            EXPECT_EQ(peerBagHas(game, p.second, p.first), !isGone(p));
            EXPECT_EQ(indexOf(page, p) >= 0, !isGone(p));
            // Treasures have no equipment record, so this check is for kind 1 alone.
            if (p.first == 1) {
                EXPECT_EQ(equips()->hasEquip(p.second), !isGone(p));
            }
        }
        // The player's selection keeps what is still there.
        std::vector<Pick> selected;
        for (const EquipDecoption::Candidate& s : page->getSelection())
            selected.push_back({s.kind, s.id});
        // If the second request was accepted nothing of the selection is left. Otherwise 34 and 62
        // must both still be selected, in the order they were picked.
        std::vector<Pick> kept;
        for (Pick p : second)
            if (!isGone(p)) kept.push_back(p);
        EXPECT_EQ(selected, kept);
        EXPECT_FALSE(page->isRequestPending());
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(DecompositionTest, SelectAllTakesTheQualityFourCandidatesAndAgainEmpties) {
    // 1010 is quality 4.
    own({piece(31, 1010), piece(32, 1010)});
    EquipDecoption* page = EquipDecoption::create();
    popup->addChild(page);
    page->onPanelFresh();
    // The same handler selects all and, called again, empties the selection.
    page->clickSelectHandler();
    EXPECT_TRUE(page->isSelectAll());
    EXPECT_EQ(page->getSelection().size(), 2u);
    page->clickSelectHandler();
    EXPECT_TRUE(page->getSelection().empty());
}

// The forge window opened with its replies held. The decomposition tab chosen and left before the
// treasures' reply forgets that request; chosen again, the page asks anew. A reply that comes while the
// page is shown and nothing is chosen puts the treasure among the candidates at once; with a piece
// chosen the list stays as the player sees it.
TEST_F(DecompositionTest, ThePageAsksAgainForTheTreasuresAnAskEndedWithoutAndTheirReplyShowsThem) {
    const struct {
        const char* name;
        bool leave, timedOut, choose;
    } cases[] = {{"left before the reply, answered while hidden", true, false, false},
                 {"timed out, left and chosen again", true, true, false},
                 {"answered while shown", false, false, false},
                 {"answered while shown, a piece chosen", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 1010 is resolvable; treasure 61 is gem type 5.
        std::vector<Piece> pieces;
        // The case that chooses needs something to choose before the treasures have come, so piece
        // 31 is owned there. The other cases start with an empty list.
        if (c.choose) pieces.push_back(piece(31, 1010));
        own(pieces, {}, {{0, 0, 10, 61, 1, 5}});
        const std::size_t asked = game.countOf(EquipDecoption::kBagType);
        // Replies are held before the window opens, because the page asks for the treasures while
        // it is built.
        game.holdReplies(true);
        xTab* tab = nullptr;
        auto* page = openOnTab<EquipDecoption>(1, EquipDecoption::kBagType, asked, tab);
        ASSERT_NE(page, nullptr);
        if (c.choose) page->selectCandidate(0);
        if (c.timedOut) stepSeconds(BaseView::requestTimeout() + 1);
        if (c.leave) tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        if (c.timedOut) {
            // The ask ended without the treasures: chosen again, the page asks anew.
            tab->clickLabelHadler(tab->getTabBtnByIndex(1));
            // The first question and the new one make two. The old reply is still held and is
            // released together with the new one below.
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipDecoption::kBagType) == asked + 2; }));
        }
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        if (c.leave && !c.timedOut) {
            EXPECT_TRUE(page->hasTreasures()) << "the kept reply reached the hidden page";
            tab->clickLabelHadler(tab->getTabBtnByIndex(1));
            settle();
            EXPECT_TRUE(page->hasTreasures());
            // The answer came while the page was hidden and counts as received, so choosing the
            // tab again must not ask a second time.
            EXPECT_EQ(game.countOf(EquipDecoption::kBagType), asked + 1);
        } else if (c.timedOut) {
            EXPECT_TRUE(page->hasTreasures());
            EXPECT_EQ(game.countOf(EquipDecoption::kBagType), asked + 2);
        } else {
            EXPECT_TRUE(page->hasTreasures());
            EXPECT_EQ(game.countOf(EquipDecoption::kBagType), asked + 1);
        }
        const auto& candidates = page->getCandidates();
        const bool treasureListed = std::any_of(candidates.begin(), candidates.end(),
                                                [](const auto& k) { return k.kind == 10 && k.id == 61; });
        // With a piece chosen the treasure has arrived, as hasTreasures shows, but the list is not
        // rebuilt under the player's selection.
        EXPECT_EQ(treasureListed, !c.choose);
        if (c.choose) {
            ASSERT_EQ(page->getSelection().size(), 1u);
            EXPECT_EQ(page->getSelection()[0].id, 31);
            EXPECT_EQ(candidates.size(), 1u);
        } else {
            // Drawn: the list has its rows and the empty text is gone.
            EXPECT_FALSE(page->getEmptyLabel()->isVisible());
            // The drawn table is checked as well as the data, since the candidates could be right
            // while the list on screen is still the empty one.
            EXPECT_EQ(page->getList(EquipDecoption::kCandidateCells)->getRowNumber(),
                      EquipDecoption::candidateRows(1));
        }
        // Shown again with the treasures held: nothing more is asked.
        const std::size_t now = game.countOf(EquipDecoption::kBagType);
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        tab->clickLabelHadler(tab->getTabBtnByIndex(1));
        settle();
        EXPECT_EQ(game.countOf(EquipDecoption::kBagType), now);
        panels()->removeAllView();
        settle();
    }
}

class ForgeRerollTest : public ForgeTabsTest {
protected:
    // The wait needs at least one re-roll item owned. Tests about a missing item or a missing suit
    // piece therefore create the page themselves.
    EquipForgeDexterous* openReroll() {
        EquipForgeDexterous* page = EquipForgeDexterous::create();
        popup->addChild(page);
        EXPECT_TRUE(pumpUntil([&] { return page->getHeldItems() > 0; }));
        // The refresh comes after the count has arrived, so the piece list and the price are shown
        // with the number of items known.
        page->onPanelFresh();
        return page;
    }
};

TEST_F(ForgeRerollTest, TwoLocksShowTheDiscountedConfiguredPrice) {
    own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
    EquipForgeDexterous* page = openReroll();
    ASSERT_EQ(page->getChosenId(), 41);
    EXPECT_TRUE(page->clickSelectHandler(1));
    EXPECT_EQ(std::string(page->getCostLabel()->getString()), "18"); // 20 at 90 %
    EXPECT_TRUE(page->clickSelectHandler(3));
    EXPECT_EQ(std::string(page->getCostLabel()->getString()), "54"); // 60, not a fixed 50
    EXPECT_FALSE(page->clickSelectHandler(2));                       // never all three
    // The keep text has one digit for each property in order, 1 for locked, so locks on the first
    // and third read 101.
    EXPECT_EQ(page->getLocks().keepText(), "101");
    // A click on a locked property takes its lock off. With just the third left the price is 18
    // again: it follows the number of locks, not which ones they are.
    EXPECT_TRUE(page->clickSelectHandler(1));
    EXPECT_EQ(std::string(page->getCostLabel()->getString()), "18");
}

TEST_F(ForgeRerollTest, APieceWithOnePropertyCannotLock) {
    own({piece(41, 1007, 0, {3, 0, 0})}, {{1719, 2}});
    EquipForgeDexterous* page = openReroll();
    // Locking the single property would leave nothing to re-roll, so it is refused. The second
    // click is refused because there is no property 2.
    EXPECT_FALSE(page->clickSelectHandler(1));
    EXPECT_FALSE(page->clickSelectHandler(2));
    EXPECT_EQ(page->getLocks().keepText(), "000");
}

TEST_F(ForgeRerollTest, LocksAskToPayAndTheGoldGoesOnlyWhenAccepted) {
    own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
    game.equip().setRerollCosts(18, 54, 1);
    EquipForgeDexterous* page = openReroll();
    page->clickSelectHandler(1);
    page->clickSelectHandler(3);
    page->EquipForgeResult();
    // Here 54 is the panel id of the prompt to pay. That two locks also cost 54 gold is a
    // coincidence.
    EXPECT_NE(panels()->getPanelById(54), nullptr);
    EXPECT_EQ(game.countOf(EquipForgeDexterous::kRerollType), 0u);
    // The reply is held so that the gold can be looked at between the sending and the answer.
    game.holdReplies(true);
    page->sendmsg(); // the prompt's OK
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipForgeDexterous::kRerollType) == 1; }));
    EXPECT_EQ(player()->getGold(), 1000); // nothing taken at sending
    EXPECT_EQ(game.messagesOfType(EquipForgeDexterous::kRerollType).back().paraText("Keep"), "101");
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(waitRequest(page, EquipForgeDexterous::kRerollType, 1));
    EXPECT_EQ(player()->getGold(), 1000 - 54);
    EXPECT_EQ(game.equip().gold(), 1000 - 54);
    EquipModel* m = equips()->getEquipModelById(41);
    EXPECT_EQ(m->getPropertyId(1), 3);
    // Only the unlocked middle property moves, from 5 to 5 % 12 + 1 = 6, while 3 and 7 are kept by
    // their locks.
    EXPECT_EQ(m->getPropertyId(2), 6);
    EXPECT_EQ(m->getPropertyId(3), 7);
    // The locks survive the re-roll.
    EXPECT_EQ(page->getLocks().keepText(), "101");
}

// Pieces 41 (properties 3, 5, 7) and 42 (2, 4, 9), two re-roll items. Piece 41 is re-rolled with its
// first property locked (18 gold) and the reply held; meanwhile the player chooses 42 (and re-rolls it
// without locks, or chooses again), then the server answers.
TEST_F(ForgeRerollTest, AReplyRerollsThePieceAndTakesThePriceItsRequestWasFor) {
    // Both positions are tried, so the test does not depend on the order in which the page lists
    // the two pieces. It stops as soon as the wanted one is chosen.
    const auto choose = [](EquipForgeDexterous* page, int id) {
        for (int i = 0; i < 2 && page->getChosenId() != id; ++i)
            page->selectPiece(i);
        return page->getChosenId() == id;
    };
    const auto props = [](int id) {
        EquipModel* m = Singleton<EquipListModel>::instance()->getEquipModelById(id);
        return std::vector<int>{m->getPropertyId(1), m->getPropertyId(2), m->getPropertyId(3)};
    };
    for (const HeldCase<int>& c : heldCases({0})) {
        SCOPED_TRACE(c.name("re-roll"));
        own({piece(41, 1007, 0, {3, 5, 7}), piece(42, 1008, 0, {2, 4, 9})}, {{1719, 2}});
        game.equip().setRerollCosts(18, 54, 1);
        // Gold is put back for each case on both sides, as an accepted re-roll of the case before
        // left 982.
        game.equip().setPurse(1000, 5000);
        player()->setGold(1000);
        EquipForgeDexterous* page = openReroll();
        ASSERT_TRUE(choose(page, 41));
        ASSERT_TRUE(page->clickSelectHandler(1));
        // sendmsg is called directly, which passes over the prompt that EquipForgeResult opens
        // when something is locked.
        ASSERT_TRUE(sendHeld(EquipForgeDexterous::kRerollType, c.firstRefused, [&] { page->sendmsg(); }));
        const bool secondAccepted = whileOut(
            c.step, EquipForgeDexterous::kRerollType, c.firstRefused, [&] { ASSERT_TRUE(choose(page, 42)); },
            [&] { page->sendmsg(); },
            [&] {
                ASSERT_TRUE(choose(page, 41));
                ASSERT_TRUE(choose(page, 42));
            });
        ASSERT_TRUE(answerHeld(page));
        // The server moves every unlocked property on by one (p % 12 + 1).
        const std::vector<int> first = c.firstRefused ? std::vector<int>{3, 5, 7} : std::vector<int>{3, 6, 8};
        // Piece 42 goes without locks, so all its properties move: 2 to 3, 4 to 5 and 9 to 10.
        const std::vector<int> second =
            secondAccepted ? std::vector<int>{3, 5, 10} : std::vector<int>{2, 4, 9};
        EXPECT_EQ(props(41), first);
        EXPECT_EQ(props(42), second);
        // The re-roll of 42 costs no gold, so the sum depends on the first request alone. A price
        // worked out from the piece chosen at the time of the reply would take nothing and leave
        // 1000.
        EXPECT_EQ(player()->getGold(), c.firstRefused ? 1000 : 1000 - 18);
        EXPECT_EQ(game.equip().gold(), player()->getGold());
        EXPECT_EQ(page->getChosenId(), 42);
        EXPECT_FALSE(page->isRequestPending());
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(ForgeRerollTest, ARefusedRerollTakesNoGoldAndKeepsTheProperties) {
    own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
    EquipForgeDexterous* page = openReroll();
    page->clickSelectHandler(2);
    game.refuse(EquipForgeDexterous::kRerollType, R"({"-16011009":"No"})");
    page->sendmsg();
    ASSERT_TRUE(waitRequest(page, EquipForgeDexterous::kRerollType, 1));
    EXPECT_EQ(player()->getGold(), 1000);
    // Property 1 was not locked, so it would have become 4 had the refused re-roll been written.
    EXPECT_EQ(equips()->getEquipModelById(41)->getPropertyId(1), 3);
}

TEST_F(ForgeRerollTest, ThePageGoingAfterARerollAsksTheCityForTheFightingPower) {
    own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
    // The reference keeps the hub alive to the end of the test, also after it is removed from the
    // scene.
    engine::RefPtr<BuildLayerController> hub = BuildLayerController::create();
    engine::Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    EquipForgeDexterous* page = openReroll();
    page->sendmsg();
    ASSERT_TRUE(waitRequest(page, EquipForgeDexterous::kRerollType, 1));
    // Counted after the re-roll's reply, so a request made earlier cannot be mistaken for the one
    // that the page's going causes.
    const std::size_t before = game.countOf(BuildLayerController::kFightPowerType);
    page->removeFromParent(); // the window's last reference
    EXPECT_TRUE(pumpUntil([&] { return game.countOf(BuildLayerController::kFightPowerType) == before + 1; }));
    // The context lets go of the hub before the hub leaves the scene, so later tests do not find
    // it there.
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub->removeFromParent();
}

// The re-roll tab's count of the items held (13065) is asked when the forge window opens and after an
// accepted re-roll. A tab switch keeps a count's reply; an ask that timed out is asked anew when the tab
// is chosen again, and the page shows the count. A count that came is not asked again.
TEST_F(ForgeRerollTest, TheTabAsksAgainForTheItemCountAnAskEndedWithoutAndShowsIt) {
    const struct {
        const char* name;
        bool afterReroll, timedOut;
        const char* shown; // the count shown at the end
    } cases[] = {{"the opening's count, answered after a switch", false, false, "3"},
                 {"the opening's count, timed out", false, true, "3"},
                 {"the count after a re-roll, timed out", true, true, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 3}});
        const std::size_t asked = game.countOf(EquipForgeDexterous::kHeldType);
        // In the re-roll case replies must flow, since the opening count has to arrive before a
        // re-roll can be sent.
        if (!c.afterReroll) game.holdReplies(true);
        // A silent peer does not answer this type at all, so no reply can be released later and
        // the count can come only from a new question.
        if (!c.afterReroll && c.timedOut) game.setSilent(EquipForgeDexterous::kHeldType);
        xTab* tab = nullptr;
        auto* page = openOnTab<EquipForgeDexterous>(2, EquipForgeDexterous::kHeldType, asked, tab);
        ASSERT_NE(page, nullptr);
        // One question if the first is answered, two if it timed out. The re-roll case raises this
        // to three: the opening, the one after the re-roll, and the one on choosing the tab again.
        std::size_t counts = c.timedOut ? 2 : 1; // the asks in all
        if (c.afterReroll) {
            ASSERT_TRUE(pumpUntil([&] { return page->getHeldItems() == 3; }));
            // The re-roll's own count goes unanswered until the tab is left.
            game.setSilent(EquipForgeDexterous::kHeldType);
            // Nothing is locked, so this re-roll costs no gold and needs no prompt. It uses one
            // item, which brings the count from 3 to 2.
            page->sendmsg();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipForgeDexterous::kHeldType) == asked + 2; }));
            ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
            counts = 3;
        }
        if (c.timedOut) stepSeconds(BaseView::requestTimeout() + 1);
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        ASSERT_EQ(tab->getCurrentIndex(), 0);
        // The peer has to answer again before the tab is chosen, otherwise the new question would
        // go unanswered as well.
        game.clearScript(EquipForgeDexterous::kHeldType);
        tab->clickLabelHadler(tab->getTabBtnByIndex(2));
        game.holdReplies(false);
        game.releaseHeld();
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(EquipForgeDexterous::kHeldType) == asked + counts &&
                   std::string(page->getHeldLabel()->getString()) == c.shown;
        }));
        settle();
        // Checked once more after things have settled, because a further question could have left
        // just after the wait above was met.
        EXPECT_EQ(game.countOf(EquipForgeDexterous::kHeldType), asked + counts);
        EXPECT_EQ(std::string(page->getHeldLabel()->getString()), c.shown);
        EXPECT_EQ(page->getHeldItems(), std::stoi(c.shown));
        // Shown again with the count held: nothing more is asked.
        tab->clickLabelHadler(tab->getTabBtnByIndex(0));
        tab->clickLabelHadler(tab->getTabBtnByIndex(2));
        settle();
        EXPECT_EQ(game.countOf(EquipForgeDexterous::kHeldType), asked + counts);
        panels()->removeAllView();
        settle();
    }
}

TEST_F(ForgeRerollTest, TooFewItemsSendNothing) {
    own({piece(41, 1007, 0, {3, 5, 7})});
    EquipForgeDexterous* page = EquipForgeDexterous::create();
    popup->addChild(page);
    // A count of 0 cannot be told from no count at all, so the test waits for the question and not
    // for a value.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(EquipForgeDexterous::kHeldType) == 1; }));
    page->onPanelFresh();
    page->EquipForgeResult();
    EXPECT_EQ(game.countOf(EquipForgeDexterous::kRerollType), 0u);
}

TEST_F(ForgeRerollTest, NoSuitPieceShowsItsTextAndNoButton) {
    // Type 1001 is owned but is not a suit piece, so the page has nothing to offer although the
    // player has equipment.
    own({piece(41, 1001)});
    EquipForgeDexterous* page = EquipForgeDexterous::create();
    popup->addChild(page);
    page->onPanelFresh();
    EXPECT_TRUE(page->getNoSuitLabel()->isVisible());
    EXPECT_FALSE(page->getRerollButton()->getEnabled());
    // Starts as true so that the check below proves rowsFor writes the flag, and does not just
    // leave it alone.
    bool scrolls = true;
    // An empty list still gets three rows, more than the two that three pieces need. Four pieces
    // bring it back to three.
    EXPECT_EQ(EquipForgeDexterous::rowsFor(0, &scrolls), 3);
    EXPECT_FALSE(scrolls);
    EXPECT_EQ(EquipForgeDexterous::rowsFor(3), 2);
    EXPECT_EQ(EquipForgeDexterous::rowsFor(4), 3);
}

} // namespace
