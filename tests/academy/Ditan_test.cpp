// The blessing altar on the sample assets against the loopback game peer: its grades and prices, the
// prayer with its effect, charge and blessing, the check against the balance, a refusal, the currency
// the reply names, and the opening from the catalog and the city hub's road.
#include "academy/AcademyViewIds.h"
#include "academy/Ditan.h"
#include "academy/DitanCell.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "net/base/CJsonReader.h"
#include "support/HeldScreen.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {
PopUpViewManager* views() {
    return panels();
}

// Every test starts with prices of 10, 20 and 30, 1000 Mcoin and 100 Scoin, so each grade can be
// paid for until a test lowers a balance or takes the prices away itself.
class DitanTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        setFee(R"({"1":"10","2":"20","3":"30"})");
        player()->setMcoin(1000);
        player()->setScoin(100);
    }
    // The JSON keys count from "1" while the grades passed to pray count from 0, so grade 1 is
    // priced by key "2" at 20. A null fee sets no price table at all.
    static void setFee(const char* fee) {
        goods()->setAltarLandFee(fee ? dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(fee)) : nullptr);
    }
    // All views go first, so each call in a loop gets a newly opened altar and a pointer from an
    // earlier round must not be used again. The result is null when the panel is absent or is not
    // a Ditan, hence the ASSERT_NE after each call.
    Ditan* open(int building = 7) {
        views()->removeAllView();
        views()->open(ViewIds::kDitan, PanelArgs{.first = building});
        return dynamic_cast<Ditan*>(views()->getPanelById(ViewIds::kDitan));
    }
    // Matches the whole text against every toast still running, including those left by an earlier
    // round of a loop.
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
};
} // namespace

TEST_F(DitanTest, ShowsTheThreeGradesWithTheLoginPricesTheMcoinAndNoBlessingYet) {
    Ditan* altar = open();
    ASSERT_NE(altar, nullptr);
    const char* names[] = {"平和祈福", "虔诚祈福", "狂热祈福"};
    const char* prices[] = {"10", "20", "30"};
    for (int i = 0; i < Ditan::kGrades; ++i) {
        SCOPED_TRACE(i);
        DitanCell* cell = altar->getCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getName()), names[i]);
        EXPECT_EQ(textOf(cell->getPrice()), prices[i]);
    }
    EXPECT_EQ(textOf(altar->getMcoinLabel()), "1000");
    EXPECT_EQ(textOf(altar->getDescription()), "");
    EXPECT_EQ(altar->getBuildingId(), 7);
}

TEST_F(DitanTest, APrayerSendsItsGradePlaysTheEffectThenChargesAndShowsTheBlessing) {
    Ditan* altar = open();
    ASSERT_NE(altar, nullptr);
    // Grade 1 is the second grade, and it goes out counted from 1: both AltarType and Grade are 2
    // in the message.
    altar->pray(1);
    // Checked before anything is pumped: the shield has to be up as soon as pray returns, not only
    // once the reply is in.
    EXPECT_TRUE(altar->isShielded());
    // The effect's node shows that the reply has been handled, so the balance checked below is the
    // one between the reply and the charge.
    ASSERT_TRUE(pumpUntil([&] { return altar->getChildByTag(Ditan::kEffectTag) != nullptr; }));
    auto sent = game.messagesOfType(Ditan::kDrawType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("BuildingId"), 7);
    EXPECT_EQ(sent[0].paraNumber("AltarType"), 2);
    EXPECT_EQ(sent[0].paraNumber("Grade"), 2);
    // Nothing is charged while the effect plays.
    EXPECT_EQ(player()->getMcoin(), 1000);
    EXPECT_TRUE(altar->isShielded());
    // Half a second is enough for the effect to end. The charge, the blessing and the lifting of
    // the shield all hang on that end, so they are checked only after this step.
    stepSeconds(0.5, 0.05f);
    EXPECT_EQ(altar->getChildByTag(Ditan::kEffectTag), nullptr);
    EXPECT_EQ(player()->getMcoin(), 980);
    EXPECT_EQ(textOf(altar->getMcoinLabel()), "980");
    EXPECT_EQ(textOf(altar->getDescription()), "虔诚祈福：资源产量提升10%");
    EXPECT_TRUE(toastShown("虔诚祈福：资源产量提升10%"));
    EXPECT_FALSE(altar->isShielded());
}

