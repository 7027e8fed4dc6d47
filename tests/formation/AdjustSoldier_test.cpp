#include "barracks/AdjustSoldier.h"
#include "barracks/AdjustSoldierCell.h"
#include "barracks/BarracksController.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/SoldierInfoTip.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/PlayerInfo.h"
#include "core/SoldierBase.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <climits>
#include <fstream>
#include <sstream>

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

struct ShareCase {
    int taken, free, capacity, leads, left;
};

class AdjustSoldierShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(AdjustSoldierShare, HeLeadsWhatHeCanAndTheRestStaysFree) {
    const ShareCase& c = GetParam();
    const auto [leads, left] = AdjustSoldier::share(c.taken, c.free, c.capacity);
    EXPECT_EQ(leads, c.leads);
    EXPECT_EQ(left, c.left);
}

INSTANTIATE_TEST_SUITE_P(Pools, AdjustSoldierShare,
                         ::testing::Values(ShareCase{400, 900, 1000, 1000, 300},
                                           ShareCase{400, 500, 1000, 900, 0}, ShareCase{0, 0, 1000, 0, 0},
                                           ShareCase{1000, 0, 1000, 1000, 0},
                                           ShareCase{0, 1001, 1000, 1000, 1}, ShareCase{300, 0, 0, 0, 300},
                                           // a pool past int keeps the top, never a wrapped count
                                           ShareCase{INT_MAX, INT_MAX, 10, 10, INT_MAX},
                                           ShareCase{INT_MAX, 1, -1, -1, INT_MAX}));

TEST(AdjustSoldierSorts, PartsAndTheBestSortOfThePart) {
    EXPECT_EQ(AdjustSoldier::partOfSort(1), 1);
    EXPECT_EQ(AdjustSoldier::partOfSort(3), 1);
    EXPECT_EQ(AdjustSoldier::partOfSort(2), 2);
    EXPECT_EQ(AdjustSoldier::partOfSort(4), 2);
    EXPECT_EQ(AdjustSoldier::partOfSort(0), 1);
    // Aptitudes (sort1, sort2, sort3, sort4); a tie goes to the lower sort.
    EXPECT_EQ(AdjustSoldier::bestSortOf(1, 1, 0, 2, 0), 3);
    EXPECT_EQ(AdjustSoldier::bestSortOf(1, 2, 0, 2, 0), 1);
    EXPECT_EQ(AdjustSoldier::bestSortOf(1, 3, 0, 2, 0), 1);
    EXPECT_EQ(AdjustSoldier::bestSortOf(2, 0, 3, 0, 3), 2);
    EXPECT_EQ(AdjustSoldier::bestSortOf(2, 0, 2, 0, 3), 4);
}

// General 1 (type 101: aptitudes 1, 2, 1, 3) in the formation with archers (type 2), 400 soldiers,
// leadership 10 and factor 100 (capacity 1000), 900 free soldiers; the player owns infantry (1),
// archers (2), siege (4) and second archers (102).
class AdjustSoldierTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(
            readFile(std::string(VELMO_TEST_DATA) + "/generals/15013.json").c_str());
        auto* dict = static_cast<engine::Dictionary*>(reply.get());
        roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(dict->objectForKey("Generals")));
        player()->setGeneralFactor(100);
        engine::Dictionary* levels = engine::Dictionary::create();
        for (const char* type : {"1", "2", "4", "102"})
            levels->setObject(engine::String::create("1"), type);
        hub()->setSoldierLevelDic(levels);
        hub()->setNewRetainSoldieSum(900);
        GeneralModel* g = roster()->getGeneralFromID(1);
        ASSERT_NE(g, nullptr);
        g->setGeneralType(101);
        g->setLeaderValue(10);
        g->setGeneralState(GeneralModel::kStateFormation);
        g->setpoIndex(4);
        g->setTakeType(2);
        g->setTakeNum(400);
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    BarracksController* hub() { return Singleton<BarracksController>::instance(); }
    GeneralModel* general() { return roster()->getGeneralFromID(1); }
    AdjustSoldier* shown() { return dynamic_cast<AdjustSoldier*>(panels()->getPanelById(110)); }
    bool told(std::size_t n) {
        return pumpUntil([&] { return game.countOf(AdjustSoldier::kSoldierType) >= n; }) &&
               pumpUntil([&] { return shown() && !shown()->isRequestPending(); });
    }
};

