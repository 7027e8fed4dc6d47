// The arena's pages against the loopback game peer: the ranking (91065) paged in rank order, the shop
// (91062, 91063) in pages of nine with its buy rule, the reward tabs (91064), each accepted and refused,
// and a reply that comes after its page has closed reaching nobody.
#include "arena/ArenaDan.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaShopCell.h"
#include "arena/ArenaViewIds.h"
#include "arena/DanCell.h"
#include "arena/PeriodReward.h"
#include "arena/WeekReward.h"
#include "arena/model/ArenaShopModel.h"
#include "legion/model/RevengeModel.h"

#include "core/Global.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/views/CustomTip.h"
#include "core/views/ShopTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

using namespace engine;

namespace {
// Opens the ranking, shop and reward pages through the popup manager while a scripted peer
// answers, and checks what they show, send and keep. Two builders make the reply bodies as JSON
// text, and the fixture opens a page, waits for its request to end and reads back what the peer
// received. The peer's answer has to be set before a page opens, because opening sends the
// request. From there a test pumps until a condition holds, or steps the time past the time-out.
// Replies can also be held and let go later, which gives the late answers.
std::string rankPage(int page, int maxPage, std::initializer_list<int> ranks) {
    std::string info;
    for (int r : ranks) {
        // The comma goes in front of each entry but the first, so an empty list still gives a
        // valid empty RankInfo object.
        if (!info.empty()) info += ",";
        // The fields derive from the rank, so a row can be recognised: rank 3 gives the name P3,
        // IsLocal 1 and score 997. Numbers travel as quoted strings.
        info += "\"" + std::to_string(r) + "\":{\"NickName\":\"P" + std::to_string(r) +
                "\",\"UserIcon\":\"1\",\"winRatio\":\"0.125\",\"grade\":\"2\",\"IsLocal\":\"" +
                std::to_string(r % 2) + "\",\"score\":\"" + std::to_string(1000 - r) + "\"}";
    }
    return "{\"MaxPage\":\"" + std::to_string(maxPage) + "\",\"PageNum\":\"" + std::to_string(page) +
           "\",\"RankInfo\":{" + info + "}}";
}

// n goods of grade 0 at positions n down to 1, and one of grade 2.
std::string shopBody(int n) {
    std::string goods;
    for (int i = 0; i < n; ++i) {
        if (!goods.empty()) goods += ",";
        // Ids climb while positions fall, so the reply lists the goods in reverse and the page has
        // to sort them. With n = 2, Id 100 sits at Pos 2 and Id 101 at Pos 1.
        goods += "{\"Id\":\"" + std::to_string(100 + i) + "\",\"Pos\":\"" + std::to_string(n - i) +
                 "\",\"GoodsType\":\"2\",\"GoodsId\":\"1710\",\"RestNum\":\"5\",\"Price\":\"30\","
                 "\"NeedGrade\":\"0\"}";
    }
    // The grade 2 good shares GoodsId 1710 with those of grade 0, which lets a purchase in one
    // grade show in the other. With n = 0 grade 0 is still present, with an empty list.
    return "{\"Shop\":[{\"PvpGrade\":\"0\",\"Goods\":[" + goods +
           "]},{\"PvpGrade\":\"2\",\"Goods\":[{\"Id\":\"21\",\"Pos\":\"1\",\"GoodsType\":\"2\",\"GoodsId\":"
           "\"1710\","
           "\"RestNum\":\"3\",\"Price\":\"60\",\"NeedGrade\":\"2\"}]}]}";
}

// Adds to the panel fixture a typed way to open a page, a scripted ranking that can refuse on
// demand, and a reader for the last request's parameters.
class ArenaPagesTest : public PanelNetTest {
protected:
    PopUpViewManager* manager() { return panels(); }
    // Returns the page once no request of it is pending, whether that request was accepted or
    // refused. The result is null if the panel is missing or of another type, so callers must
    // check it first.
    template <class P> P* openPage(int viewId, PanelArgs args = {}) {
        EXPECT_TRUE(manager()->open(viewId, args));
        auto* page = dynamic_cast<P*>(manager()->getPanelById(viewId));
        if (page) {
            EXPECT_TRUE(pumpUntil([&] { return !page->isRequestPending(); }));
        }
        return page;
    }
    // The ranking in pages of three (page p holds ranks 3p, 3p-2, 3p-1, in that order) up to maxPage;
    // page 1 is refused while refuseFirst holds, later pages while refuseLater does.
    void pagedRanking(int maxPage) {
        // The switches are read at each request and not when the script is set, so a test can
        // change the answer while a page is open.
        game.setScript(ArenaRank::kRankType, [this, maxPage](const WirePeer::Message& m) {
            const int page = static_cast<int>(m.paraNumber("PageNum"));
            if ((page == 1 && refuseFirst.load()) || (page > 1 && refuseLater.load()))
                return std::vector<std::string>{WirePeer::replyJson(m, 0, "{}", R"({"busy":"busy"})")};
            // Page 2 brings the ranks 6, 4, 5 in that order, so a page that did not sort would
            // show it.
            return std::vector<std::string>{
                WirePeer::replyJson(m, 1, rankPage(page, maxPage, {3 * page, 3 * page - 2, 3 * page - 1}))};
        });
    }
    // Written by the test body and read by the script; atomic, so this stays defined even if the
    // two run on different threads.
    std::atomic<bool> refuseFirst{false}, refuseLater{false};
    // Gives -1 when nothing of this type was sent, which no expected page number or sale id
    // equals.
    long long lastPara(long long type, const char* name) {
        auto sent = game.messagesOfType(type);
        return sent.empty() ? -1 : sent.back().paraNumber(name);
    }
};
} // namespace

