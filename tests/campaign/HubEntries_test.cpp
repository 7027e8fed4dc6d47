// The city's entries that open a battle mode's or a welfare panel by view id, each from its hub: the
// battle-modes hub's siege (402), world boss (520) and hero tower (5002), and the city hub's arena
// choice (270) and VIP gifts (350). Each opens its own panel in the standard frame under its title and
// asks what that panel first shows.
#include "activities/ActivitiesViewIds.h"
#include "activities/VipGift.h"
#include "arena/ArenaViewIds.h"
#include "arena/PVPSelectView.h"
#include "boss/BossViewIds.h"
#include "boss/WorldBossInfo.h"
#include "buildings/BuildLayerController.h"
#include "campaign/CampaignTest.h"
#include "campaign/CampaignViewIds.h"
#include "campaign/FightPanel.h"
#include "campaign/FightPanelModel.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "core/base/TimerManager.h"
#include "engine/Dictionary.h"
#include "tower/HeroTowerPanel.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
class HubEntriesTest : public CampaignTest {
public:
    void SetUp() override {
        CampaignTest::SetUp();
        player()->setLevel(30);
        player()->setGuideProcessId(1000);
        player()->setActionPoint(50);
        Singleton<TimerManager>::instance()->setServerTime(1700000000);
        Singleton<TimerManager>::instance()->openTimer();
        global()->setCastleCdValue(0);
        global()->setWorldBossIsOpen(0, false);
        city = BuildLayerController::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(city.get());
        Singleton<CityContext>::instance()->setBuildLayerController(city.get());
    }
    void TearDown() override {
        panels()->removeAllView();
        city = nullptr;
        CampaignTest::TearDown();
    }
    // The battle-modes hub framed as the battle window holds it, and one of its modes touched.
    void fromBattleModes(int mode) {
        auto* hub = new FightPanel();
        hub->autorelease();
        engine::RefPtr<FightPanel> hold(hub);
        panels()->PopUpView(hub, ViewIds::kBattleEntry, {});
        hub->toUpdataEntryState(nullptr);
        const auto& entries = hub->getEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->getFightType() == mode) {
                const int columns = hub->getColumnCount();
                hub->toClickEntry(static_cast<int>(i) % columns, static_cast<int>(i) / columns);
                return;
            }
        ADD_FAILURE() << "mode " << mode << " is not listed";
    }
    engine::RefPtr<BuildLayerController> city;
};
} // namespace

TEST_F(HubEntriesTest, EachEntryOpensItsPanelByViewIdFramedUnderItsTitle) {
    PopUpViewManager* panels = ::panels();
    const struct Case {
        int viewId;
        std::function<void(HubEntriesTest*)> open;
        const char* title;
        int request; // asked as the panel shows; 0: nothing
        std::function<bool(BaseView*)> isItsPanel;
    } cases[] = {
        {ViewIds::kSiegeAttack, [](HubEntriesTest* t) { t->fromBattleModes(2); }, "quickFun5", 0,
         [](BaseView* p) { return dynamic_cast<SiegeAttack*>(p) != nullptr; }},
        {ViewIds::kWorldBoss, [](HubEntriesTest* t) { t->fromBattleModes(5); }, "worldBossTitle",
         WorldBossInfo::kInfoRequest,
         [](BaseView* p) {
             // The information is the first of the world boss's two tabs.
             auto* tabs = dynamic_cast<xTab*>(p);
             return tabs && dynamic_cast<WorldBossInfo*>(tabs->getViewByIndex(0)) != nullptr;
         }},
        // From the city the tower is the first page of its three-tab window, which has no title.
        {ViewIds::kHeroTower, [](HubEntriesTest* t) { t->fromBattleModes(6); }, "",
         HeroTowerPanel::kDataRequest,
         [](BaseView* p) {
             auto* tabs = dynamic_cast<xTab*>(p);
             return tabs && tabs->getViewByIndex(2) && !tabs->getViewByIndex(3) &&
                    dynamic_cast<HeroTowerPanel*>(tabs->getViewByIndex(0)) != nullptr;
         }},
        {ViewIds::kPVPSelect,
         [](HubEntriesTest* t) {
             t->city->openViewByViewId(0, ViewIds::kPVPSelect, 0, 0, engine::Dictionary::create());
         },
         "jingJiChang", 0, [](BaseView* p) { return dynamic_cast<PVPSelectView*>(p) != nullptr; }},
        {ViewIds::kVipGift,
         [](HubEntriesTest* t) { t->city->openViewByViewId(0, ViewIds::kVipGift, 0, 0, nullptr); },
         "vipGiftLabel", VipGift::kDataType,
         [](BaseView* p) { return dynamic_cast<VipGift*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewId);
        const size_t asked = c.request ? game.countOf(c.request) : 0;
        c.open(this);
        BaseView* panel = panels->getPanelById(c.viewId);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.isItsPanel(panel));
        EXPECT_EQ(panels->getStyleById(c.viewId), 0);
        EXPECT_EQ(panels->getTitleById(c.viewId), *c.title ? panelText(c.title) : std::string());
        // A battle mode leaves the battle window for its own.
        EXPECT_EQ(panels->getPanelById(ViewIds::kBattleEntry), nullptr);
        if (c.request) {
            EXPECT_TRUE(pumpUntil([&] { return game.countOf(c.request) == asked + 1; }));
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        panels->close(c.viewId);
        EXPECT_EQ(panels->getPanelById(c.viewId), nullptr);
    }
}
