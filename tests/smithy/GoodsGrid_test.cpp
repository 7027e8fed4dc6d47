// The blacksmith shop's goods cells and rows: pictures, quality frames, labels by goods type, the
// selected state, and rows filled from the shop list by row number.
#include "../inventory/EquipNetTest.h"

#include "core/model/RepoGoodsModelList.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "smithy/GoodsGrid.h"
#include "smithy/GoodsRowCell.h"

#include <string>

namespace {

engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

std::string label(GoodsGrid* cell) {
    return cell->getgoodsSum()->getString();
}

class GoodsGridTest : public EquipNetTest {
protected:
    static RepoGoodsModelList* shop() { return Singleton<RepoGoodsModelList>::instance(); }
    static engine::Dictionary* json(const char* text) {
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text));
    }
    void SetUp() override {
        EquipNetTest::SetUp();
        // The catalogue (1001, 1002), then a sold piece of type 1007 at level 6, a prop, a gem.
        shop()->setShopReply(
            json(R"({"Equip":[{"EquipId":7,"EquipType":1007,"StrengthenLevel":6}],)"
                 R"("WarBook":[],"Treasure":[],)"
                 R"("Sale":{"a":{"SaleId":3,"GoodsType":1,"GoodsId":7,"GoodsNum":1},)"
                 R"("b":{"SaleId":4,"GoodsType":2,"GoodsId":1710,"GoodsNum":5},)"
                 R"("c":{"SaleId":5,"GoodsType":10,"GoodsId":55,"EquipType":9,"GoodsNum":1}}})"));
    }
};

TEST_F(GoodsGridTest, EachGoodsTypeShowsItsLabelAndQualityFrame) {
    struct Case {
        int type, count, id, sale;
        const char* label;
        const char* frame;
    };
    for (const Case c : {Case{1, 0, 1007, 0, "+0", "e_PurpleUnselected.png"},
                         Case{1, 1, 7, 3, "+6", "e_PurpleUnselected.png"}, Case{2, 5, 1710, 4, "x5", nullptr},
                         Case{2, 0, 1710, 4, "", nullptr}, Case{10, 1, 55, 5, "", "e_BlueUnselected.png"}}) {
        GoodsGrid* cell = GoodsGrid::create();
        ASSERT_NE(cell, nullptr);
        cell->updataCell(c.type, c.count, c.id, c.sale);
        EXPECT_EQ(label(cell), c.label) << c.type << "/" << c.id;
        if (c.frame) {
            EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame(c.frame)) << c.type << "/" << c.id;
        }
        // The sample assets hold no gem pictures.
        if (c.type != 10) {
            EXPECT_NE(cell->getPicture()->getTexture(), nullptr) << c.type << "/" << c.id;
        }
        EXPECT_EQ(cell->getFrame()->getPreferredSize().width, 80) << c.type; // the layout root's width
    }
}

TEST_F(GoodsGridTest, AKindTheShopDoesNotSellOrAMissingRecordShowsAnEmptyCell) {
    GoodsGrid* cell = GoodsGrid::create();
    cell->updataCell(1, 1, 7, 3);
    cell->updataCell(7, 2, 55, 1); // no such kind
    EXPECT_EQ(cell->getPicture()->getTexture(), nullptr);
    EXPECT_EQ(label(cell), "");
    EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame("equip_Unselected.png"));
    cell->updataCell(1, 1, 4242, 3); // a sold piece the shop has no record of
    EXPECT_EQ(cell->getPicture()->getTexture(), nullptr);
    cell->showSelectedState(); // nothing to select
    EXPECT_FALSE(cell->isSelected());
}

TEST_F(GoodsGridTest, SelectingTwiceChangesTheFrameOnce) {
    GoodsGrid* cell = GoodsGrid::create();
    cell->hideSelectedState(); // unselected: nothing changes
    EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame("equip_Unselected.png"));
    cell->updataCell(1, 0, 1007, 0);
    cell->showSelectedState();
    cell->showSelectedState();
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame("e_PurpleSelected.png"));
    cell->hideSelectedState();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
}

TEST_F(GoodsGridTest, ARowShowsItsFourPositionsAndHidesThoseBeyondTheList) {
    ASSERT_EQ(shop()->getShopCount(), 5); // two catalogue pieces and three sold goods
    GoodsRowCell* row = GoodsRowCell::create(0, true);
    ASSERT_NE(row, nullptr);
    row->setInfo(0, 1);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(row->getGoodsGrid(c)->isVisible()) << c;
        EXPECT_EQ(row->getGoodsGrid(c)->getIndex(), c) << c;
        EXPECT_EQ(row->getGoodsGrid(c)->getPositionX(), row->getgoodsBg(c)->getPositionX()) << c;
    }
    row->setInfo(1, 1);
    EXPECT_TRUE(row->getGoodsGrid(0)->isVisible());
    EXPECT_EQ(row->getGoodsGrid(0)->getIndex(), 4);
    for (int c = 1; c < 4; ++c) {
        EXPECT_FALSE(row->getGoodsGrid(c)->isVisible()) << c;
        EXPECT_EQ(row->getGoodsGrid(c)->getIndex(), -1) << c;
        EXPECT_EQ(label(row->getGoodsGrid(c)), "") << c;
    }
}

} // namespace
