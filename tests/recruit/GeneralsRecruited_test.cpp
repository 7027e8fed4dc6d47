// General recruitment on the sample assets against the loopback game peer: prices in hundredths, the
// odd last offer, the token counters, the tip's checks and 15136 accepted as a general or a card,
// refused, and dropped when the tip goes.
#include "GameHooks.h"
#include "city/MainCityPort.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "guide/ClipLayer.h"
#include "guide/GetFunctionLayer.h"
#include "guide/NewIndexController.h"
#include "net/base/CJsonReader.h"
#include "recruit/GeneralsRecruited.h"
#include "recruit/GeneralsRecruitedCell.h"
#include "recruit/GeneralsRecruitedTip.h"
#include "recruit/RecruitViewIds.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class GeneralsRecruitedTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
        global()->setJobsMuseumDiscount(0.85f);
    }
    GeneralsRecruited* open() {
        panels()->open(ViewIds::kGeneralsRecruited);
        auto* panel = dynamic_cast<GeneralsRecruited*>(panels()->getPanelById(ViewIds::kGeneralsRecruited));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    static std::string offerValue(GeneralsRecruited* panel, int pos, const char* key) {
        auto* offer = dynamic_cast<Dictionary*>(panel->getOffers()->objectForKey(std::to_string(pos)));
        return offer ? offer->valueForKey(key)->getString() : "<none>";
    }
    // The tip of offer 1 during guide step 1 (its button under the guide's mask).
    GeneralsRecruitedTip* guidedTip() {
        ::guide()->updateNewTask(1, 0);
        GeneralsRecruited* panel = open();
        return panel ? tipOf(panel, 1) : nullptr;
    }
    GeneralsRecruitedTip* tipOf(GeneralsRecruited* panel, int pos) {
        auto* offer = dynamic_cast<Dictionary*>(panel->getOffers()->objectForKey(std::to_string(pos)));
        offer->setObject(String::create(std::to_string(pos)), "PosId");
        panel->setSelected(true);
        panel->showGenTip(offer);
        return dynamic_cast<GeneralsRecruitedTip*>(panel->getChildByTag(GeneralsRecruited::kTipTag));
    }
    static bool toastShown(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return true;
        return false;
    }
    Layer* guide = nullptr;
};
} // namespace

TEST(GeneralsRecruitedPrice, CeilingOfBaseTimesDiscountInHundredths) {
    const struct {
        int base;
        float discount;
        int price;
    } cases[] = {{30, 0.85f, 26}, {40, 0.5f, 20},  {30, 1.0f, 30}, {7, 0.33f, 3},
                 {0, 0.85f, 0},   {100, 0.9f, 90}, {1, 0.01f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralsRecruited::priceOf(c.base, c.discount), c.price) << c.base;
}

TEST_F(GeneralsRecruitedTest, TheReplyFillsCountersStatesAndPricesAndTheOddOfferGetsAColumn) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getCounter(0)->getString()), "20");
    EXPECT_EQ(std::string(panel->getCounter(1)->getString()), "40");
    EXPECT_EQ(std::string(panel->getCounter(2)->getString()), "60");
    EXPECT_EQ(offerValue(panel, 1, "CostValue"), "26");
    EXPECT_EQ(offerValue(panel, 2, "CostValue"), "34");
    EXPECT_EQ(offerValue(panel, 4, "UnlockType"), "0");
    EXPECT_EQ(offerValue(panel, 5, "UnlockType"), "-1");
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_EQ(panel->getList()->getRowNumber(), 3);
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    panel->tableListCellWithShowed(cell.get(), 2, true);
    auto* content = dynamic_cast<GeneralsRecruitedCell*>(cell->getChildByTag(0));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getPosId(0), 5);
    EXPECT_TRUE(content->getHalf(0)->isVisible());
    EXPECT_FALSE(content->getHalf(1)->isVisible());
    RefPtr<TableViewCell> second = RefPtr<TableViewCell>::adopt(new TableViewCell());
    panel->tableListCellWithShowed(second.get(), 1, true);
    auto* locked = dynamic_cast<GeneralsRecruitedCell*>(second->getChildByTag(0));
    EXPECT_EQ(std::string(locked->getPrice(1)->getString()), "");
    EXPECT_EQ(std::string(locked->getDesc(1)->getString()), "主公40级开放");
    EXPECT_EQ(std::string(locked->getPrice(0)->getString()), "17");
}

