// The props whose use opens a window instead of asking the server, used from the backpack over the
// loopback game peer: the window is up by its view id first and asks its own data, which the peer
// answers; and the answers asked before a window (formation, eligibility) opening it from the reply.
#include "barracks/BarracksViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "inventory/BackpackPanel.h"
#include "inventory/InventoryViewIds.h"
#include "recruit/RecruitViewIds.h"

#include "barracks/AssistFight.h"
#include "barracks/BarracksController.h"
#include "barracks/EmbattleView.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/model/BackPackModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/BackpackTest.h"
#include "recruit/RisingStar.h"
#include "ui/PanelText.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A fixture body of tests/data.
std::string dataFile(const std::string& name) {
    // A file that can't be opened yields an empty string rather than an error here, so a wrong
    // name shows up only later, in the checks on the reply built from it.
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The roster, the barracks numbers and the city context are singletons that outlive a test, so
// each test first sets the ones its checks depend on.
class BackpackItemUseTest : public BackpackTest {
protected:
    void SetUp() override {
        BackpackTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a peer
        // lacking its replies; TearDown still runs.
        ASSERT_TRUE(game.loadFeatureReplies(VELMO_TEST_DATA));
    }
    void TearDown() override {
        // Views go first, then the context's pointer to the map, then the map itself, so the
        // context is not left pointing at a layer already taken off the scene. The base fixture is
        // torn down last.
        panels()->removeAllView();
        Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
        if (map) map->removeFromParentAndCleanup(true);
        BackpackTest::TearDown();
    }
    static GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    static BarracksController* barracks() { return Singleton<BarracksController>::instance(); }
    // Compares the localised text behind the key with the toasts running at the moment of the
    // call. Text sent by the server has no key and has to be compared directly.
    static bool toastShown(const std::string& key) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == panelText(key)) return true;
        return false;
    }
    // The roster empty, or holding one general.
    static void setRoster(bool oneGeneral) {
        // Replacing the list with an empty array first means generals left by an earlier case or
        // test do not count.
        roster()->updateGeneralListInfo(engine::Array::create());
        if (oneGeneral) roster()->addGeneralMess(101, 1, 1);
    }
    // The city map of the sample assets with the building of the type open or not.
    void cityWith(int type, bool open) {
        // Kept in the member before anything can fail, so TearDown can take the map off the scene
        // even when a check below stops this helper.
        map = NewCityLayer::create(true);
        ASSERT_NE(map, nullptr);
        engine::Director::sharedDirector()->getRunningScene()->addChild(map);
        Singleton<CityContext>::instance()->setCityMapLayer(map);
        settle(1);
        // A fatal assertion in a helper returns from the helper only: the test is marked failed
        // but its body goes on after the call.
        ASSERT_NE(map->getBuildingByType(static_cast<BuildType>(type), 1), nullptr) << type;
        map->setBuildOpen(static_cast<BuildType>(type), open);
    }
    // The backpack with one stack of the prop selected.
    BackpackPanel* backpackWith(int goodsId) {
        game.bag().set(20, 1, props({{goodsId, 3}}));
        BackpackPanel* panel = open();
        // Null stands for two failures, the panel not opening and another prop being selected, so
        // a caller's single null check covers both.
        if (panel && (!panel->getSelectedEntry() || panel->getSelectedEntry()->getGoodsId() != goodsId))
            return nullptr;
        return panel;
    }
    // Null both when nothing is up under the formation id and when the view there is not a tab
    // window.
    xTab* formationWindow() const { return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kEmbattle)); }

    // Null while no city is set up; whoever removes the map early must reset this, or TearDown
    // would use it again.
    NewCityLayer* map = nullptr;
};

TEST_F(BackpackItemUseTest, TheFormationPropOpensTheAssistTabFirstAndItsPageAsksTheFormation) {
    setRoster(true);
    // Starting from 0 makes the 250 checked at the end attributable to the page's reply.
    barracks()->setAllSoldierNum(0);
    BackpackPanel* panel = backpackWith(701);
    ASSERT_NE(panel, nullptr);
    // Counts are compared with a baseline taken just before the action, so requests made earlier
    // do not matter.
    const std::size_t formations = game.countOf(EmbattleView::kLoadType);
    panel->onBtnUse();
    // Up at once, before any answer: the two tabs on the assist page, the backpack gone.
    xTab* tab = formationWindow();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    EXPECT_NE(dynamic_cast<AssistFight*>(tab->getViewByIndex(1)), nullptr);
    auto* page = dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMode(), 0) << "built with 0: no building";
    EXPECT_EQ(global()->getequipValue(), 0);
    EXPECT_TRUE(page->isRequestPending());
    // The page is up but still empty: the window must not wait for the answer, which fills the two
    // rows further down.
    EXPECT_EQ(page->getRows()->count(), 0u);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBackpack), nullptr);
    // The page's own request brings the formation (tests/data/generals/15101.json).
    ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    // Exactly one more request: opening the window and showing its page must not both ask.
    EXPECT_EQ(game.countOf(EmbattleView::kLoadType), formations + 1);
    EXPECT_EQ(barracks()->getAllSoldierNum(), 250);
    EXPECT_EQ(page->getRows()->count(), 2u);
    EXPECT_EQ(game.countOf(BackpackPanel::kUseType), 0u);
}

