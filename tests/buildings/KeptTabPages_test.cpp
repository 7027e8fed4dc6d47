// The tab pages that keep their replies across a switch: the training ground as the generals window's page
// and the general training's two pages. Each row shows its page as the first of two tabs, sends the
// page's action with the replies held, lets the request time out, switches to the other tab, then lets
// the accepted reply through: the hidden page writes the change, once.
#include "buildings/BuildingTestData.h"
#include "buildings/TrainingPanel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "generals/GeneralTrain.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TempDir.h"
#include "ui/BaseView.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The callers cast the result straight to a Dictionary, so the text must have a JSON object, not
// an array, at its root.
engine::Object* json(const std::string& text) {
    return CJsonReader::CJsonToObject(text.c_str());
}

class KeptTabPagesTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        Singleton<TimerManager>::instance()->openTimer();
        auto* reply = static_cast<engine::Dictionary*>(
            json(testsupport::readAll(std::string(VELMO_TEST_DATA) + "/generals/15013.json")));
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(reply->objectForKey("Generals")));
        // General 3 gets the same location, 77, that showTrain passes to GeneralTrain.
        Singleton<GeneralListModel>::instance()->getGeneralFromID(3)->setLocation(77);
        // Two of goods 1101 go into the bag, so the card training row can see the count fall to
        // exactly 1.
        bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(json(
            R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"}}})")));
        player()->setShugunLevel(3);
        // Round starting balances: the rows check the exact balance after one change, such as
        // 100000 - 480.
        player()->setGold(100000);
        player()->setCopper(100000);
        player()->setJCoin(50000);
        global()->setFreeTrainNum(0);
        // Two seconds keep the wait in check short. The setting is static and outlives the
        // fixture, so TearDown puts it back to 0.
        BaseView::setRequestTimeout(2);
    }
    void TearDown() override {
        // check clears window when it runs to its end. It is still set here only when a fatal
        // assertion left check early.
        if (window) window->removeFromParent();
        window = nullptr;
        BaseView::setRequestTimeout(0);
        global()->setFreeTrainNum(0);
        PanelNetTest::TearDown();
    }
    // The page as the first of two tabs, shown and its own load answered.
    void showAsTab(BaseView* page, engine::SEL_CallFuncO reload) {
        // other comes from new with a reference of its own. page gets an extra one here, so it
        // does not depend on the caller's reference, which showTrain drops as soon as it returns.
        page->retain();
        auto* other = new BaseView();
        window = xTab::create(page->getContentSize(), 1);
        window->initWithLayers(page, other, nullptr);
        window->intiLabel("page", "other", nullptr);
        window->addFun(page, reload, nullptr);
        window->addFun(other, callfuncO_selector(BaseView::update), nullptr);
        popup->addChild(window.get());
        window->switchTo(0);
        settle();
        // A fatal assertion only leaves this helper, not the test: the failure is recorded and the
        // caller still gets its page.
        ASSERT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
    }
    // Goes through the tab button's click handler, as a tap does, and not through switchTo.
    void touchTab(int index) { window->clickLabelHadler(window->getTabBtnByIndex(index)); }

    struct Row {
        const char* name;
        long long type;
        std::string reply;
        std::function<BaseView*()> show; // the page up, its own loads answered
        std::function<void()> act;       // the page's action, which sends type
        std::function<bool()> written;   // exact values: a change written twice reads false
    };
    // The order matters: replies are held before the action, so none can arrive early; the clock
    // is moved only once the peer has the request; the tab is switched only after the timeout.
    // When the reply is let through, the request is no longer pending and its page is hidden.
    void check(const Row& row) {
        SCOPED_TRACE(row.name);
        BaseView* page = row.show();
        ASSERT_NE(page, nullptr);
        game.accept(row.type, row.reply);
        // The count before the action is the baseline, so the check asks for exactly one request
        // more, whatever was sent before.
        const std::size_t sent = game.countOf(row.type);
        game.holdReplies(true);
        row.act();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(row.type) == sent + 1; }));
        // One second past the limit: with the fixture's timeout of 2 this steps 3 seconds.
        stepSeconds(BaseView::requestTimeout() + 1);
        ASSERT_FALSE(page->isRequestPending()) << "timed out";
        touchTab(1);
        ASSERT_EQ(window->getCurrentIndex(), 1);
        // Neither the timeout nor the switch may write anything. This also proves that the
        // condition does not hold before the reply, so the wait below means something.
        EXPECT_FALSE(row.written());
        game.holdReplies(false);
        EXPECT_GE(game.releaseHeld(), 1u);
        EXPECT_TRUE(pumpUntil(row.written)) << "the hidden page writes the change";
        // More frames and a further second give a second write time to show. A cost of 480 taken
        // twice would leave 99040 and not 99520, and the exact comparison would fail.
        settle();
        stepSeconds(1);
        EXPECT_TRUE(row.written()) << "once";
        // The timeout and the switch must not have sent the request again.
        EXPECT_EQ(game.countOf(row.type), sent + 1);
        window->removeFromParent();
        window = nullptr;
        settle();
    }
    engine::RefPtr<xTab> window;
};

} // namespace

