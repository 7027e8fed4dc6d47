// The shop's goods card: what each sale kind shows, the turn to the description side and back, and
// which taps report the card's index.
#include "shop/SuperGridCell.h"

#include "bridge/ProductManager.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Clicks : public Object {
public:
    void onClick(Object* index) {
        if (auto* value = dynamic_cast<Integer*>(index)) seen.push_back(value->getValue());
    }
    std::vector<int> seen;
};

class SuperGridCellTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        host = Layer::create();
        host->setContentSize(Director::sharedDirector()->getWinSize());
        Director::sharedDirector()->getRunningScene()->addChild(host);
        clicks = RefPtr<Clicks>::adopt(new Clicks());
    }
    SuperGridCell* card(int kind, int index) {
        SuperGridCell* made =
            SuperGridCell::create(clicks.get(), callfuncO_selector(Clicks::onClick), index, kind, host);
        if (!made) return nullptr;
        made->setPosition(Point(300, 200));
        host->addChild(made);
        made->updataCell(index, kind, host);
        return made;
    }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
    static void products(const char* rows) {
        Singleton<ProductManager>::instance()->getProductInfFromServer(
            dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(rows)));
    }
    // A touch from the card's centre moved sideways by dx before it ends.
    void tap(SuperGridCell* on, float dx, Point at = Point(-1, -1)) {
        const Size win = Director::sharedDirector()->getWinSize();
        Node* bg = on->getNormalbg1();
        const Point start = at.x >= 0 ? at : bg->getParent()->convertToWorldSpace(bg->getPosition());
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
        touch->setTouchInfo(1, Point(start.x, win.height - start.y), win.height);
        if (!on->ccTouchBegan(touch.get(), nullptr)) return;
        touch->setTouchInfo(1, Point(start.x + dx, win.height - start.y), win.height);
        on->ccTouchEnded(touch.get(), nullptr);
    }
    Layer* host = nullptr;
    RefPtr<Clicks> clicks;
};

TEST_F(SuperGridCellTest, ACopperPackIsNamedInDigitsBelowTenThousandAndInTenThousandsFromIt) {
    EXPECT_EQ(SuperGridCell::copperName(9999), texts()->getOnespellStringByLanguage("9999", "coindes"));
    EXPECT_EQ(SuperGridCell::copperName(25000),
              texts()->getOnespellStringByLanguage(texts()->getOnespellLanguage(2, "howwan"), "coindes"));
}

TEST_F(SuperGridCellTest, AGoodsCardShowsTheDiscountedPriceTheNameAndPictureOrTheCoinOfACopperPack) {
    struct GoodsCase {
        int index;
        std::string name;
        bool picture;
        std::string coin;
    };
    const GoodsCase cases[] = {
        {0, texts()->getPropNameByType(1710) + "x1", true, ""},
        {8, SuperGridCell::copperName(25000), false, "iconcopper_3.png"},
    };
    for (const GoodsCase& c : cases) {
        SCOPED_TRACE(c.index);
        SuperGridCell* goods = card(SuperGridCell::kGoodsKind, c.index);
        ASSERT_NE(goods, nullptr);
        const int price = ::goods()->getPropEquipcfgByType(c.index + 1)->getPrice();
        EXPECT_EQ(textOf(goods->getRMoney()),
                  std::to_string(global()->getGoldDiscount(static_cast<float>(price))));
        EXPECT_EQ(textOf(goods->getpropName()), c.name);
        EXPECT_EQ(goods->getpropicon()->isVisible(), c.picture);
        EXPECT_EQ(goods->getcgoldSprite()->isVisible(), !c.picture);
        EXPECT_EQ(goods->getCoinFrame(), c.coin);
        EXPECT_FALSE(goods->getcMoney()->isVisible());
        EXPECT_FALSE(goods->getRgetCorper()->isVisible());
        EXPECT_TRUE(goods->getLookButton()->isVisible());
        EXPECT_FALSE(goods->getBackButton()->isVisible());
        EXPECT_EQ(goods->getBtnTag(), c.index);
    }
}

