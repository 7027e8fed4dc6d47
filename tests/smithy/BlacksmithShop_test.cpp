// The blacksmith shop over loopback: its list (16005), a catalogue purchase (16002) and a buy-back
// (16003), accepted and refused, with the records, the bag and the copper after.
#include "config/GoodsConfig.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "smithy/BlacksmithShopPanel.h"
#include "smithy/GoodsGrid.h"
#include "smithy/GoodsRowCell.h"
#include "support/HeldRows.h"
#include "support/TouchTap.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

// Opens the shop panel over the game peer, selects goods by their position and buys them, then
// compares the equipment records, the bag and the copper on both sides. Positions run through the
// catalogue first and the sold goods after it, all in one shared list that outlives a panel.
// Sales, purse and refusals have to be set on the peer before the request that meets them. Some
// tests put a list in place directly and then rebuild the table, as no reply does it for them.
class BlacksmithShopTest : public EquipNetTest {
protected:
    BlacksmithShopPanel* openShop() {
        // Taken before the shop is made, so the wait sees this shop's own request and not one from
        // an earlier shop. The shared list may still be filled from before, so a test that needs a
        // sold good waits for the exact count as well.
        const std::size_t lists = game.countOf(BlacksmithShopPanel::kListType);
        BlacksmithShopPanel* shop = BlacksmithShopPanel::create();
        popup->addChild(shop);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns the shop.
        EXPECT_TRUE(pumpUntil([&] {
            return game.countOf(BlacksmithShopPanel::kListType) > lists &&
                   Singleton<RepoGoodsModelList>::instance()->getShopCount() > 0;
        }));
        return shop;
    }
    // The types of the pieces owned, in id order.
    static std::vector<int> ownedTypes() {
        // The map sorts by id, so the result does not hang on the order in which the dictionary is
        // walked.
        std::map<int, int> byId;
        for (engine::DictElement* e : *equips()->getAllEquipInfo())
            if (auto* piece = dynamic_cast<EquipModel*>(e->getObject()))
                byId[static_cast<int>(piece->getEquipId())] = piece->getEquipType();
        std::vector<int> types;
        for (auto [id, type] : byId)
            types.push_back(type);
        return types;
    }
    static void forgetOwned() {
        // The ids are gathered first because removing a piece while walking the same dictionary
        // would change it under the loop.
        std::vector<int> ids;
        for (engine::DictElement* e : *equips()->getAllEquipInfo())
            if (auto* piece = dynamic_cast<EquipModel*>(e->getObject()))
                ids.push_back(static_cast<int>(piece->getEquipId()));
        for (int id : ids)
            equips()->removeEquipModelById(id);
    }
    // Call it before openShop(), so that the peer has the sale when the list is asked for. The
    // sale's numbers are sale id 9, goods kind 1, goods id 71, count 1 and type 1003; id 71 ties
    // it to the piece record.
    void sellOnePiece() {
        Piece sold = piece(71, 1003);
        // The buy-back price is read from this record, as the sale itself carries none.
        sold.price = 150;
        game.equip().setSales({{9, 1, 71, 1, 1003}}, {sold});
    }
};

// Two catalogue goods and one sale make 3, so the sold piece stands at position 2. Position 3 is
// past the end and has the price 0.
TEST_F(BlacksmithShopTest, TheListIsTheCatalogueThenTheSoldGoods) {
    sellOnePiece();
    BlacksmithShopPanel* shop = openShop();
    RepoGoodsModelList* list = Singleton<RepoGoodsModelList>::instance();
    ASSERT_TRUE(pumpUntil([&] { return list->getShopCount() == 3; }));
    EXPECT_EQ(list->getShopInfo(2)->getSaleId(), 9);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(0), 200);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(2), 150);
    EXPECT_EQ(BlacksmithShopPanel::priceOf(3), 0);
    // The first good is shown on opening, without any selection by the test.
    EXPECT_EQ(std::string(shop->getPriceLabel()->getString()), "200");
    // Four goods to a row and never fewer than four rows: 3 goods still give 4 rows, and 17 need a
    // fifth for the last one.
    EXPECT_EQ(BlacksmithShopPanel::rowsFor(3), 4);
    EXPECT_EQ(BlacksmithShopPanel::rowsFor(17), 5);
}