TEST_F(BackpackItemUseTest, APropThatOpensAWindowNeedsItsGeneralOrItsBuildingAndNeverAsksToUse) {
    // A row's open flag matters only when a building is named. The recruit row opens its window
    // with an empty roster, while 701 with an empty roster gives the toast and still closes the
    // backpack.
    const struct Case {
        int goodsId;
        int building; // 0: none needed
        bool open;
        bool generals;
        int viewId;           // the window up afterwards, 0 for none
        const char* titleKey; // its title
        const char* toastKey; // or the toast
        bool backpackStays;
    } cases[] = {
        {1705, 14, true, true, ViewIds::kRisingStar, "risingstar", nullptr, false},
        {1706, 14, true, true, ViewIds::kRisingStar, "risingstar", nullptr, false},
        {1705, 14, false, true, 0, nullptr, "notBuildingYet", true},
        {1720, 6, true, true, ViewIds::kTraining, "buildName6", nullptr, false},
        {1720, 6, false, true, 0, nullptr, "notBuildingYet", true},
        {1703, 0, false, true, ViewIds::kGeneralsRecruited, "RecruitGenerals", nullptr, false},
        {701, 0, false, false, 0, nullptr, "notGeneral", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goodsId) + (c.open ? " open" : " closed"));
        setRoster(c.generals);
        if (c.building) cityWith(c.building, c.open);
        BackpackPanel* panel = backpackWith(c.goodsId);
        ASSERT_NE(panel, nullptr);
        const std::size_t uses = game.countOf(BackpackPanel::kUseType);
        panel->onBtnUse();
        if (c.viewId) {
            ASSERT_NE(panels()->getPanelById(c.viewId), nullptr);
            EXPECT_EQ(panels()->getTitleById(c.viewId), panelText(c.titleKey));
        } else {
            EXPECT_EQ(formationWindow(), nullptr);
            EXPECT_EQ(panels()->getPanelById(ViewIds::kRisingStar), nullptr);
            EXPECT_EQ(panels()->getPanelById(ViewIds::kTraining), nullptr);
        }
        if (c.toastKey) {
            EXPECT_TRUE(toastShown(c.toastKey));
        }
        EXPECT_EQ(panels()->getPanelById(ViewIds::kBackpack) != nullptr, c.backpackStays);
        // Pumping before the count lets a use request sent late be noticed too.
        settle();
        EXPECT_EQ(game.countOf(BackpackPanel::kUseType), uses);
        panels()->removeAllView();
        if (map) {
            // Same order as in TearDown. Resetting the member lets the rows without a building run
            // with no city and keeps TearDown from removing the map twice.
            Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
            map->removeFromParentAndCleanup(true);
            map = nullptr;
        }
    }
}

TEST_F(BackpackItemUseTest, TheStarRisingPropOpensThePanelWhichListsTheEligibleGeneralsFromThePeer) {
    cityWith(14, true);
    BackpackPanel* panel = backpackWith(1705);
    ASSERT_NE(panel, nullptr);
    const std::size_t lists = game.countOf(RisingStar::kListType);
    panel->onBtnUse();
    auto* rising = dynamic_cast<RisingStar*>(panels()->getPanelById(ViewIds::kRisingStar));
    ASSERT_NE(rising, nullptr);
    // The list is empty until the reply arrives; the three generals then come from the peer's
    // loaded replies.
    EXPECT_EQ(rising->getGenerals()->count(), 0u);
    ASSERT_TRUE(pumpUntil([&] { return !rising->isRequestPending(); }));
    EXPECT_EQ(game.countOf(RisingStar::kListType), lists + 1);
    ASSERT_EQ(rising->getGenerals()->count(), 3u);
    EXPECT_EQ(rising->getGeneral(0)->getGeneralType(), 101);
}

