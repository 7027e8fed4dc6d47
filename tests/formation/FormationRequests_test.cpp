// The formation window's panels over the loopback game peer, one table per concern: which requests wait
// under the loading view until their reply, what a refusal shows (the request helper's one toast of the
// server's message, or nothing where the refusal changes nothing), and where the lists are drawn.
#include "barracks/AdjustSoldier.h"
#include "barracks/AssistChange.h"
#include "barracks/AssistFight.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/model/AssistInfo.h"
#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string here, with no error of its own; the trouble
// shows later, where the text is parsed or used as a reply.
std::string readData(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The body sent with each refusal. The cases count the toasts and read their fade time; they do
// not compare the text.
const char* const kMessage = R"({"x":"no"})";

// The roster of generals/15013.json; the formation of formation/embattle_load.json (general 1 on
// position 1, generals 2 and 3 idle, one soldier type); the assist columns of formation/15140.json.
class FormationRequestsTest : public PanelNetTest {
protected:
    // The peer, the roster and the player's values are set once per test, not once per table row,
    // so what one row changes in them is still there for the next. A fatal assertion here makes
    // GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The local reference keeps the parsed tree alive while the roster is filled from the
        // array inside it.
        engine::RefPtr<engine::Object> reply =
            CJsonReader::CJsonToObject(readData("generals/15013.json").c_str());
        roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
            static_cast<engine::Dictionary*>(reply.get())->objectForKey("Generals")));
        roster()->removeAllGeneralBar();
        player()->setGeneralFactor(2);
        player()->setLevel(12);
        player()->setShugunLevel(1);
        player()->setGold(100000000);
        game.accept(EmbattleView::kLoadType, readData("formation/embattle_load.json"));
    }
    // The panels go before the base fixture is taken down, because removing them still uses
    // panels() and settle().
    void TearDown() override {
        TearDownPanels();
        PanelNetTest::TearDown();
    }
    // The pages a case made and every framed panel go.
    void TearDownPanels() {
        // The references in m_pages keep each page alive while it is detached from its parent;
        // clearing the vector first could leave this loop nothing to detach. The tests also call
        // this after each table row, and raw page or panel pointers from that row must not be used
        // afterwards.
        for (const auto& page : m_pages)
            page->removeFromParent();
        m_pages.clear();
        panels()->removeAllView();
        settle();
    }
    static GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // Maps a general's id to its present row in the page's list, or -1 if no row holds it. The
    // cases look the row up as they act rather than fixing a number, so they do not depend on the
    // order of the list.
    static int rowOfId(EmbattleView* page, int id) {
        for (int row = 0; row < static_cast<int>(page->getRows()->count()); ++row)
            if (static_cast<GeneralModel*>(page->getRows()->objectAtIndex(row))->getGeneralId() == id)
                return row;
        return -1;
    }
    // Waits until the peer has seen count requests of type and every reply written has been handled.
    bool answered(long long type, std::size_t count) {
        // The count is the total since the peer started, so callers read it beforehand and pass
        // that plus one: with 3 requests already seen, they wait for 4. Reaching more than count
        // also passes. If the request does not arrive, the result is false and nothing is settled.
        if (!pumpUntil([&] { return game.countOf(type) >= count; })) return false;
        settle();
        return true;
    }
    // Holds the page in m_pages for the rest of the row and puts it on the popup layer. The
    // caller's adopted temporary lives until the end of its full expression, so m_pages has the
    // page before that temporary goes.
    template <class Page> Page* keep(Page* page) {
        m_pages.emplace_back(page);
        popup->addChild(page);
        return page;
    }
    // The formation page, its formation loaded (or only built, unloaded).
    EmbattleView* formation(bool loaded = true) {
        auto* page = keep(engine::RefPtr<EmbattleView>::adopt(new EmbattleView(1)).get());
        if (!loaded) return page;
        const std::size_t before = game.countOf(EmbattleView::kLoadType);
        page->requipGeneralData();
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions return without a value
        // and cannot be used in a function that returns a pointer.
        EXPECT_TRUE(answered(EmbattleView::kLoadType, before + 1));
        return page;
    }
    // The assist page, its columns loaded (or not yet asked).
    AssistFight* assist(bool loaded = true) {
        // Replaces the level 12 given in SetUp and is not put back, so later rows of the same test
        // run at 20 as well.
        player()->setLevel(20); // every column open
        auto* page = keep(engine::RefPtr<AssistFight>::adopt(new AssistFight(1)).get());
        if (!loaded) return page;
        const std::size_t before = game.countOf(AssistFight::kListType);
        page->refresh();
        EXPECT_TRUE(answered(AssistFight::kListType, before + 1));
        return page;
    }
    // The soldier assignment of general 1 (type 101) with four soldier types to choose from.
    void adjustable() {
        // This must run before AdjustSoldier::showPanel(101, 1), whose arguments match the
        // general's type and id set up here. The raised factor, the soldier levels and the changes
        // to general 1 outlast TearDownPanels and hold until the test ends.
        player()->setGeneralFactor(100);
        engine::Dictionary* levels = engine::Dictionary::create();
        for (const char* type : {"1", "2", "4", "102"})
            levels->setObject(engine::String::create("1"), type);
        Singleton<BarracksController>::instance()->setSoldierLevelDic(levels);
        GeneralModel* g = roster()->getGeneralFromID(1);
        g->setGeneralType(101);
        g->setTakeType(2);
        g->setpoIndex(4);
    }
    // Finds the open panel by its id, as the cases do not get it from showPanel; null if no such
    // panel is open or it is of another class.
    static AdjustSoldier* adjusting() {
        return dynamic_cast<AdjustSoldier*>(panels()->getPanelById(ViewIds::kAdjustSoldier));
    }
    // The assist choice of column 103, whose general is 3.
    static AssistChange* choosing() {
        // The column is built by hand, so this helper waits for no reply before opening the panel.
        // The reference to the parsed dictionary lasts until the function returns, past both
        // create and showPanel.
        engine::RefPtr<engine::Object> column = CJsonReader::CJsonToObject(
            R"({"CfgAssistId":"103","Status":"1","TerseId1":"5","TerseId2":"2","GeneralId":"3"})");
        AssistChange::showPanel(1, AssistInfo::create(static_cast<engine::Dictionary*>(column.get())));
        return dynamic_cast<AssistChange*>(panels()->getPanelById(ViewIds::kAssistChange));
    }

    std::vector<engine::RefPtr<BaseView>> m_pages;
};

} // namespace