TEST_F(BlacksmithShopTest, ACataloguePurchaseStoresTheNewPieceAndTakesTheCopper) {
    BlacksmithShopPanel* shop = openShop();
    shop->showGoodsInfo(1); // 1002, 200 copper
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyType, 1));
    // The request names the good by its type, so the selection at position 1 must have become
    // 1002.
    EXPECT_EQ(game.messagesOfType(BlacksmithShopPanel::kBuyType).back().paraNumber("EquipType"), 1002);
    // 90001 is the id the peer gives to the newly bought piece.
    ASSERT_TRUE(equips()->hasEquip(90001));
    EquipModel* bought = equips()->getEquipModelById(90001);
    EXPECT_EQ(bought->getEquipType(), 1002);
    // The stored piece has its own price of 100; the copper taken is the shop's 200, so 5000
    // becomes 4800.
    EXPECT_FLOAT_EQ(bought->getPrice(), 100.0f);
    EXPECT_TRUE(inBag(90001, 1));
    EXPECT_EQ(player()->getCopper(), 4800);
    // The peer's purse is compared too, so the panel's own sum cannot drift from it unnoticed.
    EXPECT_EQ(game.equip().copper(), 4800);
    EXPECT_NE(shop->getLastToast().find("200"), std::string::npos);
}

// A purchase's reply is what stores the piece and takes the copper, from the catalogue or bought back
// (testsupport::HeldRows).
class BlacksmithStoresTest : public testsupport::HeldRows<BlacksmithShopTest> {
protected:
    // The shop open on the good at index, its list answered, with 5000 copper.
    void showAt(int index) {
        // The sale and the purse come before the shop opens. The copper is set on the player and
        // on the peer alike, because both are counted down by a purchase.
        sellOnePiece();
        player()->setCopper(5000);
        game.equip().setPurse(1000, 5000);
        m_shop = openShop();
        // Waiting until no request is pending leaves the purchase as the only one whose reply the
        // check holds back.
        ASSERT_TRUE(pumpUntil([&] {
            return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3 &&
                   !m_shop->isRequestPending();
        }));
        m_shop->showGoodsInfo(index);
    }
    void TearDown() override {
        // Null if no shop was opened. It leaves its parent before the base fixture is torn down.
        if (m_shop) m_shop->removeFromParent();
        HeldRows::TearDown();
    }
    // An owning pointer, so the panel can be taken off its parent and still be reached.
    engine::RefPtr<BlacksmithShopPanel> m_shop;
};

TEST_F(BlacksmithStoresTest, APurchaseHoldsTheScreenUntilItsReplyStoresThePiece) {
    // Each row gives a name, the message type to hold, the set-up, the press, and the condition
    // that only the reply may bring about. The sums are 5000 - 200 = 4800 for the catalogue and
    // 5000 - 150 = 4850 for the buy-back.
    checkHeldRows({
        {"from the catalogue", BlacksmithShopPanel::kBuyType, [this] { showAt(1); },
         [this] { m_shop->toClickBuyButton(); },
         [] { return equips()->hasEquip(90001) && player()->getCopper() == 4800; }},
        {"bought back", BlacksmithShopPanel::kBuyBackType,
         [this] {
             // Takes down the shop of the row before, so this row relies on that one having opened
             // it; showAt() then puts a new one in its place.
             m_shop->removeFromParent();
             showAt(2);
         },
         [this] { m_shop->toClickBuyButton(); },
         [] { return equips()->hasEquip(71) && player()->getCopper() == 4850; }},
    });
}