TEST_F(ArenaPagesTest, TheRankingPutsEachPageInRankOrderAndAsksTheNextAtTheLastRow) {
    pagedRanking(2);
    ArenaRank* rank = openPage<ArenaRank>(ViewIds::kArenaRank);
    ASSERT_NE(rank, nullptr);
    // Three rows fit in the area, so the last row shows at once and asks for page 2.
    ASSERT_TRUE(pumpUntil([&] { return rank->getRowCount() == 6u && !rank->isRequestPending(); }));
    // Pages count from 1, and the first request must ask for that one.
    EXPECT_EQ(game.messagesOfType(ArenaRank::kRankType)[0].paraNumber("PageNum"), 1);
    EXPECT_EQ(lastPara(ArenaRank::kRankType, "PageNum"), 2);
    // Rows count from 0 and ranks from 1, so row 0 holds rank 1.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rank->getRow(i)->getRank(), static_cast<int>(i) + 1);
    EXPECT_EQ(rank->getRow(0)->getNickName(), "P1");
    // Reloading shows the last row again, which is what asks for a further page. As page 2 of 2 is
    // already read, nothing may be sent.
    rank->getList()->reloadData();
    // Gives a wrong request time to reach the peer; without it the count below could pass too
    // early.
    settle();
    EXPECT_EQ(game.countOf(ArenaRank::kRankType), 2u) << "never past MaxPage";
    ASSERT_NE(rank->getList(), nullptr);
    EXPECT_EQ(rank->getList()->getRowNumber(), 6);
    EXPECT_TRUE(rank->getList()->getIsScroll());
}

