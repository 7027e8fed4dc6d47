// The unit and skill lists on the sample assets against the loopback game peer: 15055's rows (unsold,
// level 0 and empty types left out), the column sort against a plain n-pass neighbour exchange, the
// highlight following its row, a refused reply, and the skill pages.
#include "core/SoldierBase.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/UserInstrument.h"
#include "recruit/UserInstrumentCell.h"
#include "recruit/UserSkill.h"
#include "recruit/UserSoldier.h"
#include "recruit/UserSoldierCell.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
RefPtr<SoldierBase> row(unsigned type, int life, int attack, float speed) {
    RefPtr<SoldierBase> r(SoldierBase::create());
    r->setsoldierType(type);
    r->setsoldierLife(life);
    r->setsoldierAttack(attack);
    r->setsoldierMoveSpeed(speed);
    return r;
}
std::vector<unsigned> types(const std::vector<RefPtr<SoldierBase>>& rows) {
    std::vector<unsigned> out;
    for (const auto& r : rows)
        out.push_back(r->getsoldierType());
    return out;
}
// The list's own description: n passes over the list exchanging neighbours out of order.
void bubble(std::vector<RefPtr<SoldierBase>>& rows, int column, bool descending) {
    for (std::size_t pass = 0; pass < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const bool swap = descending ? UserSoldier::keyLess(rows[i].get(), rows[i + 1].get(), column)
                                         : UserSoldier::keyLess(rows[i + 1].get(), rows[i].get(), column);
            if (swap) std::swap(rows[i], rows[i + 1]);
        }
}

class UserSoldierTest : public PanelNetTest {
protected:
    UserSoldier* open() {
        panels()->open(ViewIds::kUserSoldier);
        auto* list = dynamic_cast<UserSoldier*>(panels()->getPanelById(ViewIds::kUserSoldier));
        if (list) pumpUntil([&] { return !list->isRequestPending(); });
        return list;
    }
};
} // namespace

TEST(UserSoldierSort, EveryColumnBothWaysMatchesTheNeighbourExchangeAndKeepsTies) {
    const std::vector<RefPtr<SoldierBase>> source = {row(1, 300, 30, 1.5f), row(2, 500, 30, 2.0f),
                                                     row(3, 300, 90, 0.5f), row(4, 100, 30, 2.0f),
                                                     row(5, 500, 10, 0.0f / 0.0f)};
    for (int column : {UserSoldier::kType, UserSoldier::kLife, UserSoldier::kAttack, UserSoldier::kSpeed})
        for (bool descending : {true, false}) {
            SCOPED_TRACE(column * 10 + descending);
            std::vector<RefPtr<SoldierBase>> mine = source;
            std::vector<RefPtr<SoldierBase>> reference = source;
            UserSoldier::sortRows(mine, column, descending);
            bubble(reference, column, descending);
            EXPECT_EQ(types(mine), types(reference));
        }
    std::vector<RefPtr<SoldierBase>> byAttack = source;
    UserSoldier::sortRows(byAttack, UserSoldier::kAttack, true);
    // 30, 30, 30 keep types 1, 2, 4 in their order.
    EXPECT_EQ(types(byAttack), (std::vector<unsigned>{3, 1, 2, 4, 5}));
}

TEST_F(UserSoldierTest, TheReplyListsSoldTypesWithALevelAndSortsByHeader) {
    UserSoldier* list = open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(types(list->getRows()), (std::vector<unsigned>{1, 2, 101}));
    EXPECT_FALSE(list->getTable()->getIsScroll());
    list->attackClick();
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{101, 1, 2}));
    ASSERT_NE(list->getArrow(UserSoldier::kAttack), nullptr);
    EXPECT_TRUE(list->getArrow(UserSoldier::kAttack)->isVisible());
    EXPECT_FLOAT_EQ(list->getArrow(UserSoldier::kAttack)->getRotation(), 180);
    EXPECT_FALSE(list->getArrow(UserSoldier::kLife)->isVisible());
    // The highlight was on type 1 (first row); it follows it to its new place.
    EXPECT_EQ(list->getSelected(), 1);
    list->attackClick();
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{1, 2, 101}));
    EXPECT_FLOAT_EQ(list->getArrow(UserSoldier::kAttack)->getRotation(), 0);
    EXPECT_EQ(list->getSelected(), 0);
}