TEST_F(BlacksmithShopTest, ABuyBackReturnsThePieceAndAsksTheListAgain) {
    sellOnePiece();
    BlacksmithShopPanel* shop = openShop();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3; }));
    shop->showGoodsInfo(2);
    // Counted before the press, so that a list request sent after the purchase can be told from
    // the one made on opening.
    const std::size_t lists = game.countOf(BlacksmithShopPanel::kListType);
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyBackType, 1));
    // A buy-back is asked for by the sale's id 9, not by the piece's id 71.
    EXPECT_EQ(game.messagesOfType(BlacksmithShopPanel::kBuyBackType).back().paraNumber("SID"), 9);
    ASSERT_TRUE(equips()->hasEquip(71));
    EXPECT_EQ(equips()->getEquipTypeById(71), 1003);
    EXPECT_TRUE(inBag(71, 1));
    EXPECT_EQ(player()->getCopper(), 4850);
    EXPECT_EQ(game.equip().copper(), 4850);
    // The bought piece leaves the list, so position 2 no longer exists and the selection steps
    // back to 1.
    EXPECT_EQ(shop->getSelectedIndex(), 1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(BlacksmithShopPanel::kListType) > lists; }));
    // The new list has lost the sale: 3 goods become 2.
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 2; }));
}

TEST_F(BlacksmithShopTest, ARefusedPurchaseChangesNothing) {
    BlacksmithShopPanel* shop = openShop();
    game.refuse(BlacksmithShopPanel::kBuyType, R"({"-16002009":"Closed"})");
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyType, 1));
    // The press was made on the good shown at opening. After the refusal no piece is stored and
    // the copper stays whole.
    EXPECT_EQ(equips()->getEquipCount(), 0);
    EXPECT_EQ(player()->getCopper(), 5000);
}

TEST_F(BlacksmithShopTest, TooLittleCopperOpensThePromptAndSendsNothing) {
    // 100 is below the 200 the first good costs. The panel decides this by itself, before any
    // request goes out.
    player()->setCopper(100);
    BlacksmithShopPanel* shop = openShop();
    shop->toClickBuyButton();
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyType), 0u);
    EXPECT_NE(panels()->getPanelById(2), nullptr);
}

TEST_F(BlacksmithShopTest, AnEmptyListMakesTheBuyButtonDoNothing) {
    BlacksmithShopPanel* shop = BlacksmithShopPanel::create();
    popup->addChild(shop);
    shop->close(); // the list never comes
    // The getter is used right after null was set, so it has to hand back a list even then;
    // clearing it makes sure that it is empty.
    Singleton<RepoGoodsModelList>::instance()->setShopListInfo(nullptr);
    Singleton<RepoGoodsModelList>::instance()->getShopListInfo()->removeAllObjects();
    // Builds the table from the empty list, as the reply would otherwise have done.
    shop->setShopTableView();
    shop->toClickBuyButton();
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyType), 0u);
    EXPECT_EQ(game.countOf(BlacksmithShopPanel::kBuyBackType), 0u);
}

// The shop's list held as a reply body gives it (the catalogue first, then these sales).
void hold(const std::string& body) {
    // Replaces the shared list without any request. An open shop shows it only after
    // setShopTableView(). A body that is not a JSON object would be passed on as null.
    Singleton<RepoGoodsModelList>::instance()->setShopReply(
        dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(body.c_str())));
}

// Gives the inside of the "Sale" object without its braces: for n = 2 the keys are s0 and s1, with
// the sale ids 50 and 51 and a comma between them. For n = 0 it is empty, which leaves a valid
// empty object.
std::string sales(int n, int kind, int goodsId, int num) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + std::string("\"s") + std::to_string(i) +
               "\":{\"SaleId\":" + std::to_string(50 + i) + ",\"GoodsType\":" + std::to_string(kind) +
               ",\"GoodsId\":" + std::to_string(goodsId) + ",\"GoodsNum\":" + std::to_string(num) +
               ",\"EquipType\":5}";
    return out;
}

// Compares the three colour channels with the style's colour of that id. A missing label counts as
// not coloured so.
bool colouredAs(engine::LabelTTF* label, int id) {
    const engine::Color3B want = style()->getColorValue(id);
    return label && label->getFontFillColor().r == want.r && label->getFontFillColor().g == want.g &&
           label->getFontFillColor().b == want.b;
}

std::string key(const char* k) {
    return texts()->getLanguageByKey(k, nullptr, nullptr);
}

