#include "inventory/model/BackPackModelList.h"

#include "inventory/model/BackPackModel.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

namespace {

class BackPackModelListTest : public CoreTest {};

TEST_F(BackPackModelListTest, GoodsAreFoundByGoodsIdAndTypeTogether) {
    BackPackModelList* list = Singleton<BackPackModelList>::instance();
    EXPECT_EQ(list->getModelByGoodsId(5, 1), nullptr); // no list yet
    BackPackModel* first = BackPackModel::create(5, 1, 101);
    BackPackModel* sameIdOtherType = BackPackModel::create(5, 2, 102);
    BackPackModel* repeat = BackPackModel::create(5, 1, 103);
    list->addBackPackModel(first);
    list->addBackPackModel(sameIdOtherType);
    list->addBackPackModel(repeat);
    list->addBackPackModel(nullptr);

    struct Row {
        int goodsId, goodsType;
        BackPackModel* expected;
    };
    const Row rows[] = {{5, 1, first}, {5, 2, sameIdOtherType}, {5, 3, nullptr}, {6, 1, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.goodsId << "/" << row.goodsType);
        EXPECT_EQ(list->getModelByGoodsId(row.goodsId, row.goodsType), row.expected);
    }
    EXPECT_EQ(list->getModelByGoodsId(5, 2)->getEquipType(), 102);
}

} // namespace
