// The talk log of a general (310): opened by the city hub on the loopback game peer's 21005 reply, and
// built directly from bodies that lack parts. Sample layouts: a 360-high table, a row template of five
// 72-high rows; "talkContent" is "{S0}与{S1}对话", general type 1 is "武将1" and 102 "武将102".
#include "GameHooks.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "friends/FriendsViewIds.h"
#include "friends/GeneralTalkLogPanel.h"
#include "friends/TalkLogCell.h"
#include "net/base/CJsonReader.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// 2023-11-15 12:00 UTC.
constexpr const char* kNoon = "1700049600";

// One log entry as JSON, with the numbers sent as text. An empty type leaves the "GeneralType" key
// out altogether rather than sending it blank.
std::string entry(const std::string& nick, const std::string& type, const std::string& coins) {
    std::string out =
        R"({"NickName":")" + nick + R"(","McoinNum":")" + coins + R"(","InteractTime":")" + kNoon + "\"";
    if (!type.empty()) out += R"(,"GeneralType":")" + type + "\"";
    return out + "}";
}

// Holds every panel and table cell that a test builds by hand, so they live on after the helper
// that made them returns.
class GeneralTalkLogPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Without a shift the noon timestamp falls on 15 November, which the date text "23-11-15"
        // relies on.
        Singleton<TimerManager>::instance()->setTimezoneDif(0);
        // The base for every credit below: a gain of 30 must give 130.
        player()->setMcoin(100);
    }
    void TearDown() override {
        ::panels()->removeViewById(ViewIds::kGeneralTalkLog, false, false, true);
        cells.clear();
        PanelNetTest::TearDown();
    }
    // JSON whose top level is not an object fails the cast and gives a null reference.
    static RefPtr<Dictionary> bodyOf(const std::string& json) {
        RefPtr<Object> parsed = CJsonReader::CJsonToObject(json.c_str());
        return RefPtr<Dictionary>(dynamic_cast<Dictionary*>(parsed.get()));
    }
    // A panel built from a body as the catalog's row builds it, held by the test.
    GeneralTalkLogPanel* built(const std::string& json, int generalId = 5) {
        // Held in a local so the body stays alive for the whole of initPanel.
        RefPtr<Dictionary> body = bodyOf(json);
        GeneralTalkLogPanel* panel = GeneralTalkLogPanel::create();
        if (!panel) return nullptr;
        // The vector's reference keeps the panel alive; callers get only a plain pointer.
        panels.emplace_back(panel);
        panel->initPanel(body.get(), generalId);
        return panel;
    }
    // Does by hand what the table does to show a row: passes a fresh cell with the flag true, then
    // reads the row's content under tag 1. The cell stays at the back of the list, where the reuse
    // test picks it up again.
    TalkLogCell* show(GeneralTalkLogPanel* panel, int index) {
        cells.emplace_back(TableViewCell::create());
        panel->tableListCellWithShowed(cells.back().get(), index, true);
        return dynamic_cast<TalkLogCell*>(cells.back()->getChildByTag(1));
    }
    std::vector<RefPtr<TableViewCell>> cells;
    // Inside the fixture this name hides the free function panels(), so the view manager is
    // reached as ::panels().
    std::vector<RefPtr<GeneralTalkLogPanel>> panels;
};

