// The building panels' requests whose reply writes what the server changed, each by the panel's own
// action against the loopback game peer with its reply held: while it is out the screen takes no touch
// (the frame's close included, so no close drops the reply); released, the reply's change is written
// and the screen is free again.
#include "buildings/AchievementCell.h"
#include "buildings/AchievementPanel.h"
#include "buildings/BuildingInfoPanel.h"
#include "buildings/BuildingTestData.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/TrainingPanel.h"
#include "buildings/UpGrading.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;

namespace {

// Looked up afresh on each call, because a row's act and written run after its open has returned
// and keep no pointer. The dynamic_cast gives null when no view is open under the id or it is of
// another type.
TrainingPanel* training() {
    return dynamic_cast<TrainingPanel*>(panels()->getPanelById(ViewIds::kTraining));
}

UpGrading* progress() {
    return dynamic_cast<UpGrading*>(panels()->getPanelById(ViewIds::kUpGrading));
}

using buildingtest::addRecord;
using buildingtest::now;
using buildingtest::trainingSample;

// Runs each row through HeldRows on top of the loopback peer. The player's money and workers set
// in SetUp are the base the rows' expected numbers are counted from, so a change here changes
// every expected sum in the table.
class StoredRepliesTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Singleton<TimerManager>::instance()->openTimer();
        player()->setShugunLevel(2);
        player()->setCopper(100000);
        player()->setGold(100000);
        player()->setWorkerTotal(2);
        // No worker is free at the start, so the cancelled upgrade must bring the count to exactly
        // 1.
        player()->setFreeWorker(0);
        // Built last, once the base fixture stands, and given up in TearDown before the base is
        // taken down.
        screen = std::make_unique<testsupport::HeldScreen>();
    }
    void TearDown() override {
        // The cells kept by the achievement row go first, while the screen and the base fixture
        // still exist.
        cells.clear();
        screen.reset();
        PanelNetTest::TearDown();
    }
    // Opens a view and returns only once its loading request is over, so that a row's own request
    // is the one then held. The expectations do not stop the test, and the result is null when the
    // view is not a T, so callers test it.
    template <typename T> T* openView(int viewId, PanelArgs args = {}) {
        EXPECT_TRUE(panels()->open(viewId, args));
        auto* panel = dynamic_cast<T*>(panels()->getPanelById(viewId));
        if (panel) {
            EXPECT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        }
        return panel;
    }
    TrainingPanel* openTraining() {
        // The reply is set before the view opens, because opening is what sends the information
        // request.
        game.accept(TrainingPanel::kInfoType, trainingSample());
        return openView<TrainingPanel>(ViewIds::kTraining, {.first = 9});
    }
    // A finger on the frame's close button of a view.
    static void tapClose(int viewId) {
        // The asserts leave only this function, not the caller; the caller's comparison of panels
        // before and after then still runs.
        StyleCommon* frame = panels()->getViewById(viewId);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->getCloseBtn(), nullptr);
        testsupport::tap(3, testsupport::centreOf(frame->getCloseBtn()));
    }

    std::unique_ptr<testsupport::HeldScreen> screen;
    std::vector<RefPtr<TableViewCell>> cells;
};

} // namespace