// The panel going while the effect plays (a tap on the frame's close, every panel closed as a scene
// change does) charges the prayer then, once.
TEST_F(DitanTest, ThePanelGoingMidEffectChargesThePrayerOnce) {
    const testsupport::HeldScreen screen;
    // Both ways of leaving run through the same checks. An ASSERT that fails inside a leave
    // function returns from that function only, so the loop goes on and its own checks then report
    // the panel that is still open.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {{"the frame's close",
                  [] {
                      // The same id finds two objects: getViewById gives the frame, which has the
                      // close button, and getPanelById gives the altar inside it.
                      StyleCommon* frame = views()->getViewById(ViewIds::kDitan);
                      ASSERT_NE(frame, nullptr);
                      ASSERT_NE(frame->getCloseBtn(), nullptr);
                      testsupport::tap(4, testsupport::centreOf(frame->getCloseBtn()));
                  }},
                 {"every panel closed", [] { views()->removeAllView(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves 980 behind, so the balance is set again.
        player()->setMcoin(1000);
        Ditan* altar = open();
        ASSERT_NE(altar, nullptr);
        altar->pray(1);
        ASSERT_TRUE(pumpUntil([&] { return altar->getChildByTag(Ditan::kEffectTag) != nullptr; }));
        ASSERT_FALSE(testsupport::screenHeld());
        // Nothing is charged while the effect plays.
        EXPECT_EQ(player()->getMcoin(), 1000);
        c.leave();
        EXPECT_EQ(views()->getPanelById(ViewIds::kDitan), nullptr);
        // No time is stepped between leaving and this check: the charge has to come from the
        // panel's going itself, 1000 - 20 = 980.
        EXPECT_EQ(player()->getMcoin(), 980);
        // Runs through the time the effect would have needed. A second charge at its end would
        // show here as 960.
        stepSeconds(0.5, 0.05f);
        EXPECT_EQ(player()->getMcoin(), 980);
    }
}

TEST_F(DitanTest, AnUnansweredPrayerLiftsTheShieldAtTheTimeOut) {
    // The time-out is static in BaseView and would reach later tests. The destructor resets it
    // even when an ASSERT returns from the test early.
    struct RestoreTimeout {
        ~RestoreTimeout() { BaseView::setRequestTimeout(0); }
    } restore;
    BaseView::setRequestTimeout(2);
    game.setSilent(Ditan::kDrawType);
    Ditan* altar = open();
    ASSERT_NE(altar, nullptr);
    altar->pray(1);
    // Waits until the peer has counted the request, so the case is a prayer that was sent and got
    // no answer, not one that was never sent.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(Ditan::kDrawType) == 1; }));
    EXPECT_TRUE(altar->isShielded());
    // Three seconds in steps of a half go past the time-out of 2.
    stepSeconds(3, 0.5f);
    EXPECT_FALSE(altar->isShielded());
    EXPECT_EQ(player()->getMcoin(), 1000);
}

// A prayer at grade 0, then one at grade 2 while it is out (the shield takes that touch) and again
// after its time-out (sent), then the answers: each accepted prayer's effect plays over its own grade,
// and its end charges its own price and shows its own blessing; a refused one charges nothing.
TEST_F(DitanTest, EachPrayersReplyPlaysOverItsOwnGradeAndChargesItsOwnPrice) {
    // Where the effect of a prayer alone plays, by grade.
    auto effects = [](Ditan* altar) {
        // Collects every child with the effect's tag, since two prayers can have their effects up
        // at once. The positions come in child order, and the comparison below goes index by
        // index.
        std::vector<Point> at;
        for (Object* child : *altar->getChildren())
            if (auto* node = dynamic_cast<Node*>(child); node && node->getTag() == Ditan::kEffectTag)
                at.push_back(node->getPosition());
        return at;
    };
    // Only grades 0 and 2 are measured and read; the entry for grade 1 keeps its default.
    Point alone[Ditan::kGrades];
    // The places are measured from single prayers instead of being written down as numbers, so a
    // change of layout does not break the test.
    for (int grade : {0, 2}) {
        Ditan* altar = open();
        ASSERT_NE(altar, nullptr);
        altar->pray(grade);
        ASSERT_TRUE(pumpUntil([&] { return effects(altar).size() == 1; }));
        alone[grade] = effects(altar)[0];
        stepSeconds(0.5, 0.05f);
    }
    // With equal places the checks below could not tell whose effect is playing.
    ASSERT_FALSE(alone[0] == alone[2]);
    for (const TwoAsks& c : kTwoAsks) {
        SCOPED_TRACE(c.name);
        player()->setMcoin(1000);
        const bool secondAccepted = c.secondAccepted;
        // Grade is counted from 1 here, so 3 is the prayer made with pray(2). An accepted reply
        // costs ten times the grade and names buff 10 + grade: pray(0) gives 10 and 11, pray(2)
        // gives 30 and 13.
        game.setScript(Ditan::kDrawType, [secondAccepted](const WirePeer::Message& m) {
            const long long grade = m.paraNumber("Grade");
            if (grade == 3 && !secondAccepted)
                return std::vector<std::string>{
                    WirePeer::replyJson(m, 0, "{}", R"({"-15021007":"祈福已满"})")};
            return std::vector<std::string>{WirePeer::replyJson(
                m, 1,
                R"({"Cost":)" + std::to_string(grade * 10) + R"(,"CostType":4,"BuffId":)" +
                    std::to_string(10 + grade) + R"(,"RestTime":3600})")};
        });
        Ditan* altar = open();
        ASSERT_NE(altar, nullptr);
        ASSERT_TRUE(askTwice(
            game, Ditan::kDrawType, [&] { altar->pray(0); },
            [&] {
                if (c.afterTimeOut) {
                    EXPECT_FALSE(altar->isShielded()) << "the time-out lifts the shield";
                }
                altar->pray(2);
            },
            c.afterTimeOut));
        // The first prayer is accepted in every case, and the second adds its effect only when it
        // was taken.
        std::vector<Point> expected{alone[0]};
        if (c.secondTaken()) expected.push_back(alone[2]);
        const std::vector<Point> playing = effects(altar);
        ASSERT_EQ(playing.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(playing[i] == expected[i]) << i;
        stepSeconds(0.5, 0.05f);
        EXPECT_TRUE(effects(altar).empty());
        // 990 when only the first prayer counts, 960 when both do. The description then keeps the
        // blessing of the later one.
        EXPECT_EQ(player()->getMcoin(), 1000 - 10 - (c.secondTaken() ? 30 : 0));
        EXPECT_EQ(textOf(altar->getDescription()),
                  c.secondTaken() ? "狂热祈福：资源产量提升20%" : "平和祈福：资源产量提升5%");
        EXPECT_FALSE(altar->isShielded());
        game.clearScript(Ditan::kDrawType);
    }
}

TEST_F(DitanTest, TheBalanceMustReachThePrice) {
    // The pairs sit on both sides of a price: 30 pays for grade 2 and 29 does not, so a balance
    // equal to the price is enough.
    struct Case {
        int mcoin;
        int grade;
        bool sent;
    } cases[] = {{30, 2, true}, {29, 2, false}, {10, 0, true}, {9, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mcoin << " at grade " << c.grade);
        // A toast left from the round before would count as this round's: the one for 29 would
        // still be found at 10.
        for (CustomTip* tip : runningToasts())
            tip->removeFromParentAndCleanup(true);
        Ditan* altar = open();
        ASSERT_NE(altar, nullptr);
        // The peer's count runs on through the loop, so each round compares with the count before
        // its own prayer.
        const std::size_t before = game.countOf(Ditan::kDrawType);
        // Set after the altar is open, so pray has to check the player's balance of that moment
        // and not one taken at opening.
        player()->setMcoin(c.mcoin);
        altar->pray(c.grade);
        settle();
        // The peer counts a request once it has read it: wait for a sent one.
        if (c.sent)
            EXPECT_TRUE(pumpUntil([&] { return game.countOf(Ditan::kDrawType) == before + 1; }));
        else
            EXPECT_EQ(game.countOf(Ditan::kDrawType), before);
        EXPECT_EQ(toastShown("祈福币不足"), !c.sent);
        // Gives the effect of an accepted prayer time to end before the next round closes its
        // panel.
        stepSeconds(1, 0.05f);
    }
}

TEST_F(DitanTest, ARefusalShowsItsMessageLiftsTheShieldAndChargesNothing) {
    game.refuse(Ditan::kDrawType, R"({"-15021007":"祈福已满"})");
    Ditan* altar = open();
    ASSERT_NE(altar, nullptr);
    altar->pray(2);
    ASSERT_TRUE(pumpUntil([&] { return toastShown("祈福已满"); }));
    // One toast of the message, for the altar's two seconds.
    std::vector<CustomTip*> shown;
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == "祈福已满") shown.push_back(tip);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->getFadeTime(), 2.0f);
    EXPECT_FALSE(altar->isShielded());
    // Time for a charge that came late to show up.
    stepSeconds(1, 0.05f);
    EXPECT_EQ(player()->getMcoin(), 1000);
    EXPECT_EQ(textOf(altar->getDescription()), "");
}