TEST_F(BlacksmithShopTest, TheTableHasFourRowsUpToSixteenGoodsThenScrolls) {
    BlacksmithShopPanel* shop = openShop();
    // The catalogue holds 2: 2 + 14 = 16 goods, 2 + 15 = 17.
    for (const auto& [sold, rows, scrolls] :
         {std::tuple{0, 4, false}, std::tuple{14, 4, false}, std::tuple{15, 5, true}}) {
        hold(R"({"Equip":[],"WarBook":[],"Treasure":[],"Sale":{)" + sales(sold, 2, 1710, 1) + "}}");
        shop->setShopTableView();
        ASSERT_NE(shop->getTableView(), nullptr);
        EXPECT_EQ(shop->getTableView()->getRowNumber(), rows) << sold;
        EXPECT_EQ(shop->getTableView()->getIsScroll(), scrolls) << sold;
    }
}

TEST_F(BlacksmithShopTest, ACatalogueNameShowsNoLevelABoughtBackPieceShowsItsLevel) {
    // The last argument is the piece's level, 5, which the name must show after a plus sign.
    Piece sold = piece(71, 1003, 0, {0, 0, 0}, 5);
    sold.price = 150;
    game.equip().setSales({{9, 1, 71, 1, 1003}}, {sold});
    BlacksmithShopPanel* shop = openShop();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3; }));
    shop->showGoodsInfo(0);
    // Copied into a string, because the same label is filled again when the sold piece is shown.
    const std::string catalogue = shop->labelA(4)->getString();
    EXPECT_EQ(catalogue.find(" + "), std::string::npos);
    EXPECT_EQ(shop->getBuyButton()->getButtonText()->getString(), key("buyLabel"));
    EXPECT_EQ(shop->labelA(5)->getString(), key("equipPart1"));
    EXPECT_EQ(shop->labelA(11)->getString(), std::string("5"));
    // Moving from a catalogue good to a sold one must change the name, the price and the button's
    // text in the same detail node.
    shop->showGoodsInfo(2);
    const std::string back = shop->labelA(4)->getString();
    EXPECT_NE(back.find(" + 5"), std::string::npos) << back;
    EXPECT_EQ(shop->labelA(15)->getString(), std::string("150"));
    // The button's text tells the two kinds of purchase apart: the catalogue good had the buying
    // text, the sold piece has the buy-back text.
    EXPECT_EQ(shop->getBuyButton()->getButtonText()->getString(), key("buyBack"));
    EXPECT_TRUE(shop->getDetailA()->isVisible());
    EXPECT_FALSE(shop->getDetailB()->isVisible());
}

TEST_F(BlacksmithShopTest, APropsPriceIsColouredByTheCopperAndItsDetailsUseTheSecondNode) {
    BlacksmithShopPanel* shop = openShop();
    hold(R"({"Equip":[],"WarBook":[],"Treasure":[],"Sale":{)" + sales(1, 2, 1710, 4) + "}}");
    // Four props at 50 cost 200. With 199 copper the price takes the shortage colour 1006; with
    // exactly 200 it is affordable and takes 28.
    for (const auto& [copper, colour] : {std::pair{199, 1006}, std::pair{200, 28}}) {
        // The copper is set before the good is shown, because the colour is chosen at that moment.
        player()->setCopper(copper);
        shop->setShopTableView();
        shop->showGoodsInfo(2); // 1710 sells at 50, four of them
        engine::LabelTTF* price = shop->labelB(7);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), std::string("200"));
        EXPECT_TRUE(colouredAs(price, colour)) << copper;
        EXPECT_TRUE(shop->getDetailB()->isVisible());
        EXPECT_FALSE(shop->getDetailA()->isVisible());
        EXPECT_EQ(shop->labelB(5)->getString(), key("propsExplanationLabel"));
        shop->showGoodsInfo(0); // the next round shows the prop afresh
    }
}