TEST_F(GeneralsRecruitedTest, ARefusedInfoShowsItsMessageAndNoList) {
    game.refuse(GeneralsRecruited::kInfoType, R"({"-15137001":"招募未开放"})");
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getList(), nullptr);
    EXPECT_TRUE(toastShown("招募未开放"));
}

TEST_F(GeneralsRecruitedTest, AGeneralClosesEveryPanelAndACardMarksShortOffers) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedTip* tip = tipOf(panel, 1);
    ASSERT_NE(tip, nullptr);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewCount() == 0; }));
    ASSERT_EQ(game.messagesOfType(GeneralsRecruitedTip::kRecruitType).size(), 1u);
    EXPECT_EQ(game.messagesOfType(GeneralsRecruitedTip::kRecruitType)[0].paraNumber("PosId"), 1);
    auto* shown = dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getGeneralType(), 101);

    // The same position again is a card: the panel's 60 of item 1702 fall to 34, still enough for 26.
    panel = open();
    ASSERT_NE(panel, nullptr);
    tip = tipOf(panel, 1);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] {
        return game.messagesOfType(GeneralsRecruitedTip::kRecruitType).size() == 2 &&
               !tip->isRequestPending();
    }));
    EXPECT_EQ(std::string(panel->getCounter(2)->getString()), "34");
    EXPECT_EQ(offerValue(panel, 1, "UnlockType"), "1");
    tip = tipOf(panel, 4);
    EXPECT_FALSE(tip->getButton()->getEnabled());
}

TEST_F(GeneralsRecruitedTest, TooFewTokensSendNothingAndTheLastTokensTurnTheButtonOff) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    // Offer 3 costs 17 of item 1704 (20 held): one recruitment leaves 3.
    GeneralsRecruitedTip* tip = tipOf(panel, 3);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewCount() == 0; }));
    panel = open();
    tip = tipOf(panel, 3);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2 && !tip->isRequestPending(); }));
    EXPECT_EQ(tip->getHeld(), 3);
    EXPECT_FALSE(tip->getButton()->getEnabled());
    EXPECT_EQ(offerValue(panel, 3, "UnlockType"), "-1");
    tip->callRecruitment();
    settle();
    EXPECT_EQ(game.countOf(GeneralsRecruitedTip::kRecruitType), 2u);
    EXPECT_TRUE(toastShown("招募令不足"));
}

TEST_F(GeneralsRecruitedTest, ARefusalGivesTheButtonBackAndATipThatGoesDropsItsReply) {
    game.refuse(GeneralsRecruitedTip::kRecruitType, R"({"-15136001":"不能招募"})");
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedTip* tip = tipOf(panel, 2);
    tip->callRecruitment();
    EXPECT_FALSE(tip->getButton()->getEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !tip->isRequestPending(); }));
    EXPECT_TRUE(tip->getButton()->getEnabled());
    EXPECT_TRUE(toastShown("不能招募"));
    EXPECT_EQ(tip->getHeld(), 40);

    game.clearScript(GeneralsRecruitedTip::kRecruitType);
    game.holdReplies(true);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2; }));
    RefPtr<GeneralsRecruitedTip> kept(tip);
    tip->removeFromParentAndCleanup(true);
    game.releaseHeld();
    settle();
    EXPECT_EQ(kept->getHeld(), 40);
    EXPECT_EQ(std::string(panel->getCounter(1)->getString()), "40");
    EXPECT_NE(panels()->getPanelById(ViewIds::kGeneralsRecruited), nullptr);
}

TEST_F(GeneralsRecruitedTest, ARecruitmentThatCannotLeaveLeavesTheButtonOn) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedTip* tip = tipOf(panel, 2);
    ASSERT_TRUE(tip->getButton()->getEnabled());
    ASSERT_TRUE(dropGameConnection());
    tip->callRecruitment();
    settle();
    EXPECT_TRUE(tip->getButton()->getEnabled());
    EXPECT_FALSE(tip->isRequestPending());
    EXPECT_EQ(game.countOf(GeneralsRecruitedTip::kRecruitType), 0u);
    EXPECT_EQ(tip->getHeld(), 40);
}