TEST_F(AdjustSoldierTest, OpeningFillsHimAndMovesHimOntoTheBestSortOfHisPart) {
    AdjustSoldier::showPanel(101, 1);
    AdjustSoldier* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Archers are part 2; his siege aptitude (3) beats his archers' (2): type 4, the second row.
    EXPECT_EQ(panel->getPart(), 2);
    EXPECT_EQ(panel->getBestSort(), 4);
    ASSERT_EQ(panel->getSoldiers()->count(), 3u);
    EXPECT_EQ(panel->getSelectedIndex(), 1);
    EXPECT_EQ(general()->getTakeType(), 4);
    EXPECT_EQ(general()->getTakeNum(), 1000);
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 300);
    // Three rows: the list keeps its top, shorter by one row height, and does not scroll.
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    ASSERT_TRUE(told(1));
    const auto sent = game.messagesOfType(AdjustSoldier::kSoldierType)[0];
    EXPECT_EQ(sent.paraNumber("GeneralId"), 1);
    EXPECT_EQ(sent.paraNumber("SoldierNum"), 1000);
    EXPECT_EQ(sent.paraNumber("SoldierType"), 4);
    // The army of the reply (tests/data/formation/15103.json).
    const auto& props = panel->getPropTexts();
    EXPECT_EQ(props[0], "900");
    EXPECT_EQ(props[1], "40");
    EXPECT_EQ(props[2], "20");
    EXPECT_EQ(props[3], "1.20");
}

TEST_F(AdjustSoldierTest, ATypeChangeIsSentAndARefusalPutsItBack) {
    AdjustSoldier::showPanel(101, 1);
    ASSERT_TRUE(told(1));
    AdjustSoldier* panel = shown();
    // His own type again: the highlight stays, nothing is sent.
    panel->TableListCellWithSelected(nullptr, 1);
    EXPECT_EQ(game.countOf(AdjustSoldier::kSoldierType), 1u);
    game.refuse(AdjustSoldier::kSoldierType, "no");
    panel->TableListCellWithSelected(nullptr, 0);
    EXPECT_EQ(general()->getTakeType(), 2);
    ASSERT_TRUE(told(2));
    EXPECT_EQ(game.messagesOfType(AdjustSoldier::kSoldierType)[1].paraNumber("SoldierType"), 2);
    EXPECT_EQ(general()->getTakeType(), 4);
    EXPECT_EQ(panel->getSelectedIndex(), 1);
    EXPECT_EQ(general()->getTakeNum(), 1000);
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 300);
    EXPECT_EQ(panel->getPropTexts()[3], "0.00");
    ASSERT_NE(panel->cellOfRow(0), nullptr);
    ASSERT_NE(panel->cellOfRow(1), nullptr);
    EXPECT_TRUE(panel->cellOfRow(1)->isSelected());
    EXPECT_FALSE(panel->cellOfRow(0)->isSelected());
}