TEST_F(BlacksmithShopTest, AWarBookLeavesTheFourthLineEmptyAGemClearsTheValues) {
    BlacksmithShopPanel* shop = openShop();
    // The first sale points at the war book record by its id 81; the second is a gem with no
    // record in the body. After the two catalogue goods they stand at positions 2 and 3.
    hold(
        R"({"Equip":[],"WarBook":[{"EquipId":81,"EquipType":3001,"StrengthenLevel":2,"EnhanceAttack":0.25}],)"
        R"("Treasure":[],"Sale":{"a":{"SaleId":8,"GoodsType":4,"GoodsId":81,"GoodsNum":1,"EquipType":3001},)"
        R"("b":{"SaleId":9,"GoodsType":10,"GoodsId":91,"GoodsNum":2,"EquipType":5}}})");
    shop->setShopTableView();
    shop->showGoodsInfo(2);
    EXPECT_EQ(shop->labelA(7)->getString(), key("warBookAttack"));
    // A war book fills three lines, so both the name and the value of the fourth are empty.
    EXPECT_EQ(shop->labelA(10)->getString(), std::string(""));
    EXPECT_EQ(shop->labelA(14)->getString(), std::string(""));
    EXPECT_EQ(shop->labelA(11)->getString(), texts()->getAddPercentByFloat(0.25f));
    // The body gives no price for the book, yet 300 must appear.
    EXPECT_EQ(shop->labelA(15)->getString(), std::string("300"));
    EXPECT_NE(std::string(shop->labelA(4)->getString()).find(" + 2"), std::string::npos);
    // The gem follows the book in the same labels, so values the book left behind would be seen
    // here.
    shop->showGoodsInfo(3);
    for (int tag = 11; tag <= 14; ++tag)
        EXPECT_EQ(shop->labelA(tag)->getString(), std::string("")) << tag;
    engine::Array* effects = goods()->getNewTreasureGemPropByType(5);
    ASSERT_NE(effects, nullptr);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(shop->labelA(7 + static_cast<int>(i))->getString(),
                  i < effects->count() ? static_cast<engine::String*>(effects->objectAtIndex(i))->getCString()
                                       : std::string(""));
    EXPECT_EQ(shop->labelA(10)->getString(), std::string(""));
    EXPECT_EQ(shop->labelA(5)->getString(), key("treature"));
}

// A server's count or price beyond the integer range shows the range's top, not a wrapped number.
TEST_F(BlacksmithShopTest, APriceBeyondTheIntegerRangeShowsItsTop) {
    BlacksmithShopPanel* shop = openShop();
    const struct {
        const char* name;
        std::string body;
        // A pointer to the member that finds the label, because a prop's price stands in the
        // second detail node and a piece's in the first.
        engine::LabelTTF* (BlacksmithShopPanel::*label)(int) const;
        int tag;
    } cases[] = {
        {"four billion props",
         R"({"Equip":[],"WarBook":[],"Treasure":[],"Sale":{)" + sales(1, 2, 1710, 2147483647) + "}}",
         &BlacksmithShopPanel::labelB, 7},
        {"a piece priced 1e30",
         R"({"Equip":[{"EquipId":71,"EquipType":1003,"Price":"1e30"}],"WarBook":[],"Treasure":[],)"
         R"("Sale":{"a":{"SaleId":8,"GoodsType":1,"GoodsId":71,"GoodsNum":1,"EquipType":1003}}})",
         &BlacksmithShopPanel::labelA, 15},
    };
    for (const auto& c : cases) {
        hold(c.body);
        shop->setShopTableView();
        // 2147483647 props at 50 each come to over 107 billion, and 1e30 is far larger still; both
        // stop at 2147483647, the top of a 32-bit int.
        EXPECT_EQ(BlacksmithShopPanel::priceOf(2), 2147483647) << c.name;
        shop->showGoodsInfo(2);
        engine::LabelTTF* price = (shop->*c.label)(c.tag);
        ASSERT_NE(price, nullptr) << c.name;
        EXPECT_EQ(price->getString(), std::string("2147483647")) << c.name;
        // Leaves position 2, so the next case shows its own good there afresh.
        shop->showGoodsInfo(0);
    }
}

