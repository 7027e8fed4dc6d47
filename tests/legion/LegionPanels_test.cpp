// The legion's own windows on the sample assets against the loopback game peer (bodies in
// tests/data/legion): the management settings (15065) and the log (15088), the information panel (15062,
// 15072) with the contribution panel (15061), the treasure boxes (15082, 15083) and their records
// (15083), and one legion boss's panel.
#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/LegionModel.h"
#include "core/views/CustomTip.h"
#include "engine/ControlButton.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "legion/BlessingLogItem.h"
#include "legion/LegionContributionPanel.h"
#include "legion/LegionController.h"
#include "legion/LegionCreatePanel.h"
#include "legion/LegionFlag.h"
#include "legion/LegionInfoPanel.h"
#include "legion/LegionJoinPanel.h"
#include "legion/LegionLucky.h"
#include "legion/LegionLuckyItem.h"
#include "legion/LegionManagementPanel.h"
#include "legion/LegionRecord.h"
#include "legion/LegionSelectCell.h"
#include "legion/LegionTrasurePanel.h"
#include "legion/LegionViewIds.h"
#include "legion/legionTrasureItem.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/xTextField.h"
#include "widgets/RadioButtonGroup.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XListView.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"
#include "widgets/xSlider.h"
#include "widgets/xTab.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Scene.h"
#include "engine/TableViewCell.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

using namespace engine;

namespace {
// Short names for the shared objects used throughout. The controller and the player are
// singletons, so what one step writes to them is still there for the next step of the same test.
LegionController* legion() {
    return Singleton<LegionController>::instance();
}
PopUpViewManager* views() {
    return panels();
}
PlayerInfo* player() {
    return ::player();
}
// The fill a label takes from the style sheet's colour id.
Color3B fillOf(int colour) {
    // The colour is read off a throwaway label styled with the given id, so tests compare against
    // the style sheet and need no colour values of their own.
    RefPtr<LabelTTF> probe(LabelTTF::create("x", "Arial", 15));
    style()->setDefaultFont(probe.get(), 15, colour, nullptr);
    return probe->getFontFillColor();
}
// True when a toast running right now has exactly this text; a toast that has already finished is
// not found, so the check belongs close to the action.
bool toasted(const std::string& text) {
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == text) return true;
    return false;
}
std::string labelText(const LabelTTF* l) {
    return l ? std::string(l->getString()) : std::string("<none>");
}

// Counts how often a named event is sent on the game's event bus. It registers itself when built
// and unregisters when destroyed, so it hears the events sent while it lives, and a test must
// create it before the action it watches.
class Heard : public Object {
public:
    explicit Heard(const char* name) : m_name(name) {
        GameEventListener::shareGameEventListener()->addEventListener(this, callfuncO_selector(Heard::on),
                                                                      name, nullptr);
    }
    // Removal needs the same name as registration, which is why the name is kept as a string of
    // its own.
    ~Heard() override {
        GameEventListener::shareGameEventListener()->removeEventListener(this, m_name.c_str());
    }
    void on(Object*) { ++count; }
    int count = 0;

private:
    std::string m_name;
};

// A listener held by the test alone.
RefPtr<Heard> hear(const char* name) {
    // The reference that new gives passes to the returned pointer, so the listener is destroyed,
    // and taken off the bus, when the test's pointer goes out of scope.
    return RefPtr<Heard>::adopt(new Heard(name));
}

class LegionPanelsTest : public PanelNetTest {
protected:
    // The replies are loaded before the controller starts, so a request has an answer by default;
    // tests then replace single answers with accept, refuse or setScript. Legion 7 matches the
    // "ClubId" in the information body below.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        legion()->initialization();
        player()->setShugunLevel(3);
        legion()->setLegionID(7);
    }
    // Gives null both when the window is not open and when it is no tab window, so it can also be
    // used to check that a window has closed.
    xTab* tabOf(int id) { return dynamic_cast<xTab*>(views()->getPanelById(id)); }
    // The record is filled before the window opens, because the settings tab shows what the record
    // holds: flag 2, join mode 1 and the notice. The tab at index 0 is returned, or null when the
    // window failed to open.
    LegionManagementPanel* openSettings() {
        LegionModel* record = legion()->getMyLegionModel();
        record->setLegionFlag(2);
        record->setAllowState(1);
        record->setNotice("每日捐献");
        views()->open(ViewIds::kLegionManagement, PanelArgs{});
        xTab* tab = tabOf(ViewIds::kLegionManagement);
        return tab ? dynamic_cast<LegionManagementPanel*>(tab->getViewByIndex(0)) : nullptr;
    }
    // Goes through the settings window, since the log is its second tab. Choosing the tab sends
    // the request, and the wait ends when the two rows of the default reply are in.
    LegionRecord* openLog() {
        openSettings();
        xTab* tab = tabOf(ViewIds::kLegionManagement);
        if (!tab) return nullptr;
        tab->switchTo(1);
        auto* log = dynamic_cast<LegionRecord*>(tab->getViewByIndex(1));
        // Testing log inside the condition keeps a failed cast from being dereferenced; the caller
        // then meets the null in its own assertion.
        pumpUntil([&] { return log && log->getRowCount() == 2; });
        return log;
    }
    // Opening the panel asks for 15062 at once, so a test that wants another answer has to script
    // it before this call. On return the request has been answered and the panel holds its
    // contents.
    LegionInfoPanel* openInfo() {
        views()->open(ViewIds::kLegionInfo, PanelArgs{});
        auto* info = dynamic_cast<LegionInfoPanel*>(views()->getPanelById(ViewIds::kLegionInfo));
        pumpUntil([&] { return info && !info->isRequestPending(); });
        return info;
    }
    // This panel lives on the popup layer under its own tag and not in the view manager, so it is
    // looked up there. Null means it is closed.
    LegionContributionPanel* contributionPanel() {
        Layer* layer = global()->getPopupLayer();
        return layer ? dynamic_cast<LegionContributionPanel*>(
                           layer->getChildByTag(LegionContributionPanel::kTag))
                     : nullptr;
    }
};

// --- management settings --------------------------------------------------------------------------

TEST_F(LegionPanelsTest, TheSettingsShowTheRecordAndSaveAllThreeOnlyWhenAccepted) {
    LegionManagementPanel* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // Flags are numbered from 1 and the badges from 0: flag 2 of the record is badge 1.
    ASSERT_EQ(settings->getFlags().size(), 6u);
    EXPECT_TRUE(settings->getFlags()[1]->isSelected());
    EXPECT_FALSE(settings->getFlags()[0]->isSelected());
    EXPECT_STREQ(settings->getNoticeField()->getContentText(), "每日捐献");
    ASSERT_NE(settings->getModeGroup(), nullptr);
    EXPECT_EQ(settings->getModeGroup()->getSelectedIndex(), 1);

    // Touching the fourth badge (page 3) chooses flag 4.
    settings->getFlagList()->listViewDidClickCellAtRow(nullptr, 3);
    EXPECT_EQ(settings->getSelectedFlag(), 4);
    EXPECT_TRUE(settings->getFlags()[3]->isSelected());
    // Refreshing the badges must keep the choice just made; going back to the record would light
    // badge 1 again.
    settings->updataCell();
    EXPECT_TRUE(settings->getFlags()[3]->isSelected());
    EXPECT_FALSE(settings->getFlags()[1]->isSelected());

    // Listening starts before the first save, so the zero after the refusal and the one after the
    // acceptance both count from the start.
    RefPtr<Heard> refreshed = hear("LEGION_SHOW_OVERALLREFRESH");
    game.refuse(15065, R"({"e":"不能修改"})");
    // Mode 3 and an empty notice differ from the stored mode 1 and text. Together with flag 4 the
    // request shows that the three edited values are sent, and that an empty notice is sent as an
    // empty text and not left out.
    settings->getModeGroup()->selecteRadioButton(3);
    settings->getNoticeField()->setContentText("");
    settings->clickSaveHandler();
    ASSERT_TRUE(pumpUntil([&] { return !settings->isRequestPending(); }));
    const auto sent = game.messagesOfType(15065);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("LogoId"), 4);
    EXPECT_EQ(sent[0].paraText("ClubNotice"), "");
    EXPECT_EQ(sent[0].paraNumber("AllowState"), 3);
    // A refused save leaves the window open and sends no refresh event, so the player can try
    // again with the same choices.
    EXPECT_NE(views()->getViewById(ViewIds::kLegionManagement), nullptr);
    EXPECT_EQ(refreshed->count, 0);

    // The same settings are saved again, now accepted: the window closes, the refresh is announced
    // once, and the request count of 2 shows that neither click sent twice.
    game.accept(15065, "{}");
    settings->clickSaveHandler();
    ASSERT_TRUE(pumpUntil([&] { return views()->getViewById(ViewIds::kLegionManagement) == nullptr; }));
    EXPECT_EQ(refreshed->count, 1);
    EXPECT_EQ(game.countOf(15065), 2u);
}