// Six types of his part in a list of four rows: the cells are reused as it scrolls. With his type's row
// scrolled out of view, a refused change puts the choice back on that row and lights no other's cell.
TEST_F(AdjustSoldierTest, ARefusedChangeWithHisRowOutOfViewLightsNoOtherRow) {
    engine::Dictionary* levels = engine::Dictionary::create();
    for (const char* type : {"1", "2", "4", "102", "301", "12", "105"})
        levels->setObject(engine::String::create("1"), type);
    hub()->setSoldierLevelDic(levels);
    AdjustSoldier::showPanel(101, 1);
    ASSERT_TRUE(told(1));
    AdjustSoldier* panel = shown();
    ASSERT_NE(panel, nullptr);
    const int rows = static_cast<int>(panel->getSoldiers()->count());
    ASSERT_EQ(rows, 6);
    const int his = panel->getSelectedIndex();
    ZZ_TableView* table = panel->getTable();
    ASSERT_TRUE(table->getIsScroll());
    for (int end : {rows - 1, 0}) {
        table->offsetByIndex(end, false);
        settle();
        if (!table->cellAtIndex(static_cast<unsigned>(his))) break;
    }
    ASSERT_EQ(table->cellAtIndex(static_cast<unsigned>(his)), nullptr) << "his row scrolled out";
    int other = -1;
    for (int row = 0; row < rows && other < 0; ++row)
        if (table->cellAtIndex(static_cast<unsigned>(row))) other = row;
    ASSERT_GE(other, 0);
    game.refuse(AdjustSoldier::kSoldierType, "no");
    panel->TableListCellWithSelected(nullptr, other);
    ASSERT_TRUE(told(2));
    ASSERT_EQ(panel->getSelectedIndex(), his) << "the refusal puts his type back";
    int lit = 0;
    for (int row = 0; row < rows; ++row) {
        engine::TableViewCell* cell = table->cellAtIndex(static_cast<unsigned>(row));
        auto* shownRow = cell ? dynamic_cast<AdjustSoldierCell*>(cell->getChildByTag(1)) : nullptr;
        if (shownRow && shownRow->isSelected()) ++lit;
    }
    EXPECT_EQ(lit, 0) << "his row is out of view";
    EXPECT_EQ(panel->cellOfRow(his), nullptr);
    table->offsetByIndex(his, false);
    settle();
    ASSERT_NE(panel->cellOfRow(his), nullptr);
    EXPECT_TRUE(panel->cellOfRow(his)->isSelected());
    game.clearScript(AdjustSoldier::kSoldierType);
}

TEST_F(AdjustSoldierTest, AReplyWithoutArmiesShowsZeros) {
    game.accept(AdjustSoldier::kSoldierType, "{}");
    AdjustSoldier::showPanel(101, 1);
    ASSERT_TRUE(told(1));
    const auto& props = shown()->getPropTexts();
    EXPECT_EQ(props[0], "0");
    EXPECT_EQ(props[1], "0");
    EXPECT_EQ(props[2], "0");
    EXPECT_EQ(props[3], "0.00");
}

TEST_F(AdjustSoldierTest, TheTipOpensUpwardsOnRowsTwoAndThreeAndATouchClosesIt) {
    AdjustSoldier::showPanel(101, 1);
    AdjustSoldier* panel = shown();
    auto info = [](int row) {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create("2"), "1");
        d->setObject(engine::String::create("1"), "2");
        d->setObject(engine::String::create(std::to_string(row)), "index");
        d->setObject(engine::String::create("300"), "x");
        d->setObject(engine::String::create("200"), "y");
        return d;
    };
    for (int row : {0, 1, 2, 3, 4}) {
        panel->checkSoldierInfoBack(info(row));
        ASSERT_NE(panel->getInfoTip(), nullptr);
        const float y = panel->getInfoTip()->getAnchorPoint().y;
        EXPECT_EQ(y, row == 2 || row == 3 ? 0.0f : 1.0f) << row;
        EXPECT_EQ(panel->getInfoTip()->getAnchorPoint().x, 1.0f);
    }
    EXPECT_FALSE(panel->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(panel->getInfoTip(), nullptr);
}