TEST_F(FormationRequestsTest, TheRequestsThatWaitUnderTheSpinner) {
    LoadingView* spinner = Singleton<LoadingView>::instance();
    EmbattleView* page = nullptr;
    AssistFight* columns = nullptr;
    AssistChange* choice = nullptr;
    // One row watches one request type. prepare runs with replies flowing and stores its page in
    // the locals above, which act then uses through the same reference captures, so prepare must
    // come first. spinner is the state expected while the reply is held.
    const struct Case {
        const char* name;
        long long type;
        bool spinner;
        std::function<void()> prepare; // answered at once
        std::function<void()> act;     // its replies held
        // Zero means that act sends the watched request directly. The row for the put in's
        // soldiers names the move type here, because the soldiers are asked for when the move's
        // reply arrives.
        long long answeredFirst = 0;   // a request whose reply sends the one watched
    } cases[] = {
        {"formation: load", EmbattleView::kLoadType, true, [&] { page = formation(false); },
         [&] { page->requipGeneralData(); }},
        {"formation: put in from the list", EmbattleView::kMoveType, true, [&] { page = formation(); },
         [&] { page->TableListCellWithSelected(rowOfId(page, 2)); }},
        {"formation: take out from the list", EmbattleView::kMoveType, true, [&] { page = formation(); },
         [&] { page->TableListCellWithSelected(rowOfId(page, 1)); }},
        {"formation: the put in's soldiers", EmbattleView::kSoldierType, true, [&] { page = formation(); },
         [&] { page->TableListCellWithSelected(rowOfId(page, 2)); }, EmbattleView::kMoveType},
        {"formation: a drop off the board", EmbattleView::kMoveType, false, [&] { page = formation(); },
         [&] { page->dropRowAt(rowOfId(page, 1), engine::Point(5, 5)); }},
        {"soldier assignment: the general's soldiers", AdjustSoldier::kSoldierType, true,
         [&] { adjustable(); }, [] { AdjustSoldier::showPanel(101, 1); }},
        {"assist: columns", AssistFight::kListType, true, [&] { columns = assist(false); },
         [&] { columns->refresh(); }},
        {"assist: re-roll", AssistFight::kRerollType, true, [&] { columns = assist(); },
         [&] { columns->OkxilianCallBack(); }},
        {"assist: activation", AssistFight::kActivateType, false, [&] { columns = assist(); },
         [&] {
             columns->selectColumn(1);
             columns->OkButtonCallBack();
         }},
        {"assist choice: back to the formation", AssistChange::kRosterType, true,
         [&] { choice = choosing(); }, [&] { choice->callBackFun(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // The spinner is one shared object, so a wait left over from prepare or an earlier row
        // would make the check below pass for the wrong reason.
        ASSERT_FALSE(spinner->isLoading());
        // Counted after prepare, so that requests it sent itself are not taken for the one act
        // sends.
        const std::size_t before = game.countOf(c.type);
        const std::size_t firstBefore = c.answeredFirst ? game.countOf(c.answeredFirst) : 0;
        // Holding begins before act; otherwise the reply could be handled before the spinner is
        // looked at.
        game.holdReplies(true);
        c.act();
        // For a chained request, the first reply is let through once the peer has seen its
        // request. Holding stays switched on, so the reply to the request that follows is held in
        // its turn.
        if (c.answeredFirst) {
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.answeredFirst) > firstBefore; }));
            game.releaseHeld();
        }
        // An exact count: the act is to send one request of this type, not two.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == before + 1; }));
        // Checked in both directions: the rows marked false must leave the spinner down while
        // their reply is still outstanding.
        EXPECT_EQ(spinner->isLoading(), c.spinner);
        // Holding is switched off before the release, so that a further request caused by the
        // released reply gets its own answer. In the other order that answer could be held and the
        // spinner would stay up.
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(answered(c.type, before + 1));
        // A reply may lead to one more request (the put-in's soldiers) whose own reply ends the wait:
        // frames of no game time, so no time-out can take the spinner down instead.
        EXPECT_TRUE(pumpUntil([&] { return !spinner->isLoading(); })) << "the reply takes it down";
        TearDownPanels();
    }
}

