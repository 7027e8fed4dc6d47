// The legion boss panel over the loopback game peer: 15085 (accepted, refused, after the panel went)
// filling the price, devotion, power and the tiers worth listing; the summon button off until then;
// 15086 checked against the discounted price, accepted and refused; the rows of reward slots (titles,
// quantities, the empty fourth slot, the tip on an icon); the quality look; the way back.
#include "boss/LegionBoss.h"

#include "boss/BossAward.h"
#include "boss/BossInfoItem.h"
#include "boss/BossViewIds.h"
#include "boss/LegionBossItem.h"
#include "boss/model/BossAwardModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "net/base/CJsonReader.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

namespace {

// Builds one tier as the text of a JSON array, one object per id, all sharing num; every value is
// quoted, numbers included. r is empty at the first id, so the comma goes in from the second on,
// and an empty ids gives "[]".
std::string tier(const std::vector<int>& ids, int num = 10) {
    std::string r;
    for (int id : ids)
        r += std::string(r.empty() ? "" : ",") + R"({"GoodsId":")" + std::to_string(id) +
             R"(","RewardType":"1","GoodsNum":")" + std::to_string(num) + "\"}";
    return "[" + r + "]";
}

// The three tiers go in as raw JSON, so "[]" or a hand-written array works as well as tier(). Gold
// is quoted and comes first, which the price test relies on when it swaps "200" for other text.
std::string awards(const std::string& hurt, const std::string& other1, const std::string& other2,
                   int gold = 200) {
    return R"({"Gold":")" + std::to_string(gold) +
           R"(","Devote":"35","ClubDevote":"1200","Fighting":"56000","CveHurtRCfg":)" + hurt +
           R"(,"CveOtherRCfg1":)" + other1 + R"(,"CveOtherRCfg2":)" + other2 + "}";
}

// Null when the text does not parse to an array. Callers that pass the result on hold it in a
// RefPtr first.
engine::Array* arrayOf(const std::string& json) {
    return dynamic_cast<engine::Array*>(CJsonReader::CJsonToObject(json.c_str()));
}

// Each test scripts the peer's answer, opens the panel through open() and then reads the panel's
// labels, tiers and rows. The panel belongs to the panel manager, so the pointers from open() and
// row() are borrowed and must not be used once the views are removed or closed.
class LegionBossTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // Without a discount table the price shown is the gold sent; the discount test sets its
        // own table before opening.
        global()->setGoldDiscount(nullptr);
        player()->setGold(1000);
    }
    void TearDown() override {
        // The views go first, while the peer and the rest of the base fixture are still up.
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }
    // The panel of boss type 3, its 15085 answered with body (refused when refuse).
    LegionBoss* open(const std::string& body, bool refuse = false) {
        // The answer is scripted before the panel opens, because opening it is what sends the
        // request.
        if (refuse)
            game.refuse(LegionBoss::kAwardRequest, body);
        else
            game.accept(LegionBoss::kAwardRequest, body);
        // Counted from here so that a test may open the panel several times: each call waits for
        // one request more than before, not for the first.
        const std::size_t asked = game.countOf(LegionBoss::kAwardRequest);
        EXPECT_TRUE(panels()->open(ViewIds::kLegionBoss, PanelArgs{.first = 3}));
        auto* boss = dynamic_cast<LegionBoss*>(panels()->getPanelById(ViewIds::kLegionBoss));
        if (!boss) return nullptr;
        // The count shows that the request arrived, the pending flag that its reply was handled;
        // the labels are ready to read after both. EXPECT is used because ASSERT cannot return
        // from a function with a result, so callers check for null themselves.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(LegionBoss::kAwardRequest) == asked + 1 && !boss->isRequestPending();
        }));
        return boss;
    }
    // The item is the first child of its table cell. No cell, an empty cell or a child of another
    // type gives null, which the caller has to check.
    static LegionBossItem* row(LegionBoss* boss, int index) {
        engine::TableViewCell* cell = boss->getList()->cellAtIndex(static_cast<unsigned>(index));
        if (!cell || !cell->getChildren() || cell->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<LegionBossItem*>(cell->getChildren()->objectAtIndex(0));
    }
    static bool toastShown(const std::string& text) { return toastOf(text) != nullptr; }
    // Matches the whole text among the toasts now running and returns the first hit, or null.
    static CustomTip* toastOf(const std::string& text) {
        for (CustomTip* tip : runningToasts())
            if (tip->getText() == text) return tip;
        return nullptr;
    }
};