TEST_F(BlacksmithShopTest, ATouchOnAGoodsCellShowsItAndMovesTheSelectionFrame) {
    BlacksmithShopPanel* shop = openShop();
    stepSeconds(0.1);
    GoodsRowCell* row = shop->getRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getGoodsGrid(0)->isSelected());
    // Sends a touch at the middle of the second cell, so the whole way from touch to selection is
    // run, not just showGoodsInfo().
    testsupport::tap(1, testsupport::centreOf(row->getGoodsGrid(1)));
    // The shown good and the selected one are kept as two numbers, and a touch must move both.
    EXPECT_EQ(shop->getShownIndex(), 1);
    EXPECT_EQ(shop->getSelectedIndex(), 1);
    EXPECT_TRUE(row->getGoodsGrid(1)->isSelected());
    EXPECT_FALSE(row->getGoodsGrid(0)->isSelected());
    // A hidden cell past the list's end changes nothing.
    testsupport::tap(2, testsupport::centreOf(row->getGoodsGrid(3)));
    EXPECT_EQ(shop->getShownIndex(), 1);
    EXPECT_TRUE(row->getGoodsGrid(1)->isSelected());
}

TEST_F(BlacksmithShopTest, ThePurchaseHoldsTheButtonAndTheShieldUntilItsReply) {
    BlacksmithShopPanel* shop = openShop();
    // Held after the list has arrived, so the purchase is what stays unanswered.
    game.holdReplies(true);
    shop->toClickBuyButton();
    settle();
    // While the purchase is out the button is off and the shield takes touches, which keeps a
    // second press from sending another.
    EXPECT_FALSE(shop->getBuyButton()->getEnabled());
    EXPECT_TRUE(shop->getShield()->isTouchEnabled());
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyType, 1));
    // The reply must undo both, or the shop would stay blocked.
    EXPECT_TRUE(shop->getBuyButton()->getEnabled());
    EXPECT_FALSE(shop->getShield()->isTouchEnabled());
    // The price now stands above the copper left: it takes the shortage colour.
    player()->setCopper(100);
    // Going to position 1 and back makes the first good be drawn again with the copper of 100.
    shop->showGoodsInfo(1);
    shop->showGoodsInfo(0);
    EXPECT_TRUE(colouredAs(shop->labelA(15), 1006));
}