TEST_F(LegionPanelsTest, ABadgeOrJoinModeOutOfRangeIsNotSent) {
    LegionManagementPanel* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // Flags 1 to 6 and modes 1 to 3 may be sent. The cases sit on both sides of these ends: 0 and
    // 7 fail by flag with a good mode, 0 and 4 fail by mode with a good flag.
    const struct {
        int flag, mode;
        bool sendable;
    } cases[] = {{1, 1, true}, {6, 3, true}, {0, 2, false}, {7, 2, false}, {3, 0, false}, {3, 4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LegionManagementPanel::sendable(c.flag, c.mode), c.sendable) << c.flag << " " << c.mode;
    // Flag 9 has no badge, so none may be lit, and the save that follows is held back.
    settings->initInfo(9, 5, "x");
    for (const auto& flag : settings->getFlags())
        EXPECT_FALSE(flag->isSelected());
    settings->clickSaveHandler();
    // Now the flag is good and mode 5 alone is out of range, which must be enough to stop the
    // save.
    settings->initInfo(2, 5, "x");
    settings->clickSaveHandler();
    // Gives a request sent by mistake time to arrive before the count of zero is trusted.
    settle();
    EXPECT_EQ(game.countOf(15065), 0u);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionManagement), nullptr);
}

TEST_F(LegionPanelsTest, TheNoticeHoldsFiftyWidthUnits) {
    LegionManagementPanel* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // Text goes in through the input's own insertion, as typing does, so the limit is applied to
    // it. The start text is set directly.
    xTextInput* input = settings->getNoticeField()->getInput();
    ASSERT_NE(input, nullptr);
    std::string han;
    // A Han character takes two units and a letter one. These 24 take 48, so one more character or
    // "ab" makes 50 and is kept, while a further character or letter goes past 50 and is turned
    // down.
    for (int i = 0; i < 24; ++i)
        han += "曹";
    const struct {
        std::string start, typed;
        bool kept;
    } cases[] = {
        {han, "曹", true},        {han + "曹", "曹", false},        {han, "ab", true},
        {han + "ab", "c", false}, {"", std::string(50, 'a'), true}, {std::string(50, 'a'), "a", false}};
    for (const auto& c : cases) {
        settings->getNoticeField()->setContentText(c.start.c_str());
        // The length passed is in bytes, three for a Han character, and not in width units. Text
        // that does not fit is dropped whole, leaving the start text as it was.
        input->insertText(c.typed.c_str(), static_cast<int>(c.typed.size()));
        EXPECT_EQ(std::string(settings->getNoticeField()->getContentText()),
                  c.kept ? c.start + c.typed : c.start)
            << c.start.size() << " + " << c.typed;
    }
}

// --- the legion log -----------------------------------------------------------------------------------

TEST_F(LegionPanelsTest, TheLogAsksPageOneOfTheChosenFilterEachTimeItsTabIsChosen) {
    LegionRecord* log = openLog();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->getFilterTable(), nullptr);
    ASSERT_NE(log->getLogTable(), nullptr);
    // Two rows do not fill the view, so the table is not made scrollable.
    EXPECT_EQ(log->getLogTable()->getRowNumber(), 2);
    EXPECT_FALSE(log->getLogTable()->getIsScroll());
    auto asked = game.messagesOfType(15088);
    // One request so far, sent by choosing the tab: page 1 of filter 0, the filter that is
    // highlighted from the start.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].paraNumber("PageNum"), 1);
    EXPECT_EQ(asked[0].paraNumber("LogType1"), 0);
    ASSERT_NE(log->filterCell(0), nullptr);
    EXPECT_TRUE(log->filterCell(0)->isShownSelected());
    EXPECT_EQ(labelText(log->filterCell(2)->getLabel()), "事件");
    ZZ_TableView* filters = log->getFilterTable();

    // The chosen filter again: nothing; another: highlighted alone, page 1 of it.
    TableViewCell* cell0 = filters->cellAtIndex(0);
    TableViewCell* cell2 = filters->cellAtIndex(2);
    ASSERT_NE(cell0, nullptr);
    ASSERT_NE(cell2, nullptr);
    // Filter 0 is already chosen, so picking it again must not send a second request; settle gives
    // such a request time to show up.
    log->TableListCellWithSelected(cell0, 0);
    settle();
    EXPECT_EQ(game.countOf(15088), 1u);
    log->TableListCellWithSelected(cell2, 2);
    // Waiting for the count alone would stop while the reply is still on its way, so the pending
    // flag is tested as well.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 2 && !log->isRequestPending(); }));
    asked = game.messagesOfType(15088);
    EXPECT_EQ(asked[1].paraNumber("PageNum"), 1);
    EXPECT_EQ(asked[1].paraNumber("LogType1"), 2);
    EXPECT_TRUE(log->filterCell(2)->isShownSelected());
    EXPECT_FALSE(log->filterCell(0)->isShownSelected());
    // The same table object before and after shows that changing the filter moves the highlight
    // without rebuilding the filter list.
    EXPECT_EQ(log->getFilterTable(), filters); // built once

    // Tab 0, then the log tab again: page 1 of filter 2, not of filter 0.
    xTab* tab = tabOf(ViewIds::kLegionManagement);
    // Leaving the tab and coming back asks afresh, and the filter chosen earlier is kept: the
    // third request carries type 2.
    tab->switchTo(0);
    tab->switchTo(1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 3; }));
    EXPECT_EQ(game.messagesOfType(15088)[2].paraNumber("LogType1"), 2);
}

namespace {
// Makes the body of a log reply with the given page, last page and row count. Names carry page and
// row, so page 2 row 0 is "p2_0" and a test can tell where a row came from. Numbers are written as
// strings, and a comma goes before each row except the first.
std::string logPage(int page, int maxPage, int rows) {
    std::string body = R"({"PageNum":")" + std::to_string(page) + R"(","MaxPage":")" +
                       std::to_string(maxPage) + R"(","ActionLogs":[)";
    for (int i = 0; i < rows; ++i)
        body += std::string(i ? "," : "") + R"({"NickName":"p)" + std::to_string(page) + "_" +
                std::to_string(i) + R"(","LogType2":"5","CreateTime":"100"})";
    return body + "]}";
}
} // namespace

TEST_F(LegionPanelsTest, TheLastLogRowAsksTheNextPageAndAFailedPageIsAskedAgain) {
    openSettings();
    xTab* tab = tabOf(ViewIds::kLegionManagement);
    ASSERT_NE(tab, nullptr);
    // Page 1 answered as it comes; what follows refused.
    game.accept(15088, logPage(1, 3, 8));
    // Holding replies separates the two answers: page 1 is answered under the accepting script but
    // not let through until the refusal is in place for page 2. Without it the request for page 2
    // could be met by the accepting script.
    game.holdReplies(true);
    tab->switchTo(1);
    auto* log = dynamic_cast<LegionRecord*>(tab->getViewByIndex(1));
    ASSERT_NE(log, nullptr);
    // The first request must have reached the peer before the script is changed, or page 1 itself
    // would be refused.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 1; }));
    game.refuse(15088, R"({"e":"x"})");
    game.holdReplies(false);
    game.releaseHeld();
    // Eight rows fill the view: the last one shows at once and asks for page 2, once.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 2 && !log->isRequestPending(); }));
    // Settling before the count shows that a refused page is not asked again by itself; it takes
    // the last row being shown once more.
    settle();
    EXPECT_EQ(game.countOf(15088), 2u);
    EXPECT_EQ(game.messagesOfType(15088)[1].paraNumber("PageNum"), 2);
    EXPECT_EQ(log->getRowCount(), 8u);
    EXPECT_EQ(log->getPage(), 1); // the refused page is not counted

    // Shown again later, the last row asks for the same page 2.
    game.accept(15088, logPage(2, 3, 8));
    // Row 7 is the last of the eight. Calling the shown callback by hand stands for the player
    // scrolling back to it.
    TableViewCell* last = log->getLogTable()->cellAtIndex(7);
    ASSERT_NE(last, nullptr);
    log->tableListCellWithShowed(last, 7, false);
    // Eight rows of page 1 and eight of page 2 make 16, so row 8 is the first of the second page.
    // The page number moves to 2 with the accepted reply and not with the request.
    ASSERT_TRUE(pumpUntil([&] { return log->getRowCount() == 16u; }));
    EXPECT_EQ(game.messagesOfType(15088)[2].paraNumber("PageNum"), 2);
    EXPECT_EQ(log->getPage(), 2);
    EXPECT_EQ(log->rowAt(8)->getNickName(), "p2_0");
    EXPECT_TRUE(log->getLogTable()->getIsScroll());
}

TEST_F(LegionPanelsTest, AnUnansweredLogPageLetsTheListScrollAtTheTimeOutAndItsLateReplyIsAddedOnce) {
    openSettings();
    xTab* tab = tabOf(ViewIds::kLegionManagement);
    ASSERT_NE(tab, nullptr);
    // Page 1 answered as it comes; later pages answered below, by hand and late.
    game.setScript(15088, [](const WirePeer::Message& m) {
        // An empty list of replies leaves the request unanswered. Page 1 gets a normal reply, so
        // the wait for a later page can be driven into its time-out.
        if (m.paraNumber("PageNum") > 1) return std::vector<std::string>{};
        return std::vector<std::string>{WirePeer::replyJson(m, 1, logPage(1, 3, 8))};
    });
    tab->switchTo(1);
    auto* log = dynamic_cast<LegionRecord*>(tab->getViewByIndex(1));
    ASSERT_NE(log, nullptr);
    // Eight rows fill the view: the last one shows at once and asks for page 2.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 2; }));
    settle();
    // While a page is awaited the list does not scroll; this is the state the time-out has to end.
    EXPECT_TRUE(log->isPageLoading());
    EXPECT_FALSE(log->getLogTable()->getIsScroll());
    // One second past the request time-out, so the wait is over for certain. The page stays 1
    // because no reply came.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(log->isPageLoading()) << "the time-out ended the wait";
    EXPECT_EQ(log->getPage(), 1);
    // Asked again; both answers come late and page 2 is added once.
    TableViewCell* last = log->getLogTable()->cellAtIndex(7);
    ASSERT_NE(last, nullptr);
    log->tableListCellWithShowed(last, 7, false);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15088) == 3; }));
    // Both requests for page 2, the timed-out one and the repeat, are answered with the same rows.
    // Adding both would give 8 + 8 + 8 = 24; the list must stop at 16. The request for page 1 is
    // passed over.
    for (const WirePeer::Message& m : game.messagesOfType(15088))
        if (m.paraNumber("PageNum") == 2) {
            ASSERT_TRUE(game.sendJson(WirePeer::replyJson(m, 1, logPage(2, 3, 8))));
        }
    ASSERT_TRUE(pumpUntil([&] { return log->getRowCount() == 16u && !log->isRequestPending(); }));
    // Lets the second reply be handled too, since the wait above can end on the first.
    settle();
    EXPECT_EQ(log->getRowCount(), 16u);
    EXPECT_EQ(log->getPage(), 2);
}