// Tests the sorting function by itself, without opening a page.
TEST_F(ArenaPagesTest, RanksSortAscendingAndEqualRanksKeepTheirOrder) {
    const struct {
        std::vector<int> ranks;
        std::vector<int> sorted;
    } rows[] = {{{}, {}}, {{5, 9, 7}, {5, 7, 9}}, {{3, 1, 2}, {1, 2, 3}}, {{2, 2, 1}, {1, 2, 2}}};
    for (const auto& row : rows) {
        std::vector<RevengeModel*> records;
        for (std::size_t i = 0; i < row.ranks.size(); ++i) {
            RevengeModel* r = RevengeModel::create(nullptr);
            r->setRank(row.ranks[i]);
            records.push_back(r);
        }
        // The result is a list of its own. The records keep their input order, which the check of
        // equal ranks below relies on.
        std::vector<RevengeModel*> sorted = ArenaRank::getArenaRankInfoByRank(records);
        ASSERT_EQ(sorted.size(), row.sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            EXPECT_EQ(sorted[i]->getRank(), row.sorted[i]);
        // Equal ranks: the earlier record stays first.
        if (row.ranks == std::vector<int>{2, 2, 1}) {
            // The input 2, 2, 1 puts the two equal ranks at places 1 and 2. Pointers are compared
            // because their ranks cannot tell them apart.
            EXPECT_EQ(sorted[1], records[0]);
            EXPECT_EQ(sorted[2], records[1]);
        }
    }
}

TEST_F(ArenaPagesTest, ARefusedRankingPageIsAskedAgain) {
    pagedRanking(2);
    // Must be set before the page opens, since opening sends the request for page 1.
    refuseFirst = true;
    ArenaRank* rank = openPage<ArenaRank>(ViewIds::kArenaRank);
    ASSERT_NE(rank, nullptr);
    // A refusal leaves no rows, and without rows no list is built.
    EXPECT_EQ(rank->getRowCount(), 0u);
    EXPECT_EQ(rank->getList(), nullptr) << "captions only";
    // The next opening asks for page 1 again; its rows show at once and ask for page 2, refused.
    manager()->close(ViewIds::kArenaRank);
    refuseFirst = false;
    refuseLater = true;
    rank = openPage<ArenaRank>(ViewIds::kArenaRank);
    ASSERT_NE(rank, nullptr);
    // Three requests are due by now: page 1 refused, page 1 accepted on the second opening, and
    // page 2 refused. Waiting for the count as well keeps the check from passing between two
    // requests.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(ArenaRank::kRankType) >= 3 && !rank->isRequestPending(); }));
    EXPECT_EQ(game.messagesOfType(ArenaRank::kRankType)[1].paraNumber("PageNum"), 1);
    EXPECT_EQ(lastPara(ArenaRank::kRankType, "PageNum"), 2);
    // The page number stays at the last page that was read, so the next request asks for 2 again
    // instead of skipping to 3.
    EXPECT_EQ(rank->getPage(), 1);
    EXPECT_EQ(rank->getRowCount(), 3u);
    // The next showing of the last row asks for the refused page again.
    refuseLater = false;
    rank->getList()->reloadData();
    ASSERT_TRUE(pumpUntil([&] { return rank->getRowCount() == 6u && !rank->isRequestPending(); }));
    EXPECT_EQ(lastPara(ArenaRank::kRankType, "PageNum"), 2);
    // In all the peer saw the pages 1, 1, 2, 2.
    EXPECT_EQ(game.countOf(ArenaRank::kRankType), 4u);
}

// The list stands still while a further page is out: an unanswered page gives the scrolling back at
// its time-out, and the page is asked again the next time the last row shows.
TEST_F(ArenaPagesTest, AnUnansweredRankingPageGivesTheScrollingBackAndIsAskedAgain) {
    // The script holds its own share of this flag, so the flag lives as long as the script does,
    // even after the test body has ended.
    auto silent = std::make_shared<std::atomic<bool>>(true);
    game.setScript(ArenaRank::kRankType, [silent](const WirePeer::Message& m) {
        const int page = static_cast<int>(m.paraNumber("PageNum"));
        // An empty list of replies means silence, which is different from a refusal: the page
        // learns of it only through its time-out.
        if (page == 2 && silent->load()) return std::vector<std::string>{};
        return std::vector<std::string>{WirePeer::replyJson(
            m, 1, page == 1 ? rankPage(1, 2, {1, 2, 3, 4, 5, 6}) : rankPage(2, 2, {7, 8, 9}))};
    });
    ArenaRank* rank = openPage<ArenaRank>(ViewIds::kArenaRank);
    ASSERT_NE(rank, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rank->getRowCount() == 6u && rank->getList() != nullptr; }));
    // Calls the row callback by hand for index 5, the last of the six rows, as if that row had
    // just come into view.
    auto showLastRow = [&] {
        RefPtr<TableViewCell> cell(TableViewCell::create());
        rank->tableListCellWithShowed(cell.get(), 5, true);
    };
    // Page 2 may have been asked for already if the last row was visible at once. Calling only
    // when it was not keeps the count at exactly 2.
    if (game.countOf(ArenaRank::kRankType) < 2) showLastRow();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArenaRank::kRankType) == 2; }));
    EXPECT_EQ(lastPara(ArenaRank::kRankType, "PageNum"), 2);
    EXPECT_FALSE(rank->getList()->getIsScroll()) << "still while the page is out";
    // One second past the limit, so the request has surely timed out.
    stepSeconds(BaseView::requestTimeout() + 1);
    EXPECT_TRUE(rank->getList()->getIsScroll());
    // The unanswered page was not counted as read, so the next showing asks for it again.
    EXPECT_EQ(rank->getPage(), 1);
    // The player can go on: the last row asks for the page again.
    *silent = false;
    showLastRow();
    ASSERT_TRUE(pumpUntil([&] { return rank->getRowCount() == 9u; }));
    EXPECT_EQ(lastPara(ArenaRank::kRankType, "PageNum"), 2);
    EXPECT_TRUE(rank->getList()->getIsScroll());
    game.clearScript(ArenaRank::kRankType);
}