TEST_F(StoredRepliesTest, EachHoldsTheScreenUntilItsReplyWhichWritesTheChange) {
    // Each row is one request: open brings the panel to the point before the player's action, act
    // sends it, and written reads the records. The lambdas take the fixture by reference and must
    // run within this test.
    const struct {
        const char* name;
        int type;
        int viewId;
        const char* reply;
        // Opens the panel (its loading answered); false when it could not.
        std::function<bool()> open;
        // The player's action.
        std::function<void()> act;
        // Whether the reply's change is in the player's records.
        std::function<bool()> written;
    } rows[] = {
        {"cancelling an upgrade (15003)", UpGrading::kCancelType, ViewIds::kUpGrading, "{}",
         [&] {
             addRecord(5, 2, 2, 3600);
             UpGrading* panel =
                 openView<UpGrading>(ViewIds::kUpGrading, {.operation = 2, .first = 5, .second = 1});
             return panel != nullptr;
         },
         [] { progress()->sureMessBox(); },
         [&] {
             // Half of the next level's 9000 back, and the worker.
             BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildInfoFromID(5, false);
             // 100000 copper plus half of 9000 is 104500, the free workers go from 0 to 1, and the
             // record has lost its upgrade flag. The record is tested for null before it is read.
             return player()->getCopper() == 104500 && player()->getFreeWorker() == 1 && record &&
                    !record->getUpGradeFlag();
         }},
        {"a speed-up item (15902)", UpGrading::kItemType, ViewIds::kUpGrading, "{}",
         [&] {
             addRecord(5, 2, 3, 9000);
             // Two items in stock, so that a count of 1 afterwards shows exactly one used rather
             // than an emptied stock.
             goods()->setPropNumByitemId(UpGrading::kSpeedItemId, 2);
             UpGrading* panel =
                 openView<UpGrading>(ViewIds::kUpGrading, {.operation = 2, .first = 5, .second = 1});
             if (!panel) return false;
             panel->getPropnNum();
             return true;
         },
         [] { progress()->toUseCar(); },
         [&] {
             BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildInfoFromID(5, false);
             // The record was added with 9000 and must now end 1800 s from the present, which is
             // 7200 less.
             return goods()->getPropNumByitemId(UpGrading::kSpeedItemId) == 1 && record &&
                    static_cast<int>(record->getUpTime()) - now() == 1800;
         }},
        {"an achievement's claim (15112)", AchievementCell::kClaimType, ViewIds::kAchievement, "{}",
         [&] {
             // Kind 5 at level 1 gives 50 gold.
             game.accept(AchievementPanel::kListType,
                         R"({"Achieves":{"a0":{"Finished":"0","AchieveType":"5","CurrentAchieve":"100000",)"
                         R"("NextAchieveId":"1"}}})");
             auto* panel = openView<AchievementPanel>(ViewIds::kAchievement);
             if (!panel) return false;
             // The table cell is filled by hand instead of by a drawn table. The list in the
             // fixture holds a reference, since act and the claim's reply come after this lambda
             // has returned.
             cells.emplace_back(TableViewCell::create());
             panel->tableListCellWithShowed(cells.back().get(), 0, true);
             // The claim button's cell sits under tag 1; act casts that child without testing it,
             // so a missing one has to fail the opening here.
             return cells.back()->getChildByTag(1) != nullptr;
         },
         [&] { dynamic_cast<AchievementCell*>(cells.back()->getChildByTag(1))->buttonCallBack(); },
         [&] { return player()->getGold() == 100050; }},
        {"a training (15090)", TrainingPanel::kTrainType, ViewIds::kTraining,
         R"({"Cost":"100","General":{"IsTraining":"1","GeneralId":"505","StartTime":"1700000000",)"
         R"("CompleteTime":"1700028800","TrainExp":"6","ExpValue":"10"}})",
         [&] { return openTraining() != nullptr; }, [] { training()->trainGeneral(); },
         [&] { return player()->getCopper() == 99900; }},
        {"a training's cancel (15091)", TrainingPanel::kCancelType, ViewIds::kTraining,
         R"({"GainValue":"500"})",
         [&] {
             TrainingPanel* panel = openTraining();
             // Without a panel there is no list to search, and the row ends as not opened.
             if (!panel) return false;
             // 502 is training in the sample.
             for (int i = 0; i < static_cast<int>(panel->getGenerals()->count()); ++i)
                 if (static_cast<GeneralModel*>(panel->getGenerals()->objectAtIndex(i))->getGeneralId() ==
                     502)
                     panel->TableListCellWithSelected(nullptr, i);
             // The cancel goes out for the selected general, so the row counts as opened only when
             // 502 really is the one selected.
             return panel->getGeneralId() == 502;
         },
         [] { training()->cancelGeneralTrain(); }, [&] { return player()->getCopper() == 100500; }},
        {"a rapid training (15093)", TrainingPanel::kRapidType, ViewIds::kTraining,
         R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30","CostValue":"5",)"
         R"("General":{"GeneralId":"505","ExpValue":"100","GeneralLevel":"2"}})",
         [&] { return openTraining() != nullptr; }, [] { training()->suddenTrain(); },
         [&] { return player()->getGold() == 99995; }},
        {"clearing the cooldown (15094)", TrainingPanel::kCooldownType, ViewIds::kTraining,
         R"({"CDValue":"0","IsOverFlow":"0","GoldenCost":"7"})", [&] { return openTraining() != nullptr; },
         [] { training()->speedTime(); }, [&] { return player()->getGold() == 99993; }},
        {"a training queue (15099)", TrainingPanel::kBuyQueueType, ViewIds::kTraining,
         R"({"NextQueCost":"200"})", [&] { return openTraining() != nullptr; },
         [] { training()->sendMsgBuyQue(); },
         [] {
             TrainingPanel* panel = training();
             // The sample has 2 queues, so one bought makes 3, and 200 is the next price from the
             // reply. The reply names no price paid, so the gold is only checked to have fallen.
             return panel && panel->getTrainQueNum() == 3 && panel->getAddQueCost() == 200 &&
                    player()->getGold() < 100000;
         }},
        {"dismissing the wounded (15104)", BuildingInfoPanel::kHurtType, ViewIds::kBuildingInfo, "{}",
         [&] {
             addRecord(41, 7, 1, 0);
             auto* panel = openView<BuildingInfoPanel>(ViewIds::kBuildingInfo, {.first = 41});
             if (!panel) return false;
             Dictionary* data = Dictionary::create();
             // The key is the row's number as text: row 3 below finds its count of 120000 under
             // "3".
             data->setObject(String::create("120000"), "3");
             panel->setRows({3}, data);
             // Picks the row as a player would. This belongs to the opening, so that act is the
             // confirmation alone.
             panel->toClick(Integer::create(3));
             return true;
         },
         [] {
             dynamic_cast<BuildingInfoPanel*>(panels()->getPanelById(ViewIds::kBuildingInfo))
                 ->OkButtonCallBack();
         },
         // The barracks hold no count by type here: the reply ends the request and changes nothing else.
         [&] {
             auto* panel = dynamic_cast<BuildingInfoPanel*>(panels()->getPanelById(ViewIds::kBuildingInfo));
             return panel && !panel->isRequestPending();
         }},
    };
    // One row at a time on the same fixture: each must leave no view, cell or changed money to the
    // next.
    for (const auto& row : rows) {
        const testsupport::HeldRow held{row.name,
                                        row.type,
                                        [&] {
                                            // The row's reply is set before the panel opens, so it
                                            // is in place whenever act sends the request.
                                            game.accept(row.type, row.reply);
                                            // This assert ends the lambda, not the test; the
                                            // failure is recorded all the same.
                                            ASSERT_TRUE(row.open());
                                        },
                                        row.act,
                                        row.written,
                                        [&] {
                                            // The panel is noted before the tap and compared after
                                            // it. The same pointer means that the tap neither
                                            // closed the view nor led to a new one under the same
                                            // id.
                                            BaseView* panel = panels()->getPanelById(row.viewId);
                                            tapClose(row.viewId);
                                            // Gives a close that did get through the time to take
                                            // effect before the lookup.
                                            settle();
                                            return panel && panels()->getPanelById(row.viewId) == panel;
                                        }};
        expectHeld(held);
        panels()->removeAllView();
        cells.clear();
        settle();
        // Lets timed things left by the reply, such as a toast, run out before the next row.
        stepSeconds(6, 0.25f);
        // The rows count from round sums: without this the training's 99900 would carry over, and
        // the cancel after it would end at 100400 instead of 100500.
        player()->setCopper(100000);
        player()->setGold(100000);
        player()->setFreeWorker(0);
    }
}