TEST_F(LegionPanelsTest, ALastPageAsksForNothingMoreWhenItsLastRowShows) {
    // The page at the server's last (or past it, or at the top of int): the rows fill the view, so the
    // last row shows while the list is built and again later, and neither asks for a page after it.
    const struct {
        const char* page;
        const char* maxPage;
    } cases[] = {{"3", "3"}, {"5", "3"}, {"2147483647", "2147483647"}, {"99999999999", "2147483647"}};
    // The values are texts because the last page number does not fit an int. The rows cover a page
    // equal to the last, one past it, one at the top of int where adding 1 would overflow, and one
    // beyond int.
    for (const auto& c : cases) {
        openSettings();
        xTab* tab = tabOf(ViewIds::kLegionManagement);
        ASSERT_NE(tab, nullptr);
        // Requests of the earlier rows are counted too, so each turn of the loop compares with the
        // count at its start.
        const std::size_t before = game.countOf(15088);
        std::string body = logPage(1, 1, 8);
        // The piece replaced, name, colon and quoted 1, is 13 characters long, and so is the one
        // for the last page in the next line.
        body.replace(body.find(R"("PageNum":"1")"), 13, std::string(R"("PageNum":")") + c.page + "\"");
        body.replace(body.find(R"("MaxPage":"1")"), 13, std::string(R"("MaxPage":")") + c.maxPage + "\"");
        game.accept(15088, body);
        tab->switchTo(1);
        auto* log = dynamic_cast<LegionRecord*>(tab->getViewByIndex(1));
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(pumpUntil([&] {
            return game.countOf(15088) == before + 1 && log->getRowCount() == 8u && !log->isRequestPending();
        })) << c.page;
        TableViewCell* last = log->getLogTable()->cellAtIndex(7);
        ASSERT_NE(last, nullptr);
        // The last row has been shown once while the list was built; this shows it again, and
        // still no request may follow.
        log->tableListCellWithShowed(last, 7, false);
        settle();
        EXPECT_EQ(game.countOf(15088), before + 1) << c.page << " of " << c.maxPage;
        // The window is closed so that the next row opens a new one with its own first request.
        views()->close(ViewIds::kLegionManagement);
        settle();
    }
}

TEST_F(LegionPanelsTest, AFilterCellNamesItsFilter) {
    // Indices 0 to 2 have a key; 3 and -1, just outside, give an empty one and must not read past
    // the table.
    const struct {
        int index;
        const char* key;
    } cases[] = {{0, "legionAll"}, {1, "legionContribution"}, {2, "Event"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(LegionSelectCell::keyOf(c.index), c.key) << c.index;
    RefPtr<LegionSelectCell> cell(LegionSelectCell::create(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(labelText(cell->getLabel()), "贡献");
    cell->showSelect(true);
    EXPECT_TRUE(cell->isShownSelected());
    // An index without a filter empties the label, so the earlier text does not remain in a reused
    // cell.
    cell->setInfo(5);
    EXPECT_EQ(labelText(cell->getLabel()), "");
}

// --- the information panel ------------------------------------------------------------------------

namespace {
// A format text with two places to fill, first the donated value and then the member type. A
// percent sign added anywhere else would be read as another place.
const char* const kInfo =
    R"({"HasClub":"1","BaseInfo":{"ClubId":"7","ClubCamp":"1","ClubLevel":"4","ClubLogoId":"3","ClubName":"虎豹骑",)"
    R"("ClubNotice":"<b>每日</b>","ClubUpLevelExp":"5000","ClubCurrentExp":"1200","AllowState":"2"},)"
    R"("MemberNum":{"CurNum":"12","MaxNum":"30"},"DevoteValue":"%d","LeaderInfo":{"UserId":"301","NickName":"曹仁"},)"
    R"("MyInfo":{"DevoteCurrent":"300","MemberType":"%d"},"DevoteBase":{"2":"2.5","3":"500"},)"
    R"("BlessingCost":{"1":"100","2":"300","3":"800"},)"
    R"("Boss":{"1":{"BossGeneralType":"101","Opened":"1"},"2":{"BossGeneralType":"102","Opened":"0"}}})";
// The filled body must stay under 1024 bytes, since snprintf cuts it off there and the JSON would
// be incomplete. Tests pass member type 1 or 2 for the management button and 3 for the leave
// button.
std::string infoBody(int memberType, int donated = 1000) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, kInfo, donated, memberType);
    return buffer;
}
// Counts direct children that meet the test, not deeper ones. It is used to show that a second
// reply did not add a second set of widgets; a node without children counts 0.
int childrenOfClass(Node* parent, const std::function<bool(Node*)>& is) {
    int n = 0;
    if (Array* children = parent->getChildren())
        for (Object* child : *children)
            n += is(dynamic_cast<Node*>(child)) ? 1 : 0;
    return n;
}
} // namespace

TEST_F(LegionPanelsTest, ALegionInformationReplySetsTheControllersHasLegionFlagAndThePlayersAlike) {
    const struct {
        std::string reply;
        bool has;
    } cases[] = {{R"({"flag":1,"body":)" + infoBody(2) + "}", true},
                 {R"({"flag":1,"body":{"HasClub":"0"}})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.has);
        // Both flags start as the opposite of what the reply says, so neither can pass by already
        // having the right value.
        legion()->setHasLegion(!c.has);
        player()->setHasLegion(!c.has);
        // The handler is called directly with the whole reply, flag and body, so no request or
        // wait is involved.
        RefPtr<Object> reply = CJsonReader::CJsonToObject(c.reply.c_str());
        legion()->onOpenLegionBack(reply.get());
        EXPECT_EQ(legion()->getHasLegion(), c.has);
        EXPECT_EQ(player()->getHasLegion(), c.has);
        // Takes away whatever the reply opened before the other case starts.
        panels()->removeAllView();
        settle();
    }
}

TEST_F(LegionPanelsTest, TheInfoReplyFillsTheRecordTheControllerAndThePanelOnce) {
    game.accept(15062, infoBody(2));
    LegionInfoPanel* info = openInfo();
    ASSERT_NE(info, nullptr);
    LegionModel* record = legion()->getMyLegionModel();
    EXPECT_STREQ(record->getLegionName(), "虎豹骑");
    EXPECT_EQ(record->getLegionFlag(), 3);
    // "DevoteCurrent" is stored in the legion's record and in the controller, and both must read
    // 300.
    EXPECT_EQ(record->getCanUseContribution(), 300);
    EXPECT_EQ(legion()->getCurContribution(), 300);
    // The two steps come from "DevoteBase": key 2 is the JCoin step of 2.5, which has to survive
    // as a fraction, and key 3 the copper step of 500.
    EXPECT_DOUBLE_EQ(info->getJCoinStep(), 2.5);
    EXPECT_DOUBLE_EQ(info->getCopperStep(), 500);
    // The cost under key 2 of "BlessingCost".
    EXPECT_EQ(player()->getBrocadeBlessingCost(), 300);
    EXPECT_EQ(labelText(info->getMembersLabel()), "12/30");
    EXPECT_EQ(labelText(info->getExpLabel()), "1200/5000");
    EXPECT_EQ(labelText(info->getNoticeLabel()), "<b>每日</b>"); // a plain label: shown as typed
    ASSERT_NE(info->getManageBtn(), nullptr);
    EXPECT_EQ(labelText(info->getManageBtn()->getButtonText()), "军团管理");
    // Two bosses fill two of the three cells.
    ASSERT_EQ(info->getBosses().size(), 2u);
    ASSERT_NE(info->getTable(), nullptr);
    // The strip has three cells whatever the number of bosses. A cell counts as filled when it has
    // the tagged child, so with two bosses the third exists but stays bare.
    int filled = 0;
    for (int i = 0; i < 3; ++i)
        if (TableViewCell* cell = info->getTable()->cellAtIndex(static_cast<unsigned int>(i)))
            filled += cell->getChildByTag(LegionInfoPanel::kCellChildTag) ? 1 : 0;
    EXPECT_EQ(filled, 2);

    // A second reply for the same panel must replace its widgets. If it added them, each of the
    // counts below would read 2.
    info->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !info->isRequestPending(); }));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15062) == 2; }));
    settle();
    EXPECT_EQ(childrenOfClass(info, [](Node* n) { return dynamic_cast<XButton*>(n) != nullptr; }), 1);
    EXPECT_EQ(childrenOfClass(info, [](Node* n) { return dynamic_cast<XCustomButton*>(n) != nullptr; }), 1);
    EXPECT_EQ(childrenOfClass(info, [](Node* n) { return dynamic_cast<LabelBMFont*>(n) != nullptr; }), 1);
    EXPECT_EQ(childrenOfClass(info, [](Node* n) { return dynamic_cast<ZZ_TableView*>(n) != nullptr; }), 1);
}