// Goods are laid out three to a column and filled up with empty slots to whole pages of nine. Ten
// goods thus give 18 slots in 6 columns, and the table scrolls from the second page on.
TEST_F(ArenaPagesTest, TheShopShowsItsGradeInWholePagesOfNine) {
    const struct {
        int goods;
        int columns;
        bool scrolls;
    } rows[] = {{0, 0, false}, {2, 3, false}, {9, 3, false}, {10, 6, true}};
    for (const auto& row : rows) {
        // The page is closed at the end of every round, so each opening sends a new request and
        // gets this round's body.
        game.accept(ArenaShop::kListType, shopBody(row.goods));
        ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
        ASSERT_NE(shop, nullptr);
        const auto& shown = shop->getShownGoods();
        // Holds for no goods as well: 0 slots are no page at all, and not one empty page.
        EXPECT_EQ(shown.size() % 9, 0u) << row.goods;
        EXPECT_EQ(static_cast<int>(shown.size()), row.columns * 3) << row.goods;
        int filled = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // A position below 1 marks an empty slot that fills up the page.
            if (shown[i]->getPosition() < 1) continue;
            ++filled;
            EXPECT_EQ(shown[i]->getPosition(), static_cast<int>(i) + 1) << "in Pos order";
        }
        // Together with the slot count this shows that no good was lost or doubled by the filling.
        EXPECT_EQ(filled, row.goods);
        ASSERT_NE(shop->getTable(), nullptr);
        EXPECT_EQ(shop->getTable()->getRowNumber(), row.columns);
        EXPECT_EQ(shop->getTable()->getIsScroll(), row.scrolls) << row.goods;
        manager()->close(ViewIds::kArenaShop);
    }
}

// Both conditions must hold, and equality is enough: 30 coins buy at price 30 and 29 do not. A
// player of grade 3 may buy from grade 2, but one of grade 1 may not.
TEST_F(ArenaPagesTest, APropCanBeBoughtWithTheCoinAndTheGrade) {
    const struct {
        int coins, price, own, shown;
        bool can;
    } rows[] = {{30, 30, 0, 0, true}, {29, 30, 0, 0, false}, {100, 30, 1, 2, false}, {100, 30, 3, 2, true}};
    for (const auto& row : rows)
        EXPECT_EQ(ArenaShop::canBuy(row.coins, row.price, row.own, row.shown), row.can)
            << row.coins << "/" << row.price << " grade " << row.own << " shows " << row.shown;
}

TEST_F(ArenaPagesTest, BuyingUpdatesTheCoinsAndTheRestOfThatGoodInEveryGrade) {
    global()->setAcoin(75);
    // This gives three goods in all: two of grade 0 with 5 left and one of grade 2 with 3 left.
    game.accept(ArenaShop::kListType, shopBody(2));
    ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
    ASSERT_NE(shop, nullptr);
    // A borrowed pointer to the good at position 1, which is Id 101 in this body.
    ArenaShopModel* good = shop->getShownGoods().front().get();
    shop->TouchCellCallBack(good);
    ASSERT_NE(shop->getTip(), nullptr);
    ASSERT_NE(shop->getTip()->getBuyButton(), nullptr);
    EXPECT_TRUE(shop->getTip()->getBuyButton()->getEnabled());
    // Refused: the tip stays and nothing changes.
    game.refuseWith(ArenaShop::kBuyType, 0, "soldout");
    shop->OkButtonCallBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !shop->isRequestPending(); }));
    // The request names the good by its sale id, not by its goods id, which all three goods share.
    EXPECT_EQ(lastPara(ArenaShop::kBuyType, "Id"), good->getIeSaleId());
    EXPECT_NE(shop->getTip(), nullptr);
    EXPECT_EQ(global()->getAcoin(), 75);
    game.accept(ArenaShop::kBuyType,
                R"({"Mailed":"1","GoodsId":"1710","RestNum":"2","Acoin":"45","RewardType":"2","Gain":[]})");
    // The refusal left the tip open, so the purchase can be repeated without touching the good
    // again.
    shop->OkButtonCallBack(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !shop->isRequestPending(); }));
    // The start of 75 less the price of 30 gives 45, the same figure the reply carries.
    EXPECT_EQ(global()->getAcoin(), 45);
    EXPECT_EQ(std::string(shop->getCoinLabel()->getString()), panelText("MyArenaCoin") + "45");
    EXPECT_EQ(shop->getTip(), nullptr);
    // Goes over all grades, not just the one shown: the counts 5, 5 and 3 must all have become 2.
    for (const auto& model : shop->getAllGoods())
        EXPECT_EQ(model->getRestNum(), 2) << model->getIeSaleId();
    // Where the goods went stays up a second.
    int bagToasts = 0;
    // Other toasts may be up at the same time, so they are told apart by their text, and exactly
    // one must match.
    for (CustomTip* tip : runningToasts())
        if (tip->getText() == panelText("bagfull")) {
            ++bagToasts;
            EXPECT_FLOAT_EQ(tip->getFadeTime(), 1.0f);
        }
    EXPECT_EQ(bagToasts, 1);
}

