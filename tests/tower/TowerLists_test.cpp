// Where the tower's and the team instances' lists are drawn: within their panel, over the layout area
// whose place (offset by the panel's place in the window) is where their touches are read, not at the
// panel's corner.
#include "battle/BattleViewIds.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "tower/LimitTimeWarView.h"
#include "tower/MushoudenController.h"
#include "tower/MushoudenView.h"
#include "tower/SelectPartnerView.h"
#include "tower/SiegeAttack.h"
#include "tower/TowerViewIds.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Opens each panel in turn, takes its lists' grids and compares two places for each: where the
// grid is drawn on screen and where its stored position puts it for touches. Both are brought into
// the panel's own coordinates first, so they can be compared wherever the window stands. The
// fixture supplies the player and one team instance that the panels need to fill themselves, and
// closes whatever is still open afterwards.
class TowerListsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        PlayerInfo* player = ::player();
        player->setCurrScene(kSceneCity);
        player->setLevel(60);
        player->setActionPoint(50);
        // The partner selection is opened below with first 7 and second 2; this ward has that id
        // and that difficulty, so the controller holds the instance the panel asks for.
        engine::RefPtr<engine::Object> list(CJsonReader::CJsonToObjectHaveInt(
            R"({"flag":1,"body":{"TeamWards":[{"TeamWardId":"7","IsOpen":"1","GeneralType":"101",)"
            R"("ActPointNeed":"6","Count":"2","DefOpen":"3","Difficult":"2","Rewards":[]}]}})"));
        Singleton<MushoudenController>::instance()->setMushoudenViewInfo(list.get());
    }
    void TearDown() override {
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // The panel of viewId, or the first page of its tab window.
    template <class Panel> static Panel* shown(int viewId) {
        // An id that is not open gives null here; both casts then give null too, and the caller's
        // ASSERT reports it.
        BaseView* framed = panels()->getPanelById(viewId);
        if (auto* window = dynamic_cast<xTab*>(framed))
            return dynamic_cast<Panel*>(window->getViewByIndex(0));
        return dynamic_cast<Panel*>(framed);
    }
    // Finds the first grid among the list's direct children. A null or childless list gives null,
    // so the test fails at its check and not by a crash.
    static engine::Node* gridOf(engine::Node* list) {
        if (!list || !list->getChildren()) return nullptr;
        for (engine::Object* child : *list->getChildren())
            if (auto* grid = dynamic_cast<ZZ_TableGrid*>(child)) return grid;
        return nullptr;
    }
};

} // namespace

TEST_F(TowerListsTest, EachListIsDrawnWhereItsTouchesAreRead) {
    // The panels do not exist yet when this table is built, so each case carries a function that
    // finds its panel and lists; it is called only after the panel has opened and settled.
    const struct Case {
        const char* name;
        int viewId;
        PanelArgs args;
        std::function<std::pair<BaseView*, std::vector<ZZ_TableView*>>()> lists;
    } cases[] = {
        {"timed war", ViewIds::kLimitTimeWar, PanelArgs{},
         [] {
             auto* war = shown<LimitTimeWarView>(ViewIds::kLimitTimeWar);
             // The pair's types are spelled out because a braced list has no type of its own from
             // which make_pair could deduce the vector.
             return std::make_pair<BaseView*, std::vector<ZZ_TableView*>>(war, {war->getRewardList()});
         }},
        {"siege", ViewIds::kSiegeAttack, PanelArgs{},
         [] {
             SiegeAttack* siege = shown<SiegeAttack>(ViewIds::kSiegeAttack);
             return std::make_pair<BaseView*, std::vector<ZZ_TableView*>>(
                 siege, {siege->getOpponentList(), siege->getRewardList()});
         }},
        {"team instances", ViewIds::kTeamInstanceFirst, PanelArgs{},
         [] {
             MushoudenView* view = shown<MushoudenView>(ViewIds::kTeamInstanceFirst);
             return std::make_pair<BaseView*, std::vector<ZZ_TableView*>>(
                 view, {view->getList(), view->getRewardStrip()});
         }},
        {"partner selection", ViewIds::kTeamInstanceSecond, PanelArgs{.first = 7, .second = 2},
         [] {
             auto* view = shown<SelectPartnerView>(ViewIds::kTeamInstanceSecond);
             return std::make_pair<BaseView*, std::vector<ZZ_TableView*>>(view, {view->getList()});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(panels()->open(c.viewId, c.args));
        settle();
        settle();
        const auto [panel, lists] = c.lists();
        ASSERT_NE(panel, nullptr);
        // Taking the panel's world corner off the grid's world place leaves the place inside the
        // panel: a grid at (130, 90) in a panel at (100, 50) is drawn at (30, 40).
        const engine::Point corner = panel->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point offset = panels()->getTargetRelativeViewOffset(panel->getContentSize());
        for (ZZ_TableView* list : lists) {
            engine::Node* grid = gridOf(list);
            ASSERT_NE(grid, nullptr);
            // Both the area's place in the panel: as drawn, and as the touches read it.
            const engine::Point drawn = grid->convertToWorldSpace(engine::Point(0, 0)) - corner;
            // The grid's position includes the panel's place in the window, so that offset comes
            // off; in the same example what is left must be (30, 40) again.
            const engine::Point read = grid->getPosition() - offset;
            EXPECT_NEAR(drawn.x, read.x, 0.5f);
            EXPECT_NEAR(drawn.y, read.y, 0.5f);
            // Without this check, a grid lying at the panel's corner in both readings would pass
            // the two comparisons above with (0, 0).
            EXPECT_GT(read.x + read.y, 0.0f) << "the area stands away from the panel's corner";
        }
        panels()->removeAllView();
    }
}