TEST_F(LegionPanelsTest, AMemberLeavesAfterAskingAndOnlyAnAcceptedLeaveClosesThePanels) {
    Layer* top = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(top);
    global()->setTopLayer(top);
    // Member type 3 is given the leave button where types 1 and 2 get the management one.
    game.accept(15062, infoBody(3));
    LegionInfoPanel* info = openInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getManageBtn(), nullptr);
    EXPECT_EQ(labelText(info->getManageBtn()->getButtonText()), "退出军团");
    // The click opens the question and sends nothing; the request goes out from sureExitLegion,
    // which the test calls itself after closing the tip.
    info->clickManageHander();
    EXPECT_TRUE(Tip::isOpen());
    settle();
    EXPECT_EQ(game.countOf(15072), 0u);
    Tip::closTip();

    RefPtr<Heard> generals = hear("UPDATA_GENERALLISTIFNO_FROM_SERVER");
    legion()->setLegionID(7);
    // The refusal comes first because it must leave the legion id, the flag, the panel and the
    // event count as they were, ready for the accepted attempt after it.
    game.refuse(15072, R"({"e":"x"})");
    info->sureExitLegion();
    EXPECT_EQ(legion()->getLegionID(), 7) << "nothing changes before the reply";
    ASSERT_TRUE(pumpUntil([&] { return !info->isRequestPending(); }));
    EXPECT_EQ(legion()->getLegionID(), 7) << "a refused leave keeps the legion";
    EXPECT_TRUE(player()->getHasLegion());
    EXPECT_EQ(generals->count, 0);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionInfo), nullptr);
    game.accept(15072, "{}");
    info->sureExitLegion();
    // Acceptance closes the panel, sets the id to -1, clears the flag and announces the changed
    // generals once.
    ASSERT_TRUE(pumpUntil([&] { return views()->getViewById(ViewIds::kLegionInfo) == nullptr; }));
    EXPECT_EQ(legion()->getLegionID(), -1);
    EXPECT_FALSE(player()->getHasLegion());
    EXPECT_EQ(generals->count, 1);
}

TEST_F(LegionPanelsTest, TheManagementEntryClosesTheInfoPanel) {
    game.accept(15062, infoBody(1));
    LegionInfoPanel* info = openInfo();
    ASSERT_NE(info, nullptr);
    RefPtr<Heard> management = hear("LEGION_SHOW_LEGION_MANAGEMENT");
    // The event and the closing are checked without pumping: both happen within the click, with no
    // request to wait for.
    info->clickManageHander();
    EXPECT_EQ(management->count, 1);
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionInfo), nullptr);
}

TEST_F(LegionPanelsTest, ABossOfTheStripOpensItsPanelWhoseReturnOpensTheSelection) {
    game.accept(15062, infoBody(1));
    LegionInfoPanel* info = openInfo();
    ASSERT_NE(info, nullptr);
    TableViewCell* second = info->getTable()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    // Cell 1 is the second boss, type 102, whose "Opened" is 0 in the reply; its panel opens all
    // the same.
    info->TableListCellWithSelected(second, 1);
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionInfo), nullptr);
    auto* boss = dynamic_cast<LegionBoss*>(views()->getPanelById(ViewIds::kLegionBoss));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getBoss().getBossGeneralType(), 102);
    EXPECT_EQ(views()->getTitleById(ViewIds::kLegionBoss), "军团BOSS");
    // Returning closes the boss panel and opens the selection, which has a view id of its own.
    boss->returnLegionInfoPanel();
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionBoss), nullptr);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionBoss1), nullptr);
}

// --- the contribution panel -------------------------------------------------------------------------

namespace {
// Drags the slider's thumb from 0 to fraction of its travel and lets go.
void slideTo(xSlider* slider, double fraction) {
    // The thumb has to stand at 0 when this is called: the distance is added to where it is now,
    // so from elsewhere the end would not be the given fraction of the track.
    ControlButton* thumb = slider->getThrumb();
    const Point start = slider->convertToWorldSpace(thumb->getPosition());
    // Positions are worked out in world space and turned into view space for the dispatcher. The
    // finger is lifted at the same point as the last move.
    const Point end = start + Point(static_cast<float>(slider->getTravel() * fraction), 0);
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    touches->injectTouchBegan(1, testsupport::toView(start));
    touches->injectTouchMoved(1, testsupport::toView(end));
    touches->injectTouchEnded(1, testsupport::toView(end));
}
} // namespace

class LegionContributionTest : public LegionPanelsTest {
protected:
    // The level-30 main building's day limit is 3000 in the sample table; nothing given yet today.
    LegionContributionPanel* open() {
        // The level is set before the panel opens because the day's limit depends on it. With
        // nothing donated the limit is 3000 - 0 = 3000.
        player()->setShugunLevel(30);
        game.accept(15062, infoBody(2, 0));
        LegionInfoPanel* info = openInfo();
        if (!info) return nullptr;
        // Opens the panel within the call, so it can be looked up straight away; null is returned
        // when the information panel was not there.
        info->clickOpenCon();
        return contributionPanel();
    }
};

TEST_F(LegionContributionTest, AMoveEndsOnAWholeNumberOfStepsWithinTheAllowance) {
    LegionContributionPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    const double limit = panel->getLimit();
    ASSERT_EQ(limit, 3000);
    xSlider* slider = panel->getSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->getUnit(), 500); // the copper step
    // A move to a fraction of the track ends on the next whole step at or above it, never past the limit.
    const struct {
        // On a track of 3000, 0.37 is 1110, which goes up to 1500 in steps of 500 and to 2000 in
        // steps of 1000. 0.111 is 333 and gives 1000, 0.99 is 2970 and gives 3000, and 0.02 is 60
        // and gives 500.
        double fraction;
        double step;
        double expected;
    } cases[] = {
        {0.37, 500, 1500}, {0.37, 1000, 2000}, {0.111, 1000, 1000}, {0.99, 1000, 3000}, {0.02, 500, 500}};
    for (const auto& c : cases) {
        // Putting the value back to 0 returns the thumb to its start, which slideTo relies on. The
        // step is set again as well, because the previous move has changed it.
        slider->setValue(0, limit);
        slider->setUnit(c.step);
        slideTo(slider, c.fraction);
        const double expected = c.expected;
        EXPECT_DOUBLE_EQ(panel->getAmount(), expected) << c.fraction << " " << c.step;
        EXPECT_EQ(labelText(panel->getAmountLabel()), std::to_string(static_cast<long long>(expected)) + "/" +
                                                          std::to_string(static_cast<long long>(limit)));
        // One point for each full 1000: 1500 earns 1, and 500 earns 0.
        EXPECT_EQ(labelText(panel->getEarnedLabel()),
                  std::to_string(static_cast<long long>(expected) / 1000));
        // After a completed move the step is 1000, whichever coin.
        EXPECT_DOUBLE_EQ(slider->getUnit(), 1000);
    }
    // Choosing a coin sets the step of that coin again, replacing the 1000 that the last move
    // left.
    panel->clickJCoinHandler();
    EXPECT_DOUBLE_EQ(slider->getUnit(), 2.5);
    panel->clickCopperHandler();
    EXPECT_DOUBLE_EQ(slider->getUnit(), 500);
}

// The day's copper allowance is the main building's limit less the donated "DevoteValue", worked out
// wide: a donation of INT_MIN leaves the int range's top, never a wrapped negative; one past the limit 0.
TEST_F(LegionContributionTest, TheCopperAllowanceOfADonationAtEitherEndOfIntIsHeld) {
    // Opened for the level-30 building it sets, which the limit of 3000 comes from.
    ASSERT_NE(open(), nullptr);
    // 3000 + 2147483648 is 2147486648, above the top of int, so it is held there. For INT_MAX the
    // difference is below zero and is held at 0.
    EXPECT_EQ(LegionModel::copperAllowance(INT_MIN), INT_MAX);
    EXPECT_EQ(LegionModel::copperAllowance(INT_MAX), 0);
    // The same through the controller: the donated amount goes in, and the copper still allowed is
    // read back.
    legion()->setCurContributionCopper(INT_MIN);
    EXPECT_EQ(legion()->getCurContributionCopper(), INT_MAX);
}

// The slider reports its value as a float: a full drag to an allowance 10 below INT_MAX reads 2^31,
// which is held to the allowance and sent as it, never cast past int.
TEST_F(LegionContributionTest, AFullDragToAnAllowanceNearIntMaxSendsTheAllowance) {
    LegionContributionPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The player has to own more copper than is given, or the shortage prompt would open in place
    // of the request.
    player()->setCopper(INT_MAX);
    legion()->setCurContributionCopperLeft(INT_MAX - 10);
    // The panel takes up the new allowance from here; until then its limit is the 3000 it was
    // opened with.
    panel->setContribution(legion()->getMyLegionModel());
    ASSERT_EQ(panel->getLimit(), INT_MAX - 10);
    // Just below 2^31 neighbouring floats lie 128 apart, so 2147483637 rounds to 2147483648, one
    // more than an int can hold.
    const float reported = static_cast<float>(INT_MAX - 10);
    ASSERT_EQ(static_cast<double>(reported), 2147483648.0);
    // The slider's callback is called by hand with the rounded value, so the result does not
    // depend on how a drag lands.
    panel->changeConValue(SizeValue::create(Size(reported, reported)), nullptr);
    EXPECT_EQ(panel->getAmount(), INT_MAX - 10);
    game.accept(15061, R"({"DevLeft":"0"})");
    panel->contributionHandel();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    const auto sent = game.messagesOfType(15061);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("CoinValue"), INT_MAX - 10);
}