// A recruitment that ends without a success gives the button back and ends the guide step, however it
// ends: in the first guide step the mask leaves only that button to press.
TEST_F(GeneralsRecruitedTest, AnUnansweredRecruitmentGivesTheButtonBackAndEndsTheGuideStepAtItsTimeOut) {
    NewIndexController* steps = ::guide();
    GeneralsRecruitedTip* tip = guidedTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    const int held = tip->getHeld();
    game.holdReplies(true);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 1; }));
    EXPECT_EQ(game.messagesOfType(GeneralsRecruitedTip::kRecruitType).back().paraNumber("GuideProcessId"), 1);
    stepSeconds(BaseView::requestTimeout() - 1);
    EXPECT_FALSE(tip->getButton()->getEnabled()) << "until the time-out";
    stepSeconds(2);
    EXPECT_TRUE(tip->getButton()->getEnabled());
    EXPECT_EQ(steps->getNewTaskProcessid(), 0);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr) << "the screen is free";
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    // The player can go on: the button sends again.
    RefPtr<GeneralsRecruitedTip> kept(tip);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2; }));
    // A late acceptance is still the recruitment the server made.
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return kept->getHeld() < held; }));
    settle();
}

namespace {
// The game's city port, counting the hub's "put the role menu back"; the game's comes back at the end.
struct RoleMenuCounter final : MainCityPort {
    void showRoleButtomMenuItem() override { ++shown; }
    int shown = 0;
};
struct CountRoleMenu {
    CountRoleMenu() { installCityPort(&counter); }
    ~CountRoleMenu() { installGameHooks(); }
    RoleMenuCounter counter;
};
} // namespace

TEST_F(GeneralsRecruitedTest, AGeneralPutsTheRoleMenuBackAndACardJudgesEachOfferByItsOwnItem) {
    CountRoleMenu roles;
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    tipOf(panel, 2)->callRecruitment();
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewCount() == 0; }));
    EXPECT_EQ(roles.counter.shown, 1);

    // Offer 2 again is a card: 40 of item 1703 fall to 6. Offer 2 (34 of 1703) goes short; offer 1 (26
    // of 1702, 60 held) and offer 3 (17 of 1704, 20 held) stay open; the locked offer 4 stays locked.
    panel = open();
    ASSERT_NE(panel, nullptr);
    // Held, so that the list built after the card cannot take the old one's address and pass for it.
    const RefPtr<ZZ_TableView> before(panel->getList());
    GeneralsRecruitedTip* tip = tipOf(panel, 2);
    tip->callRecruitment();
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(GeneralsRecruitedTip::kRecruitType) == 2 && !tip->isRequestPending(); }));
    EXPECT_EQ(roles.counter.shown, 1);
    EXPECT_EQ(std::string(panel->getCounter(1)->getString()), "6");
    const std::pair<int, const char*> states[] = {{1, "1"}, {2, "-1"}, {3, "1"}, {4, "0"}, {5, "-1"}};
    for (const auto& [pos, state] : states)
        EXPECT_EQ(offerValue(panel, pos, "UnlockType"), state) << pos;
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_NE(panel->getList(), before.get());
    EXPECT_EQ(before->getParent(), nullptr) << "the old list has left the panel";
    EXPECT_EQ(panel->getList()->getContentOffset(), Point(0, 0));
    EXPECT_NE(panels()->getPanelById(ViewIds::kGeneralsRecruited), nullptr);
}

