// Labels styled at the label default size, the name-label size or a nominal size in the styled face, and
// quality colours applied as a label's fill alone, on a phone and on the tablet: the formation's soldier
// bar, the visit panel, the blessing records, the legion procurement slots, the timed war's reward cells
// and finish panel, the partner rows, the good-luck game, the exchange tip, the snatch general cell and
// the activeness chests' second reward.
#include "activities/ActivityPacksRight.h"
#include "activities/ActivityPacksRightCell.h"
#include "barracks/GeneralBar.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "friends/VisitPanel.h"
#include "legion/BlessingLogItem.h"
#include "legionhall/LegionReward.h"
#include "rewards/GoodLuck.h"
#include "rewards/RewardsViewIds.h"
#include "shop/HonorStoreTipInfo.h"
#include "support/PanelNetTest.h"
#include "support/StylePlatform.h"
#include "tower/LimitTimeFinish.h"
#include "tower/LimitTimeWarView.h"
#include "tower/SelectPartnerListCell.h"
#include "tower/SnatchGeneralCell.h"
#include "tower/TowerViewIds.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The face that each label in the first test has to report, on both devices.
constexpr const char* kFace = "FZZhunYuan-M02S";

// The sizes the style sheet gives on each device.
struct Device {
    // One record per device. A nominal size of 15 is scaled by the style, to 22 on the phone and
    // 17 on the tablet, so the tests name the kind of size and look the number up here.
    int platform;
    float labelDefault, nameLabel, nominal15;
};
constexpr Device kPhone{SystemStyle::kAndroid, 23, 25, 22};
constexpr Device kTablet{SystemStyle::kIPad, 18, 20, 17};

enum class Asked { LabelDefault, NameLabel, Nominal15 };

// One label to check. The pointer does not own the label, so the panel or node it belongs to must
// stay alive until the rows have been gone through.
struct Row {
    std::string name;
    LabelTTF* label;
    Asked size;
    int fill; // a colour id whose table colour is the fill; 0: not looked at
};

// Switches the shared style between devices and holds the nodes it creates, so each test has to
// start from a cleared state and leave the default style behind.
class StyledLabelsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        player()->setLevel(15);
        player()->setGold(1000);
    }
    // Runs after a failed ASSERT too, so whatever a test left open is closed here. The views and
    // kept nodes go first, then the style returns to the default platform for the tests that
    // follow.
    void TearDown() override {
        panels()->removeAllView();
        kept.clear();
        testsupport::styleForDefaultPlatform();
        PanelNetTest::TearDown();
    }
    // The last case leaves the switch and returns below it, which gives the function a return on
    // every path.
    static float sizeOn(const Device& d, Asked size) {
        switch (size) {
        case Asked::LabelDefault:
            return d.labelDefault;
        case Asked::NameLabel:
            return d.nameLabel;
        case Asked::Nominal15:
            break;
        }
        return d.nominal15;
    }
    // Holds a reference to a node that has no parent and hands the same pointer back. A null is
    // passed through without being stored, so the caller's ASSERT can report it.
    template <class T> T* keep(T* node) {
        if (node) kept.emplace_back(node);
        return node;
    }
    std::vector<RefPtr<Node>> kept;
};

} // namespace

