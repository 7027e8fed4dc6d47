// The item shop window (view 161's tabs) over the loopback game peer: its pages' lists, the mystery
// stock (20009), purchases of goods and mystery slots (20006) and draws (20008), accepted and refused.
#include "shop/SuperGrid.h"
#include "shop/SuperGridCell.h"
#include "shop/SuperShop.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "resources/LanguageManager.h"
#include "support/CityMapFixture.h"
#include "support/HeldRows.h"
#include "support/PanelNetTest.h"
#include "support/TempDir.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/Tip.h"
#include "ui/UiViewIds.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace engine;

namespace {

// A mystery stock of n slots: slot p sells goods 1710 + p for 10 p gold (full price 20 p), stock 5 of
// 5 on odd positions, no limit on even ones.
std::string stockOf(int n, int activeId = 77) {
    // The rows are joined with commas between them only, so a stock of 0 slots gives an empty
    // ShopItems object, which the list cases use as an empty shop.
    std::string rows;
    for (int p = 1; p <= n; ++p) {
        if (!rows.empty()) rows += ",";
        // Sale ids start at 501 and differ from the positions, so a test can tell which of the two
        // a request carries. Goods ids repeat because of p % 4: slot 4 sells 1710, and slot 5
        // sells 1711 as slot 1 does.
        rows += "\"" + std::to_string(p) + "\":{\"IeSaleId\":" + std::to_string(500 + p) +
                ",\"Position\":" + std::to_string(p) +
                ",\"SaleType\":2,\"GoodsId\":" + std::to_string(1710 + p % 4) +
                ",\"OnceNum\":1,\"Price\":" + std::to_string(10 * p) +
                ",\"OriPrice\":" + std::to_string(20 * p) + ",\"TimesMax\":" + (p % 2 ? "5" : "0") +
                ",\"TimesRest\":" + (p % 2 ? "5" : "0") + "}";
    }
    // The ActiveId names this stock. A purchase from the mystery page sends it back, so tests pass
    // their own number to recognise it.
    return "{\"ActiveId\":" + std::to_string(activeId) + ",\"ShopItems\":{" + rows + "}}";
}

// Both texts are matched as they stand in the property list, tags included, so 1710 is not found
// inside a longer number.
const char* const kFirstGoods = "<integer>1710</integer>";
const char* const kProtectionGoods = "<integer>901</integer>";

// The sample shop table with the first text from made to, read from dir before the sample assets; false
// when the text is not there.
bool useShopTable(testsupport::TempDir& dir, const std::string& from, const std::string& to) {
    std::string shop =
        testsupport::readAll(std::string(VELMO_ASSETS) + "/1024_768/config/city/shopSale.plist");
    // Only the first match is replaced, so the text passed in has to be long enough to pick out
    // the wanted offer.
    const std::size_t at = shop.find(from);
    if (!dir.ok() || at == std::string::npos) return false;
    shop.replace(at, from.size(), to);
    dir.write("1024_768/config/city/shopSale.plist", shop);
    // The changed table is written before the assets are switched to the directory. The caller
    // owns the TempDir and keeps it for the whole test, because the shop reads its files from
    // there.
    testsupport::useSampleAssets(dir.path() + "/");
    return true;
}

// The fixture builds what the shop needs around it: a top layer where the tips appear, a building
// hub that opens the window and is known to the city context, and a player with 1000 gold whose
// guide steps are done. A test opens a window, picks a page and clicks a card, and the tip's
// sureHandler() then sends the request. HeldRows adds the check that a request holds the screen
// until its reply.
class ItemShopTest : public testsupport::HeldRows<PanelNetTest> {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        top = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(top, 5);
        // openTip() looks for the tip among this layer's children, so the layer has to be known
        // before a card is clicked.
        global()->setTopLayer(top);
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
        // The guide's first hands are behind the player.
        for (const char* step : {"hand1", "hand2"})
            UserDefault::sharedUserDefault()->setIntegerForKey(
                (texts()->getServerIdAndUserId() + step).c_str(), 1);
        player()->setGold(1000);
    }
    void TearDown() override {
        // The tip hangs on the top layer and not in the view manager, so removing the views is not
        // relied on to take it away.
        Tip::closTip();
        panels()->removeAllView();
        hub = nullptr;
        PanelNetTest::TearDown();
    }
    // Tabs count from 1 here while the window's pages count from 0: openShop(3) shows the page
    // that page(window, 2) returns.
    xTab* openShop(int tab = 1) {
        hub->openSuperShop(tab);
        return dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kResourcePurchase));
    }
    // Null stands for a missing window as well as for a page the window does not hold, so a test
    // can chain page(openShop(2), 1) and check once.
    static SuperShop* page(xTab* window, int i) {
        return window ? dynamic_cast<SuperShop*>(window->getViewByIndex(i)) : nullptr;
    }
    Tip* openTip() const { return dynamic_cast<Tip*>(top->getChildByTag(Tip::kTag)); }
    // The index is the card's place in the page's list, from 0. The click goes straight to the
    // page's handler, without a touch.
    void click(SuperShop* shop, int index) { shop->clickEvent(Integer::create(index)); }
    // Reads a parameter of the last message of that type as text, so numbers and strings compare
    // alike. An empty result means that no such message was sent or that it lacks the key; a value
    // of another kind gives a question mark.
    std::string paramOf(long long type, const char* key) const {
        auto messages = game.messagesOfType(type);
        if (messages.empty()) return "";
        cJSON* para = cJSON_GetObjectItem(messages.back().root.get(), "para");
        cJSON* value = para ? cJSON_GetObjectItem(para, key) : nullptr;
        if (!value) return "";
        if (cJSON_IsNumber(value)) return std::to_string(static_cast<long long>(value->valuedouble));
        return cJSON_IsString(value) ? value->valuestring : "?";
    }
    Layer* top = nullptr;
    RefPtr<BuildLayerController> hub;
};