// The ways back build the formation window from the roster the panel changed, asking nothing: the return
// button itself, closing by id through the city hub. Closing every panel at once (a jump that clears the
// screen, leaving the legion) leaves it closed, also on the frames after.
TEST_F(AdjustSoldierTest, TheWaysBackRebuildTheWindowFromTheLoadedRosterAndClosingEveryPanelDoesNot) {
    auto hubOfCity = engine::RefPtr<BuildLayerController>(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hubOfCity.get());
    enum class Way { Back, ById, EveryPanel };
    // The way back returns the panel's own opening value; the hub's opens with its building, none here.
    const struct {
        Way way;
        bool windowAfter;
        long mode;
    } cases[] = {
        {Way::Back, true, 7}, {Way::ById, true, 0}, {Way::EveryPanel, false, 0}, {Way::ById, true, 0}};
    PopUpViewManager* manager = panels();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        const std::size_t before = game.countOf(AdjustSoldier::kSoldierType);
        AdjustSoldier::showPanel(101, 7);
        ASSERT_TRUE(told(before + 1));
        ASSERT_NE(shown(), nullptr);
        if (c.way == Way::Back)
            shown()->backtoembattleView();
        else if (c.way == Way::EveryPanel)
            manager->removeAllView();
        else
            manager->close(ViewIds::kAdjustSoldier);
        EXPECT_EQ(shown(), nullptr);
        stepFrames(5, 0.05f);
        settle();
        auto* tab = dynamic_cast<xTab*>(manager->getPanelById(ViewIds::kEmbattle));
        EXPECT_EQ(tab != nullptr, c.windowAfter);
        if (tab) {
            auto* page = dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->getMode(), c.mode);
            // Built at once from the roster: his bar leads the troop this panel gave him.
            EXPECT_TRUE(page->isBuilt());
            ASSERT_NE(page->getRows(), nullptr);
            EXPECT_GE(page->getRows()->count(), 1u);
            EXPECT_EQ(general()->getTakeType(), 4);
            EXPECT_EQ(general()->getTakeNum(), 1000);
        }
        EXPECT_EQ(game.countOf(EmbattleView::kLoadType), 0u);
        EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
        manager->removeAllView();
    }
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
}

// The first 15103 goes with the panel's moves already made (he leads 1000 of type 4, 300 stay free).
// Ending without a success puts back what the panel found, not zeros; the player goes on choosing.
TEST_F(AdjustSoldierTest, AFirstTellingThatFailsPutsBackWhatThePanelFound) {
    enum class End { Refused, Unanswered, NotSent };
    for (End end : {End::Refused, End::Unanswered, End::NotSent}) {
        SCOPED_TRACE(static_cast<int>(end));
        const std::size_t sentBefore = game.countOf(AdjustSoldier::kSoldierType);
        if (end == End::NotSent) {
            ASSERT_TRUE(dropGameConnection());
        } else if (end == End::Refused) {
            game.refuse(AdjustSoldier::kSoldierType, R"({"-15103001":"no"})");
        } else {
            game.clearScript(AdjustSoldier::kSoldierType);
            game.holdReplies(true);
        }
        GeneralModel* g = general();
        g->setTakeType(2);
        g->setTakeNum(400);
        hub()->setNewRetainSoldieSum(900);
        SoldierBase* archers = EmbattleView::getSoldierInfo(2);
        ASSERT_NE(archers, nullptr);
        archers->setsoldierNum(77);
        AdjustSoldier::showPanel(101, 1);
        AdjustSoldier* panel = shown();
        ASSERT_NE(panel, nullptr);
        if (end == End::Refused) {
            ASSERT_TRUE(told(sentBefore + 1));
        } else if (end == End::Unanswered) {
            ASSERT_TRUE(
                pumpUntil([&] { return game.countOf(AdjustSoldier::kSoldierType) == sentBefore + 1; }));
            stepSeconds(BaseView::requestTimeout() - 1);
            EXPECT_EQ(g->getTakeType(), 4);
            stepSeconds(2);
        }
        EXPECT_EQ(g->getTakeType(), 2);
        EXPECT_EQ(g->getTakeNum(), 400);
        EXPECT_EQ(hub()->getNewRetainSoldieSum(), 900);
        EXPECT_EQ(archers->getsoldierNum(), 77);
        EXPECT_EQ(panel->getSelectedIndex(), 0);
        EXPECT_EQ(panel->getLeading(), 400);
        EXPECT_EQ(panel->getPropTexts()[0], "0");
        EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
        if (end == End::Unanswered) {
            // The server had it after all: the late agreement puts the moves back.
            game.holdReplies(false);
            EXPECT_EQ(game.releaseHeld(), 1u);
            ASSERT_TRUE(pumpUntil([&] { return g->getTakeType() == 4; }));
            EXPECT_EQ(g->getTakeNum(), 1000);
            EXPECT_EQ(hub()->getNewRetainSoldieSum(), 300);
            EXPECT_EQ(archers->getsoldierNum(), 300);
            EXPECT_EQ(panel->getSelectedIndex(), 1);
            EXPECT_EQ(panel->getPropTexts()[0], "900");
        }
        if (end != End::NotSent) {
            // He can still be given another type; the server's agreement keeps it.
            game.clearScript(AdjustSoldier::kSoldierType);
            const std::size_t before = game.countOf(AdjustSoldier::kSoldierType);
            panel->TableListCellWithSelected(nullptr, 2);
            ASSERT_TRUE(told(before + 1));
            EXPECT_EQ(g->getTakeType(), 102);
            EXPECT_EQ(panel->getSelectedIndex(), 2);
            EXPECT_EQ(panel->getPropTexts()[0], "900");
        }
        panels()->removeAllView();
        game.clearScript(AdjustSoldier::kSoldierType);
    }
}