TEST_F(DitanTest, TheChargeAndTheNextCheckFollowTheCurrencyTheReplyNames) {
    // Charged 15 Scoin: Mcoin stays, and the next check is against the Scoin.
    game.accept(Ditan::kDrawType, R"({"Cost":15,"CostType":8,"BuffId":11,"RestTime":60})");
    Ditan* altar = open();
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(altar->getCostType(), Ditan::kMcoin);
    altar->pray(0);
    ASSERT_TRUE(pumpUntil([&] { return altar->getChildByTag(Ditan::kEffectTag) != nullptr; }));
    stepSeconds(0.5, 0.05f);
    EXPECT_EQ(player()->getScoin(), 85);
    EXPECT_EQ(player()->getMcoin(), 1000);
    EXPECT_EQ(altar->getCostType(), 8);
    // 29 Scoin against the price of 30, with 1000 Mcoin still there: only a check against the
    // Scoin can stop this prayer. The count of 1 below is the first prayer's.
    player()->setScoin(29);
    altar->pray(2);
    settle();
    EXPECT_EQ(game.countOf(Ditan::kDrawType), 1u);
    EXPECT_TRUE(toastShown("祈福币不足"));
}

TEST_F(DitanTest, WithoutTheLoginPricesThereAreNoGrades) {
    // Takes away the prices that SetUp gave, before the altar opens and builds its grades from
    // them.
    setFee(nullptr);
    Ditan* altar = open(0);
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(altar->getCell(0), nullptr);
    EXPECT_EQ(altar->getPrices()->count(), 0u);
    EXPECT_EQ(textOf(altar->getMcoinLabel()), "1000");
    // With no price to look up, a prayer must send nothing even though the balance is 1000.
    altar->pray(0);
    settle();
    EXPECT_EQ(game.countOf(Ditan::kDrawType), 0u);
}