TEST_F(LegionContributionTest, CopperGoesAtOnceAndComesBackWhenRefused) {
    LegionContributionPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    player()->setCopper(10000);
    // Nothing chosen: a toast, nothing sent.
    panel->contributionHandel();
    // The toast and the request count of 1 further down together show that the click with nothing
    // chosen sent nothing.
    EXPECT_TRUE(toasted("请选择捐献数量"));
    slideTo(panel->getSlider(), 0.37);
    const double amount = panel->getAmount();
    ASSERT_GT(amount, 0);
    // The refusal is set before the click. The copper goes down within the click, from 10000 to
    // 8500 for the 1500 chosen, and comes back with the refusal.
    game.refuse(15061, R"({"e":"x"})");
    panel->contributionHandel();
    EXPECT_EQ(player()->getCopper(), 10000 - static_cast<int>(amount)); // before the reply
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getCopper(), 10000);
    // The chosen amount outlives the refusal, so the second click below sends it again without
    // another drag.
    EXPECT_DOUBLE_EQ(panel->getAmount(), amount);
    const auto sent = game.messagesOfType(15061);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("CoinType"), 3);
    EXPECT_EQ(sent[0].paraNumber("CoinValue"), static_cast<long long>(amount));

    // The new limit is the "DevLeft" of the reply, 7000, and not the old 3000 less the 1500 given.
    // The amount starts again from 0.
    game.accept(15061, R"({"DevLeft":"7000"})");
    panel->contributionHandel();
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    EXPECT_EQ(player()->getCopper(), 10000 - static_cast<int>(amount));
    EXPECT_DOUBLE_EQ(panel->getAmount(), 0);
    EXPECT_DOUBLE_EQ(panel->getLimit(), 7000);
    EXPECT_EQ(labelText(panel->getAmountLabel()), "0/7000");
    EXPECT_TRUE(toasted("捐献成功"));
}

TEST_F(LegionContributionTest,
       AnUnansweredContributionGivesTheWayOutAndTheCoinsBackAndALateAnswerCountsOnce) {
    // Three ends for a contribution that timed out: no answer, a late yes and a late no. After the
    // time-out the coins are back in all three, and just the late yes takes them again.
    const struct {
        const char* name;
        const char* late; // the late answer's flag, or none
        bool taken;       // whether the coins are gone in the end
    } cases[] = {
        {"never answered", nullptr, false}, {"accepted late", "1", true}, {"refused late", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegionContributionPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        player()->setCopper(10000);
        slideTo(panel->getSlider(), 0.37);
        const int amount = static_cast<int>(panel->getAmount());
        ASSERT_GT(amount, 0);
        // The answer has to be chosen before the click, since the peer answers the request as it
        // arrives and merely holds the reply back.
        if (c.late && std::string(c.late) == "1") {
            game.accept(15061, R"({"DevLeft":"7000"})");
        } else {
            game.refuse(15061, R"({"e":"x"})");
        }
        // Counted per row, because the rows share one peer and earlier contributions are included.
        const std::size_t sent = game.countOf(15061);
        game.holdReplies(true);
        panel->contributionHandel();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(15061) == sent + 1; }));
        EXPECT_FALSE(panel->getCancelButton()->getEnabled()) << "held in the panel while it is out";
        EXPECT_EQ(player()->getCopper(), 10000 - amount);
        // Stepping past the time-out while the reply is held: the panel must let the player out
        // and give back the copper before it knows the outcome.
        stepSeconds(BaseView::requestTimeout() + 1);
        EXPECT_TRUE(panel->getCancelButton()->getEnabled()) << "the way out comes back";
        EXPECT_EQ(player()->getCopper(), 10000) << "and the coins";
        // Holding is switched off before the release, so later replies pass through again.
        game.holdReplies(false);
        if (c.late) {
            // A late refusal changes no copper, so the log line is the sign that it was handled; a
            // late acceptance is seen by the copper leaving 10000.
            engine::LogCapture log;
            EXPECT_EQ(game.releaseHeld(), 1u);
            ASSERT_TRUE(pumpUntil([&] {
                return c.taken ? player()->getCopper() != 10000
                               : log.contains("the contribution was refused");
            }));
            // Leaves time for a second deduction to show, which would bring 10000 down by twice
            // the amount.
            settle();
        }
        EXPECT_EQ(player()->getCopper(), c.taken ? 10000 - amount : 10000);
        EXPECT_TRUE(panel->getCancelButton()->getEnabled());
        // In the row without an answer the reply is still held; letting it go here means the next
        // row starts with none, and its release of exactly one reply holds.
        game.releaseHeld();
        panel->cancelHandel();
        panels()->removeAllView();
        settle();
    }
}

TEST_F(LegionContributionTest, TooFewCoinsOpenTheShortagePromptAndRedColoursTellIt) {
    LegionContributionPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    player()->setCopper(100);
    player()->setJCoin(100);
    // The drag chooses 1500, far above the 100 owned of either coin.
    slideTo(panel->getSlider(), 0.37);
    EXPECT_EQ(panel->getCopperLabel()->getFontFillColor(), fillOf(1006));
    // Red marks the coin that is chosen and too few. Switching to the other coin moves the red
    // there and gives the first one its normal colour back.
    panel->clickJCoinHandler();
    EXPECT_EQ(panel->getJCoinLabel()->getFontFillColor(), fillOf(1006));
    EXPECT_EQ(panel->getCopperLabel()->getFontFillColor(), fillOf(28));
    panel->clickCopperHandler();
    EXPECT_EQ(panel->getJCoinLabel()->getFontFillColor(), fillOf(28));
    panel->contributionHandel();
    // The shortage prompt is found under view id 2. Nothing is sent, and the 100 copper stay,
    // because the check comes before the deduction.
    EXPECT_NE(views()->getViewById(2), nullptr);
    settle();
    EXPECT_EQ(game.countOf(15061), 0u);
    EXPECT_EQ(player()->getCopper(), 100);
}

TEST_F(LegionContributionTest, CancellingAsksTheInfoAgainAndClosesThePanel) {
    LegionContributionPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The information was already asked for when the panel opened, so the new request is counted
    // from here.
    const std::size_t asked = game.countOf(15062);
    panel->cancelHandel();
    EXPECT_EQ(contributionPanel(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15062) == asked + 1; }));
}

// --- the treasure boxes -------------------------------------------------------------------------------

class LegionTreasureTest : public LegionPanelsTest {
protected:
    // The effects play on the top layer (without one they are skipped).
    void SetUp() override {
        // The base set-up has to run first, because it provides the running scene that the layer
        // is added to.
        LegionPanelsTest::SetUp();
        Layer* top = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
    }
    LegionTrasurePanel* open(int contribution) {
        // The contribution is set before the panel opens, since the panel takes its figure from
        // the controller at that time.
        legion()->setCurContribution(contribution);
        views()->open(ViewIds::kLegionTreasure, PanelArgs{});
        auto* panel = dynamic_cast<LegionTrasurePanel*>(views()->getPanelById(ViewIds::kLegionTreasure));
        // Waits for the second slot to hold its line, which means the latest openings have been
        // answered and shown.
        pumpUntil([&] { return panel && panel->logSlot(1) && panel->logSlot(1)->getChildrenCount() == 1; });
        return panel;
    }
    void costs(const char* json) {
        RefPtr<Dictionary> d(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json)));
        // The costs are kept on the player, so they hold for panels opened later; a test sets them
        // before calling open.
        player()->setBlessingCost(d.get());
    }
};

TEST_F(LegionTreasureTest, ABoxIsAffordableUpToItsCostAndAnUnknownCostLetsTheServerDecide) {
    const struct {
        const char* costs;
        int contribution;
        bool affordable[3];
    } cases[] = {
        {R"({"1":"100","2":"300","3":"800"})", 300, {true, true, false}},
        {R"({"1":"100","2":"300","3":"800"})", 299, {true, false, false}},
        {R"({"1":"100"})", 0, {false, true, true}},
        {"{}", 0, {true, true, true}},
    };
    for (const auto& c : cases) {
        costs(c.costs);
        LegionTrasurePanel* panel = open(c.contribution);
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < 3; ++i) {
            legionTrasureItem* box = panel->boxAt(i);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isAffordable(), c.affordable[i])
                << c.costs << " " << c.contribution << " box " << i;
            // The cost label tells the same as the flag: colour 28 when affordable, 42 when not.
            EXPECT_EQ(box->getCostLabel()->getFontFillColor(), fillOf(c.affordable[i] ? 28 : 42));
        }
        views()->close(ViewIds::kLegionTreasure);
    }
    // An unknown cost reads "?", never an index out of range.
    costs("{}");
    // Built on its own, without a panel, after the costs were emptied. Type 2 still has its name,
    // and type 4 has no kind.
    RefPtr<legionTrasureItem> box(legionTrasureItem::create(2));
    EXPECT_EQ(labelText(box->getCostLabel()), "?");
    EXPECT_EQ(labelText(box->getNameLabel()), "白银宝箱");
    EXPECT_EQ(legionTrasureItem::kindOf(4), nullptr);
}