TEST_F(ItemShopTest, TheWindowHoldsTheLotteryAndGoodsPagesAndTheMysteryShopWhileItIsOpen) {
    xTab* window = openShop();
    ASSERT_NE(window, nullptr);
    // With the shop flag not set by the test, the window has only the lottery and goods pages.
    ASSERT_EQ(window->getViewByIndex(2), nullptr);
    EXPECT_EQ(page(window, 0)->getKind(), SuperShop::kLotteryKind);
    EXPECT_EQ(page(window, 1)->getKind(), SuperShop::kGoodsKind);
    panels()->removeAllView();

    global()->setIsOpenShop(1);
    // Replies are held so that the page's kind and the current tab are checked while the stock is
    // still unanswered. The stock request itself must go out without a further click.
    game.holdReplies(true);
    window = openShop(3);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getViewByIndex(2), nullptr);
    EXPECT_EQ(page(window, 2)->getKind(), SuperShop::kMysteryKind);
    EXPECT_EQ(window->getCurrentIndex(), 2);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kStockType) == 1; }));
    game.holdReplies(false);
    game.releaseHeld();
    settle();
}

// The columns are half the cards, rounded up: 9 goods make 5, 3 draws make 2, and stocks of 0, 2,
// 5 and 7 slots make 0, 1, 3 and 4.
struct ListCase {
    int kind;
    int stock; // mystery slots (kind 5)
    int columns;
    bool scrolls;
};

TEST_F(ItemShopTest, ListsHaveTwoGoodsAColumnAndScrollOnlyPastThreeColumns) {
    global()->setIsOpenShop(1);
    // The sample table: 9 goods rows, 3 lottery rows.
    const ListCase cases[] = {
        {SuperShop::kGoodsKind, 0, 5, true},    {SuperShop::kLotteryKind, 0, 2, false},
        {SuperShop::kMysteryKind, 0, 0, false}, {SuperShop::kMysteryKind, 2, 1, false},
        {SuperShop::kMysteryKind, 5, 3, false}, {SuperShop::kMysteryKind, 7, 4, true},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " stock " << c.stock);
        // The script comes before the window opens, because showing the mystery page asks for the
        // stock.
        game.accept(SuperShop::kStockType, stockOf(c.stock));
        xTab* window = openShop(c.kind == SuperShop::kMysteryKind ? 3
                                : c.kind == SuperShop::kGoodsKind ? 2
                                                                  : 1);
        ASSERT_NE(window, nullptr);
        SuperShop* shop = page(window, c.kind == SuperShop::kMysteryKind ? 2
                                       : c.kind == SuperShop::kGoodsKind ? 1
                                                                         : 0);
        ASSERT_NE(shop, nullptr);
        // The lottery and goods lists come from the shop table, but the mystery list exists only
        // after its reply. An empty stock still builds a table, with 0 columns.
        ASSERT_TRUE(pumpUntil([&] { return shop->getTable() != nullptr; }));
        ZZ_TableView* table = shop->getTable();
        EXPECT_EQ(table->getRowNumber(), c.columns);
        // Three columns fill the area, so 5 slots do not scroll and 7 do. The two hints follow the
        // same rule and show only when there is something to scroll to.
        EXPECT_EQ(table->getIsScroll(), c.scrolls);
        EXPECT_EQ(shop->getHint(0)->isVisible(), c.scrolls);
        EXPECT_EQ(shop->getHint(1)->isVisible(), c.scrolls);
        // A third of the list area a column; fewer than three columns narrow the list.
        const float area = shop->getListArea()->getContentSize().width;
        // With an area 900 wide, one column gives 900 - 2 * 300 = 300 and no column gives 0, while
        // five columns keep the full 900 and scroll inside it. The part taken off is cut to a
        // whole number, as in the expected width of the list.
        const float expected = c.columns >= 3 ? area : area - std::trunc((3 - c.columns) * (area / 3));
        EXPECT_FLOAT_EQ(table->getContentSize().width, expected);
        panels()->removeAllView();
    }
}

TEST_F(ItemShopTest, APageBuildsItsListOnceAndTheMysteryPageAsksOnlyWhileItsStockIsEmpty) {
    global()->setIsOpenShop(1);
    game.accept(SuperShop::kStockType, stockOf(3));
    xTab* window = openShop();
    ASSERT_NE(window, nullptr);
    SuperShop* lottery = page(window, 0);
    ASSERT_NE(lottery->getTable(), nullptr);
    // The table's address is kept, so that the check after two tab changes tells the same table
    // from a new one with the same contents.
    ZZ_TableView* first = lottery->getTable();
    window->switchTo(1);
    window->switchTo(0);
    EXPECT_EQ(lottery->getTable(), first);
    window->switchTo(2);
    SuperShop* mystery = page(window, 2);
    ASSERT_TRUE(pumpUntil([&] { return mystery->getTable() != nullptr; }));
    EXPECT_EQ(mystery->getStockId(), 77);
    window->switchTo(0);
    window->switchTo(2);
    settle();
    // The mystery page was shown twice. Its stock was already filled the second time, so the count
    // stays at one.
    EXPECT_EQ(game.countOf(SuperShop::kStockType), 1u);
    // The odd last column's second card takes no click and does not show.
    EXPECT_EQ(mystery->getCells()->count(), 3u);
}