TEST_F(SuperGridCellTest, AMysterySlotStrikesItsFullPriceAndShowsItsStockOrNoLimit) {
    goods()->setMysterious(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"1":{"Position":1,"SaleType":2,"GoodsId":1710,"OnceNum":20000,"Price":80,"OriPrice":100,"TimesMax":0,"TimesRest":0},)"
        R"("2":{"Position":2,"SaleType":2,"GoodsId":1711,"OnceNum":3,"Price":40,"OriPrice":50,"TimesMax":5,"TimesRest":2}})")));
    struct SlotCase {
        int index;
        std::string full;
        int price;
        std::string stock;
        std::string amount;
    };
    for (const SlotCase& c :
         {SlotCase{0, "100", 80, texts()->getCCStringByKeyChar("kuncun1", nullptr, nullptr),
                   texts()->getNumIsWan(20000, 10000)},
          SlotCase{1, "50", 40, "2", texts()->getNumIsWan(3, 10000)}}) {
        SCOPED_TRACE(c.index);
        SuperGridCell* slot = card(SuperGridCell::kMysteryKind, c.index);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(textOf(slot->getRMoney()), c.full);
        EXPECT_EQ(textOf(slot->getDiscountPriceLabel()),
                  std::to_string(global()->getGoldDiscount(static_cast<float>(c.price))));
        EXPECT_EQ(textOf(slot->getStockLabel()), c.stock);
        EXPECT_EQ(textOf(slot->getAmountLabel()), c.amount);
        ASSERT_NE(slot->getStrikeLine(), nullptr);
        const float width =
            slot->getStrikeLine()->getContentSize().width * slot->getStrikeLine()->getScaleX();
        EXPECT_FLOAT_EQ(width, slot->getRMoney()->getContentSize().width + 5);
    }
}

TEST_F(SuperGridCellTest, APriceAtTheTopOfIntReadsAsTheLargestInt) {
    global()->setGoldDiscount(nullptr); // the full price
    goods()->setMysterious(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"1":{"Position":1,"SaleType":2,"GoodsId":1710,"OnceNum":1,"Price":2147483647,"OriPrice":2147483647,)"
        R"("TimesMax":0,"TimesRest":0}})")));
    SuperGridCell* slot = card(SuperGridCell::kMysteryKind, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(textOf(slot->getDiscountPriceLabel()), "2147483647");
}

TEST_F(SuperGridCellTest, ARechargeCardShowsItsMoneyGoldAndBonusWhereverItIsFilledAgain) {
    products(R"({"RechargeConfig":{"1":{"ProductId":"a","Cash":"6","Coin":"60","SendCoin":"0"},)"
             R"("2":{"ProductId":"b","Cash":"30","Coin":"1000","SendCoin":"100"}}})");
    struct RechargeCase {
        int index;
        std::string money;
        std::string gold;
    };
    for (const RechargeCase& c : {RechargeCase{0, "6.00", "60"}, RechargeCase{1, "30.00", "1000(+100)"}}) {
        SuperGridCell* recharge = card(SuperGridCell::kRechargeKind, c.index);
        ASSERT_NE(recharge, nullptr);
        EXPECT_EQ(textOf(recharge->getcMoney()), c.money);
        EXPECT_EQ(textOf(recharge->getgoldCount()), c.gold);
        EXPECT_EQ(recharge->getCoinFrame(), "icongold_" + std::to_string(c.index + 1) + ".png");
        const Point gold = recharge->getgoldCount()->getPosition();
        const Point icon = recharge->getcgoldicon()->getPosition();
        recharge->updataCell(c.index, SuperGridCell::kRechargeKind, host);
        EXPECT_EQ(recharge->getgoldCount()->getPosition(), gold);
        EXPECT_EQ(recharge->getcgoldicon()->getPosition(), icon);
        EXPECT_FALSE(recharge->getRMoney()->isVisible());
        ASSERT_NE(recharge->getRechargeDoubleMark(), nullptr);
    }
}