TEST_F(DitanTest, AChargeNeverTakesTheBalanceBelowZeroAndANegativeCostChargesNothing) {
    // A cost of 5000 stops at 0 instead of -4000, a cost of -40 does not raise the balance to
    // 1040, and the unknown currency 99 is charged to the Mcoin, 1000 - 30 = 970.
    struct Case {
        const char* body;
        int mcoin;
    } cases[] = {{R"({"Cost":5000,"CostType":4,"BuffId":11})", 0},
                 {R"({"Cost":-40,"CostType":4,"BuffId":11})", 1000},
                 {R"({"Cost":30,"CostType":99,"BuffId":11})", 970}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        player()->setMcoin(1000);
        game.accept(Ditan::kDrawType, c.body);
        Ditan* altar = open();
        ASSERT_NE(altar, nullptr);
        // The check before sending uses the login price of 10, while the charge uses the reply's
        // Cost. That is how a cost of 5000 gets past the check.
        altar->pray(0);
        ASSERT_TRUE(pumpUntil([&] { return altar->getChildByTag(Ditan::kEffectTag) != nullptr; }));
        stepSeconds(0.5, 0.05f);
        EXPECT_EQ(player()->getMcoin(), c.mcoin);
        EXPECT_FALSE(altar->isShielded());
    }
}