TEST_F(LegionBossTest, AnAcceptedRewardsReplyFillsThePanelAndListsTheTiersWorthIt) {
    // Sums over the first three ids: 2+1=3, 1, and 2+3+1=6. A tier needs at least 2 to be listed,
    // so the first and the last stay.
    LegionBoss* boss = open(awards(tier({2, 1}), tier({1}), tier({2, 3, 1, 4})));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(game.messagesOfType(LegionBoss::kAwardRequest).back().paraNumber("BossType"), 3);
    EXPECT_EQ(boss->getPrice(), 200);
    EXPECT_STREQ(boss->getPriceLabel()->getString(), "200");
    // The text takes ClubDevote (1200) first and Devote (35) second, the reverse of their order in
    // the reply.
    EXPECT_EQ(std::string(boss->getDevotionLabel()->getString()), panelText("trainNumLabel", {"1200", "35"}));
    ASSERT_NE(boss->getPowerLabel(), nullptr);
    EXPECT_STREQ(boss->getPowerLabel()->getString(), "56000");
    // The first further tier adds up to 1: left out.
    ASSERT_EQ(boss->getTiers()->count(), 2u);
    // bossIndex keeps the tier's place in the reply, not in the list: the second entry still says
    // 2 although tier 1 was dropped.
    EXPECT_EQ(static_cast<BossAwardModel*>(boss->getTiers()->objectAtIndex(0))->getbossIndex(), 0);
    EXPECT_EQ(static_cast<BossAwardModel*>(boss->getTiers()->objectAtIndex(1))->getbossIndex(), 2);
    ASSERT_NE(boss->getList(), nullptr);
    EXPECT_EQ(boss->getList()->getRowNumber(), 2);
    EXPECT_FALSE(boss->getList()->getIsScroll());
    EXPECT_TRUE(boss->getCallButton()->getEnabled());
}

TEST_F(LegionBossTest, ARefusedRewardsReplyLeavesThePanelAsBuiltAndTheButtonOff) {
    LegionBoss* boss = open(R"({"-15085001":"no boss"})", true);
    ASSERT_NE(boss, nullptr);
    // No list at all, unlike an accepted reply whose tiers all fall short, which gives a list with
    // zero rows.
    EXPECT_EQ(boss->getList(), nullptr);
    EXPECT_EQ(boss->getPrice(), 0);
    ASSERT_NE(boss->getCallButton(), nullptr);
    EXPECT_FALSE(boss->getCallButton()->getEnabled()) << "no summon without a price";
}

TEST_F(LegionBossTest, TheTierRuleAndOnlyTheFirstThreeRewards) {
    // The last case adds 2+3+4=9: the fourth reward, 50, is not counted. Absent rewards count as
    // 0.
    const struct {
        const char* rewards;
        int sum;
    } cases[] = {{"[]", 0},
                 {R"([{"GoodsId":"1"}])", 1},
                 {R"([{"GoodsId":"1"},{"GoodsId":"1"}])", 2},
                 {R"([{"GoodsId":"2"},{"GoodsId":"3"},{"GoodsId":"4"},{"GoodsId":"50"}])", 9}};
    for (const auto& c : cases) {
        // Holds the parsed array for the whole pass, while the model is built from it and read.
        engine::RefPtr<engine::Array> rewards(arrayOf(c.rewards));
        BossAwardModel* model = BossAwardModel::create(rewards.get());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getGoodsId1() + model->getGoodsId2() + model->getGoodsId3(), c.sum) << c.rewards;
    }
    EXPECT_EQ(BossAwardModel::create(nullptr)->getGoodsId1(), 0) << "a missing array: no rewards";
    // With every tier below 2 the list is there without rows.
    LegionBoss* boss = open(awards(tier({1}), "[]", tier({0, 1})));
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->getList(), nullptr);
    EXPECT_EQ(boss->getList()->getRowNumber(), 0);
}