// A purchase's equipment takes the type of the good its request was for: another good touched while it
// is out, or after its time-out, does not take its place; a refusal books nothing.
TEST_F(ArenaPagesTest, ABoughtGoodsEquipmentIsOfTheGoodItsRequestWasForWhateverIsTouchedSince) {
    // Two equipment goods of grade 0: types 1001 (sale 100) and 1002 (sale 101).
    game.accept(
        ArenaShop::kListType,
        R"({"Shop":[{"PvpGrade":"0","Goods":[)"
        R"({"Id":"100","Pos":"1","GoodsType":"1","GoodsId":"1001","RestNum":"5","Price":"30","NeedGrade":"0"},)"
        R"({"Id":"101","Pos":"2","GoodsType":"1","GoodsId":"1002","RestNum":"5","Price":"40","NeedGrade":"0"}]}]})");
    // The bag is a singleton that outlives the rounds of this loop, so equipment gained in one
    // round is still there in the next.
    EquipListModel* bag = Singleton<EquipListModel>::instance();
    // The three cases differ in when the other good is touched, before or after the time-out, and
    // in whether the peer accepts.
    enum class When { WhileOut, AfterTimeOut, Refused };
    int piece = 7000;
    for (const When when : {When::WhileOut, When::AfterTimeOut, When::Refused}) {
        SCOPED_TRACE(static_cast<int>(when));
        // Each round gains a piece with its own id: 7001, 7002 and 7003. With a shared id the
        // refused round would find a piece from an earlier one.
        ++piece;
        // Reset for each round, because an accepted purchase sets the coins to 70.
        global()->setAcoin(100);
        if (when == When::Refused)
            game.refuseWith(ArenaShop::kBuyType, 0, "soldout");
        else
            game.accept(ArenaShop::kBuyType, R"({"Mailed":"0","GoodsId":"1001","RestNum":"4","Acoin":"70",)"
                                             R"("RewardType":"1","Gain":[")" +
                                                 std::to_string(piece) + R"("]})");
        ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
        ASSERT_NE(shop, nullptr);
        ArenaShopModel* bought = shop->getShownGoods().at(0).get();
        ArenaShopModel* other = shop->getShownGoods().at(1).get();
        ASSERT_EQ(bought->getGoodsId(), 1001);
        // The peer's count runs on across the rounds, so the new request is recognised by its
        // difference to this value.
        const std::size_t sent = game.countOf(ArenaShop::kBuyType);
        game.holdReplies(true);
        shop->TouchCellCallBack(bought);
        ASSERT_NE(shop->getTip(), nullptr);
        shop->OkButtonCallBack(nullptr);
        // The request must have reached the peer before the other good is touched, so that it is
        // surely for the first one.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(ArenaShop::kBuyType) == sent + 1; }));
        EXPECT_EQ(lastPara(ArenaShop::kBuyType, "Id"), 100);
        // After this the page no longer waits for the purchase, yet its reply must still be
        // booked.
        if (when == When::AfterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        // A touch closes the tip, and another good's tip opens.
        shop->ccTouchBegan(nullptr, nullptr);
        EXPECT_EQ(shop->getTip(), nullptr);
        // The page now has good 1002 as its touched one. Reading the type from the tip at the time
        // of the reply would book the wrong equipment.
        shop->TouchCellCallBack(other);
        ASSERT_NE(shop->getTip(), nullptr);
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        EquipModel* gained = bag->getEquipModelById(piece);
        if (when == When::Refused) {
            EXPECT_EQ(gained, nullptr);
            EXPECT_EQ(global()->getAcoin(), 100);
            for (const auto& model : shop->getAllGoods())
                EXPECT_EQ(model->getRestNum(), 5) << model->getIeSaleId();
        } else {
            ASSERT_NE(gained, nullptr);
            EXPECT_EQ(gained->getEquipType(), 1001);
            EXPECT_EQ(global()->getAcoin(), 70);
            // The rest changes for the good that was bought, from 5 to 4, and stays at 5 for the
            // one touched later.
            EXPECT_EQ(bought->getRestNum(), 4);
            EXPECT_EQ(other->getRestNum(), 5);
        }
        // A closed page makes the next round open a new one, which reads the list again with 5
        // left of both goods.
        manager()->close(ViewIds::kArenaShop);
        settle();
    }
}