TEST_F(GeneralsRecruitedTest, DuringTheFirstGuideStepTheListHoldsStillAndTheGuidePointsAtTheFirstPicture) {
    ::guide()->updateNewTask(1, 0);
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_FALSE(panel->getList()->getIsScroll());
    GeneralsRecruitedCell* first = panel->getRowContent(0);
    ASSERT_NE(first, nullptr);
    Sprite* picture = first->getPicture(0);
    const Point at = picture->convertToWorldSpace(picture->getAnchorPointInPoints());
    auto* mask = dynamic_cast<ClipLayer*>(guide->getChildByTag(NewIndexController::kGuideMaskTag));
    ASSERT_NE(mask, nullptr);
    const Rect hole = mask->getHole();
    EXPECT_FLOAT_EQ(hole.getMidX(), at.x);
    EXPECT_FLOAT_EQ(hole.getMidY(), at.y);
    EXPECT_FLOAT_EQ(hole.size.width * 1.2f, picture->getContentSize().width);
    Node* pointer = guide->getChildByTag(NewIndexController::kGuidePointerTag);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getPosition(), at);
    EXPECT_EQ(::guide()->getPointerDirection(), 1);
}

TEST_F(GeneralsRecruitedTest, OutsideTheGuideTheListScrollsAndNoMaskIsShown) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getList(), nullptr);
    EXPECT_TRUE(panel->getList()->getIsScroll());
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
}

TEST_F(GeneralsRecruitedTest, ATouchChoosesThePictureItEndsOnOnlyWhenItBeganOnOne) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    GeneralsRecruitedCell* content = panel->getRowContent(0);
    ASSERT_NE(content, nullptr);
    const Point first = testsupport::centreOf(content->getPicture(0));
    const Point second = testsupport::centreOf(content->getPicture(1));
    const Point off(first.x, first.y + 2000);
    const struct {
        Point began, ended;
        int tipPos; // 0: no tip
    } cases[] = {
        {first, first, 1}, {first, second, 2}, {second, second, 2}, {off, first, 0}, {first, off, 0}};
    int id = 1;
    for (const auto& c : cases) {
        if (Node* old = panel->getChildByTag(GeneralsRecruited::kTipTag))
            old->removeFromParentAndCleanup(true);
        panel->setSelected(true);
        testsupport::touchBegan(id, c.began);
        testsupport::touchEnded(id, c.ended);
        auto* tip = dynamic_cast<GeneralsRecruitedTip*>(panel->getChildByTag(GeneralsRecruited::kTipTag));
        if (c.tipPos == 0) {
            EXPECT_EQ(tip, nullptr) << id;
        } else {
            ASSERT_NE(tip, nullptr) << id;
            EXPECT_EQ(tip->getData()->valueForKey("PosId")->intValue(), c.tipPos) << id;
        }
        ++id;
    }
    // A plain tap is reported by the list as a selection before the picture hands its offer over.
    if (Node* old = panel->getChildByTag(GeneralsRecruited::kTipTag)) old->removeFromParentAndCleanup(true);
    panel->setSelected(false);
    testsupport::tap(id, second);
    auto* tip = dynamic_cast<GeneralsRecruitedTip*>(panel->getChildByTag(GeneralsRecruited::kTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getData()->valueForKey("PosId")->intValue(), 2);
}

TEST_F(GeneralsRecruitedTest, PricesAreColouredByStateAndALockedOfferShowsNoIcon) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    SystemStyle* style = ::style();
    const struct {
        int row, half;
        int colour; // 0: locked
    } cases[] = {{0, 0, 28}, {0, 1, 28}, {1, 0, 28}, {1, 1, 0}, {2, 0, 1006}};
    for (const auto& c : cases) {
        RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
        panel->tableListCellWithShowed(cell.get(), c.row, true);
        auto* content = dynamic_cast<GeneralsRecruitedCell*>(cell->getChildByTag(0));
        ASSERT_NE(content, nullptr);
        if (c.colour == 0) {
            EXPECT_EQ(content->getCostIcon(c.half)->getContentSize().width, 0) << c.row;
            EXPECT_EQ(std::string(content->getPrice(c.half)->getString()), "") << c.row;
            continue;
        }
        EXPECT_GT(content->getCostIcon(c.half)->getContentSize().width, 0) << c.row;
        // The state's colour is the price's fill, with no tint over it.
        EXPECT_EQ(content->getPrice(c.half)->getFontFillColor(), style->getColorValue(c.colour)) << c.row;
        EXPECT_EQ(content->getPrice(c.half)->getColor(), engine::colors::white) << c.row;
        EXPECT_EQ(std::string(content->getDesc(c.half)->getString()), "") << c.row;
    }
}

