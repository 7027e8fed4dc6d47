/*
 * A soldier record is filled by setData from a row with two nested dictionaries, newProCfg for the
 * combat values and ratioShow for the ratios, and is read back through its getters. The tests show
 * that either part may be absent, and that fields set by the caller beforehand survive.
 */
#include "core/SoldierBase.h"

#include "support/StateTest.h"

using engine::Dictionary;

class SoldierBaseTest : public StateTest {};

TEST_F(SoldierBaseTest, NewRecordIsEmpty) {
    SoldierBase* s = SoldierBase::create();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getsoldierType(), 0u);
    EXPECT_EQ(s->getsoldierName(), "");
    EXPECT_EQ(s->getsoldierLife(), 0);
    EXPECT_FLOAT_EQ(s->getsoldierMoveSpeed(), 0);
    EXPECT_FLOAT_EQ(s->getSpeedRatio(), 0);
}

TEST_F(SoldierBaseTest, CombatValuesAndRatiosFromTheRow) {
    Dictionary* row = Dictionary::create();
    row->setObject(texts({{"Life", "1200"}, {"Attack", "85"}, {"Defense", "40"}, {"Speed", "7.9"}}),
                   "newProCfg");
    // Both parts use the same four key names, so a value is told apart only by the part it sits
    // in: Life is 1200 above and 0.8 here.
    row->setObject(texts({{"Life", "0.8"}, {"Attack", "0.6"}, {"Defense", "0.4"}, {"Speed", "0.2"}}),
                   "ratioShow");
    SoldierBase* s = SoldierBase::create();
    s->setsoldierType(3);
    s->setsoldierNum(500);
    s->setData(row);
    EXPECT_EQ(s->getsoldierLife(), 1200);
    EXPECT_EQ(s->getsoldierAttack(), 85);
    EXPECT_EQ(s->getsoldierdefense(), 40);
    EXPECT_FLOAT_EQ(s->getsoldierMoveSpeed(), 7.0f); // read as an integer first
    EXPECT_FLOAT_EQ(s->getLifeRatio(), 0.8f);
    EXPECT_FLOAT_EQ(s->getAttackRatio(), 0.6f);
    EXPECT_FLOAT_EQ(s->getDefenseRatio(), 0.4f);
    EXPECT_FLOAT_EQ(s->getSpeedRatio(), 0.2f);
    EXPECT_EQ(s->getsoldierType(), 3u); // the caller's fields are left alone
    EXPECT_EQ(s->getsoldierNum(), 500);
}

TEST_F(SoldierBaseTest, RatiosAloneLeaveTheCombatValues) {
    SoldierBase* s = SoldierBase::create();
    // Set beforehand so that a setData which cleared the combat values of a row without newProCfg
    // would show as 0 instead of 900.
    s->setsoldierLife(900);
    Dictionary* row = Dictionary::create();
    row->setObject(texts({{"Life", "0.5"}}), "ratioShow");
    s->setData(row);
    EXPECT_EQ(s->getsoldierLife(), 900);
    EXPECT_FLOAT_EQ(s->getLifeRatio(), 0.5f);
    EXPECT_FLOAT_EQ(s->getAttackRatio(), 0); // missing keys read 0
}

TEST_F(SoldierBaseTest, NullOrMistypedRowsChangeNothing) {
    SoldierBase* s = SoldierBase::create();
    s->setsoldierAttack(12);
    s->setData(nullptr);
    // newProCfg is present here but holds a text where a dictionary belongs.
    s->setData(texts({{"newProCfg", "not a row"}}));
    EXPECT_EQ(s->getsoldierAttack(), 12);
}