TEST_F(GeneralTalkLogPanelTest, TheHubAsksForTheLogThenShowsItsRowsAndCreditsTheCoins) {
    installGameHooks();
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    // Created before the panel opens, so that it covers the pictures loaded while opening.
    AssetMisses misses;
    // Bob's entry has no general type, for the fallback checked further down.
    game.accept(21005, R"({"GainMcoin":"30","InteractLog":{"1":)" + entry("Ann", "102", "15") + R"(,"2":)" +
                           entry("Bob", "", "7") + "}}");
    // The 77 is the general's id and has to arrive in the request. The panel exists only after the
    // reply, hence the wait for it below.
    hub->openViewByViewId(0, ViewIds::kGeneralTalkLog, 0, 77, nullptr);
    PopUpViewManager* manager = ::panels();
    ASSERT_TRUE(pumpUntil([&] { return manager->getPanelById(ViewIds::kGeneralTalkLog) != nullptr; }));
    // Exactly one request for one opening.
    ASSERT_EQ(game.messagesOfType(21005).size(), 1u);
    EXPECT_EQ(game.messagesOfType(21005)[0].paraNumber("GeneralId"), 77);

    auto* panel = dynamic_cast<GeneralTalkLogPanel*>(manager->getPanelById(ViewIds::kGeneralTalkLog));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGeneralId(), 77);
    // 100 plus the reply's gain of 30. The entries' own 15 and 7 are only shown, not credited.
    EXPECT_EQ(player()->getMcoin(), 130);
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 2);
    EXPECT_EQ(panel->getTable()->getRowHeight(), 72);

    // Row 0 reads the entry under key "1".
    TalkLogCell* first = show(panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getTimeLabel()->getString()), "23-11-15");
    EXPECT_EQ(std::string(first->getTalkLabel()->getString()), "Ann与武将102对话");
    EXPECT_EQ(std::string(first->getCoinsLabel()->getString()), "+15");
    // No general type: type 1's name.
    TalkLogCell* second = show(panel, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(second->getTalkLabel()->getString()), "Bob与武将1对话");
    EXPECT_EQ(std::string(second->getCoinsLabel()->getString()), "+7");
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
    // The shared context must stop pointing at the hub before the hub is taken down.
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub->removeFromParentAndCleanup(true);
}

// The panel is opened from the reply, so a refusal must leave neither a view nor a credit.
TEST_F(GeneralTalkLogPanelTest, ARefusedRequestOpensNothingAndCreditsNothing) {
    installGameHooks();
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Director::sharedDirector()->getRunningScene()->addChild(hub.get());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    game.refuseWith(21005, 2, "no");
    hub->openViewByViewId(0, ViewIds::kGeneralTalkLog, 0, 77, nullptr);
    // Waits until the peer has seen the request and then lets the refusal arrive. Checked straight
    // away, the two expectations would hold merely because no answer had come yet.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(21005) >= 1; }));
    settle(20);
    EXPECT_EQ(::panels()->getPanelById(ViewIds::kGeneralTalkLog), nullptr);
    EXPECT_EQ(player()->getMcoin(), 100);
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
    hub->removeFromParentAndCleanup(true);
}

TEST_F(GeneralTalkLogPanelTest, BodiesWithMissingOrOddPartsGiveTheirRowsAndCredits) {
    // Each body with the rows it must give and the coins left from 100. Only a positive gain is
    // credited: "5" gives 105 and "12" gives 112, while "-4", "-9" and a missing value leave 100.
    // A log that is text instead of a record counts as no rows.
    const struct {
        const char* name;
        std::string body;
        int rows;
        int mcoinAfter;
    } cases[] = {
        {"no log", R"({"GainMcoin":"5"})", 0, 105},
        {"empty log", R"({"GainMcoin":"0","InteractLog":{}})", 0, 100},
        {"log not a record", R"({"GainMcoin":"-4","InteractLog":"x"})", 0, 100},
        {"no coins", R"({"InteractLog":{"1":)" + entry("Ann", "102", "3") + "}}", 1, 100},
        {"negative coins", R"({"GainMcoin":"-9","InteractLog":{"1":)" + entry("Ann", "102", "3") + "}}", 1,
         100},
        {"three entries",
         R"({"GainMcoin":"12","InteractLog":{"1":)" + entry("A", "102", "1") + R"(,"2":)" +
             entry("B", "102", "2") + R"(,"3":)" + entry("C", "102", "3") + "}}",
         3, 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 100 again, whatever the one before credited.
        player()->setMcoin(100);
        GeneralTalkLogPanel* panel = built(c.body);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getTable(), nullptr);
        EXPECT_EQ(panel->getTable()->getRowNumber(), c.rows);
        EXPECT_EQ(player()->getMcoin(), c.mcoinAfter);
    }
    // No body at all: an empty table, nothing credited.
    player()->setMcoin(100);
    // Built without the helper, which would always pass a parsed body.
    GeneralTalkLogPanel* bare = GeneralTalkLogPanel::create();
    ASSERT_NE(bare, nullptr);
    panels.emplace_back(bare);
    bare->initPanel(nullptr, 3);
    ASSERT_NE(bare->getTable(), nullptr);
    EXPECT_EQ(bare->getTable()->getRowNumber(), 0);
    // An empty table has nothing to scroll.
    EXPECT_FALSE(bare->getTable()->getIsScroll());
    EXPECT_EQ(player()->getMcoin(), 100);
}

