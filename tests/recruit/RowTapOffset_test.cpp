// A row tap in the unit, soldier and star-rising lists only moves the highlight: a list of eight rows
// scrolled to its end stays there when its seventh row is chosen (sample assets, loopback game peer).
#include "core/SoldierBase.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStar.h"
#include "recruit/UserInstrument.h"
#include "recruit/UserSoldier.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Enough rows to overflow each of the three lists, which the test asserts through getIsScroll
// before it scrolls.
constexpr int kRows = 8;
// An index counted from 0, so 7 is the last of the eight rows and in view when the list is at its
// end.
constexpr int kTapped = 7;

// Declared ahead because RowTapCase takes the fixture by reference, while the fixture in turn
// needs RowTapCase as its parameter type.
class RowTapOffsetTest;
// What the test needs from three otherwise unrelated panels. Each has its own getSelected, so it
// is reached through a function that casts back to the panel's type. A default value, with a null
// table, means that the panel did not open.
struct ListUnderTest {
    ZZ_TableView* table = nullptr;
    ZZ_TableViewDelegate* panel = nullptr;
    int (*selected)(ZZ_TableViewDelegate*) = nullptr;
};
struct RowTapCase {
    const char* name;
    ListUnderTest (*open)(RowTapOffsetTest& t);
};

// Each static function prepares eight rows, opens its list and returns it as a ListUnderTest, so
// one test body serves all three.
class RowTapOffsetTest : public PanelNetTest, public ::testing::WithParamInterface<RowTapCase> {
protected:
    void TearDown() override {
        // Panels are closed before the base tears down what they were opened on.
        panels()->removeAllView();
        PanelNetTest::TearDown();
    }

public:
    template <class P> P* open(int viewId) {
        panels()->open(viewId);
        auto* panel = dynamic_cast<P*>(panels()->getPanelById(viewId));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }

    // 15055 with eight sold types, each at level 1.
    static ListUnderTest soldiers(RowTapOffsetTest& t) {
        std::string info;
        // The type is also the key in PosInfo, so it starts at 1 and gives eight distinct entries,
        // with life from 100 to 800. IsSold and a level of 1 are needed, since the list leaves out
        // unsold and level 0 types.
        for (int type = 1; type <= kRows; ++type)
            info +=
                std::string(type > 1 ? "," : "") + "\"" + std::to_string(type) +
                "\":{\"Lv\":1,\"UpInfo\":{\"IsSold\":1,\"CurLv\":{\"Life\":" + std::to_string(100 * type) +
                ",\"Defense\":1,\"Attack\":10,\"AttackFre\":1}}}";
        // Set before opening, because opening the panel is what sends the request.
        t.game.accept(UserSoldier::kScienceType, "{\"TechTree\":{\"PosInfo\":{" + info + "}}}");
        auto* list = t.open<UserSoldier>(ViewIds::kUserSoldier);
        if (!list) return {};
        return {list->getTable(), list,
                [](ZZ_TableViewDelegate* p) { return static_cast<UserSoldier*>(p)->getSelected(); }};
    }

    // The unit list made from eight units.
    static ListUnderTest units(RowTapOffsetTest& t) {
        Array* rows = Array::create();
        for (int type = 1; type <= kRows; ++type) {
            SoldierBase* unit = SoldierBase::create();
            unit->setsoldierType(static_cast<unsigned>(type));
            unit->setsoldierLevel(1);
            unit->setsoldierName("unit");
            rows->addObject(unit);
        }
        // This list is built straight from its rows and sends no request, so there is nothing to
        // wait for. After autorelease, being a child of the popup keeps it alive.
        auto* list = new UserInstrument(rows);
        list->autorelease();
        t.popup->addChild(list);
        return {list->getTable(), list,
                [](ZZ_TableViewDelegate* p) { return static_cast<UserInstrument*>(p)->getSelected(); }};
    }

    // 15095 with eight eligible generals.
    static ListUnderTest risers(RowTapOffsetTest& t) {
        std::string infos;
        // All eight share type 101 and differ only by id, 600 to 607.
        for (int i = 0; i < kRows; ++i)
            infos +=
                std::string(i ? "," : "") +
                "{\"HaveNum1\":1,\"HaveNum2\":1,\"GeneralLevel\":10,\"GeneralType\":101,\"AdvanceNum\":0,"
                "\"GeneralId\":" +
                std::to_string(600 + i) + "}";
        t.game.accept(15095, "{\"MaxQuality\":5,\"MaxGrowForce\":30,\"MaxGrowWit\":28,\"MaxGrowLeader\":26,"
                             "\"MaxGrowSpeed\":24,\"GeneralInfos\":[" +
                                 infos + "]}");
        auto* list = t.open<RisingStar>(ViewIds::kRisingStar);
        if (!list) return {};
        return {list->getTable(), list,
                [](ZZ_TableViewDelegate* p) { return static_cast<RisingStar*>(p)->getSelected(); }};
    }
};

const RowTapCase kRowTapCases[] = {
    {"Soldiers", &RowTapOffsetTest::soldiers},
    {"Units", &RowTapOffsetTest::units},
    {"StarRising", &RowTapOffsetTest::risers},
};

} // namespace

TEST_P(RowTapOffsetTest, ChoosingARowOfAListScrolledToItsEndKeepsTheOffset) {
    const ListUnderTest list = GetParam().open(*this);
    ASSERT_NE(list.table, nullptr);
    // With any other count, index 7 would not be the last row.
    ASSERT_EQ(list.table->getRowNumber(), kRows);
    // A list too short to scroll would keep its offset whatever the tap did, and the test would
    // prove nothing.
    ASSERT_TRUE(list.table->getIsScroll());
    // A top-down list shows its last rows at offset (0, 0).
    list.table->setContentOffset(Point(0, 0), false);
    settle(2);
    TableViewCell* cell = list.table->cellAtIndex(kTapped);
    ASSERT_NE(cell, nullptr) << "row 7 is in view";
    // Calls the delegate method directly with the row's cell, in place of a touch.
    list.panel->TableListCellWithSelected(cell, kTapped);
    settle(2);
    EXPECT_EQ(list.selected(list.panel), kTapped);
    // Offset 0 is the end of the list, so a selection that reloaded the table back to its first
    // rows would show here as another y.
    EXPECT_FLOAT_EQ(list.table->getContentOffset().y, 0) << "the list stays where it was scrolled";
    EXPECT_NE(list.table->cellAtIndex(kTapped), nullptr);
}

// The case name becomes the last part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lists, RowTapOffsetTest, ::testing::ValuesIn(kRowTapCases),
                         [](const ::testing::TestParamInfo<RowTapCase>& info) { return info.param.name; });
