// Recharge products of the platform login reply: look-ups by index, prices, the highest price.
#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class ProductManagerTest : public CoreTest {
protected:
    // Parses a literal reply and passes it to the one shared manager, so a second call in the same
    // test acts on the same object. Text whose root is not a JSON object would reach the manager
    // as null, because of the dynamic_cast.
    ProductManager* load(const char* json) {
        ProductManager* m = Singleton<ProductManager>::instance();
        m->getProductInfFromServer(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(json)));
        return m;
    }
};
} // namespace

TEST_F(ProductManagerTest, LookUpsByIndexAndPastTheList) {
    ProductManager* m = load(R"({"RechargeConfig": {"1": {"ProductId": "a", "Cash": "12.5"},
                                                    "2": {"ProductId": "b", "Cash": "6"}}})");
    struct Case {
        int index;
        const char* id;
        const char* price;
        float money;
    };
    // Products are looked up from 1, so 0, a negative number and anything past the two entries all
    // give the empty id, the text "0" and no money. The price comes back as the reply's own text,
    // the money as a number.
    for (const Case& c : {Case{1, "a", "12.5", 12.5f}, Case{2, "b", "6", 6.0f}, Case{3, "", "0", 0},
                          Case{0, "", "0", 0}, Case{-1, "", "0", 0}, Case{1000000, "", "0", 0}}) {
        EXPECT_EQ(m->getProductId(c.index, 1), c.id) << c.index;
        EXPECT_EQ(m->getPriceByIndex(c.index), c.price) << c.index;
        EXPECT_EQ(m->getMoneyByIndex(c.index), c.money) << c.index;
    }
}

TEST_F(ProductManagerTest, HighestPriceLatestOfEqualWins) {
    struct Case {
        const char* json;
        float max;
        int position;
    };
    // The expected position counts from 0, unlike the look-ups: in 6, 30, 30 the highest price
    // stands at 1 and 2, and the later one wins. An empty reply gives 0 at position -1, which
    // can't be confused with a first place.
    for (const Case& c :
         {Case{R"({"RechargeConfig": {"1": {"Cash": "6"}, "2": {"Cash": "30"}, "3": {"Cash": "30"}}})", 30,
               2},
          Case{R"({"RechargeConfig": {"1": {"Cash": "50"}, "2": {"Cash": "30"}}})", 50, 0},
          Case{R"({"RechargeConfig": {"1": {"Cash": "5"}}})", 5, 0}, Case{R"({})", 0, -1}}) {
        ProductManager* m = load(c.json);
        EXPECT_EQ(m->getMaxMoney(), c.max) << c.json;
        EXPECT_EQ(m->getMaxMoneyIndex(), c.position) << c.json;
    }
}

TEST_F(ProductManagerTest, ASecondLoginReplacesTheList) {
    ProductManager* m = load(R"({"RechargeConfig": {"1": {"Cash": "6"}, "2": {"Cash": "30"}}})");
    // Taken before the second load, since index 2 finds nothing afterwards. The RefPtr holds a
    // reference of its own, so the record can still be read once the list has dropped it.
    RefPtr<ProductModel> kept = m->getProductModelByIndex(2);
    load(R"({"RechargeConfig": {"1": {"Cash": "1"}}})");
    EXPECT_EQ(m->getProductModels()->count(), 1u);
    EXPECT_EQ(m->getProductModelByIndex(2), nullptr);
    EXPECT_EQ(kept->getPrice(), 30.0f); // a retained record outlives the list
}