TEST_F(ItemShopTest, ARefusedStockLeavesThePageEmptyAndTheNextShowAsksAgain) {
    global()->setIsOpenShop(1);
    game.refuse(SuperShop::kStockType, R"({"-20009001":"closed"})");
    xTab* window = openShop(3);
    ASSERT_NE(window, nullptr);
    SuperShop* mystery = page(window, 2);
    settle(4);
    EXPECT_EQ(mystery->getTable(), nullptr);
    game.accept(SuperShop::kStockType, stockOf(2));
    // Leaving the page and coming back is what asks again. The refusal left the stock empty, so
    // the second show sends the second request, and this time the list appears.
    window->switchTo(0);
    window->switchTo(2);
    ASSERT_TRUE(pumpUntil([&] { return mystery->getTable() != nullptr; }));
    EXPECT_EQ(game.countOf(SuperShop::kStockType), 2u);
}

// A protection end at either end of the int range: the sum with the item's seconds is never wrapped, so
// the eight-hour cap is asked about and kept at INT_MAX, and nothing is capped at INT_MIN.
TEST_F(ItemShopTest, AProtectionEndAtTheEndsOfTheRangeKeepsTheEightHourCap) {
    testsupport::TempDir dir;
    // The sample shop with its first goods offer made protection item 901 (7200 s).
    ASSERT_TRUE(useShopTable(dir, kFirstGoods, kProtectionGoods));
    game.accept(SuperShop::kUseType, "{}");
    // Bought, the item is offered for use at once.
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[1]})");
    // With INT_MAX as the end, adding 7200 would pass the top of int, and the cap must be asked
    // about. With INT_MIN the sum stays far below the server time; no cap is asked about, and the
    // end is expected at the server time itself, a difference of 0.
    const struct {
        int end;
        bool capAsked;
        int endAfter; // less the server time
    } rows[] = {{INT_MAX, true, SuperShop::kProtectCap}, {INT_MIN, false, 0}};
    xTab* window = openShop(2);
    SuperShop* goods = page(window, 1);
    ASSERT_NE(goods, nullptr);
    TimerManager* clock = Singleton<TimerManager>::instance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.end);
        const std::size_t bought = game.countOf(SuperShop::kBuyType);
        click(goods, 0);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        // The count rises when the purchase is sent, but the tip offering the use comes with the
        // reply, so the wait needs both.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kBuyType) == bought + 1 && openTip(); }));
        // The clock and the protection end are set after the wait, just before the confirmation
        // that reads them, because pumping may have moved the time.
        clock->setServerTime(100);
        player()->setProtectEndTime(row.end);
        const std::size_t before = game.countOf(SuperShop::kUseType);
        openTip()->sureHandler();
        // The tip is fetched again because the one just confirmed was the offer of use. A tip here
        // can only be the question about the cap, and the use is sent only after that is confirmed
        // too.
        Tip* tip = openTip();
        EXPECT_EQ(tip != nullptr, row.capAsked);
        if (tip) {
            EXPECT_EQ(std::string(tip->getMessageLabel()->getString()), goods->text("ProtectTimeFull"));
            tip->sureHandler();
        }
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kUseType) == before + 1; }));
        settle(4);
        // The subtraction is done in long long, so an end near either limit of int cannot overflow
        // in the check itself.
        EXPECT_EQ(static_cast<long long>(player()->getProtectEndTime()) - clock->getServerTime(),
                  row.endAfter);
    }
}

// The use-now request acts on the item its tip offered: another card offered and cancelled while it is
// out, or after its time-out, does not take its place; a refusal leaves the protection as it was.
TEST_F(ItemShopTest, AUseNowReplyActsOnTheItemItOfferedWhateverIsClickedWhileItIsOut) {
    testsupport::TempDir dir;
    // The sample shop with its first goods offer made protection item 901.
    ASSERT_TRUE(useShopTable(dir, kFirstGoods, kProtectionGoods));
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[1]})");
    SuperShop* goods = page(openShop(2), 1);
    ASSERT_NE(goods, nullptr);
    TimerManager* clock = Singleton<TimerManager>::instance();
    enum class When { WhileOut, AfterTimeOut, Refused };
    for (const When when : {When::WhileOut, When::AfterTimeOut, When::Refused}) {
        SCOPED_TRACE(static_cast<int>(when));
        // Only the use is refused in the last round. The purchase before it is accepted in all
        // three, since without it no use would be offered.
        if (when == When::Refused)
            game.refuse(SuperShop::kUseType, R"({"-20004001":"no"})");
        else
            game.accept(SuperShop::kUseType, "{}");
        clock->setServerTime(100);
        player()->setProtectEndTime(0);
        const std::size_t bought = game.countOf(SuperShop::kBuyType);
        click(goods, 0);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kBuyType) == bought + 1 && openTip(); }));
        const std::size_t used = game.countOf(SuperShop::kUseType);
        // Holding begins after the purchase has been answered, so the use reply is the one that
        // waits.
        game.holdReplies(true);
        openTip()->sureHandler();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kUseType) == used + 1; }));
        EXPECT_EQ(game.messagesOfType(SuperShop::kUseType).back().paraNumber("ItemId"), 901);
        // After this step the request has run out on the page's side while the game still holds
        // its reply, which makes the reply a late one.
        if (when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        // Stepping the seconds may have moved the server time. It goes back to 100 so that the end
        // checked below has a known base.
        clock->setServerTime(100);
        // Another card offered, then cancelled.
        click(goods, 1);
        // A new offer must be possible while the use is out. It replaces the page's current card,
        // which is the state the reply must not rely on.
        ASSERT_NE(openTip(), nullptr);
        openTip()->cancelHandler();
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        if (when == When::Refused) {
            EXPECT_EQ(player()->getProtectEndTime(), 0);
        } else {
            // An accepted use puts the end after the server time of 100; starting from 0, an end
            // left alone would still be 0.
            EXPECT_GT(player()->getProtectEndTime(), 100) << "the protection item was used";
        }
    }
}