// Ids and prices at the ends of what a reply can carry: the tier sum is taken wide (three ids near
// INT_MAX do not wrap below 2), a negative id counts as none, the price never goes below zero or wraps.
TEST_F(LegionBossTest, TiersAndPriceAtTheExtremesNeitherWrapNorGoNegative) {
    // Two ids of 2147483647 would make -2 in a 32-bit sum and lose their tier. In the fourth case
    // the negative id counts as 0, so 0+2 is listed, where a plain sum would be far below zero; in
    // the third, 0+0+1 stays short.
    const struct {
        const char* rewards;
        bool listed;
    } tiers[] = {
        {R"([{"GoodsId":"2147483647"},{"GoodsId":"2147483647"},{"GoodsId":"2147483647"}])", true},
        {R"([{"GoodsId":"99999999999999999999"},{"GoodsId":"1e300"}])", true},
        {R"([{"GoodsId":"-2147483648"},{"GoodsId":"-2147483648"},{"GoodsId":"1"}])", false},
        {R"([{"GoodsId":"-2147483648"},{"GoodsId":"2"}])", true},
        {R"([{"GoodsId":"nan"},{"GoodsId":"1"}])", false},
    };
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.rewards);
        // The other two tiers are empty, so the count depends on this one alone.
        LegionBoss* boss = open(awards(t.rewards, "[]", "[]"));
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->getTiers(), nullptr);
        EXPECT_EQ(boss->getTiers()->count(), t.listed ? 1u : 0u);
        // The next pass needs a fresh panel that sends its own request; boss is not used after
        // this.
        panels()->removeAllView();
    }
    const struct {
        const char* gold;
        int price;
    } prices[] = {{"-5", 0}, {"-2147483648", 0}, {"1e300", 2147483647}, {"99999999999", 2147483647}};
    for (const auto& p : prices) {
        SCOPED_TRACE(p.gold);
        std::string body = awards(tier({2}), "[]", "[]");
        // awards() takes an int, which cannot carry "1e300" or 99999999999, so the text is swapped
        // in afterwards. The 5 characters are 200 with its quotes. The default gold must stay 200:
        // otherwise find gives npos and replace throws.
        body.replace(body.find("\"200\""), 5, std::string("\"") + p.gold + "\"");
        LegionBoss* boss = open(body);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->getPrice(), p.price);
        EXPECT_EQ(std::string(boss->getPriceLabel()->getString()), std::to_string(p.price));
        panels()->removeAllView();
    }
}

TEST_F(LegionBossTest, TheRowsShowTitlesQuantitiesAndAnEmptyFourthSlot) {
    // All three tiers reach 2 (3, 3 and 6), so row r is tier r. The last has four rewards and
    // fills three slots.
    LegionBoss* boss = open(awards(tier({2, 1}, 300), tier({1, 2}, 20), tier({2, 3, 1, 4}, 100)));
    ASSERT_NE(boss, nullptr);
    const struct {
        const char* title;
        // The first row hides its quantities although each of its rewards carries 300.
        bool quantities;
        int filled;
    } rows[] = {{"hurtrank", false, 2}, {"CveOtherRCfg1", true, 2}, {"CveOtherRCfg2", true, 3}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        LegionBossItem* item = row(boss, r);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::string(item->getTitle()->getString()), panelText(rows[r].title));
        for (int s = 0; s < LegionBossItem::kSlots; ++s) {
            // A slot without a reward is still an object; holdsReward() tells the two apart.
            BossAward* slot = item->getwarGrid(s);
            ASSERT_NE(slot, nullptr) << s;
            EXPECT_EQ(slot->holdsReward(), s < rows[r].filled) << s;
            if (s == 3) {
                EXPECT_FALSE(slot->getCount()->isVisible()) << "the fourth slot shows no quantity";
            }
            if (s < rows[r].filled) {
                EXPECT_EQ(slot->getCount()->isVisible(), rows[r].quantities) << s;
            }
        }
    }
    EXPECT_STREQ(row(boss, 1)->getwarGrid(0)->getCount()->getString(), "x20");
}