TEST_F(LegionTreasureTest, OpeningCreditsTheRewardOnceAndShowsTheTwoLatest) {
    costs(R"({"1":"100","2":"300","3":"800"})");
    player()->setGold(50);
    LegionTrasurePanel* panel = open(400);
    ASSERT_NE(panel, nullptr);
    // The latest openings at building: the own one says "you", another member's name + "obtained".
    auto* first = dynamic_cast<BlessingLogItem*>(panel->logSlot(0)->getChildren()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelText(first->getNameLabel()), "于禁获得了");
    // The panel's latest openings are asked with list view 3; the records panel uses 1 and 2 for
    // its lists.
    EXPECT_EQ(game.messagesOfType(15083)[0].paraNumber("ListView"), 3);

    // Boxes are counted from 0 and types from 1, so box 1 is sent as "BoxType" 2.
    legionTrasureItem* silver = panel->boxAt(1);
    panel->clickBoxhandler(silver);
    EXPECT_TRUE(panel->isOpening());
    panel->clickBoxhandler(panel->boxAt(0)); // one opening at a time
    // The 150 comes from the reply: the cost taken off locally would give 400 - 300 = 100. The
    // gold grows by 100, from 50 to 150, as soon as the reply is in.
    ASSERT_TRUE(pumpUntil([&] { return panel->getContribution() == 150; }));
    EXPECT_EQ(game.countOf(15082), 1u);
    EXPECT_EQ(game.messagesOfType(15082)[0].paraNumber("BoxType"), 2);
    EXPECT_EQ(legion()->getCurContribution(), 150);
    EXPECT_EQ(labelText(panel->getContributionLabel()), "150");
    EXPECT_EQ(player()->getGold(), 150);
    // 150 left: the silver box (300) is out of reach now.
    EXPECT_FALSE(panel->boxAt(1)->isAffordable());
    EXPECT_TRUE(panel->boxAt(0)->isAffordable());
    // Three logs: the first two, the first in slot 0.
    ASSERT_EQ(panel->logSlot(0)->getChildrenCount(), 1u);
    ASSERT_EQ(panel->logSlot(1)->getChildrenCount(), 1u);
    // The opening plays, then the reward flies; the gold is not credited again on landing.
    ASSERT_TRUE(driveUntil([&] { return !panel->isOpening(); }));
    stepSeconds(2, 0.1f);
    EXPECT_EQ(player()->getGold(), 150);
    // The next box may open while nothing is under way.
    panel->clickBoxhandler(panel->boxAt(0));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15082) == 2; }));
}

TEST_F(LegionTreasureTest, ARefusedOpeningLetsThePlayerTryAgainAndAClosedPanelIsNotCalled) {
    costs(R"({"1":"100","2":"300","3":"800"})");
    LegionTrasurePanel* panel = open(400);
    ASSERT_NE(panel, nullptr);
    game.refuse(15082, R"({"e":"x"})");
    panel->clickBoxhandler(panel->boxAt(0));
    // A refusal ends the opening state at once and keeps the 400, so the next click on the same
    // box goes through.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15082) == 1 && !panel->isRequestPending(); }));
    EXPECT_FALSE(panel->isOpening());
    EXPECT_EQ(panel->getContribution(), 400);

    game.accept(15082, R"({"Left":"300","RewardType":"3","GoodsId":"3","GoodsNum":"10","BagFull":"1"})");
    // A weak pointer does not keep the panel alive, so it can show below that closing destroys it.
    WeakPtr<LegionTrasurePanel> weak(panel);
    panel->clickBoxhandler(panel->boxAt(0));
    ASSERT_TRUE(pumpUntil([&] { return weak.get() && weak.get()->getContribution() == 300; }));
    EXPECT_TRUE(toasted("背包已满，奖励已发往邮箱"));
    // Closed while the opening plays: its callbacks find nothing.
    views()->close(ViewIds::kLegionTreasure);
    // Draining the pool lets go of references that wait for the end of the frame; until then the
    // closed panel could still exist.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
    // Runs time on past the moments when the opening's callbacks would have fired, with the panel
    // gone.
    stepSeconds(3, 0.1f);
}

TEST_F(LegionTreasureTest, AnUnansweredOpeningLetsThePlayerOpenAgainAndALateOneStillCredits) {
    costs(R"({"1":"100","2":"300","3":"800"})");
    LegionTrasurePanel* panel = open(400);
    ASSERT_NE(panel, nullptr);
    player()->setCopper(0);
    // This answer belongs to the first opening. It is made when the request arrives and then held,
    // so the refusal scripted later does not change it.
    game.accept(15082, R"({"Left":"300","RewardType":"3","GoodsId":"3","GoodsNum":"10","BagFull":"0"})");
    game.holdReplies(true);
    panel->clickBoxhandler(panel->boxAt(0));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15082) == 1; }));
    EXPECT_TRUE(panel->isOpening());
    // After the time-out the boxes can be opened again, but nothing has been credited, as the
    // outcome is not known.
    stepSeconds(BaseView::requestTimeout() + 1, 0.5f);
    EXPECT_FALSE(panel->isOpening()) << "the time-out lets the boxes open again";
    EXPECT_EQ(player()->getCopper(), 0);
    // Another box opened meanwhile (and refused): the late answer's effect still plays over the first.
    legionTrasureItem* first = panel->boxAt(0);
    // The place of the first box is noted before another is clicked, because the late effect has
    // to play there and not over box 2.
    const Point firstAt = first->getParent()->convertToWorldSpace(first->getPosition());
    game.refuse(15082, R"({"e":"x"})");
    panel->clickBoxhandler(panel->boxAt(2));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15082) == 2; }));
    game.holdReplies(false);
    // Both held replies are let go together: the acceptance for the first box and the refusal for
    // the other.
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return panel->getContribution() == 300; }));
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    EXPECT_FLOAT_EQ(panel->getEffectPoint().x, firstAt.x);
    // The effect plays above the box, and the rise is divided by the content scale to turn it into
    // points.
    EXPECT_FLOAT_EQ(panel->getEffectPoint().y, firstAt.y + LegionTrasurePanel::kEffectRise / scale);
    EXPECT_EQ(player()->getCopper(), 10) << "the late opening is credited";
    ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
    // The copper is read again after settling, so a second credit of the same reply would show as
    // 20.
    settle();
    EXPECT_EQ(player()->getCopper(), 10);
    stepSeconds(3, 0.1f);
    EXPECT_FALSE(panel->isOpening());
}

TEST_F(LegionTreasureTest, TheRecordsButtonLeavesForTheRecordsAndTheirReturnComesBack) {
    LegionTrasurePanel* panel = open(0);
    ASSERT_NE(panel, nullptr);
    // Leaving for the records and coming back are checked without pumping: in both directions one
    // view is closed and the other opened within the call.
    panel->clickLucky();
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionTreasure), nullptr);
    auto* lucky = dynamic_cast<LegionLucky*>(views()->getPanelById(ViewIds::kLegionLucky));
    ASSERT_NE(lucky, nullptr);
    lucky->returnBlessingPanel();
    EXPECT_EQ(views()->getViewById(ViewIds::kLegionLucky), nullptr);
    EXPECT_NE(views()->getViewById(ViewIds::kLegionTreasure), nullptr);
}

TEST(LegionBlessingLine, AShortNameReadsAsYou) {
    // The limit is two bytes: an empty name and "a" become the line for the player, while "ab" is
    // shown as it is. A longer text is taken over unchanged, so the caller has to add the word for
    // "obtained" itself.
    const struct {
        std::string name, shown;
    } cases[] = {{"", "你获得了"}, {"a", "你获得了"}, {"ab", "ab"}, {"于禁获得了", "于禁获得了"}};
    for (const auto& c : cases) {
        RefPtr<BlessingLogItem> line(BlessingLogItem::create(3, 1, c.name, 5));
        ASSERT_NE(line, nullptr);
        if (line->getNameLabel()) {
            EXPECT_EQ(labelText(line->getNameLabel()), c.shown) << c.name;
        }
    }
}

// --- the treasure-box records -------------------------------------------------------------------------