// A draw, a purchase on each page and the use offered after it hold the screen from their send until
// their reply, which takes the gold or sets the protection (the rows run in order: the purchase of
// protection item 901 offers the use).
TEST_F(ItemShopTest, EachPurchaseDrawAndUseHoldsTheScreenUntilItsReplyWritesItsChange) {
    testsupport::TempDir dir;
    ASSERT_TRUE(useShopTable(dir, kFirstGoods, kProtectionGoods));
    global()->setIsOpenShop(1);
    game.accept(SuperShop::kStockType, stockOf(3, 31));
    game.accept(SuperShop::kDrawType, R"({"Full":0,"Source":{"GoodsType":2,"GoodsId":1711},"Result":{}})");
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[1]})");
    game.accept(SuperShop::kUseType, "{}");
    // The window opens on the third tab so that the stock is asked for. The other two pages are
    // then used from the same window.
    xTab* window = openShop(3);
    SuperShop* lottery = page(window, 0);
    SuperShop* goods = page(window, 1);
    SuperShop* mystery = page(window, 2);
    ASSERT_TRUE(lottery && goods && mystery);
    ASSERT_TRUE(pumpUntil([&] { return mystery->getTable() != nullptr; }));
    TimerManager* clock = Singleton<TimerManager>::instance();
    clock->setServerTime(100);
    player()->setProtectEndTime(0);
    int gold = 0;
    // The shop's offer of index, confirmed; then the gold less that price.
    const auto offer = [&](SuperShop* shop, int index) {
        // The shop and index are copied into the lambda, because it runs later, from expectHeld,
        // when the arguments of offer are gone.
        return [this, shop, index] {
            click(shop, index);
            ASSERT_NE(openTip(), nullptr);
            openTip()->sureHandler();
        };
    };
    const auto paid = [&](float price) {
        // The gold is held by reference and the price by value: noteGold writes the amount just
        // before each paid row, and the check must compare with that amount and not with the 0 of
        // the start.
        return [&gold, price] {
            return player()->getGold() == gold - static_cast<int>(global()->getGoldDiscount(price));
        };
    };
    const auto noteGold = [&] {
        // A tip left by an earlier row would stand in the way of the next offer, so it is closed
        // before the gold is noted.
        Tip::closTip();
        gold = player()->getGold();
    };
    // The last row has no noteGold on purpose: that would close the tip which the goods purchase
    // has just opened, and that tip is the one it confirms.
    const testsupport::HeldRow rows[] = {
        {"a draw (20008)", SuperShop::kDrawType, noteGold, offer(lottery, 0), paid(50)},
        {"a mystery slot (20006)", SuperShop::kBuyType, noteGold, offer(mystery, 0), paid(10)},
        {"goods (20006)", SuperShop::kBuyType, noteGold, offer(goods, 0), paid(20)},
        {"the use offered after the goods (20004)", SuperShop::kUseType,
         [&] {
             ASSERT_NE(openTip(), nullptr);
             clock->setServerTime(100);
         },
         [&] { openTip()->sureHandler(); }, [] { return player()->getProtectEndTime() > 100; }},
    };
    for (const testsupport::HeldRow& row : rows)
        expectHeld(row);
}

TEST_F(ItemShopTest, BuyingGoodsTakesTheDiscountedPriceOnlyOnAnAcceptedReply) {
    xTab* window = openShop(2);
    SuperShop* goods = page(window, 1);
    ASSERT_NE(goods, nullptr);
    // The discounted price is cut to a whole number here as it is in the gold taken, so the checks
    // hold for whatever discount is in force.
    const int price = static_cast<int>(global()->getGoldDiscount(20));
    game.refuse(SuperShop::kBuyType, R"({"-20006001":"sold out"})");
    click(goods, 0);
    Tip* tip = openTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::string(tip->getMessageLabel()->getString()),
              goods->text("getprop", {std::to_string(price), texts()->getPropNameByType(1710)}));
    // A second click while the tip is open offers nothing more.
    click(goods, 1);
    // The index still points at the first card, so confirming the open tip buys what its text
    // names.
    EXPECT_EQ(goods->getGoodsIndex(), 0);
    tip->sureHandler();
    settle(4);
    EXPECT_EQ(paramOf(SuperShop::kBuyType, "IeSaleId"), "1");
    EXPECT_EQ(player()->getGold(), 1000);

    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[7]})");
    // The same card can be offered again after the refusal. The two purchases then count 2, while
    // the gold has been taken once.
    click(goods, 0);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 1000 - price; }));
    EXPECT_EQ(game.countOf(SuperShop::kBuyType), 2u);
}