TEST_F(ArenaPagesTest, TooLittleCoinSendsNothingAndAHigherGradesPropCannotBeBought) {
    global()->setAcoin(10);
    game.accept(ArenaShop::kListType, shopBody(1));
    ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
    ASSERT_NE(shop, nullptr);
    shop->TouchCellCallBack(shop->getShownGoods().front().get());
    ASSERT_NE(shop->getTip(), nullptr);
    EXPECT_FALSE(shop->getTip()->getBuyButton()->getEnabled());
    // Calls the handler directly although the button is disabled, so the handler itself has to
    // refuse the purchase.
    shop->OkButtonCallBack(nullptr);
    settle();
    EXPECT_EQ(game.countOf(ArenaShop::kBuyType), 0u);
    // The grade list open shows grade 2; the player (grade 0) with coin enough still cannot buy there.
    global()->setAcoin(1000);
    // Passing false opens the grade list and true closes it. It has to be open here, as a grade is
    // accepted only in that state.
    shop->showDanLayer(false);
    shop->ClickDanCallBack(Integer::create(2));
    EXPECT_EQ(shop->getShownGrade(), 2);
    shop->showDanLayer(true);
    ASSERT_FALSE(shop->getShownGoods().empty());
    // This good costs 60 and the player has 1000, so the grade alone can be what disables the
    // button.
    shop->TouchCellCallBack(shop->getShownGoods().front().get());
    ASSERT_NE(shop->getTip(), nullptr);
    EXPECT_FALSE(shop->getTip()->getBuyButton()->getEnabled());
}

TEST_F(ArenaPagesTest, ARefusedShopListKeepsWhatItShows) {
    game.refuseWith(ArenaShop::kListType, 0, "closed");
    ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getAllGoods().empty());
    // A refused list builds no table at all, whereas an accepted list without goods gives a table
    // with 0 columns.
    EXPECT_EQ(shop->getTable(), nullptr);
}