// Filling the same panel a second time must not pay out again: 100 plus 30 stays 130 and does not
// become 160.
TEST_F(GeneralTalkLogPanelTest, TheCoinsAreCreditedOncePerOpening) {
    GeneralTalkLogPanel* panel = built(R"({"GainMcoin":"30","InteractLog":{}})");
    ASSERT_NE(panel, nullptr);
    // An equal but separate body, so the second credit has to be stopped by the panel and not by a
    // mark left in the first dictionary.
    RefPtr<Dictionary> again = bodyOf(R"({"GainMcoin":"30","InteractLog":{}})");
    panel->initPanel(again.get(), 5);
    EXPECT_EQ(player()->getMcoin(), 130);
}

TEST_F(GeneralTalkLogPanelTest, ARowWithoutItsEntryShowsEmptyTextsAndAReusedCellIsRefilled) {
    // Keys "1" and "3": two rows, the second has no entry under "2".
    GeneralTalkLogPanel* panel = built(R"({"InteractLog":{"1":)" + entry("Ann", "102", "15") + R"(,"3":)" +
                                       entry("Cy", "102", "4") + "}}");
    ASSERT_NE(panel, nullptr);
    // The row count is the number of entries, not the highest key: "1" and "3" make two rows, and
    // row 1 then looks for "2".
    EXPECT_EQ(panel->getTable()->getRowNumber(), 2);
    TalkLogCell* gap = show(panel, 1);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(std::string(gap->getTimeLabel()->getString()), "");
    EXPECT_EQ(std::string(gap->getTalkLabel()->getString()), "");
    // The plus sign is put before whatever the amount is, so a missing amount leaves it alone.
    EXPECT_EQ(std::string(gap->getCoinsLabel()->getString()), "+");

    // The same table cell shown again for row 0 keeps its cell and takes row 0's texts.
    panel->tableListCellWithShowed(cells.back().get(), 0, false);
    // The same object as before: the content was refilled, not replaced.
    EXPECT_EQ(cells.back()->getChildByTag(1), gap);
    EXPECT_EQ(std::string(gap->getTalkLabel()->getString()), "Ann与武将102对话");
    EXPECT_EQ(std::string(gap->getCoinsLabel()->getString()), "+15");
    EXPECT_EQ(std::string(gap->getTimeLabel()->getString()), "23-11-15");

    // An entry that is not a record reads as absent.
    GeneralTalkLogPanel* odd = built(R"({"InteractLog":{"1":"text"}})");
    ASSERT_NE(odd, nullptr);
    // An entry that is absent gives two empty texts rather than an empty list, so a row can be
    // filled without a special case.
    const std::vector<std::string> texts = odd->getLogContent(nullptr);
    EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
    TalkLogCell* row = show(odd, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->getTalkLabel()->getString()), "");
}

TEST_F(GeneralTalkLogPanelTest, ATalkCellTakesTheStyledFaceAndToleratesShortTexts) {
    TalkLogCell* cell = TalkLogCell::create();
    ASSERT_NE(cell, nullptr);
    // Takes a reference for the length of the test, as no parent holds this cell.
    RefPtr<TalkLogCell> hold(cell);
    // The amount comes first in the list and the talk second. With only {"9"} the coins read "+9"
    // and the talk, having no text, stays empty.
    ASSERT_TRUE(cell->initCell("24-01-02", {"9"}));
    EXPECT_EQ(std::string(cell->getTimeLabel()->getString()), "24-01-02");
    EXPECT_EQ(std::string(cell->getTalkLabel()->getString()), "");
    EXPECT_EQ(std::string(cell->getCoinsLabel()->getString()), "+9");
    EXPECT_EQ(cell->getTimeLabel()->getFontName(), std::string("FZZhunYuan-M02S"));
    EXPECT_EQ(cell->getTalkLabel()->getFontName(), std::string("FZZhunYuan-M02S"));
    // The same 72 as the table's row height in the hub test, so rows meet without gaps or overlap.
    EXPECT_EQ(cell->getContentSize().height, 72);
}

} // namespace