// A purchase's reply acts on the goods its tip offered, however the player clicks on while it is out:
// another card offered and cancelled while the request is out, or after its time-out, moves nothing
// the reply charges or grants. A refusal changes neither card's goods.
TEST_F(ItemShopTest, APurchasesReplyLandsOnTheGoodsItWasForWhateverIsClickedWhileItIsOut) {
    testsupport::TempDir dir;
    // The sample shop with its second draw made dearer and larger than the first (70 gold, three).
    ASSERT_TRUE(
        useShopTable(dir,
                     "<integer>1712</integer>\n            <key>OnceNum</key>\n            "
                     "<integer>1</integer>\n            <key>Price</key>\n            <integer>50</integer>",
                     "<integer>1712</integer><key>OnceNum</key><integer>3</integer><key>Price</key>"
                     "<integer>70</integer>"));
    global()->setIsOpenShop(1);
    game.accept(SuperShop::kStockType, stockOf(7));
    EquipListModel* bag = Singleton<EquipListModel>::instance();
    // Cuts the discounted price to whole gold, the form in which the page takes it.
    const auto disc = [](float price) { return static_cast<int>(global()->getGoldDiscount(price)); };
    enum class Kind { Goods, Mystery, Lottery };
    // The two cards of a shape differ in what the reply would change: equipment against copper,
    // slot 1 against slot 3, 50 gold against 70. A reply that landed on the card clicked last
    // would therefore show.
    const struct Shape {
        const char* name;
        Kind kind;
        int bought, other; // the card bought and the one clicked while its request is out
        float boughtPrice;
    } shapes[] = {
        // Row 8 sells two pieces of equipment 1001, row 9 a copper pack.
        {"goods", Kind::Goods, 7, 8, 200},
        // Slots 1 and 3 are both limited, five of five.
        {"mystery", Kind::Mystery, 0, 2, 10},
        {"lottery", Kind::Lottery, 0, 1, 50},
    };
    enum class When { WhileOut, AfterTimeOut, Refused };
    int round = 0;
    for (const Shape& shape : shapes)
        for (const When when : {When::WhileOut, When::AfterTimeOut, When::Refused}) {
            SCOPED_TRACE(testing::Message() << shape.name << " " << static_cast<int>(when));
            // Each round's equipment ids are its own.
            const int piece = 9100 + 10 * ++round;
            player()->setGold(1000);
            const int copper = player()->getCopper();
            // Goods and mystery slots share one purchase request; draws have their own type.
            const int type = shape.kind == Kind::Lottery ? SuperShop::kDrawType : SuperShop::kBuyType;
            if (when == When::Refused)
                game.refuse(type, R"({"-20006001":"sold out"})");
            else if (shape.kind == Kind::Goods)
                game.accept(type, "{\"Full\":0,\"Result\":[" + std::to_string(piece) + "," +
                                      std::to_string(piece + 1) + "]}");
            else if (shape.kind == Kind::Mystery)
                game.accept(type, R"({"Full":0})");
            else
                game.accept(type, R"({"Full":0,"Source":{"GoodsType":2,"GoodsId":1711},"Result":{}})");
            const int tab = shape.kind == Kind::Goods ? 2 : shape.kind == Kind::Mystery ? 3 : 1;
            SuperShop* shop = page(openShop(tab), tab - 1);
            ASSERT_NE(shop, nullptr);
            // The mystery page's stock request has to be over before replies are held, or the
            // stock would be held as well and no card could be clicked.
            ASSERT_TRUE(pumpUntil([&] { return shop->getTable() != nullptr && !shop->isRequestPending(); }));
            const std::size_t sent = game.countOf(type);
            game.holdReplies(true);
            click(shop, shape.bought);
            ASSERT_NE(openTip(), nullptr);
            openTip()->sureHandler();
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
            // The reply is still held, so in this round it reaches a page whose request has
            // already timed out.
            if (when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
            // Another card offered, then cancelled.
            click(shop, shape.other);
            ASSERT_NE(openTip(), nullptr);
            openTip()->cancelHandler();
            game.holdReplies(false);
            game.releaseHeld();
            settle();
            // Offering and cancelling the other card must not send anything, so the confirmed
            // request is the only one added.
            EXPECT_EQ(game.countOf(type), sent + 1);
            const bool accepted = when != When::Refused;
            // The charge follows the card bought: a draw at 50 takes the discounted 50, although
            // the card clicked last costs 70.
            EXPECT_EQ(player()->getGold(), accepted ? 1000 - disc(shape.boughtPrice) : 1000);
            if (shape.kind == Kind::Goods) {
                EXPECT_EQ(bag->getEquipModelById(piece) != nullptr, accepted);
                EXPECT_EQ(bag->getEquipModelById(piece + 1) != nullptr, accepted);
                EXPECT_EQ(player()->getCopper(), copper) << "the copper pack was not bought";
            } else if (shape.kind == Kind::Mystery) {
                // Positions start at 1 and card indexes at 0, so card 0 is position 1. It goes
                // from 5 to 4 when accepted; the other limited slot, position 3, stays at 5. Each
                // round counts from 5 again, as its stock is read anew.
                EXPECT_EQ(goods()->getmysteriousByPosid(shape.bought + 1)->getTimesRest(), accepted ? 4 : 5);
                EXPECT_EQ(goods()->getmysteriousByPosid(shape.other + 1)->getTimesRest(), 5);
            } else {
                // The panel's title names the goods of the reply's Source. A refused draw must
                // leave no panel at all.
                auto* result = dynamic_cast<BigTipPanel*>(popup->getChildByTag(SuperShop::kResultTag));
                EXPECT_EQ(result != nullptr, accepted);
                if (result) {
                    EXPECT_EQ(std::string(result->getTitleLabel()->getString()),
                              texts()->getPropNameByType(1711) + "x1");
                    // The panel is not part of the shop window, so it is removed here; left in
                    // place, it would be found by the refused round.
                    result->removeFromParent();
                }
            }
            // The player can go on: the other card is offered again.
            click(shop, shape.other);
            EXPECT_NE(openTip(), nullptr);
            Tip::closTip();
            panels()->removeAllView();
            settle();
        }
}

TEST_F(ItemShopTest, TooLittleGoldOpensTheShortagePromptAndSendsNothingWhileJustEnoughBuys) {
    xTab* window = openShop(2);
    SuperShop* goods = page(window, 1);
    const int price = static_cast<int>(global()->getGoldDiscount(40));
    game.accept(SuperShop::kBuyType, R"({"Full":1,"Result":[1]})");
    struct GoldCase {
        int gold;
        std::size_t sent;
    };
    // One gold short sends nothing, the exact price sends one purchase. The short case runs first,
    // so its expected total is still 0.
    for (const GoldCase& c : {GoldCase{price - 1, 0}, GoldCase{price, 1}}) {
        player()->setGold(c.gold);
        click(goods, 1);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        settle(4);
        EXPECT_EQ(game.countOf(SuperShop::kBuyType), c.sent) << c.gold;
        panels()->close(1);
    }
    // The exact price leaves 0 gold. The reply also carried Full 1, which the page keeps in its
    // flag.
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 0; }));
    EXPECT_EQ(goods->getFullFlag(), 1);
}