TEST_F(ArenaPagesTest, TheRewardTabsAskEachTimeAndShowTheSelectedTierOrGrade) {
    game.accept(
        PeriodReward::kRewardsType,
        R"({"WeekReward":[{"RankStart":"1","RankEnd":"1","RewardId":"1","RewardList":[)"
        R"({"RewardType":"2","GoodsId":"1201","GoodsNum":"3"}]},{"RankStart":"2","RankEnd":"10","RewardId":"2",)"
        R"("RewardList":[{"RewardType":"2","GoodsId":"1710","GoodsNum":"1"},{"RewardType":"2","GoodsId":"1201",)"
        R"("GoodsNum":"2"}]}],"PeriodReward":[{"PvpGrade":"0","RewardList":[{"RewardType":"2","GoodsId":"1201",)"
        R"("GoodsNum":"1"}]},{"PvpGrade":"3","RewardList":[]}]})");
    ASSERT_TRUE(manager()->open(ViewIds::kWeekReward, {.first = 2}));
    auto* window = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kWeekReward));
    ASSERT_NE(window, nullptr);
    // The names run crosswise. The PeriodReward page shows the rank tiers from the reply's
    // "WeekReward", and the WeekReward page shows the grades from its "PeriodReward". Keep this in
    // mind when changing the reply body above.
    auto* period = dynamic_cast<PeriodReward*>(window->getLayerlist()->objectAtIndex(0));
    auto* week = dynamic_cast<WeekReward*>(window->getLayerlist()->objectAtIndex(1));
    ASSERT_TRUE(period && week);
    ASSERT_TRUE(pumpUntil([&] { return !period->isRequestPending(); }));
    EXPECT_EQ(period->getTierCount(), 2);
    ASSERT_EQ(period->getShown().size(), 8u) << "one reward and seven empty slots";
    EXPECT_EQ(period->getShown()[0]->getGoodsNum(), 3);
    // An empty slot is recognised by the goods id -1.
    EXPECT_EQ(period->getShown()[1]->getGoodsId(), -1);
    EXPECT_EQ(std::string(period->getTitle()->getString()), panelText("ArenaRank1", {"1", "1"}));
    ASSERT_NE(period->getRankList(), nullptr);
    EXPECT_EQ(period->getRankList()->getRowNumber(), 2);
    // The eight slots make two rows of the grid.
    EXPECT_EQ(period->getRewardGrid()->getRowNumber(), 2);
    // The second tier has two rewards, so its slot 1 holds goods 1201 where the first tier had an
    // empty slot.
    period->TableListCellWithSelected(period->getRankList()->cellAtIndex(1), 1);
    EXPECT_EQ(period->getSelected(), 1);
    EXPECT_EQ(period->getShown()[1]->getGoodsId(), 1201);
    EXPECT_EQ(std::string(period->getTitle()->getString()), panelText("ArenaRank1", {"2", "10"}));
    // Choosing a tab sends the request again, which makes this the second one, although both pages
    // read the same reply type.
    window->switchTo(1);
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(PeriodReward::kRewardsType) == 2 && !week->isRequestPending(); }));
    ASSERT_EQ(week->getShown().size(), 8u);
    EXPECT_EQ(week->getShown()[0]->getPGrade(), 0);
    // Grade 3 is in the reply with an empty reward list. Unlike a tier with few rewards, it is not
    // filled up with empty slots.
    week->WeekDan3();
    EXPECT_TRUE(week->getShown().empty()) << "a grade without rewards shows no row";
    EXPECT_EQ(week->getRewardGrid()->getRowNumber(), 0);
    EXPECT_TRUE(week->getMarker(3)->isVisible());
    EXPECT_FALSE(week->getMarker(0)->isVisible());
    EXPECT_EQ(std::string(week->getTitle()->getString()), panelText("Dan3") + panelText("Reward"));
    // Refused: the tier stays as it was.
    game.refuseWith(PeriodReward::kRewardsType, 0, "busy");
    window->switchTo(0);
    // Both parts are needed: the page may be idle before the request has gone out, and the count
    // may rise before the answer has been read.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(PeriodReward::kRewardsType) == 3 && !period->isRequestPending(); }));
    EXPECT_EQ(period->getSelected(), 1);
    EXPECT_EQ(period->getShown()[1]->getGoodsId(), 1201);
}

TEST_F(ArenaPagesTest, AReplyAfterItsPageClosedReachesNobody) {
    game.accept(ArenaShop::kListType, shopBody(3));
    game.holdReplies(true);
    // Opened directly and not through openPage, which would wait for a reply that is being held.
    ASSERT_TRUE(manager()->open(ViewIds::kArenaShop, {.first = 0}));
    // Lets the request reach the peer before the page closes, so that there is a reply to hold.
    settle();
    manager()->close(ViewIds::kArenaShop);
    settle();
    game.holdReplies(false);
    // Exactly one reply was waiting, so the step below really delivers it to a page that is gone.
    EXPECT_EQ(game.releaseHeld(), 1u);
    settle();
    // The late reply must not bring the page back either.
    EXPECT_EQ(manager()->getPanelById(ViewIds::kArenaShop), nullptr);
}