TEST(LegionLuckyRows, DescriptionsAreCutOnACharacterBoundary) {
    const std::string han = "曹"; // three bytes
    // The limit counts bytes, not characters. 79 bytes stay as they are, and from 80 on the dots
    // are added, even at exactly 80 where no byte is lost.
    const struct {
        std::string text, shown;
    } cases[] = {
        {std::string(79, 'a'), std::string(79, 'a')},
        {std::string(80, 'a'), std::string(80, 'a') + "..."},
        {std::string(81, 'a'), std::string(80, 'a') + "..."},
        // 26 three-byte characters and two letters: 80 bytes, the 80-byte cut falls on a boundary.
        {std::string(2, 'a') +
             [&] {
                 std::string s;
                 for (int i = 0; i < 26; ++i)
                     s += han;
                 return s;
             }(),
         std::string(2, 'a') +
             [&] {
                 std::string s;
                 for (int i = 0; i < 26; ++i)
                     s += han;
                 return s;
             }() +
             "..."},
        // One letter and 27 characters (82 bytes): the cut backs off to 79 bytes.
        {std::string(1, 'a') +
             [&] {
                 std::string s;
                 for (int i = 0; i < 27; ++i)
                     s += han;
                 return s;
             }(),
         std::string(1, 'a') +
             [&] {
                 std::string s;
                 for (int i = 0; i < 26; ++i)
                     s += han;
                 return s;
             }() +
             "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegionLuckyItem::cutDescription(c.text), c.shown) << c.text.size();
    // A four-byte character across the cut backs off by two; bytes that are not UTF-8 (a run of
    // continuation bytes) are cut at 80 instead of backing off to nothing.
    const std::string face = "\xF0\x9F\x98\x80";
    // The cut backs off by three bytes at most. After 77 letters the lead byte lies three back and
    // is dropped with its tail; after 76 it lies four back, out of reach, and the text is cut at
    // 80 with the lead byte and three tail bytes kept.
    const std::string tail(10, '\x80');
    const struct {
        std::string text, shown;
    } unusual[] = {
        {std::string(78, 'a') + face, std::string(78, 'a') + "..."},
        {std::string(77, 'a') + "\xF0" + tail, std::string(77, 'a') + "..."},
        {std::string(76, 'a') + "\xF0" + tail,
         std::string(76, 'a') + "\xF0" + std::string(3, '\x80') + "..."},
        {std::string(100, '\x80'), std::string(80, '\x80') + "..."},
        {std::string(81, '\xBF'), std::string(80, '\xBF') + "..."},
    };
    for (const auto& c : unusual)
        EXPECT_EQ(LegionLuckyItem::cutDescription(c.text), c.shown) << c.text.size();
    // Types 1 to 3 have a name; 0 and 4 on either side give an empty one.
    const struct {
        int type;
        std::string name;
    } boxes[] = {{1, "青铜宝箱"}, {2, "白银宝箱"}, {3, "黄金宝箱"}, {4, ""}, {0, ""}};
    for (const auto& b : boxes)
        EXPECT_EQ(LegionLuckyItem::getBoxName(b.type), b.name) << b.type;
}

TEST(LegionLuckyRows, RecordsSortByUnsignedTimeKeepingTheServersOrderForEqualTimes) {
    std::vector<tagPlayerItem> records(4);
    // The original place is kept in goodsNum, so the order after sorting can be read from it. The
    // two times of 100, at places 1 and 3, must stay in that order.
    const int times[] = {300, 100, -5, 100};
    for (int i = 0; i < 4; ++i) {
        records[static_cast<std::size_t>(i)].createTime = times[i];
        records[static_cast<std::size_t>(i)].goodsNum = i;
    }
    LegionLucky::sortInfo(records);
    // Read as unsigned, -5 is 4294967291 and goes last; as a signed number it would come first.
    const int order[] = {1, 3, 0, 2}; // -5 is the largest unsigned time
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(records[static_cast<std::size_t>(i)].goodsNum, order[i]) << i;
    RefPtr<Dictionary> entry(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"CreateTime":"1700000000","NickName":"曹仁","UserId":"301","RewardType":"0","GoodsId":"3","BoxType":"x"})")));
    // Numbers arrive as texts and are converted. A box type that is no number becomes 0, and
    // reward type 0 gives no gift name even though a goods id is present.
    const tagPlayerItem item = tagPlayerItem::fromReply(entry.get());
    EXPECT_EQ(item.createTime, 1700000000);
    EXPECT_EQ(item.userId, 301);
    EXPECT_EQ(item.boxType, 0);
    EXPECT_EQ(item.giftName, "");
}

TEST_F(LegionPanelsTest, TheRecordsShowOldestFirstTheFirstSentInDetailAndSwitchLists) {
    player()->setNickName("我");
    views()->open(ViewIds::kLegionLucky, PanelArgs{});
    auto* lucky = dynamic_cast<LegionLucky*>(views()->getPanelById(ViewIds::kLegionLucky));
    ASSERT_NE(lucky, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().size() == 2; }));
    // The list is sorted with the oldest on top, while the detail shows the first record in the
    // order the reply had, so it must be taken from the unsorted reply.
    EXPECT_EQ(lucky->getRecords()[0].nickName, "曹仁");  // the older one on top
    EXPECT_EQ(labelText(lucky->getNameLabel()), "于禁"); // the first as sent
    EXPECT_FALSE(lucky->getRecords()[0].giftName.empty());
    EXPECT_EQ(game.messagesOfType(15083)[0].paraNumber("ListView"), 1);
    ASSERT_NE(lucky->getRecordCheck(), nullptr);

    // The player's own list: asked with list view 2; the detail stays.
    game.accept(15083, R"({"PageNum":"1","MaxPage":"1","BoxLogs":[]})");
    // The check box is set first because showMyRecord reads it to decide which list to ask for: 2
    // when ticked, 1 when not.
    lucky->getRecordCheck()->setSelected(true);
    lucky->showMyRecord();
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().empty(); }));
    EXPECT_EQ(game.messagesOfType(15083)[1].paraNumber("ListView"), 2);
    // An empty list empties the records but not the detail, which still shows the record it had.
    EXPECT_EQ(labelText(lucky->getNameLabel()), "于禁");
    // A refused first page keeps what is shown.
    game.refuse(15083, R"({"e":"x"})");
    // Switching back is refused: the list view still changes to 1, but the records stay those of
    // the list shown before, which are none.
    lucky->getRecordCheck()->setSelected(false);
    lucky->showMyRecord();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15083) == 3 && !lucky->isRequestPending(); }));
    EXPECT_EQ(lucky->getListView(), 1);
    EXPECT_TRUE(lucky->getRecords().empty());
}

TEST_F(LegionPanelsTest, WithNoRecordsTheDetailShowsThePlayerWithoutAReward) {
    // The name is set before the panel opens, because the detail falls back to it when the reply
    // has no records.
    player()->setNickName("我");
    game.accept(15083, R"({"PageNum":"1","MaxPage":"1"})");
    views()->open(ViewIds::kLegionLucky, PanelArgs{});
    auto* lucky = dynamic_cast<LegionLucky*>(views()->getPanelById(ViewIds::kLegionLucky));
    ASSERT_NE(lucky, nullptr);
    // The records are empty before and after this reply, so the wait is on the first-reply flag
    // and not on their number.
    ASSERT_TRUE(pumpUntil([&] { return !lucky->isFirstReply(); }));
    EXPECT_EQ(labelText(lucky->getNameLabel()), "我");
    EXPECT_EQ(labelText(lucky->getRewardLabel()), "");
    EXPECT_EQ(lucky->getTable()->getRowNumber(), 0);
}

namespace {
// Like logPage, for the box records. Times fall by one per row, so a page is sent newest first and
// the panel has to turn it round: with a base time of 1000 and ten rows, row 9 has 991 and ends up
// on top.
std::string luckPage(int page, int maxPage, int rows, int baseTime) {
    std::string body = R"({"PageNum":")" + std::to_string(page) + R"(","MaxPage":")" +
                       std::to_string(maxPage) + R"(","BoxLogs":[)";
    for (int i = 0; i < rows; ++i)
        body += std::string(i ? "," : "") + R"({"NickName":"p)" + std::to_string(page) + "_" +
                std::to_string(i) + R"(","BoxType":"1","CreateTime":")" + std::to_string(baseTime - i) +
                R"("})";
    return body + "]}";
}
} // namespace

TEST_F(LegionPanelsTest, AnEarlierRecordsPageGoesAboveAndAFailedOneIsAskedAgain) {
    game.accept(15083, luckPage(1, 2, 10, 1000));
    views()->open(ViewIds::kLegionLucky, PanelArgs{});
    auto* lucky = dynamic_cast<LegionLucky*>(views()->getPanelById(ViewIds::kLegionLucky));
    ASSERT_NE(lucky, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().size() == 10; }));
    EXPECT_TRUE(lucky->getTable()->getIsScroll());
    TableViewCell* shown = lucky->getTable()->cellAtIndex(5);
    ASSERT_NE(shown, nullptr);
    game.refuse(15083, R"({"e":"x"})");
    // Showing a row near the top asks for the page after the current one, since older records
    // belong above. The refusal leaves page 1 and its ten records.
    lucky->tableListCellWithShowed(shown, 2, false);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15083) == 2 && !lucky->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(15083)[1].paraNumber("PageNum"), 2);
    EXPECT_EQ(lucky->getPage(), 1);
    EXPECT_EQ(lucky->getRecords().size(), 10u);

    // Three rows with times 500, 499 and 498, all older than the 991 to 1000 of page 1.
    game.accept(15083, luckPage(2, 2, 3, 500));
    shown = lucky->getTable()->cellAtIndex(5);
    ASSERT_NE(shown, nullptr);
    lucky->tableListCellWithShowed(shown, 1, false);
    // 10 + 3 = 13 records. The new page takes places 0 to 2 with its oldest, "p2_2", first, and
    // the former top "p1_9" moves to place 3.
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().size() == 13; }));
    EXPECT_EQ(game.messagesOfType(15083)[2].paraNumber("PageNum"), 2);
    EXPECT_EQ(lucky->getRecords()[0].nickName, "p2_2"); // the earlier page, sorted, above
    EXPECT_EQ(lucky->getRecords()[3].nickName, "p1_9");
    EXPECT_EQ(lucky->getPage(), 2);
    // The last page is in: nothing more is asked.
    shown = lucky->getTable()->cellAtIndex(5);
    if (shown) lucky->tableListCellWithShowed(shown, 0, false);
    settle();
    EXPECT_EQ(game.countOf(15083), 3u);
}

