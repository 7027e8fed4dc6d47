/*
 * Drives the item tip through its show methods and reads back the labels, frames and buttons it
 * leaves. The fixture owns one helmet on the client, and its helper makes a tip of kind 0, the
 * plain form, or kind 1, the form with an action button, and puts it on the top layer. A show call
 * looks its record up in the owned pieces, the bag, the shop or a table, and then fills either the
 * equipment layer or the props layer. When the look-up fails, the texts already shown stay, so
 * several tests fill the tip first and then ask for something that does not exist.
 */
#include "../inventory/EquipNetTest.h"

#include "config/GoodsConfig.h"
#include "core/model/NewTreasureModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "core/views/ShopTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "support/TouchCounter.h"
#include "support/Touches.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {

// Serves both as the target of the tip's callback and as the item handed to it, and records the
// calls. It keeps a bare pointer to the last item without retaining it.
class TipOwner : public engine::Object {
public:
    void onAction(engine::Object* item) {
        ++calls;
        last = item;
    }
    int calls = 0;
    engine::Object* last = nullptr;
};

// The tests compare frames by pointer, so the expected frame has to come from the same shared
// cache the tip draws from.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : "<none>";
}

std::string words(const char* key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}

} // namespace

class ShopTipTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        // The reference that comes with new belongs to the fixture; TearDown gives it back.
        owner = new TipOwner();
        // 91: a helmet (1007, quality 4, force 12) at level 0 with a price of 250.9.
        own({piece(91, 1007)});
        equips()->getEquipModelById(91)->setForce(12);
        // The fraction .9 tells cutting from rounding: the tip has to show 250, not 251.
        equips()->getEquipModelById(91)->setPrice(250.9f);
    }
    void TearDown() override {
        owner->release();
        EquipNetTest::TearDown();
    }
    ShopTip* tip(int kind, int worn = 0) {
        // The owner is passed twice, first as the item and then as the target, which is why a
        // callback is later expected to report the owner itself as its argument.
        ShopTip* t =
            ShopTip::create(kind, owner, owner, callfuncO_selector(TipOwner::onAction), worn, nullptr);
        top->addChild(t, 100, ShopTip::kTag);
        return t;
    }
    TipOwner* owner = nullptr;
};