// Gathers the labels of many panels into rows, then checks them all in one loop. The whole set is
// built anew for each device, because existing labels may still have the sizes of the device
// before.
TEST_F(StyledLabelsTest, EachLabelTakesItsSizeFaceAndFillOnAPhoneAndTheTablet) {
    for (const Device& device : {kPhone, kTablet}) {
        SCOPED_TRACE(device.platform);
        // The style has to be switched before any view is created, as the views take their sizes
        // from it.
        testsupport::styleForPlatform(device.platform);
        panels()->removeAllView();
        kept.clear();
        std::vector<Row> rows;

        GeneralBar* bar = keep(GeneralBar::create(0, 101));
        // Checked before the label is read: the next line calls through the pointer.
        ASSERT_NE(bar, nullptr);
        rows.push_back({"soldier bar name", bar->getwhichLabel(), Asked::LabelDefault, 28});

        VisitPanel* visit = keep(VisitPanel::create());
        ASSERT_NE(visit, nullptr);
        rows.push_back({"visit name", visit->getNameLabel(), Asked::NameLabel, 36});
        rows.push_back({"visit coins", visit->getCoinsLabel(), Asked::NameLabel, 36});
        rows.push_back({"visit favour", visit->getFavourLabel(), Asked::NameLabel, 36});

        BlessingLogItem* record = keep(BlessingLogItem::create(3, 1, "Ann", 5));
        ASSERT_NE(record, nullptr);
        rows.push_back({"blessing name", record->getNameLabel(), Asked::LabelDefault, 28});
        // A fill of 0 skips the colour check for this label; its size and face are still checked.
        rows.push_back({"blessing reward", record->getRewardLabel(), Asked::LabelDefault, 0});
        rows.push_back({"blessing count", record->getCountLabel(), Asked::LabelDefault, 28});

        LegionReward* procurement = keep(LegionReward::create(1));
        ASSERT_NE(procurement, nullptr);
        for (int i = 0; i < 2; ++i) {
            rows.push_back({"procurement slot name " + std::to_string(i), procurement->getSlotName(i),
                            Asked::Nominal15, 28});
            rows.push_back({"procurement slot count " + std::to_string(i), procurement->getSlotCount(i),
                            Asked::Nominal15, 41});
        }

        // Set before the panel opens, since opening sends the request. It carries one reward,
        // which is what gives the list its cell at index 0.
        game.accept(
            LimitTimeWarView::kInfoRequest,
            R"({"WarId":"2","RestTime":"100","Fighting":"1","FightTime":"20","NpcLeader":"101",)"
            R"("Finish":"0","NeedPoint":"5","Rewards":[{"GoodsId":"2","GoodsNum":"10","RewardType":"3"}]})");
        ASSERT_TRUE(panels()->open(ViewIds::kLimitTimeWar));
        auto* war = dynamic_cast<LimitTimeWarView*>(panels()->getPanelById(ViewIds::kLimitTimeWar));
        ASSERT_NE(war, nullptr);
        // The reward cells are built from the answer, so they cannot be looked for while the
        // request is pending.
        ASSERT_TRUE(pumpUntil([&] { return !war->isRequestPending(); }));
        // Without a list the cell becomes null, and the next line fails cleanly instead of the
        // call going through a null pointer.
        TableViewCell* cell = war->getRewardList() ? war->getRewardList()->cellAtIndex(0) : nullptr;
        ASSERT_NE(cell, nullptr);
        // The label is found by tag 2 among the cell's children. Were it missing or of another
        // type, the cast would give null and the loop below would report it under this name.
        rows.push_back(
            {"timed war reward", dynamic_cast<LabelTTF*>(cell->getChildByTag(2)), Asked::LabelDefault, 28});

        LimitTimeFinish* finish = keep(LimitTimeFinish::create());
        ASSERT_NE(finish, nullptr);
        rows.push_back({"finish damage", finish->getHurtLabel(), Asked::LabelDefault, 28});
        rows.push_back({"finish soldiers lost", finish->getLostLabel(), Asked::LabelDefault, 28});

        SelectPartnerListCell* partner = keep(SelectPartnerListCell::create());
        ASSERT_NE(partner, nullptr);
        rows.push_back({"partner wine", partner->getWineLabel(), Asked::LabelDefault, 28});
        rows.push_back({"partner fighting", partner->getFightingLabel(), Asked::LabelDefault, 28});

        ASSERT_TRUE(panels()->open(ViewIds::kGoodLuck));
        auto* luck = dynamic_cast<GoodLuck*>(panels()->getPanelById(ViewIds::kGoodLuck));
        ASSERT_NE(luck, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !luck->isRequestPending(); }));
        // The bet and the maximum are restyled by the record's reply (their colours by the gold).
        rows.push_back({"good luck heading", luck->getTopLabel(), Asked::LabelDefault, 32});
        // The colour depends on the player's gold, so no fixed fill is expected here or for the
        // maximum.
        rows.push_back({"good luck bet", luck->getBetGoldLabel(), Asked::LabelDefault, 0});
        rows.push_back({"good luck times", luck->getLessTimeLabel(), Asked::LabelDefault, 32});
        rows.push_back({"good luck maximum", luck->getMaxGoldLabel(), Asked::LabelDefault, 0});

        // Created without any records, which is enough to check how the description is styled.
        HonorStoreTipInfo* tip = keep(HonorStoreTipInfo::create(nullptr, nullptr, nullptr));
        ASSERT_NE(tip, nullptr);
        rows.push_back({"exchange tip description", tip->getDesc(), Asked::LabelDefault, 28});

        SnatchGeneralCell* general = keep(SnatchGeneralCell::create(0));
        ASSERT_NE(general, nullptr);
        // Quality 3 gives the fill 1003 expected in the row below; until a general is set the name
        // has no quality colour to check.
        general->setIsOpened(true, 3, 101, 0, 1, 0, 2);
        rows.push_back({"snatch general name", general->getName(), Asked::Nominal15, 1003});

        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // An ASSERT, as a null label would be read on the following lines; the trace names the
            // row that failed.
            ASSERT_NE(row.label, nullptr);
            EXPECT_FLOAT_EQ(row.label->getFontSize(), sizeOn(device, row.size));
            EXPECT_EQ(row.label->getFontName(), kFace);
            if (row.fill) {
                EXPECT_EQ(row.label->getFontFillColor(), style()->getColorValue(row.fill));
            }
        }
        // A fill, not a tint over the layout's fill.
        EXPECT_EQ(general->getName()->getColor(), colors::white);
        // The labels of the opened panels belong to those panels, so they are closed only after
        // the loop has read every row.
        panels()->removeAllView();
    }
}