// The icon and name headers sort nothing: they look as the sorting headers do and take no touch.
TEST_F(UserSoldierTest, TheIconAndNameHeadersLookAsTheOthersAndTakeNoTouch) {
    UserSoldier* list = open();
    ASSERT_NE(list, nullptr);
    const auto headerAt = [](Node* place) -> XButton* {
        if (!place || !place->getParent()) return nullptr;
        for (Object* o : *place->getParent()->getChildren())
            if (auto* button = dynamic_cast<XButton*>(o);
                button && button->getPosition() == place->getPosition() + Point(0, 5))
                return button;
        return nullptr;
    };
    XButton* life = headerAt(list->getHP());
    ASSERT_NE(life, nullptr);
    ASSERT_NE(life->getButtonText(), nullptr);
    EXPECT_TRUE(life->isTouchEnabled());
    for (Node* place : {list->geticon(), list->getName()}) {
        XButton* header = headerAt(place);
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->getEnabled()) << "not the disabled plate";
        ASSERT_NE(header->getButtonText(), nullptr);
        EXPECT_EQ(header->getButtonText()->getFontFillColor(), life->getButtonText()->getFontFillColor());
        EXPECT_FALSE(header->isTouchEnabled());
    }
}

TEST_F(UserSoldierTest, ALevelAboveTenShowsTheMarkOfTen) {
    RefPtr<UserSoldierCell> cell = UserSoldierCell::create(0);
    ASSERT_NE(cell, nullptr);
    RefPtr<SoldierBase> soldier = row(2, 1, 1, 1);
    soldier->setsoldierLevel(12);
    cell->UpdateSoldierBase(soldier.get());
    ASSERT_NE(cell->getlevelIcon(), nullptr);
    EXPECT_EQ(cell->getLevelFrame(), "Level3_20.png");
    EXPECT_EQ(cell->getShownType(), 2);
}

TEST_F(UserSoldierTest, ARefusedReplyListsNothing) {
    game.refuse(UserSoldier::kScienceType, R"({"-15055001":"兵营未建"})");
    UserSoldier* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(list->getTable(), nullptr);
}

TEST_F(UserSoldierTest, TheSkillPagesLoadOnce) {
    RefPtr<UserSkill> page = RefPtr<UserSkill>::adopt(new UserSkill(1));
    EXPECT_EQ(page->getRows()->count(), 0u);
    page->refresh();
    const unsigned loaded = page->getRows()->count();
    EXPECT_GT(loaded, 0u);
    ZZ_TableView* table = page->getTable();
    page->refresh();
    EXPECT_EQ(page->getTable(), table);
}

TEST_F(UserSoldierTest, TheUnitListSortsEveryColumnAndLifeByTheOrderItFinds) {
    Array* units = Array::create();
    const struct {
        unsigned type, level;
        int life, attack;
        const char* name;
    } rows[] = {{8, 3, 300, 20, "lance"}, {5, 1, 100, 40, "ram"}, {9, 2, 200, 40, "tower"}};
    for (const auto& r : rows) {
        SoldierBase* unit = SoldierBase::create();
        unit->setsoldierType(r.type);
        unit->setsoldierLevel(r.level);
        unit->setsoldierLife(r.life);
        unit->setsoldierAttack(r.attack);
        unit->setsoldierName(r.name);
        units->addObject(unit);
    }
    RefPtr<UserInstrument> list(new UserInstrument(units));
    list->release();
    popup->addChild(list.get());
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->getTable()->getRowNumber(), 3);
    // The first row's cell: its name and the level mark of its own level.
    auto* first = dynamic_cast<UserInstrumentCell*>(list->getTable()->cellAtIndex(0)->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->getName()->getString()), "lance");
    EXPECT_EQ(first->getLevelFrame(), "Level3_3.png");
    EXPECT_TRUE(first->isSelected());
    list->sortBy(3);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{5, 9, 8}));
    EXPECT_TRUE(list->getArrow(3)->isVisible());
    EXPECT_FLOAT_EQ(list->getArrow(3)->getRotation(), 180);
    EXPECT_FALSE(list->getArrow(2)->isVisible());
    // The highlight followed its row (lance, now last).
    EXPECT_EQ(list->getSelected(), 2);
    list->sortBy(3);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{8, 5, 9}));
    EXPECT_FLOAT_EQ(list->getArrow(3)->getRotation(), 0);
    // The level column: largest first; no arrow of its own, the attack arrow stays.
    list->sortBy(0);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{8, 9, 5}));
    EXPECT_TRUE(list->getArrow(3)->isVisible());
    // Life on a list not in ascending life order (300, 200, 100): ascending, whatever its flag said.
    list->sortBy(2);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{5, 9, 8}));
    EXPECT_FLOAT_EQ(list->getArrow(2)->getRotation(), 0);
    EXPECT_FALSE(list->getArrow(3)->isVisible());
    // In ascending life order with the flag set: descending.
    list->sortBy(2);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{8, 9, 5}));
    EXPECT_FLOAT_EQ(list->getArrow(2)->getRotation(), 180);
    // Not in ascending order again: ascending, although its flag said descending.
    list->sortBy(2);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{5, 9, 8}));
    EXPECT_FLOAT_EQ(list->getArrow(2)->getRotation(), 0);
    // The type column: largest first.
    list->sortBy(1);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{9, 8, 5}));
    list->sortBy(1);
    EXPECT_EQ(types(list->getRows()), (std::vector<unsigned>{5, 8, 9}));
}