TEST_F(KeptTabPagesTest, ALateAcceptedReplyIsWrittenOnceByTheHiddenPage) {
    TrainingPanel* training = nullptr;
    GeneralTrain* train = nullptr;
    // Each row builds a new page from the sample reply, so training counts do not carry over from
    // row to row. The pointer is captured by reference, and the row's other functions therefore
    // see the current page.
    const auto showTraining = [&]() -> BaseView* {
        game.accept(TrainingPanel::kInfoType, buildingtest::trainingSample());
        training = TrainingPanel::create(0, 0);
        if (!training) return nullptr;
        showAsTab(training, callfuncO_selector(TrainingPanel::ShowfreshInfo));
        return training;
    };
    const auto showTrain = [&](int mode) {
        // mode is copied because it is a parameter of the outer lambda and is gone when the inner
        // one runs. The rest are references to locals of the test, which outlive the rows.
        return [&, mode]() -> BaseView* {
            // adopt takes over the reference from new, and made drops it on return. By then
            // showAsTab has retained the page, so train stays valid.
            auto made = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(77, mode));
            train = made.get();
            showAsTab(train, callfuncO_selector(GeneralTrain::refresh));
            return train;
        };
    };
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    const std::string sample = testsupport::readAll(std::string(VELMO_TEST_DATA) + "/generals/15010.json");
    GeneralModel* kept = nullptr;
    int keptForce = 0;
    const Row rows[] = {
        {"training 505", TrainingPanel::kTrainType,
         R"({"Cost":"480","General":{"GeneralId":"505","IsTraining":"1","StartTime":"1700000700",)"
         R"("CompleteTime":"1700029500","TrainExp":"12","ExpValue":"20"}})",
         showTraining, [&] { training->trainGeneral(); },
         [&] {
             // 99520 copper is left after the cost of 480.
             return player()->getCopper() == 100000 - 480 && training->getTrainingCount() == 2 &&
                    training->getModelByGeneralId(505)->getTrainingState() == 1;
         }},
        {"cancelling 502", TrainingPanel::kCancelType, R"({"GainValue":"240"})", showTraining,
         [&] {
             training->TableListCellWithSelected(nullptr, 2);
             training->cancelGeneralTrain();
         },
         [&] {
             // The reply's 240 is added to the copper, and the free count goes from 0 to 1.
             return player()->getCopper() == 100000 + 240 && global()->getFreeTrainNum() == 1 &&
                    training->getTrainingCount() == 0;
         }},
        {"rapid training", TrainingPanel::kRapidType,
         R"({"IsOverFlow":"0","CDValue":"300","Multiple":"2","TrainExp":"40","CostValue":"20",)"
         R"("General":{"GeneralId":"505","ExpValue":"60","IsTraining":"0","GeneralLevel":"9"}})",
         showTraining, [&] { training->suddenTrain(); },
         [&] { return player()->getGold() == 100000 - 20 && training->getRapidLeft() == 6; }},
        {"clearing the cooldown", TrainingPanel::kCooldownType, R"({"CDValue":"0","GoldenCost":"30"})",
         showTraining, [&] { training->speedTime(); }, [&] { return player()->getGold() == 100000 - 30; }},
        {"buying a queue", TrainingPanel::kBuyQueueType, R"({"NextQueCost":"200"})", showTraining,
         [&] { training->sendMsgBuyQue(); },
         [&] {
             return training->getTrainQueNum() == 3 && global()->getFreeTrainNum() == 1 &&
                    training->getAddQueCost() == 200;
         }},
        {"the card training", GeneralTrain::kTrainType, sample, showTrain(3), [&] { train->toTrainClick(); },
         [&] {
             // One of the two cards is used up, and the general in the shared roster has the new
             // force.
             return bag()->getPropModelByCarType(1101)->getGoodsNum() == 1 &&
                    roster->getGeneralFromID(3)->getForceValue() == 63;
         }},
        // The sample's training adds 3 to the force of the general it is kept for.
        {"the keep of a training", GeneralTrain::kKeepType, "{}",
         [&]() -> BaseView* {
             BaseView* page = showTrain(1)();
             kept = train->currentGeneral();
             // A null page makes check stop at its first assertion, before any action runs on it.
             if (!kept) return nullptr;
             // Read before the training and not written as a constant, because the roster is
             // shared and the card training row has already changed it.
             keptForce = kept->getForceValue();
             train->toTrainClick();
             // The training itself runs with replies flowing. Its arrows must be up and its
             // request finished before check holds replies and sends the keep.
             if (!pumpUntil([&] { return train->arrowsShown() && !train->isRequestPending(); }))
                 return nullptr;
             return page;
         },
         [&] { train->toSaveClick(); }, [&] { return kept->getForceValue() == keptForce + 3; }},
    };
    for (const Row& row : rows) {
        check(row);
        // The rows count from these balances. Without the reset, the second row would start at
        // 99520 and never reach 100000 + 240. The bag and the roster are not reset.
        player()->setGold(100000);
        player()->setCopper(100000);
        global()->setFreeTrainNum(0);
    }
}