// Compares the label with itself before and after setInfo(): the fill must change while size,
// face, stroke and tint stay as the layout gave them.
TEST_F(StyledLabelsTest, TheChestsSecondRewardTakesItsQualityColourAsItsFillAlone) {
    for (const Device& device : {kPhone, kTablet}) {
        SCOPED_TRACE(device.platform);
        testsupport::styleForPlatform(device.platform);
        RefPtr<ActivityPacksRightCell> cell(ActivityPacksRightCell::create(0));
        ASSERT_NE(cell, nullptr);
        LabelTTF* second = cell->getName(1);
        ASSERT_NE(second, nullptr);
        // Everything that must not change is read now, before the cell is given its chest. The
        // name is copied into a string so that the later comparison is with the old value.
        const float size = second->getFontSize();
        const std::string face = second->getFontName();
        const bool stroked = second->isStrokeEnabled();
        const Color3B outline = second->getStrokeColor();
        const float outlineWidth = second->getStrokeSize();
        const Color3B tint = second->getColor();
        // Only index 1, the second reward, is filled in, as that is the label looked at.
        ActivityPacksRight::Chest chest;
        chest.score = 60;
        chest.awardType[1] = 3;
        chest.goodsId[1] = 1; // gold
        chest.goodsNum[1] = 5;
        // The same class and type as in the chest, 3 and 1, so the expected colour comes from the
        // record that describes that reward.
        AwardConfig* gold = goods()->getAwardConfigByClassAndType(3, 1);
        ASSERT_NE(gold, nullptr);
        const Color3B fill = style()->getColorValue(gold->getAwardQualityColor());
        // If both colours were equal, the check after setInfo() would pass even when the cell set
        // nothing.
        ASSERT_NE(second->getFontFillColor(), fill) << "the layout's fill must differ for the change to show";
        cell->setInfo(chest, 0);
        EXPECT_EQ(second->getFontFillColor(), fill);
        EXPECT_FLOAT_EQ(second->getFontSize(), size);
        EXPECT_EQ(second->getFontName(), face);
        EXPECT_EQ(second->isStrokeEnabled(), stroked);
        EXPECT_EQ(second->getStrokeColor(), outline);
        EXPECT_EQ(second->getStrokeSize(), outlineWidth);
        // An unchanged tint shows that the quality colour went into the fill only and was not laid
        // over it a second time.
        EXPECT_EQ(second->getColor(), tint);
    }
}
