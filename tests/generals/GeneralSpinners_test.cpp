// The generals' requests that hold the loading spinner until their reply (training with military
// resource or gold, opening a skill slot, both skill re-rolls) and the one that goes without it
// (training with a card), on the loopback game peer: the reply held, the spinner looked at, the reply
// let go, the spinner looked at again.
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {
// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/generals/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GeneralSpinnersTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Without the loaded replies the peer could not answer the requests, so the test stops
        // here if they are missing.
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        PlayerInfo* player = ::player();
        // Enough of the three currencies that no training or re-roll is stopped for want of them
        // before it is sent.
        player->setJCoin(50000);
        player->setGold(100000);
        player->setScoin(100000);
    }
    void TearDown() override {
        // The fixture's own reference goes first, so that removing the views can let go of the
        // panel while the network part still stands.
        train = nullptr;
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    static GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // There is one loading view for the whole process, so this tells about the spinner whichever
    // panel raised it.
    static bool spinning() { return Singleton<LoadingView>::instance()->isLoading(); }
    // A training panel of mode on the roster of the sample reply, two training cards in the bag.
    GeneralTrain* openTraining(int mode) {
        // Roster and bag are filled before the panel is made, because it picks its general and
        // reads his cards from them.
        auto* reply = CJsonReader::CJsonToObject(fileText("15013.json").c_str());
        roster()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(static_cast<engine::Dictionary*>(reply)->objectForKey("Generals")));
        bag()->setBackPackListInfo(static_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
            R"({"Size":"40","GS":{"1":{"BagId":"1","GoodsType":"2","GoodsId":"1101","GoodsNum":"2"}}})")));
        // The panel opens for building 77 and shows the general stationed there first. General 3
        // is the one whose card, 1101, is in the bag.
        if (GeneralModel* third = roster()->getGeneralFromID(3)) third->setLocation(77);
        // adopt takes over the reference that new created instead of adding a second one.
        train = engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(77, mode));
        popup->addChild(train.get());
        return train.get();
    }
    // The own roster's exclusive skill page with general 1 shown.
    GeneralExclusiveSkill* openSkills() {
        // Waits until the page exists, shows general 1 and has no request of its own under way, so
        // that the request sent later is the only one pending. Gives null when that does not
        // happen in time, which the caller's check reports.
        GeneralsInfoControl* control = GeneralsInfoControl::instance();
        control->openPanel(kOpenPanelDetailAndSkill, 0, false);
        if (!pumpUntil([&] {
                GeneralExclusiveSkill* s = control->getSkillPanel();
                return s && s->getCurrentGeneral() && s->getCurrentGeneral()->getGeneralId() == 1 &&
                       !s->isRequestPending();
            }))
            return nullptr;
        return control->getSkillPanel();
    }
    engine::RefPtr<GeneralTrain> train;
};
} // namespace

TEST_F(GeneralSpinnersTest, TheSpinnerStandsUntilTheReplyExactlyWhereTheRequestHoldsIt) {
    // Opening and sending are separate steps because the replies are held only between them.
    struct Case {
        const char* name;
        long long type;
        bool spinner;
        std::function<BaseView*()> open;
        // Sends the request on the panel open.
        std::function<void(BaseView*)> send;
    };
    // mode is captured by value in the inner function, which runs long after the call that
    // received mode has returned.
    auto training = [&](int mode) { return [this, mode]() -> BaseView* { return openTraining(mode); }; };
    auto trains = [](BaseView* panel) { static_cast<GeneralTrain*>(panel)->toTrainClick(); };
    auto skills = [this]() -> BaseView* { return openSkills(); };
    const Case cases[] = {
        {"training with military resource", GeneralTrain::kTrainType, true, training(1), trains},
        {"training with gold", GeneralTrain::kTrainType, true, training(2), trains},
        {"training with a card", GeneralTrain::kTrainType, false, training(3), trains},
        {"opening a skill slot", GeneralExclusiveSkill::kOpenType, true, skills,
         [](BaseView* panel) {
             // The slot has to be touched first, as OpenSkill takes no argument and works on the
             // one chosen. Slot 2 is used for opening and slot 1 for the re-rolls.
             auto* skill = static_cast<GeneralExclusiveSkill*>(panel);
             skill->touchSlot(2);
             skill->OpenSkill();
         }},
        {"the ordinary re-roll", GeneralExclusiveSkill::kRerollType, true, skills,
         [](BaseView* panel) {
             auto* skill = static_cast<GeneralExclusiveSkill*>(panel);
             skill->touchSlot(1);
             skill->callOrdinarySuccinct();
         }},
        {"the advanced re-roll", GeneralExclusiveSkill::kRerollType, true, skills,
         [](BaseView* panel) {
             auto* skill = static_cast<GeneralExclusiveSkill*>(panel);
             skill->touchSlot(1);
             skill->OkReconfirmedByAdvanced();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases send the same type to the same peer, so only the growth of the count tells
        // that this case's request has arrived.
        const std::size_t before = game.countOf(c.type);
        BaseView* panel = c.open();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(spinning());
        // Held only now, since the page may need replies of its own to open.
        game.holdReplies(true);
        c.send(panel);
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == before + 1; }));
        // The request is pending in all six cases, the card training included; only the spinner
        // sets them apart.
        EXPECT_TRUE(panel->isRequestPending());
        EXPECT_EQ(spinning(), c.spinner);
        // Holding ends before the held reply is let go, so whatever the page sends next is
        // answered as usual.
        game.holdReplies(false);
        game.releaseHeld();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isRequestPending(); }));
        EXPECT_FALSE(spinning());
        // The panel is dropped, the views are removed and the traffic settles, so that the next
        // case begins with no spinner and no open request.
        train = nullptr;
        panels()->removeAllView();
        settle();
    }
}