TEST_F(SuperGridCellTest, TheTurnSwapsTheSidesAtItsMiddleAndACopperPackShowsItsCoinAgain) {
    SuperGridCell* copper = card(SuperGridCell::kGoodsKind, 8);
    ASSERT_NE(copper, nullptr);
    // The back button does nothing while the front shows.
    copper->gobackRight(nullptr);
    stepSeconds(0.5, 0.05f);
    EXPECT_FALSE(copper->isShowingBack());
    copper->gotoLookMess(nullptr);
    stepSeconds(0.15, 0.05f);
    EXPECT_FALSE(copper->isShowingBack());
    stepSeconds(0.1, 0.05f);
    EXPECT_TRUE(copper->isShowingBack());
    EXPECT_TRUE(copper->getdiscribe()->isVisible());
    EXPECT_EQ(textOf(copper->getdiscribe()), SuperGridCell::copperName(25000));
    EXPECT_FALSE(copper->getRMoney()->isVisible());
    EXPECT_FALSE(copper->getLookButton()->isVisible());
    EXPECT_TRUE(copper->getBackButton()->isVisible());
    stepSeconds(0.3, 0.05f);
    copper->gobackRight(nullptr);
    stepSeconds(0.5, 0.05f);
    EXPECT_FALSE(copper->isShowingBack());
    EXPECT_TRUE(copper->getcgoldSprite()->isVisible());
    EXPECT_FALSE(copper->getpropicon()->isVisible());
    EXPECT_FALSE(copper->getQualityFrame()->isVisible());
    EXPECT_FALSE(copper->getdiscribe()->isVisible());

    SuperGridCell* prop = card(SuperGridCell::kGoodsKind, 0);
    prop->gotoLookMess(nullptr);
    stepSeconds(0.5, 0.05f);
    const char* description = texts()->getGoodsDesByGoodsType(1710);
    EXPECT_EQ(textOf(prop->getdiscribe()), description ? description : "");
    prop->gobackRight(nullptr);
    stepSeconds(0.5, 0.05f);
    EXPECT_TRUE(prop->getpropicon()->isVisible());
    EXPECT_FALSE(prop->getcgoldSprite()->isVisible());
}

TEST_F(SuperGridCellTest, ATapReportsTheIndexWithinItsSlackInsideTheHostAndWhenTheCardTakesClicks) {
    products(R"({"RechargeConfig":{"1":{"ProductId":"a","Cash":"6","Coin":"60"}}})");
    struct TapCase {
        int kind;
        float dx;
        int noTouch;
        bool reported;
    };
    const TapCase cases[] = {
        {SuperGridCell::kGoodsKind, 30, 0, true},      {SuperGridCell::kGoodsKind, 31, 0, false},
        {SuperGridCell::kGoodsKind, -30, 0, true},     {SuperGridCell::kRechargeKind, 200, 0, true},
        {SuperGridCell::kRechargeKind, 201, 0, false}, {SuperGridCell::kGoodsKind, 0, 1, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.dx << " " << c.noTouch);
        clicks->seen.clear();
        SuperGridCell* on = card(c.kind, 0);
        ASSERT_NE(on, nullptr);
        // A card wide enough for the slack.
        on->getNormalbg1()->setContentSize(Size(600, 190));
        on->setNoTouch(c.noTouch);
        tap(on, c.dx);
        EXPECT_EQ(clicks->seen, c.reported ? std::vector<int>{0} : std::vector<int>{});
        on->removeFromParent();
    }
    // Outside the host layer's rectangle nothing is reported; a touch beginning off the card is not claimed.
    SuperGridCell* on = card(SuperGridCell::kGoodsKind, 2);
    clicks->seen.clear();
    host->setContentSize(Size(10, 10));
    tap(on, 0);
    EXPECT_TRUE(clicks->seen.empty());
    host->setContentSize(Director::sharedDirector()->getWinSize());
    tap(on, 0, Point(1, 1));
    EXPECT_TRUE(clicks->seen.empty());
    tap(on, 0);
    EXPECT_EQ(clicks->seen, std::vector<int>{2});
}

} // namespace