TEST_F(ItemShopTest, BoughtEquipmentEntersTheBagOncePerIdAndACopperPackAddsTheCopperGiven) {
    xTab* window = openShop(2);
    SuperShop* goods = page(window, 1);
    EquipListModel* bag = Singleton<EquipListModel>::instance();
    // Row 8 sells two pieces of equipment 1001, row 9 a copper pack.
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[9001,9002]})");
    click(goods, 7);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    ASSERT_TRUE(pumpUntil([&] { return bag->getEquipModelById(9002) != nullptr; }));
    EXPECT_NE(bag->getEquipModelById(9001), nullptr);

    const int copper = player()->getCopper();
    // For a copper pack the same Result field holds the amount and not an id: 25000 is added to
    // the copper the player had.
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[25000]})");
    click(goods, 8);
    ASSERT_NE(openTip(), nullptr);
    EXPECT_NE(std::string(openTip()->getMessageLabel()->getString()).find(SuperGridCell::copperName(25000)),
              std::string::npos);
    openTip()->sureHandler();
    ASSERT_TRUE(pumpUntil([&] { return player()->getCopper() == copper + 25000; }));
}

TEST_F(ItemShopTest, AMysterySlotSendsItsStockIdAndCountsDownALimitedStock) {
    global()->setIsOpenShop(1);
    game.accept(SuperShop::kStockType, stockOf(7, 31));
    xTab* window = openShop(3);
    SuperShop* mystery = page(window, 2);
    ASSERT_TRUE(pumpUntil([&] { return mystery->getTable() != nullptr; }));
    game.accept(SuperShop::kBuyType, R"({"Full":0})");
    // The leading colons reach the global function, because the local variable has the same name
    // and hides it from here on.
    GoodsConfig* goods = ::goods();
    struct SlotCase {
        int index;
        int restAfter;
    };
    // Position 1 is limited (5 of 5), position 2 not (0 stays 0).
    for (const SlotCase& c : {SlotCase{0, 4}, SlotCase{1, 0}}) {
        const int gold = player()->getGold();
        // Slot p costs 10 p, so card 0 costs 10 and card 1 costs 20 before the discount.
        const int price = static_cast<int>(global()->getGoldDiscount(10.0f * (c.index + 1)));
        click(mystery, c.index);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == gold - price; }));
        // The request's IeSaleId carries the slot's position, 1 or 2, and not the 501 or 502 of
        // the stock's row. The ActiveId beside it says which stock the position belongs to.
        EXPECT_EQ(paramOf(SuperShop::kBuyType, "IeSaleId"), std::to_string(c.index + 1));
        EXPECT_EQ(paramOf(SuperShop::kBuyType, "ActiveId"), "31");
        // A limited slot goes from 5 to 4. For the unlimited one the rest is 0 before and after,
        // so it must neither block the purchase nor fall to -1.
        EXPECT_EQ(goods->getmysteriousByPosid(c.index + 1)->getTimesRest(), c.restAfter);
    }
}