TEST_F(LegionBossTest, ATouchOnARewardsIconOpensItsTipAndOtherTouchesPassOn) {
    engine::RefPtr<BossInfoItem> item(BossInfoItem::create());
    item->setGoodsId(2);
    item->setRewardType(1);
    item->setGoodsNum(5);
    item->setbossindex(1);
    engine::RefPtr<BossAward> slot(BossAward::create(nullptr, nullptr, item.get()));
    engine::RefPtr<BossAward> empty(BossAward::create(nullptr, nullptr, nullptr));
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(empty, nullptr);
    // The slots need a place in the scene before the icon's position can be turned into a world
    // position.
    popup->addChild(slot.get());
    popup->addChild(empty.get());
    ASSERT_NE(slot->getIcon(), nullptr);
    const engine::Point onIcon =
        slot->getIcon()->getParent()->convertToWorldSpace(slot->getIcon()->getPosition());
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    engine::Touch touch;
    // World y counts up from the bottom while the touch takes it from the top, hence height minus
    // y: at a height of 640, world y 200 is passed as 440.
    touch.setTouchInfo(0, engine::Point(onIcon.x, height - onIcon.y), height);
    EXPECT_FALSE(empty->ccTouchBegan(&touch, nullptr)) << "an empty slot claims nothing";
    engine::Touch far;
    // Turned back, this is the world point (-500, -500), well away from the icon.
    far.setTouchInfo(0, engine::Point(-500, height + 500), height);
    EXPECT_FALSE(slot->ccTouchBegan(&far, nullptr)) << "off the icon";
    EXPECT_TRUE(slot->ccTouchBegan(&touch, nullptr));
    slot->removeFromParentAndCleanup(true);
    empty->removeFromParentAndCleanup(true);
}

TEST_F(LegionBossTest, TheSummonChecksTheDiscountedPriceAndOnlyAnAcceptedReplyTakesTheGold) {
    engine::Dictionary* discounts = engine::Dictionary::create();
    // The table is keyed by VIP level as text and holds the factor as text: level 1 pays 200 * 0.9
    // = 180. Table and level are both set before the panel opens, since the label shows the
    // discounted price.
    discounts->setObject(engine::String::create("0.9"), "1");
    global()->setGoldDiscount(discounts);
    player()->setVipLevel(1);
    LegionBoss* boss = open(awards(tier({2, 1}), "[]", "[]", 200));
    ASSERT_NE(boss, nullptr);
    EXPECT_STREQ(boss->getPriceLabel()->getString(), "180");
    // Short by one: the shortage prompt, nothing sent.
    player()->setGold(179);
    boss->bossCall();
    // Gives a request sent by mistake time to reach the peer before the count is taken.
    settle();
    EXPECT_EQ(game.countOf(LegionBoss::kCallRequest), 0u);
    EXPECT_NE(panels()->getPanelById(ViewIds::kGoodsNotEnough), nullptr);
    panels()->close(ViewIds::kGoodsNotEnough);
    // Refused: the gold stays.
    player()->setGold(180);
    game.refuse(LegionBoss::kCallRequest, R"({"-15086001":"not now"})");
    boss->bossCall();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionBoss::kCallRequest) == 1 && !boss->isRequestPending(); }));
    EXPECT_EQ(player()->getGold(), 180);
    EXPECT_FALSE(toastShown(panelText("callSucess")));
    // Gold equal to the price is enough; accepted, the discounted price goes.
    game.accept(LegionBoss::kCallRequest, "{}");
    boss->bossCall();
    // The count runs on from the refused call, so this one is the second.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(LegionBoss::kCallRequest) == 2 && !boss->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(LegionBoss::kCallRequest).back().paraNumber("BossType"), 3);
    // 180 - 180 = 0; the full price of 200 was never asked for.
    EXPECT_EQ(player()->getGold(), 0);
    ASSERT_TRUE(toastShown(panelText("callSucess")));
    EXPECT_FLOAT_EQ(toastOf(panelText("callSucess"))->getFadeTime(), 2.0f);
    // Discount and level live outside the panel and would carry over into later tests.
    global()->setGoldDiscount(nullptr);
    player()->setVipLevel(0);
}