TEST_F(GeneralsRecruitedTest, DuringTheFirstGuideStepTheTipPointsAtItsButtonOrEndsTheStepOnALockedOffer) {
    NewIndexController* steps = ::guide();
    GeneralsRecruitedTip* tip = guidedTip();
    ASSERT_NE(tip, nullptr);
    GeneralsRecruited* panel = dynamic_cast<GeneralsRecruited*>(tip->getParent());
    ASSERT_NE(panel, nullptr);
    XButton* button = tip->getButton();
    const Point at = button->convertToWorldSpace(button->getAnchorPointInPoints());
    auto* mask = dynamic_cast<ClipLayer*>(guide->getChildByTag(NewIndexController::kGuideMaskTag));
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->getHole().getMidX(), at.x);
    EXPECT_FLOAT_EQ(mask->getHole().getMidY(), at.y);
    EXPECT_FLOAT_EQ(mask->getHole().size.width, button->getContentSize().width + 10);
    ASSERT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag)->getPosition(), at);
    EXPECT_EQ(steps->getNewTaskProcessid(), 1);

    tip = tipOf(panel, 4);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(toastShown("该位置尚未开放"));
    EXPECT_EQ(steps->getNewTaskProcessid(), 0);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
}

TEST_F(GeneralsRecruitedTest, ATipNeverRaisesTheTokensHeldWhateverPriceTheOfferNames) {
    const struct {
        const char* price;
        const char* held;
        int after;
    } cases[] = {
        {"26", "26", 0}, {"-5", "10", 10}, {"-2147483648", "2147483647", 2147483647}, {"30", "5", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        RefPtr<Dictionary> data(Dictionary::create());
        data->setObject(String::create("1"), "CostId");
        data->setObject(String::create(c.price), "CostValue");
        data->setObject(String::create("1"), "UnlockType");
        data->setObject(String::create("1"), "PosId");
        Dictionary* infos = Dictionary::create();
        infos->setObject(String::create(c.held), "1");
        data->setObject(infos, "ItemInfos");
        RefPtr<GeneralsRecruitedTip> tip =
            RefPtr<GeneralsRecruitedTip>::adopt(new GeneralsRecruitedTip(nullptr, data));
        RefPtr<Object> reply(CJsonReader::CJsonToObject(R"({"flag":1,"body":{"GeneralId":"0"}})"));
        tip->getRecruitmentData(reply.get());
        EXPECT_EQ(tip->getHeld(), c.after);
        EXPECT_EQ(infos->valueForKey("1")->getString(), std::to_string(c.after));
    }
}

TEST_F(GeneralsRecruitedTest, TheTipClosesWhenATouchThatBeganOrEndedOffItsFrameEnds) {
    GeneralsRecruited* panel = open();
    ASSERT_NE(panel, nullptr);
    const struct {
        bool beganOn, endedOn, closes;
    } cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beganOn << c.endedOn);
        GeneralsRecruitedTip* made = tipOf(panel, 1);
        ASSERT_NE(made, nullptr);
        RefPtr<GeneralsRecruitedTip> tip(made);
        Node* frame = tip->getFrame();
        ASSERT_NE(frame, nullptr);
        // Just inside the frame's corner, and just outside it.
        const Rect box = frame->boundingBox();
        const Point on = frame->getParent()->convertToWorldSpace(box.origin + Point(5, 5));
        const Point off = frame->getParent()->convertToWorldSpace(box.origin - Point(10, 10));
        const float height = Director::sharedDirector()->getWinSize().height;
        Touch touch;
        const Point began = c.beganOn ? on : off, ended = c.endedOn ? on : off;
        touch.setTouchInfo(1, Point(began.x, height - began.y), height);
        EXPECT_TRUE(tip->ccTouchBegan(&touch, nullptr));
        EXPECT_EQ(tip->getParent(), panel) << "nothing closes when a touch begins";
        touch.setTouchInfo(1, Point(ended.x, height - ended.y), height);
        tip->ccTouchEnded(&touch, nullptr);
        EXPECT_EQ(tip->getParent() == nullptr, c.closes);
        tip->removeFromParentAndCleanup(true);
    }
}