// A purchase buys the goods selected when it was sent. The selection moves while it is out, and for a
// late answer again after its time-out; the reply then stores that piece and takes its price, and no
// other; a refusal stores nothing and takes nothing, and the buy button works again.
TEST_F(BlacksmithShopTest, AReplyBuysTheGoodsItsRequestWasForWhereverTheSelectionWent) {
    // Positions: 0 catalogue 1001 and 1 catalogue 1002 (200 copper each), 2 the sold piece 71 (1003, 150).
    const struct {
        const char* name;
        // Positions in the list: the good selected at the press, the one selected while the
        // request is out, and the one selected after the time-out. A last value of -1 means that
        // the reply comes before the time-out.
        int bought, movedTo, movedLaterTo;
        bool refused;
        // The types owned at the end: one for an accepted purchase, none for a refused one.
        std::vector<int> owned;
        int copper;
    } cases[] = {
        {"catalogue", 0, 1, -1, false, {1001}, 4800},    {"catalogue, late", 0, 1, 2, false, {1001}, 4800},
        {"buy-back", 2, 0, -1, false, {1003}, 4850},     {"buy-back, late", 2, 0, 1, false, {1003}, 4850},
        {"catalogue refused", 0, 1, -1, true, {}, 5000}, {"buy-back refused, late", 2, 1, 0, true, {}, 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from no pieces and 5000 copper on both sides, as the records and the
        // peer live on between rounds.
        forgetOwned();
        own({});
        player()->setCopper(5000);
        game.equip().setPurse(1000, 5000);
        sellOnePiece();
        // Position 2 is the sold piece, the only case that goes out as a buy-back.
        const long long type =
            c.bought == 2 ? BlacksmithShopPanel::kBuyBackType : BlacksmithShopPanel::kBuyType;
        // A refusal set by an earlier round would still answer this type, so an accepted case
        // clears the script.
        if (c.refused)
            game.refuse(type, R"({"-16002009":"Closed"})");
        else
            game.clearScript(type);
        BlacksmithShopPanel* shop = openShop();
        // The list has to be answered before replies are held, or its reply would be held as well
        // and the count of 1 below would not fit.
        ASSERT_TRUE(pumpUntil([&] {
            return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3 &&
                   !shop->isRequestPending();
        }));
        shop->showGoodsInfo(c.bought);
        // Counts run on through the rounds, so the test looks for one more and not for a total.
        const std::size_t sent = game.countOf(type);
        game.holdReplies(true);
        shop->toClickBuyButton();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        shop->showGoodsInfo(c.movedTo);
        if (c.movedLaterTo >= 0) {
            // One second beyond the time-out, so the panel has given up waiting when the reply
            // arrives.
            stepSeconds(BaseView::requestTimeout() + 1);
            shop->showGoodsInfo(c.movedLaterTo);
        }
        game.holdReplies(false);
        // Exactly one held reply shows that neither the moved selection nor the time-out sent
        // anything further.
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_EQ(ownedTypes(), c.owned);
        EXPECT_EQ(player()->getCopper(), c.copper);
        if (!c.refused) {
            // An accepted case has exactly one type in owned, so the first element exists here.
            const std::string name = texts()->getEquipNameByType(c.owned[0]);
            EXPECT_NE(shop->getLastToast().find(name), std::string::npos) << shop->getLastToast();
            // The toast names the price of the good that was bought: 5000 - 4850 = 150 for the
            // buy-back, wherever the selection stands now.
            EXPECT_NE(shop->getLastToast().find(std::to_string(5000 - c.copper)), std::string::npos);
        }
        // Piece 71 is in the bag exactly when the buy-back was accepted; a catalogue purchase or a
        // refusal must not bring it in.
        EXPECT_EQ(inBag(71, 1), c.owned == std::vector<int>{1003});
        EXPECT_TRUE(shop->getBuyButton()->getEnabled());
        EXPECT_FALSE(shop->getShield()->isTouchEnabled());
        // Takes this round's shop away before the next round opens its own on the same layer.
        shop->removeFromParentAndCleanup(true);
    }
}

TEST_F(BlacksmithShopTest, ABuyBackOfPropsNamesTheCountAndStepsTheSelectionBack) {
    // Five props of type 1710 in one sale. Being props they need no piece record, so the second
    // list is empty.
    game.equip().setSales({{9, 2, 1710, 5, 0}}, {});
    BlacksmithShopPanel* shop = openShop();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<RepoGoodsModelList>::instance()->getShopCount() == 3; }));
    shop->showGoodsInfo(2);
    shop->toClickBuyButton();
    ASSERT_TRUE(waitRequest(shop, BlacksmithShopPanel::kBuyBackType, 1));
    // For props the toast adds the count to the name, here "x5".
    const std::string name = texts()->getPropNameByType(1710) + "x5";
    EXPECT_NE(shop->getLastToast().find(name), std::string::npos) << shop->getLastToast();
    EXPECT_EQ(shop->getSelectedIndex(), 1);
    // The whole lot is paid at once: 5 at 50 each make 250.
    EXPECT_EQ(player()->getCopper(), 5000 - 250);
}

TEST_F(BlacksmithShopTest, AnEmptyListShowsThePlaceholder) {
    BlacksmithShopPanel* shop = openShop();
    // The shop has already shown a good, so the texts checked below have to be cleared and not
    // merely left unset.
    Singleton<RepoGoodsModelList>::instance()->getShopListInfo()->removeAllObjects();
    shop->setShopTableView();
    EXPECT_EQ(shop->labelA(4)->getString(), std::string(""));
    EXPECT_EQ(shop->labelA(15)->getString(), std::string(""));
    EXPECT_FALSE(shop->getDetailB()->getChildByTag(8)->isVisible());
    // The empty picture is a frame of its own, so the last good's picture must not stay in view.
    EXPECT_TRUE(shop->getPictureA()->isFrameDisplayed(
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("equip_Placeholder.png")));
}

} // namespace