TEST_F(LegionBossTest, TheQualityLookOnlyForOneToFive) {
    // Built by hand, without the panel manager or a request, so initView() has to be called here
    // to make the name label.
    engine::RefPtr<LegionBoss> boss(LegionBoss::create(nullptr));
    boss->initView();
    ASSERT_NE(boss->getNameLabel(), nullptr);
    // The :: is needed: inside its own initializer the plain name would mean the local variable.
    SystemStyle* style = ::style();
    for (int q = 1; q <= 5; ++q) {
        boss->updateGenerallogobg(q);
        EXPECT_EQ(boss->getNameLabel()->getFontFillColor(),
                  style->getColorValue(style->getQualityDefColor(q)))
            << q;
    }
    // This is the colour of quality 5, left by the loop; 0 and 6, just outside the range, must not
    // change it.
    const engine::Color3B before = boss->getNameLabel()->getFontFillColor();
    for (int q : {0, 6}) {
        boss->updateGenerallogobg(q);
        EXPECT_EQ(boss->getNameLabel()->getFontFillColor(), before) << q;
    }
}

TEST_F(LegionBossTest, ItsReturnClosesItAndOpensTheBossSelection) {
    LegionBoss* boss = open(awards("[]", "[]", "[]"));
    ASSERT_NE(boss, nullptr);
    testsupport::EventCounter selected;
    GameEventListener::shareGameEventListener()->addEventListener(
        &selected, callfuncO_selector(testsupport::EventCounter::onEvent), "LEGION_SELECT_BOSS", nullptr);
    panels()->runCallBack(ViewIds::kLegionBoss);
    // Looked up by id, because boss may no longer exist once the way back has run.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kLegionBoss), nullptr);
    EXPECT_EQ(selected.count, 1);
    // The listener is a local object and has to be taken off before it goes out of scope.
    GameEventListener::shareGameEventListener()->removeEventListener(&selected, "LEGION_SELECT_BOSS");
}

TEST_F(LegionBossTest, AReplyAfterThePanelWentReachesNobody) {
    game.accept(LegionBoss::kAwardRequest, awards(tier({2, 1}), "[]", "[]"));
    // Replies are held before the panel opens, so the answer cannot arrive first. open() does not
    // fit here, as it waits for the reply to be handled.
    game.holdReplies(true);
    ASSERT_TRUE(panels()->open(ViewIds::kLegionBoss, PanelArgs{.first = 3}));
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(LegionBoss::kAwardRequest) == 1; }));
    // A weak pointer does not keep the panel alive and reads null once it is destroyed.
    engine::WeakPtr<BaseView> gone(panels()->getPanelById(ViewIds::kLegionBoss));
    panels()->close(ViewIds::kLegionBoss);
    game.holdReplies(false);
    // The reply goes out after the close, and settle() lets it be processed before the check.
    game.releaseHeld();
    settle();
    EXPECT_EQ(gone.get(), nullptr) << "the panel went, and the late reply found nothing to fill";
}

} // namespace

// The call's reply is what takes the gold (testsupport::HeldRows).
TEST_F(LegionBossTest, ACallHoldsTheScreenUntilItsReplyTakesTheGold) {
    const testsupport::HeldScreen screen;
    // Declared outside the lambdas because the first one fills it and the second one uses it.
    LegionBoss* boss = nullptr;
    // The first lambda prepares, the second makes the call, and the third tells when the gold has
    // gone: 500 - 200 = 300, with no discount set.
    expectHeld({"the call", LegionBoss::kCallRequest,
                [&] {
                    boss = open(awards(tier({2, 1}), "[]", "[]", 200));
                    player()->setGold(500);
                    game.accept(LegionBoss::kCallRequest, "{}");
                },
                [&] { boss->bossCall(); }, [] { return player()->getGold() == 300; }});
}