TEST_F(ShopTipTest, AnOwnedPieceShowsItsBonusesLevelAndTruncatedPrice) {
    ShopTip* t = tip(1);
    ASSERT_NE(t, nullptr);
    t->showEquipInfo(91, 1007, 0);
    EXPECT_TRUE(t->getequipCCLayer()->isVisible());
    EXPECT_FALSE(t->getpropsCCLayer()->isVisible());
    EXPECT_EQ(textOf(t->getequipNum()), "+0");
    EXPECT_EQ(textOf(t->getequipSection()), "+0");
    EXPECT_EQ(textOf(t->getAttributeValue(0)), "12");
    EXPECT_EQ(textOf(t->getequipPrice()), "250");
    EXPECT_EQ(textOf(t->getAttributeName(0)), words("friendForceLabel"));
    EXPECT_EQ(textOf(t->getequipType()), words("equipPart1"));
    EXPECT_EQ(t->getequipLogoBg()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
    // The second level text stands right after the name.
    EXPECT_FLOAT_EQ(t->getequipSection()->getPositionX(),
                    t->getequipName()->getPositionX() + t->getequipName()->getContentSize().width);
}

TEST_F(ShopTipTest, ATablePieceShowsTheRowsBonusesAndNoPrice) {
    ShopTip* t = tip(0);
    // A piece id of 0 means there is no owned record: the type's table row is shown with the level
    // given by the caller, and the price stays 0.
    t->showEquipInfo(0, 1007, 3);
    EXPECT_EQ(textOf(t->getequipNum()), "+3");
    EXPECT_EQ(textOf(t->getequipPrice()), "0");
    EXPECT_EQ(t->getActionButton(), nullptr); // the plain form has no button
    // The plain form frames by quality at the reference node's size.
    EXPECT_EQ(t->getequipLogoBg()->getSpriteFrame(), frame("e_PurpleUnselected.png"));
    EXPECT_EQ(t->getequipLogoBg()->getPreferredSize().width, 80);
}

TEST_F(ShopTipTest, WhatCannotBeFoundKeepsWhatWasShown) {
    ShopTip* t = tip(1);
    t->showEquipInfo(91, 1007, 4);
    // The failing calls ask for level 8, so a label written before the look-up was checked would
    // read "+8" instead of "+4".
    t->showEquipInfo(9999, 1007, 8); // no such piece
    EXPECT_EQ(textOf(t->getequipNum()), "+4");
    t->showEquipInfo(0, 4242, 8); // no such row
    EXPECT_EQ(textOf(t->getequipNum()), "+4");
    t->showPropsInfo(424242, 2); // no such prop
    // No prop was shown before, so what is kept here is the label's empty text.
    EXPECT_EQ(textOf(t->getpropsNum()), "");
}

TEST_F(ShopTipTest, TheButtonCallsTheOpenerBackWithTheItemAndCanBeDisabled) {
    ShopTip* t = tip(1);
    t->showEquipInfo(91, 1007, 0);
    ASSERT_NE(t->getActionButton(), nullptr);
    EXPECT_FLOAT_EQ(t->getActionButton()->getScale(), 1.2f); // not the tablet
    // Called directly instead of through a tap; it must reach the owner exactly once.
    t->putonGeneral();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(owner->last, owner);
    t->setSelected(false);
    EXPECT_FALSE(t->getActionButton()->getEnabled());
    t->setSelected(true);
    EXPECT_TRUE(t->getActionButton()->getEnabled());
}

TEST_F(ShopTipTest, ABagWarBookShowsItsBonusesAndAnEmptyCountBelowOne) {
    // The record is made from an empty dictionary, so the values that matter are the ones set
    // below.
    WarbookModel* book = WarbookModel::create(engine::Dictionary::create());
    book->setEquipId(301);
    book->setEquipType(3001);
    book->setEnhanceLife(0.25f);
    bag()->addWarBookModel(book);
    ShopTip* t = tip(0);
    // The second argument is the count: 0 leaves the number label empty, while 2 below is written
    // as "2". The life bonus is a fraction, 0.25, and is shown as a percentage.
    t->showWarBookInfo(301, 0, 0);
    EXPECT_EQ(textOf(t->getequipNum()), "");
    EXPECT_EQ(textOf(t->getAttributeName(1)), words("warBookLife"));
    EXPECT_EQ(textOf(t->getAttributeValue(1)), "+25%");
    EXPECT_EQ(textOf(t->getequipPrice()), "300");
    t->showWarBookInfo(301, 2, 0);
    EXPECT_EQ(textOf(t->getequipNum()), "2");
}

TEST_F(ShopTipTest, ABagTreasureIsReadFromTheBag) {
    // The shop's goods hold nothing: the bag's record is the one shown.
    TreasureModel* held = TreasureModel::create(engine::Dictionary::create());
    held->setEquipId(501);
    held->setEquipType(1);
    bag()->addTreasureModel(held);
    ShopTip* t = tip(0);
    // The last argument chooses the source: 0 reads the bag and 1 the shop. The middle one is the
    // count.
    t->showTreasureInfo(501, 1, 0);
    EXPECT_EQ(textOf(t->getequipPrice()), "100");
    EXPECT_EQ(textOf(t->getequipNum()), "1");
    // A shop treasure that the shop does not hold shows nothing new.
    t->showTreasureInfo(777, 3, 1);
    // The failed call asked for a count of 3, so the "1" of the bag's treasure shows that nothing
    // was written.
    EXPECT_EQ(textOf(t->getequipNum()), "1");
}

TEST_F(ShopTipTest, TheArenaFormShowsTheCallersPriceAndABuyButton) {
    ShopTip* t = tip(1);
    // The second argument is the price, shown as given. The tip was made with an action button,
    // but this form hides it in favour of the buy button.
    t->showArenaInfo(1710, 77, 0);
    EXPECT_TRUE(t->getpropsCCLayer()->isVisible());
    EXPECT_EQ(textOf(t->getpropsPrice()), "77");
    EXPECT_FALSE(t->getpropsNum()->isVisible());
    ASSERT_NE(t->getBuyButton(), nullptr);
    EXPECT_FALSE(t->getBuyButton()->getEnabled());
    EXPECT_FALSE(t->getActionButton()->isVisible());
}

TEST_F(ShopTipTest, TheActionFormSwallowsTouchesInsideThePropsBoxOnly) {
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(0);
    top->addChild(behind);
    ShopTip* t = tip(1);
    // Moves the tip to a known place: the tap at 150, 150 falls inside its props box and must not
    // reach the counter behind, while the one at 900, 700 falls outside and must.
    t->setPosition({100, 100});
    t->showEquipInfo(91, 1007, 0); // the equipment layer shown: the props box still counts
    stepSeconds(0.1);
    testsupport::tap(1, {150, 150});
    EXPECT_EQ(behind->began, 0);
    testsupport::tap(1, {900, 700});
    EXPECT_EQ(behind->began, 1);
}

TEST_F(ShopTipTest, AGemReadsAsTheFirstKindWithBonusTextsAndTheRowsPriceUnlessCopperReplacesIt) {
    // Gem type 1's row is of grade 1, whose price the login's sale costs give.
    engine::Dictionary* costs = engine::Dictionary::create();
    // An entry is a pair of texts, the currency kind and then the price, stored under the grade as
    // its key.
    engine::Array* gradeOne = engine::Array::create();
    gradeOne->addObject(engine::String::create("3"));
    gradeOne->addObject(engine::String::create("120"));
    costs->setObject(gradeOne, "1");
    engine::Dictionary* login = engine::Dictionary::create();
    login->setObject(costs, "GemSaleCost");
    goods()->setTreasureGemSaleCost(login);

    // Held by a RefPtr because the same gem is shown again by every tip below. Creating it from
    // null gives a usable record, which the setters then fill.
    engine::RefPtr<NewTreasureModel> gem(NewTreasureModel::create(nullptr));
    ASSERT_NE(gem, nullptr);
    gem->setGemType(1);
    gem->setGemSort(2);
    gem->setGemGrade(0);
    gem->setAddForce(7);
    gem->setAddWit(0);
    gem->setAddLeader(4);
    gem->setAddSpeed(11);
    struct Case {
        const char* name;
        const char* kind;  // the grade-0 entry's currency kind; null: no sale table
        const char* price; // shown
    };
    // The sale table replaces the row's price of 120 only when its entry is in copper, kind 3. The
    // gold entry also says 75, so a price taken without looking at the kind would show 75 in the
    // second case.
    const Case cases[] = {
        {"no sale table", nullptr, "120"}, {"a gold entry only", "1", "120"}, {"a copper entry", "3", "75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* sale = nullptr;
        if (c.kind) {
            sale = engine::Dictionary::create();
            engine::Array* entry = engine::Array::create();
            entry->addObject(engine::String::create(c.kind));
            entry->addObject(engine::String::create("75"));
            sale->setObject(entry, "0");
        }
        // Null is passed on as well, so the case without a sale table does not depend on what was
        // stored before.
        goods()->setNewTreasureSaleDic(sale, "SaleCost");
        ShopTip* t = tip(1);
        ASSERT_NE(t, nullptr);
        t->showNewTreasureInfo(gem.get());
        EXPECT_TRUE(t->getequipCCLayer()->isVisible());
        EXPECT_EQ(textOf(t->getequipType()), "宝石");
        // Grade 0 is not written; the label stays empty instead of showing a zero.
        EXPECT_EQ(textOf(t->getequipNum()), "");
        EXPECT_EQ(textOf(t->getAttributeValue(0)), "+7");
        // A bonus of zero keeps its line as "+0", so the four values stay in their places.
        EXPECT_EQ(textOf(t->getAttributeValue(1)), "+0");
        EXPECT_EQ(textOf(t->getAttributeValue(2)), "+4");
        EXPECT_EQ(textOf(t->getAttributeValue(3)), "+11");
        EXPECT_EQ(textOf(t->getequipPrice()), c.price);
        // The tips share one tag on the top layer, so this one goes before the next case adds
        // another.
        t->removeFromParentAndCleanup(true);
    }
    // From grade 1 on the grade is shown.
    gem->setGemGrade(3);
    ShopTip* t = tip(1);
    ASSERT_NE(t, nullptr);
    t->showNewTreasureInfo(gem.get());
    EXPECT_EQ(textOf(t->getequipNum()), "3阶");
}