TEST_F(ItemShopTest, AMysteryPriceAtTheTopOfIntTakesAllTheGoldAndNoMore) {
    global()->setGoldDiscount(nullptr); // the full price
    global()->setIsOpenShop(1);
    game.accept(SuperShop::kStockType,
                R"({"ActiveId":5,"ShopItems":{"1":{"IeSaleId":501,"Position":1,"SaleType":2,"GoodsId":1711,)"
                R"("OnceNum":1,"Price":2147483647,"OriPrice":2147483647,"TimesMax":0,"TimesRest":0}}})");
    xTab* window = openShop(3);
    SuperShop* mystery = page(window, 2);
    ASSERT_NE(mystery, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return mystery->getTable() != nullptr; }));
    game.accept(SuperShop::kBuyType, R"({"Full":0})");
    // The gold equals the price to the unit, so 2147483647 less 2147483647 must leave exactly 0.
    player()->setGold(INT_MAX);
    click(mystery, 0);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    // The wait is for the end of the request and not for the gold, so a wrong amount shows as a
    // failed comparison with its value.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(SuperShop::kBuyType) == 1 && !mystery->isRequestPending(); }));
    EXPECT_EQ(player()->getGold(), 0);
}

TEST_F(ItemShopTest, ADrawBooksOnlyUnmailedEquipmentAndShowsTheResultPanel) {
    xTab* window = openShop();
    SuperShop* lottery = page(window, 0);
    EquipListModel* bag = Singleton<EquipListModel>::instance();
    // The two prizes differ in Mailed: 8101 with 0 goes into the bag, 8102 with 1 does not,
    // although both come with a gained id.
    game.accept(SuperShop::kDrawType,
                R"({"Full":1,"Source":{"GoodsType":2,"GoodsId":1711},"Result":{)"
                R"("1":{"RewardType":1,"GoodsId":1001,"GoodsNum":1,"Mailed":0,"Gain":[8101]},)"
                R"("2":{"RewardType":1,"GoodsId":1002,"GoodsNum":1,"Mailed":1,"Gain":[8102]}}})");
    click(lottery, 0);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    const int price = static_cast<int>(global()->getGoldDiscount(50));
    ASSERT_TRUE(pumpUntil([&] { return player()->getGold() == 1000 - price; }));
    EXPECT_EQ(paramOf(SuperShop::kDrawType, "LotteryId"), "1");
    // SetUp marked the guide's step as done, so an ordinary draw carries no guide number. The
    // guided draw below sends 3 in the same field.
    EXPECT_EQ(paramOf(SuperShop::kDrawType, "GuideProcessId"), "");
    EXPECT_NE(bag->getEquipModelById(8101), nullptr);
    EXPECT_EQ(bag->getEquipModelById(8102), nullptr);
    auto* result = dynamic_cast<BigTipPanel*>(popup->getChildByTag(SuperShop::kResultTag));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result->getTitleLabel()->getString()), texts()->getPropNameByType(1711) + "x1");
    EXPECT_EQ(lottery->getFullFlag(), 1);

    game.refuse(SuperShop::kDrawType, R"({"-20008001":"no"})");
    click(lottery, 1);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    settle(4);
    // The first draw's price stays the only one taken: the refused second draw costs nothing.
    EXPECT_EQ(player()->getGold(), 1000 - price);
}