TEST_F(BackpackItemUseTest, AFormationAnswerAskedFirstOpensTheAssistTabBuiltFromItOrShowsTheRefusal) {
    setRoster(false);
    // 7 differs from the 250 in the reply, so an unchanged 7 proves the refusal stored nothing,
    // and 250 later proves the accepted answer was stored.
    barracks()->setAllSoldierNum(7);
    // The prop only gets a backpack open: the request is made directly with its callback, without
    // going through onBtnUse.
    BackpackPanel* panel = backpackWith(1710);
    ASSERT_NE(panel, nullptr);
    // Refused: nothing stored, nothing opened, the server's text shown, the backpack stays.
    game.refuse(EmbattleView::kLoadType, R"({"-15101001":"no formation now"})");
    ASSERT_TRUE(panel->request(EmbattleView::kLoadType, engine::Dictionary::create(),
                               callfuncO_selector(BackpackPanel::openAssistFight)));
    ASSERT_TRUE(waitFor(panel));
    EXPECT_EQ(barracks()->getAllSoldierNum(), 7);
    EXPECT_EQ(formationWindow(), nullptr);
    EXPECT_NE(panels()->getPanelById(ViewIds::kBackpack), nullptr);
    bool serverText = false;
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == "no formation now") serverText = true;
    EXPECT_TRUE(serverText);

    // Accepted (tests/data/generals/15101.json): counts and generals stored, the window built from them.
    game.accept(EmbattleView::kLoadType, dataFile("generals/15101.json"));
    const std::size_t formations = game.countOf(EmbattleView::kLoadType);
    ASSERT_TRUE(panel->request(EmbattleView::kLoadType, engine::Dictionary::create(),
                               callfuncO_selector(BackpackPanel::openAssistFight)));
    // Waits for the window rather than the panel, because an accepted answer closes the backpack
    // and the panel pointer should not be relied on afterwards.
    ASSERT_TRUE(pumpUntil([&] { return formationWindow() != nullptr; }));
    EXPECT_EQ(barracks()->getAllSoldierNum(), 250);
    // 150 of the 250 are led by the general at position 1.
    EXPECT_EQ(barracks()->getNewRetainSoldieSum(), 100);
    ASSERT_NE(barracks()->getSoldierLevelDic(), nullptr);
    EXPECT_EQ(barracks()->getSoldierLevelDic()->count(), 1u);
    // The roster was emptied at the start, so both generals come from the reply.
    EXPECT_EQ(roster()->getGeneralSum(), 2);
    xTab* tab = formationWindow();
    EXPECT_EQ(tab->getCurrentIndex(), 1);
    auto* page = dynamic_cast<EmbattleView*>(tab->getViewByIndex(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRows()->count(), 2u);
    // With its rows already filled from the stored answer, the page has nothing to ask. The count
    // below confirms it: the backpack's own request makes it formations + 1, and a second one from
    // the page would make it + 2.
    EXPECT_FALSE(page->isRequestPending());
    EXPECT_EQ(panels()->getPanelById(ViewIds::kBackpack), nullptr);
    settle();
    EXPECT_EQ(game.countOf(EmbattleView::kLoadType), formations + 1);
}

TEST_F(BackpackItemUseTest, AnEligibilityAnswerAskedFirstOpensTheStarRisingOnlyWithAGeneral) {
    // A reply without the list is treated like one with an empty list: both show the same toast
    // and open nothing.
    const struct Case {
        const char* body; // null: refused
        bool opens;
        const char* shown; // the toast's text key, or the server's text when refused
    } cases[] = {
        {R"({"GeneralInfos":[{"GeneralType":101,"GeneralId":501}]})", true, nullptr},
        {R"({"GeneralInfos":[]})", false, "noThreeStar"},
        {R"({"MaxQuality":5})", false, "noThreeStar"},
        {nullptr, false, "not yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body ? c.body : "refused");
        BackpackPanel* panel = backpackWith(1710);
        ASSERT_NE(panel, nullptr);
        if (c.body)
            game.accept(RisingStar::kListType, c.body);
        else
            game.refuse(RisingStar::kListType, R"({"-15095001":"not yet"})");
        ASSERT_TRUE(panel->request(RisingStar::kListType, nullptr,
                                   callfuncO_selector(BackpackPanel::openRisingStar)));
        ASSERT_TRUE(waitFor(panel));
        EXPECT_EQ(panels()->getPanelById(ViewIds::kRisingStar) != nullptr, c.opens);
        if (c.shown) {
            bool shown = false;
            // A refusal's text is compared as it stands, while an accepted but empty answer shows
            // the panel text behind the key.
            for (CustomTip* tip : runningToasts())
                if (tip->getText() == (c.body ? panelText(c.shown) : std::string(c.shown))) shown = true;
            EXPECT_TRUE(shown);
        }
        // The first case leaves the star window up; without this the next case, which expects
        // none, would find it.
        panels()->removeAllView();
    }
}

} // namespace