// A late agreement while a later change is out leaves the later change alone; if that one fails, the
// records go back to what the late agreement said. A panel that has gone is told nothing.
TEST_F(AdjustSoldierTest, ALateAgreementUnderALaterChangeAndAfterThePanelWent) {
    game.holdReplies(true);
    AdjustSoldier::showPanel(101, 1);
    AdjustSoldier* panel = shown();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AdjustSoldier::kSoldierType) == 1; }));
    stepSeconds(BaseView::requestTimeout() + 1);
    ASSERT_EQ(general()->getTakeType(), 2);
    // The first answer was written as it came in (an agreement); the second is refused. Infantry is not
    // of his part; type 102 is the third row.
    game.refuse(AdjustSoldier::kSoldierType, R"({"-15103001":"no"})");
    panel->TableListCellWithSelected(nullptr, 2);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AdjustSoldier::kSoldierType) == 2; }));
    EXPECT_EQ(general()->getTakeType(), 102);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    settle();
    EXPECT_EQ(general()->getTakeType(), 4);
    EXPECT_EQ(general()->getTakeNum(), 1000);
    EXPECT_EQ(hub()->getNewRetainSoldieSum(), 300);
    EXPECT_EQ(panel->getSelectedIndex(), 1);

    // Moved on: the panel goes while its 15103 is out; the answer reaches nothing.
    game.clearScript(AdjustSoldier::kSoldierType);
    game.holdReplies(true);
    panel->TableListCellWithSelected(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(AdjustSoldier::kSoldierType) == 3; }));
    panels()->removeAllView();
    EXPECT_EQ(shown(), nullptr);
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(general()->getTakeType(), 2);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->loadingIsShow());
    // And the panel opens again.
    AdjustSoldier::showPanel(101, 1);
    ASSERT_TRUE(told(4));
    EXPECT_EQ(general()->getTakeType(), 4);
}

// The army values: life, attack and defence whole, the attack frequency with two decimals.
TEST_F(AdjustSoldierTest, EachArmyValueOnItsLabel) {
    AdjustSoldier::showPanel(101, 1);
    ASSERT_TRUE(told(1));
    AdjustSoldier* panel = shown();
    const struct {
        float value;
        int number;
        const char* text;
    } cases[] = {{12.6f, 1, "13"}, {0.0f, 2, "0"}, {7.0f, 3, "7"}, {1.206f, 4, "1.21"}, {3.0f, 4, "3.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        engine::LabelTTF* label = engine::LabelTTF::create("", "", 12);
        panel->showProgress(c.value, label, c.number);
        EXPECT_STREQ(label->getString(), c.text);
        EXPECT_EQ(panel->getPropTexts()[static_cast<std::size_t>(c.number - 1)], c.text);
    }
    EXPECT_EQ(panel->getLeading(), 1000);
    EXPECT_EQ(panel->getCapacity(), 1000);
}