TEST_F(LegionPanelsTest, AnUnansweredRecordsPageEndsAtTheTimeOutAndItsLateReplyIsAddedOnce) {
    // Page 1 answered as it comes; later pages answered below, by hand and late.
    game.setScript(15083, [](const WirePeer::Message& m) {
        // As with the log: a later page gets no answer from the script, so the test decides when
        // its reply comes.
        if (m.paraNumber("PageNum") > 1) return std::vector<std::string>{};
        return std::vector<std::string>{WirePeer::replyJson(m, 1, luckPage(1, 2, 10, 1000))};
    });
    views()->open(ViewIds::kLegionLucky, PanelArgs{});
    auto* lucky = dynamic_cast<LegionLucky*>(views()->getPanelById(ViewIds::kLegionLucky));
    ASSERT_NE(lucky, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().size() == 10; }));
    TableViewCell* shown = lucky->getTable()->cellAtIndex(5);
    ASSERT_NE(shown, nullptr);
    lucky->tableListCellWithShowed(shown, 2, false);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15083) == 2; }));
    EXPECT_TRUE(lucky->isPageLoading());
    // Goes past the time-out: the wait ends, the list can scroll again, and the page stays at 1 so
    // that the same page can be asked for again.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_FALSE(lucky->isPageLoading()) << "the time-out ended the wait";
    EXPECT_TRUE(lucky->getTable()->getIsScroll());
    EXPECT_EQ(lucky->getPage(), 1);
    // Asked again; both answers come late and page 2 goes in once.
    lucky->tableListCellWithShowed(shown, 2, false);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(15083) == 3; }));
    // Two requests for page 2 are outstanding, and both are answered here. The three rows must go
    // in once, giving 13 and not 16.
    for (const WirePeer::Message& m : game.messagesOfType(15083))
        if (m.paraNumber("PageNum") == 2) {
            ASSERT_TRUE(game.sendJson(WirePeer::replyJson(m, 1, luckPage(2, 2, 3, 500))));
        }
    ASSERT_TRUE(pumpUntil([&] { return lucky->getRecords().size() == 13 && !lucky->isRequestPending(); }));
    settle();
    EXPECT_EQ(lucky->getRecords().size(), 13u);
    EXPECT_EQ(lucky->getPage(), 2);
}

// --- the pushes of the legion boss -----------------------------------------------------------------------

TEST_F(LegionPanelsTest, TheMembershipAndBossFightPushesReachTheBus) {
    RefPtr<Heard> closed = hear("206");
    // A push of 113 with "ClubId" 0 says the player has no legion any more: the flag is cleared,
    // and event 206 is sent as if a boss fight had ended.
    ASSERT_TRUE(game.push(113, R"({"ClubId":"0"})"));
    ASSERT_TRUE(pumpUntil([&] { return closed->count == 1; }));
    EXPECT_FALSE(legion()->getHasLegion());
    RefPtr<Heard> opened = hear("205");
    // These two pushes reach the bus under their own numbers as event names. The 206 is the second
    // one heard by closed, hence its count of 2.
    ASSERT_TRUE(game.push(205));
    ASSERT_TRUE(game.push(206));
    ASSERT_TRUE(pumpUntil([&] { return opened->count == 1 && closed->count == 2; }));
}

} // namespace

namespace {
TEST_F(LegionPanelsTest, RefusedInformationAndLatestOpeningsChangeNothing) {
    LegionModel* record = legion()->getMyLegionModel();
    // An old name in the record shows whether a reply wrote to it.
    record->setLegionName("旧名");
    game.refuse(15062, R"({"e":"无法获取"})");
    LegionInfoPanel* info = openInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(record->getLegionName(), "旧名");
    // The management button is built from an accepted reply, so after a refusal there is none.
    EXPECT_EQ(info->getManageBtn(), nullptr);
    EXPECT_FALSE(toasted("无法获取")); // the panel says nothing of its own
    EXPECT_TRUE(legion()->getHasLegion());

    // An accepted reply without a legion clears both flags but has no "BaseInfo", and the record
    // keeps the old name.
    game.accept(15062, R"({"HasClub":"0"})");
    info->refresh();
    ASSERT_TRUE(pumpUntil([&] { return !legion()->getHasLegion(); }));
    EXPECT_FALSE(player()->getHasLegion());
    EXPECT_STREQ(record->getLegionName(), "旧名");

    game.refuse(15083, R"({"e":"记录不可用"})");
    views()->open(ViewIds::kLegionTreasure, PanelArgs{});
    auto* boxes = dynamic_cast<LegionTrasurePanel*>(views()->getPanelById(ViewIds::kLegionTreasure));
    ASSERT_NE(boxes, nullptr);
    // Here the reason is shown as a toast, unlike with the information request, and both slots
    // stay empty.
    ASSERT_TRUE(pumpUntil([&] { return toasted("记录不可用"); }));
    EXPECT_EQ(boxes->logSlot(0)->getChildrenCount(), 0u);
    EXPECT_EQ(boxes->logSlot(1)->getChildrenCount(), 0u);
}
} // namespace

namespace {

// The legion's requests whose reply writes what the server changed hold the screen while they are out,
// and their reply, once let through, still writes it: a treasure box's reward and contribution (15082),
// a leave (15072, the legion given up), a creation (15060, its gold and the new legion) and an
// application to a legion that admits at once (15064, the player a member once the hub it opens has
// loaded).
class LegionHeldRequestsTest : public testsupport::HeldRows<LegionPanelsTest> {};

TEST_F(LegionHeldRequestsTest, EachStoringRequestHoldsTheScreenUntilItsReplyWritesItsChange) {
    // Declared outside the rows because the lambdas of one row share them: the first sets the
    // pointer, and the later ones use it through the reference capture.
    LegionTrasurePanel* treasure = nullptr;
    LegionInfoPanel* info = nullptr;
    LegionJoinPanel* join = nullptr;
    LegionCreatePanel* create = nullptr;
    // A row gives a name, the request type, the steps that prepare it, the action that sends it
    // and a condition that is true once its reply has been written. checkHeldRows runs them in
    // this order.
    const std::vector<testsupport::HeldRow> rows = {
        {"a creation", LegionCreatePanel::kCreateType,
         [&] {
             // Without a legion the event below opens the window for creating and joining. The
             // gold is exactly the price, so it must end at 0, and id 57 cannot be mistaken for
             // the 7 of the fixture.
             legion()->setLegionID(0);
             player()->setGold(LegionCreatePanel::price());
             game.accept(LegionCreatePanel::kCreateType, R"({"ClubId":57})");
             GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION",
                                                                          nullptr);
             xTab* window = tabOf(ViewIds::kLegionCreateJoin);
             // A failed assertion in a lambda leaves just that lambda, not the test.
             ASSERT_NE(window, nullptr);
             create = dynamic_cast<LegionCreatePanel*>(window->getViewByIndex(0));
             ASSERT_NE(create, nullptr);
             create->getNameField()->setContentText("曹魏");
         },
         [&] { create->clickCreteHandler(); },
         [&] { return legion()->getLegionID() == 57 && player()->getGold() == 0; }},
        {"an application admitted at once", LegionJoinPanel::kApplyType,
         [&] {
             legion()->setLegionID(0);
             game.accept(LegionJoinPanel::kApplyType, R"({"Passed":1,"ClubId":7})");
             GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_CREATELEGION",
                                                                          nullptr);
             xTab* window = tabOf(ViewIds::kLegionCreateJoin);
             ASSERT_NE(window, nullptr);
             window->switchTo(1);
             join = dynamic_cast<LegionJoinPanel*>(window->getViewByIndex(1));
             ASSERT_NE(join, nullptr);
             // The list of legions has to be in before applying, since the application needs one
             // of them to go to.
             ASSERT_TRUE(
                 pumpUntil([&] { return join->getLegions().size() == 2 && !join->isRequestPending(); }));
         },
         [&] { join->clickApplyHD(); },
         [&] {
             // The hub must be open and the window for joining gone, besides the two flags,
             // because membership is complete only with the hub loaded.
             return player()->getHasLegion() && legion()->getHasLegion() &&
                    views()->getViewById(ViewIds::kLegionOverall) != nullptr &&
                    tabOf(ViewIds::kLegionCreateJoin) == nullptr;
         }},
        {"a treasure box", 15082,
         [&] {
             RefPtr<Dictionary> costs(
                 dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"1":"100","2":"300","3":"800"})")));
             player()->setBlessingCost(costs.get());
             legion()->setCurContribution(400);
             // Starting from 0 copper and 400 contribution, the reply is written when there are 10
             // copper and 300 contribution left.
             player()->setCopper(0);
             game.accept(15082,
                         R"({"Left":"300","RewardType":"3","GoodsId":"3","GoodsNum":"10","BagFull":"0"})");
             views()->open(ViewIds::kLegionTreasure, PanelArgs{});
             treasure = dynamic_cast<LegionTrasurePanel*>(views()->getPanelById(ViewIds::kLegionTreasure));
             // Lets the panel's own request for the latest openings finish, so the box request is
             // the one that is out.
             settle();
         },
         [&] { treasure->clickBoxhandler(treasure->boxAt(0)); },
         [&] { return player()->getCopper() == 10 && legion()->getCurContribution() == 300; }},
        {"a leave", 15072,
         [&] {
             // Type 3 is a plain member, who may leave. Both answers are scripted before the panel
             // opens, the information first because opening asks for it.
             game.accept(15062, infoBody(3));
             game.accept(15072, "{}");
             legion()->setLegionID(7);
             info = openInfo();
         },
         [&] { info->sureExitLegion(); }, [&] { return legion()->getLegionID() == -1; }},
    };
    checkHeldRows(rows);
}

} // namespace