// The guide's first draw covers the screen with the guide's shade until its reply. However the draw
// ends without a drawn card, the shade goes and the guided draw can be made again; a late accepted
// reply still finishes the guide's step.
TEST_F(ItemShopTest, TheGuidedDrawsShadeGoesHoweverTheDrawEnds) {
    RefPtr<Layer> guideLayer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(guideLayer.get(), 10);
    // The shade is looked for on this layer, so the global has to know it before the first guided
    // draw.
    global()->setGuideLayer(guideLayer.get());
    UserDefault* settings = UserDefault::sharedUserDefault();
    const std::string hand1 = texts()->getServerIdAndUserId() + "hand1";
    auto shaded = [&] { return guideLayer->getChildByTag(Shade::kTag) != nullptr; };
    enum class End { Refused, Unanswered, NotSent, NoBody, WindowClosed };
    const struct {
        const char* name;
        End end;
    } cases[] = {{"refused", End::Refused},
                 {"unanswered", End::Unanswered},
                 {"accepted without a body", End::NoBody},
                 {"the window closed", End::WindowClosed},
                 {"not sent", End::NotSent}}; // last: the connection stays down
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp marks this step as done. Setting it back to 0 is what makes the next draw the
        // guided one, and each case needs that again.
        settings->setIntegerForKey(hand1.c_str(), 0);
        // The refusal is the answer for all cases but the one without a body, which replaces it
        // below. In the two held cases it arrives late, after the shade has been checked.
        game.refuse(SuperShop::kDrawType, R"({"-20008001":"no"})");
        if (c.end == End::NoBody)
            game.setScript(SuperShop::kDrawType, [this](const WirePeer::Message& m) {
                return std::vector<std::string>{game.asReplyTo(m, R"({"flag":1})")};
            });
        if (c.end == End::Unanswered || c.end == End::WindowClosed) game.holdReplies(true);
        const std::size_t draws = game.countOf(SuperShop::kDrawType);
        SuperShop* lottery = page(openShop(), 0);
        ASSERT_NE(lottery, nullptr);
        // The connection is dropped only after the window is open, so the failure falls on the
        // draw itself.
        if (c.end == End::NotSent) {
            ASSERT_TRUE(dropGameConnection());
        }
        click(lottery, 0);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        // An unsent draw has nothing to wait for, so the shade, the count and the guide number are
        // checked only for those that went out.
        if (c.end != End::NotSent) {
            EXPECT_TRUE(shaded()) << "the screen is covered while the draw is out";
            ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kDrawType) == draws + 1; }));
            EXPECT_EQ(paramOf(SuperShop::kDrawType, "GuideProcessId"), "3");
        }
        if (c.end == End::Unanswered) stepSeconds(BaseView::requestTimeout() + 1);
        if (c.end == End::WindowClosed) panels()->removeAllView();
        settle();
        // This is checked while replies are still held in the unanswered and closed cases, so the
        // time-out or the closing must have removed the shade without help from a reply.
        EXPECT_FALSE(shaded());
        EXPECT_FALSE(texts()->isHandIndex("hand1")) << "no card drawn: the guide's step is still to do";
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        // With the connection down no accepted draw can follow, so this case ends at the new offer
        // and leaves the loop.
        if (c.end == End::NotSent) {
            // The player can go on: the draw is offered again.
            click(lottery, 0);
            EXPECT_NE(openTip(), nullptr);
            Tip::closTip();
            panels()->removeAllView();
            break;
        }
        // The page went with its window, so the pointer to it must not be used again. The next
        // case opens its own window.
        if (c.end == End::WindowClosed) continue;
        // The player can go on: the guided draw again, accepted this time.
        game.accept(SuperShop::kDrawType, R"({"Full":0,"Source":{"GoodsType":2,"GoodsId":1123},)"
                                          R"("Result":{"1":{"RewardType":2,"GoodsId":1123,"GoodsNum":1}}})");
        click(lottery, 0);
        ASSERT_NE(openTip(), nullptr);
        openTip()->sureHandler();
        ASSERT_TRUE(pumpUntil([&] { return texts()->isHandIndex("hand1"); }));
        EXPECT_FALSE(shaded());
        // The failed draw and the accepted one make two, so the retry was really sent.
        EXPECT_EQ(game.countOf(SuperShop::kDrawType), draws + 2);
        panels()->removeAllView();
        settle();
    }
    // The global lets go of the layer before it leaves the scene, as the layer belongs to this
    // test alone.
    global()->setGuideLayer(nullptr);
    guideLayer->removeFromParent();
}

TEST_F(ItemShopTest, AGuidedDrawAnsweredAfterItsTimeOutStillFinishesTheGuidesStep) {
    RefPtr<Layer> guideLayer(Layer::create());
    Director::sharedDirector()->getRunningScene()->addChild(guideLayer.get(), 10);
    global()->setGuideLayer(guideLayer.get());
    // The step is put back to not done, so this draw is the guided one and brings up the shade.
    UserDefault::sharedUserDefault()->setIntegerForKey((texts()->getServerIdAndUserId() + "hand1").c_str(),
                                                       0);
    game.accept(SuperShop::kDrawType, R"({"Full":0,"Source":{"GoodsType":2,"GoodsId":1123},)"
                                      R"("Result":{"1":{"RewardType":2,"GoodsId":1123,"GoodsNum":1}}})");
    game.holdReplies(true);
    SuperShop* lottery = page(openShop(), 0);
    click(lottery, 0);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kDrawType) == 1; }));
    // The game has the draw but its reply is held, so the request runs out first. The shade must
    // go at that point, before the reply is released.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_EQ(guideLayer->getChildByTag(Shade::kTag), nullptr) << "the time-out frees the screen";
    game.holdReplies(false);
    game.releaseHeld();
    // The late reply still counts as the drawn card: it marks the step as done and takes the
    // discounted 50 gold, but must not bring the shade back.
    ASSERT_TRUE(pumpUntil([&] { return texts()->isHandIndex("hand1"); }));
    EXPECT_EQ(guideLayer->getChildByTag(Shade::kTag), nullptr);
    EXPECT_EQ(player()->getGold(), 1000 - static_cast<int>(global()->getGoldDiscount(50)));
    panels()->removeAllView();
    settle();
    global()->setGuideLayer(nullptr);
    guideLayer->removeFromParent();
}

TEST_F(ItemShopTest, AReplyAfterTheWindowClosedReachesNobody) {
    xTab* window = openShop(2);
    SuperShop* goods = page(window, 1);
    game.accept(SuperShop::kBuyType, R"({"Full":0,"Result":[1]})");
    game.holdReplies(true);
    click(goods, 0);
    ASSERT_NE(openTip(), nullptr);
    openTip()->sureHandler();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(SuperShop::kBuyType) == 1; }));
    // The window goes while the purchase is out, and settling lets the removal finish before the
    // reply is released.
    panels()->removeAllView();
    settle();
    game.holdReplies(false);
    game.releaseHeld();
    settle();
    // The accepted reply finds no page to act for it, so the gold stays at 1000 and nothing is
    // charged on this side.
    EXPECT_EQ(player()->getGold(), 1000);
}

} // namespace