// The way back from the assist choice: the roster is asked again, and the formation window is built
// from it without asking for the formation once more.
TEST_F(FormationRequestsTest, TheAssistChoicesWayBackBuildsTheWindowFromTheRosterAskingNoFormation) {
    formation();
    AssistChange* choice = choosing();
    ASSERT_NE(choice, nullptr);
    // Both counts are taken after formation() has loaded, so its own load request does not enter
    // the comparison below.
    const std::size_t formations = game.countOf(EmbattleView::kLoadType);
    const std::size_t rosters = game.countOf(AssistChange::kRosterType);
    choice->callBackFun();
    // answered also settles, so a formation request sent while the roster reply was handled would
    // already be in the count compared below. The choice panel is expected to be gone by then, so
    // its pointer is not used again.
    ASSERT_TRUE(answered(AssistChange::kRosterType, rosters + 1));
    EXPECT_NE(panels()->getPanelById(ViewIds::kEmbattle), nullptr);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kAssistChange), nullptr);
    EXPECT_EQ(game.countOf(EmbattleView::kLoadType), formations);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
}

TEST_F(FormationRequestsTest, ARefusalShowsTheServersMessageOnceOrNothing) {
    // toasts is how many tips may be running after the refusal, and fade the fade time of that one
    // tip. For rows with no toast, fade is not read. Each act does its own preparation with the
    // refusal already in force, which is why the columns row starts from assist(false): its single
    // refresh is the request refused.
    const struct Case {
        const char* name;
        long long type;
        std::size_t toasts;
        float fade;
        std::function<void()> act;
    } cases[] = {
        {"formation: put in", EmbattleView::kMoveType, 1, 2.0f,
         [this] {
             EmbattleView* page = formation();
             page->TableListCellWithSelected(rowOfId(page, 2));
         }},
        {"formation: take out", EmbattleView::kMoveType, 1, 0.2f,
         [this] {
             EmbattleView* page = formation();
             page->TableListCellWithSelected(rowOfId(page, 1));
         }},
        {"formation: swap on the board", EmbattleView::kMoveType, 1, 0.2f,
         [this] {
             EmbattleView* page = formation();
             page->dropRowAt(rowOfId(page, 1), page->getEmbattlebgPos(1)->getPosition());
         }},
        {"formation: the put in's soldiers", EmbattleView::kSoldierType, 1, 0.2f,
         [this] {
             EmbattleView* page = formation();
             // The move is accepted in this row; its reply leads to the soldier request, and that
             // second request is the one refused.
             page->TableListCellWithSelected(rowOfId(page, 2));
         }},
        {"soldier assignment: the general's soldiers", AdjustSoldier::kSoldierType, 1, 0.2f,
         [this] {
             adjustable();
             AdjustSoldier::showPanel(101, 1);
         }},
        {"assist: columns", AssistFight::kListType, 1, 2.0f, [this] { assist(false)->refresh(); }},
        {"assist: activation", AssistFight::kActivateType, 1, 0.2f,
         [this] {
             AssistFight* page = assist();
             page->selectColumn(1);
             page->OkButtonCallBack();
         }},
        {"assist: re-roll", AssistFight::kRerollType, 1, 2.0f, [this] { assist()->OkxilianCallBack(); }},
        {"assist: item purchase", AssistFight::kBuyType, 1, 2.0f, [this] { assist()->sureMessBox(); }},
        {"assist: roster", AssistFight::kRosterType, 1, 0.2f, [this] { assist()->changeGeneral(); }},
        {"assist choice: choose", AssistChange::kChooseType, 0, 0,
         [] {
             AssistChange* panel = choosing();
             // Picks the first candidate by its index before assistFight is called; no cell was
             // really touched, so null is passed for it.
             panel->TableListCellWithSelected(nullptr, 0);
             panel->assistFight();
         }},
        {"assist choice: cancel", AssistChange::kCancelType, 0, 0, [] { choosing()->CanceassistFight(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refuses this one type; requests of other types that act needs on the way keep their
        // normal replies.
        game.refuse(c.type, kMessage);
        // Tips still running from an earlier row would otherwise be counted as this row's.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParent();
        const std::size_t before = game.countOf(c.type);
        c.act();
        ASSERT_TRUE(answered(c.type, before + 1));
        const std::vector<CustomTip*> toasts = runningToasts();
        // Fatal on a mismatch, so toasts[0] below is read only when there is a toast.
        ASSERT_EQ(toasts.size(), c.toasts);
        if (c.toasts) {
            EXPECT_FLOAT_EQ(toasts[0]->getFadeTime(), c.fade);
        }
        // Undoes the refusal for the rows that follow: the soldiers row needs its move accepted
        // after three rows that refused moves. The list type gets its real columns back, because
        // the later assist() calls load them again; an empty object is enough for the others.
        game.accept(c.type, c.type == AssistFight::kListType ? readData("formation/15140.json") : "{}");
        TearDownPanels();
    }
    // Refused, the choice does not go back to the formation window.
    EXPECT_EQ(game.countOf(AssistChange::kRosterType), 0u);
}

namespace {
// The grid of a list: the child that is drawn, clipped and touched.
engine::Node* gridOf(engine::Node* list) {
    // A missing list or one without children gives null, which the caller reports as a failure.
    // Only direct children are searched, and the first grid found is returned.
    if (!list || !list->getChildren()) return nullptr;
    for (engine::Object* child : *list->getChildren())
        if (auto* grid = dynamic_cast<ZZ_TableGrid*>(child)) return grid;
    return nullptr;
}
} // namespace

// Each list is drawn over its layout area (the formation's list frame keeps to its top when short), not
// at the panel's corner.
TEST_F(FormationRequestsTest, TheListsStandOverTheirAreas) {
    // What a row hands to the checks. The pointers belong to the open panel, so they are compared
    // before TearDownPanels runs.
    struct Placed {
        engine::Node* list;
        engine::Node* area;
        engine::Rect box; // in the area's parent
    };
    const struct Case {
        const char* name;
        std::function<Placed()> open;
    } cases[] = {
        {"formation",
         [this] {
             EmbattleView* page = formation();
             engine::Node* area = page->getgeneralLayer();
             return Placed{
                 page->getTable(), area,
                 EmbattleView::listFrameFor(engine::Rect(area->getPosition(), area->getContentSize()),
                                            static_cast<int>(page->getRows()->count()))};
         }},
        {"soldier assignment",
         [this] {
             adjustable();
             AdjustSoldier::showPanel(101, 1);
             AdjustSoldier* panel = adjusting();
             engine::Node* area = panel->getlistArea();
             return Placed{
                 panel->getTable(), area,
                 EmbattleView::listFrameFor(engine::Rect(area->getPosition(), area->getContentSize()),
                                            static_cast<int>(panel->getSoldiers()->count()))};
         }},
        {"assist choice",
         [] {
             AssistChange* panel = choosing();
             engine::Node* area = panel->getgeneralLayer();
             // The strip's width depends on the number of candidates, while its height is that of
             // the whole area.
             const int n = static_cast<int>(panel->candidates()->count());
             return Placed{
                 panel->getTable(), area,
                 engine::Rect(area->getPosition(),
                              engine::Size(AssistChange::stripWidthFor(area->getContentSize().width, n),
                                           area->getContentSize().height))};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Placed placed = c.open();
        ASSERT_NE(placed.area, nullptr);
        engine::Node* grid = gridOf(placed.list);
        ASSERT_NE(grid, nullptr);
        // The box is in the coordinates of the area's parent and the grid has its own, so both
        // origins are taken to world space before comparing. With an unscaled, unrotated parent
        // whose origin is at (100, 50) and a box at (20, 30), the grid must be drawn from (120,
        // 80).
        const engine::Point at = placed.area->getParent()->convertToWorldSpace(placed.box.origin);
        const engine::Point drawn = grid->convertToWorldSpace(engine::Point(0, 0));
        EXPECT_FLOAT_EQ(drawn.x, at.x);
        EXPECT_FLOAT_EQ(drawn.y, at.y);
        // Sizes are compared as they stand, without conversion, so a scale on a node between the
        // two would not show in these two checks.
        EXPECT_FLOAT_EQ(grid->getContentSize().width, placed.box.size.width);
        EXPECT_FLOAT_EQ(grid->getContentSize().height, placed.box.size.height);
        // Guards the position checks themselves: if the area lay at (0, 0), a grid left at the
        // panel's corner would pass them. An origin of (20, 0) is enough, as the sum is then 20.
        EXPECT_GT(placed.box.origin.x + placed.box.origin.y, 0.0f) << "the area stands away from the corner";
        TearDownPanels();
    }
}