TEST_F(ArenaPagesTest, AShopTapOpensTheGoodsTipAndASidewaysDragOfMoreThanSevenPointsDoesNot) {
    global()->setAcoin(100);
    game.accept(ArenaShop::kListType, shopBody(2));
    ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 0});
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->getTable(), nullptr);
    // The table cell wraps the shop's own column, which is found by its tag.
    auto* column = dynamic_cast<ArenaShopCell*>(shop->getTable()->cellAtIndex(0)->getChildByTag(kCellRowTag));
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->getRow(0)->getPosition(), 1);
    const Point at = testsupport::centreOf(column->getTouchArea(0));
    // Just the sideways distance counts, and the limit of 7 is still a tap: 7 opens and 8 does
    // not, in both directions. A move of 20 up or down opens the tip as well.
    const struct {
        float dx, dy;
        bool opens;
    } rows[] = {{0, 0, true}, {7, 0, true}, {-7, 0, true}, {8, 0, false}, {-8, 0, false}, {0, 20, true}};
    int id = 1;
    for (const auto& row : rows) {
        // Removes the tip of the row before, so a tip found afterwards comes from this touch.
        shop->removeChildByTag(ShopTip::kTag, true);
        testsupport::touchBegan(id, at);
        testsupport::touchEnded(id, at + Point(row.dx, row.dy));
        ++id;
        EXPECT_EQ(shop->getTip() != nullptr, row.opens) << row.dx << "," << row.dy;
    }
    // With the grade list open, the same tap closes the list and opens the good's tip.
    shop->removeChildByTag(ShopTip::kTag, true);
    shop->showDanLayer(false);
    // This global value is 1 while the grade list is open and returns to 0 when it closes.
    EXPECT_EQ(global()->getequipValue(), 1);
    testsupport::tap(id++, at);
    EXPECT_EQ(global()->getequipValue(), 0);
    EXPECT_NE(shop->getTip(), nullptr);
    // An empty slot shows the empty frame and opens nothing.
    shop->removeChildByTag(ShopTip::kTag, true);
    // Two goods fill the slots 0 and 1 of the column, so slot 2 is an empty one.
    ASSERT_LT(column->getRow(2)->getPosition(), 1);
    EXPECT_FALSE(column->getSlot(2).name->isVisible());
    testsupport::tap(id++, testsupport::centreOf(column->getTouchArea(2)));
    EXPECT_EQ(shop->getTip(), nullptr);
}

TEST_F(ArenaPagesTest, TheGradeListSwitchesTheGradeOnlyWhileOpen) {
    game.accept(ArenaShop::kListType, shopBody(2));
    // The page opens on grade 3, for which the reply has no goods; the grade list must still mark
    // that grade.
    ArenaShop* shop = openPage<ArenaShop>(ViewIds::kArenaShop, {.first = 3});
    ASSERT_NE(shop, nullptr);
    ArenaDan* dan = shop->getDanList();
    ASSERT_NE(dan, nullptr);
    EXPECT_EQ(std::string(dan->getCurrentLabel()->getString()), panelText("Dan3"));
    ASSERT_NE(dan->getList(), nullptr);
    EXPECT_EQ(dan->getList()->getRowNumber(), 5);
    EXPECT_TRUE(dan->getList()->getIsScroll()) << "five grades, four to the frame";
    ASSERT_NE(dan->getShownCell(3), nullptr);
    EXPECT_TRUE(dan->getShownCell(3)->isSelectShown());
    // Collapsed: a row does nothing.
    dan->TableListCellWithSelected(dan->getList()->cellAtIndex(0), 0);
    EXPECT_EQ(shop->getShownGrade(), 3);
    // As the checks below show, roundin opens the list, shows its container and swaps the two
    // buttons. openUp further down closes it again.
    dan->roundin(nullptr);
    EXPECT_TRUE(dan->getContainer()->isVisible());
    EXPECT_TRUE(dan->getCollapseButton()->isVisible());
    EXPECT_FALSE(dan->getExpandButton()->isVisible());
    // The same call as before, now with the list open, so this time it switches to grade 0.
    dan->TableListCellWithSelected(dan->getList()->cellAtIndex(0), 0);
    EXPECT_EQ(shop->getShownGrade(), 0);
    EXPECT_EQ(std::string(dan->getCurrentLabel()->getString()), panelText("Dan0"));
    EXPECT_EQ(shop->getShownGoods().size(), 9u) << "grade 0's two goods in one page";
    dan->openUp(nullptr);
    EXPECT_FALSE(dan->getContainer()->isVisible());
    EXPECT_EQ(global()->getequipValue(), 0);
}
