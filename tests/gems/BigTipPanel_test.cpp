// The reward preview on the popup layer: its strip of at least four cells (scrolling past four), the
// cells' fillers by preview kind and ground altar group, the amount forms, the icon setters and the
// touch that closes it; the altar rows come from a small fixture table of both grades.
#include "academy/AcademyViewIds.h"
#include "academy/SkyAltar.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/AssetMisses.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "gems/BigTipPanel.h"
#include "gems/views/BigTipCell.h"
#include "gems/views/showBigTipPanel.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"

#include <gtest/gtest.h>

namespace {

// Callback target that counts its calls. It derives from Object because a SEL_CallFunc is a
// pointer to a member of Object, called without arguments.
class Closer : public engine::Object {
public:
    void closed() { ++calls; }
    int calls = 0;
};

std::string textOf(const engine::LabelTTF* label) {
    return label ? label->getString() : "<none>";
}

// Looks the colour number up in the style table and compares red, green and blue. Two numbers with
// the same colour value can't be told apart here.
bool colouredAs(const engine::LabelTTF* label, int colour) {
    const engine::Color3B want = style()->getColorValue(colour);
    const engine::Color3B got = label->getFontFillColor();
    return got.r == want.r && got.g == want.g && got.b == want.b;
}

// A frame that isn't in the cache counts as not shown, so a misspelt or unloaded frame name fails
// the expectation instead of passing a null frame on.
bool shows(const engine::Sprite* sprite, const char* frameName) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return frame && sprite->isFrameDisplayed(frame);
}

// A server reply of the item-use form with n goods rewards 1710, 1711, ... of amounts 5, 6, ...
engine::RefPtr<engine::Dictionary> useReply(int n) {
    // Ids wrap after four while amounts go on: with n = 5 the last reward is goods 1710 again with
    // amount 9. With n = 0 the list is empty, which the model turns into one group without
    // rewards.
    std::string result;
    for (int i = 0; i < n; ++i)
        result += (i ? "," : "") + std::string(R"({"GoodsType":2,"GoodsId":)") +
                  std::to_string(1710 + i % 4) + R"(,"GoodsNum":)" + std::to_string(5 + i) + "}";
    return engine::RefPtr<engine::Dictionary>(dynamic_cast<engine::Dictionary*>(
        CJsonReader::CJsonToObjectHaveInt((R"({"flag":1,"body":{"Result":[)" + result + "]}}").c_str())));
}

class BigTipPanelTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        // With this folder searched, group 2 of the sky altar has one reward of the player's
        // grade; BigTipModelTest, which doesn't add the folder, counts none there.
        engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/gems/altar/",
                                                            true);
    }
    // Made, tagged and placed as its callers do.
    BigTipPanel* place(BigTipModelType type, int group, engine::Dictionary* data = nullptr,
                       engine::Object* target = nullptr, engine::SEL_CallFunc selector = nullptr) {
        BigTipPanel* panel = BigTipPanel::create(type, group, data, target, selector);
        // The tests find and remove the panel by the tag 79798, so a test that places a second one
        // first takes the old one away.
        popup->addChild(panel, 0, 79798);
        // With the anchor ignored, setPosition would place the lower left corner; now it places
        // the anchor point set on the next line.
        panel->ignoreAnchorPointForPosition(false);
        panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size size = panel->getCurPanelContentSize();
        // The casts to int drop the fraction, so the panel sits on whole points: a difference of
        // 101 gives 50, not 50.5.
        panel->setPosition(
            engine::Point(static_cast<float>(static_cast<int>((win.width - size.width) / 2)),
                          static_cast<float>(static_cast<int>((win.height - size.height) / 2))));
        return panel;
    }
    // Null when the panel has no table, when the index has no cell at the moment (one scrolled out
    // of view, for instance) or when the tagged child is of another class. Callers check for null
    // before they read a label.
    static BigTipCell* cellOf(BigTipPanel* panel, unsigned index) {
        engine::TableViewCell* cell = panel->getTable() ? panel->getTable()->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<BigTipCell*>(cell->getChildByTag(BigTipPanel::kCellTag)) : nullptr;
    }
};

TEST(RewardAmounts, TheLargeFormWritesTenThousandsAndTheShortFormNever) {
    const struct {
        int n;
        const char* large;
        const char* small;
    } cases[] = {
        {9999, "x9999", "x9999"},          {10000, "x1万", "x10000"},           {15000, "x1.5万", "x15000"},
        {123456, "x12.3456万", "x123456"}, {1234567, "x123.457万", "x1234567"}, {0, "x0", "x0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(showBigTipPanel::largeAmount(c.n), c.large) << c.n;
        EXPECT_EQ(showBigTipPanel::shortAmount(c.n), c.small) << c.n;
    }
}

TEST_F(BigTipPanelTest, TwoRewardsShowFourCellsTheLastTwoEmptyWithoutScrolling) {
    // Declared before the panel is made, so that the building of the panel and its cells falls
    // within its lifetime.
    engine::AssetMisses misses;
    auto reply = useReply(2);
    BigTipPanel* panel = place(BigTipServerBodyResult, 0, reply.get());
    ASSERT_NE(panel->getTable(), nullptr);
    // The number of real rewards, 2, stays apart from the number of cells, which is filled up to
    // 4. Anything that asks how many rewards there are must not use the cell count.
    EXPECT_EQ(panel->getCurrentClickByNum(), 2);
    EXPECT_EQ(panel->getCellCount(), 4);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 4);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    // Four cells across the list area's 380 points.
    EXPECT_EQ(panel->getTable()->getRowHeight(), 95);
    for (unsigned i = 0; i < 4; ++i)
        ASSERT_NE(cellOf(panel, i), nullptr) << i;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(2, 1711);
    EXPECT_EQ(textOf(cellOf(panel, 1)->getNameLabel()), award->getAwardName());
    // Index 1 is the second reward of useReply: goods 1711, amount 5 + 1 = 6.
    EXPECT_EQ(textOf(cellOf(panel, 1)->getAmountLabel()), "x6");
    EXPECT_TRUE(colouredAs(cellOf(panel, 1)->getNameLabel(), award->getAwardQualityColor()));
    EXPECT_FLOAT_EQ(cellOf(panel, 1)->getNameLabel()->getScale(), 0.9f);
    // The picture scaled to its reference's width.
    const BigTipCell* cell = cellOf(panel, 0);
    // Checked first because the width is the divisor below.
    ASSERT_GT(cell->getIcon()->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(cell->getIcon()->getScale(), cell->getIconReference()->getContentSize().width /
                                                     cell->getIcon()->getContentSize().width);
    EXPECT_EQ(textOf(cellOf(panel, 2)->getNameLabel()), "");
    EXPECT_EQ(textOf(cellOf(panel, 3)->getAmountLabel()), "");
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(BigTipPanelTest, FiveRewardsGiveFiveCellsThatScrollSideways) {
    auto reply = useReply(5);
    BigTipPanel* panel = place(BigTipServerBodyResult, 0, reply.get());
    ASSERT_NE(panel->getTable(), nullptr);
    EXPECT_EQ(panel->getTable()->getRowNumber(), 5);
    EXPECT_TRUE(panel->getTable()->getIsScroll());
    EXPECT_EQ(cellOf(panel, 4), nullptr); // out of view at first
    // Cells exist for the part of the strip in view, so the fifth has to be scrolled to and then
    // fetched again. Its amount is 5 + 4 = 9.
    panel->getTable()->offsetByIndex(4, false);
    ASSERT_NE(cellOf(panel, 4), nullptr);
    EXPECT_EQ(textOf(cellOf(panel, 4)->getAmountLabel()), "x9");
}

// An empty reward list is still a valid panel, but getTable() is null, so code that works on the
// strip has to check it.
TEST_F(BigTipPanelTest, APreviewWithoutRewardsShowsNoStripAndStillClosesOnATouchOutside) {
    auto reply = useReply(0);
    engine::RefPtr<Closer> closer(new Closer());
    closer->release();
    BigTipPanel* panel =
        place(BigTipServerBodyResult, 0, reply.get(), closer.get(), callfunc_selector(Closer::closed));
    EXPECT_EQ(panel->getCurrentClickByNum(), 0);
    EXPECT_EQ(panel->getTable(), nullptr);
    testsupport::tap(1, engine::Point(1, 1));
    // Looked up by tag rather than through the panel pointer, which may no longer be valid once
    // the panel has closed itself.
    EXPECT_EQ(popup->getChildByTag(79798), nullptr);
    EXPECT_EQ(closer->calls, 1);
}

TEST_F(BigTipPanelTest, ATouchInsideIsKeptFromThePanelsBelowAndOneOutsideClosesItOnce) {
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    popup->addChild(below);
    engine::RefPtr<Closer> closer(new Closer());
    closer->release();
    auto reply = useReply(2);
    BigTipPanel* panel =
        place(BigTipServerBodyResult, 0, reply.get(), closer.get(), callfunc_selector(Closer::closed));
    engine::Director::sharedDirector()->step(0);
    const engine::Size size = panel->getCurPanelContentSize();
    // Half way across and ten points below the top edge, in the panel's own coordinates and then
    // turned into world ones, so the tap stays inside wherever the panel is placed.
    testsupport::tap(1, panel->convertToWorldSpace(engine::Point(size.width / 2, size.height - 10)));
    EXPECT_EQ(popup->getChildByTag(79798), panel);
    EXPECT_EQ(closer->calls, 0);
    testsupport::tap(2, engine::Point(1, 1));
    EXPECT_EQ(popup->getChildByTag(79798), nullptr);
    EXPECT_EQ(closer->calls, 1);
    // Still 0 after both taps: the touch that closes the panel is kept from the layers below just
    // as the one inside is.
    EXPECT_EQ(below->began, 0);
    // Gone: the next touch reaches what was below.
    testsupport::tap(3, engine::Point(1, 1));
    EXPECT_EQ(closer->calls, 1);
    EXPECT_EQ(below->began, 1);
}

TEST_F(BigTipPanelTest, TheSkyAltarShowsItsGroupsEntriesOfThePlayersGradeAsGoods) {
    BigTipPanel* first = place(BigTipAltarSky, 1);
    // Entries 1 and 3 are of grade 1, entry 2 of grade 2.
    EXPECT_EQ(first->getCurrentClickByNum(), 2);
    // Entry 2 is left out without a gap, so cell 1 shows entry 3: goods 1711 with amount 7.
    ASSERT_NE(cellOf(first, 1), nullptr);
    EXPECT_EQ(textOf(cellOf(first, 0)->getNameLabel()), texts()->getPropNameByType(1710));
    EXPECT_EQ(textOf(cellOf(first, 1)->getNameLabel()), texts()->getPropNameByType(1711));
    EXPECT_EQ(textOf(cellOf(first, 1)->getAmountLabel()), "x7");
    popup->removeChildByTag(79798, true);
    // One reward: the altar's one-reward description.
    EXPECT_EQ(place(BigTipAltarSky, 2)->getCurrentClickByNum(), 1);
}

TEST_F(BigTipPanelTest, TheGroundAltarFillsEachGroupByItsKind) {
    engine::AssetMisses misses;
    // The leading :: is needed: the new variable already hides the function of the same name
    // within its own initializer.
    SystemStyle* style = ::style();
    {
        // Group 1, equipment: the short form, no ten-thousand rule.
        BigTipCell* cell = cellOf(place(BigTipAltarGround, 1), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getNameLabel()), texts()->getEquipNameByType(1001));
        // The large form would have written this amount as x12.3456万.
        EXPECT_EQ(textOf(cell->getAmountLabel()), "x123456");
        popup->removeChildByTag(79798, true);
    }
    {
        // Group 5, ingots: the ingot picture, the amount in the name, the amount label left.
        BigTipCell* cell = cellOf(place(BigTipAltarGround, 5), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(shows(cell->getIcon(), "Reward_Ingot.png"));
        // The 20 is part of the name here, so the empty amount label checked next is intended.
        EXPECT_EQ(textOf(cell->getNameLabel()), panelText("coin1") + "20");
        EXPECT_EQ(textOf(cell->getAmountLabel()), "");
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), style->getQualityDefColor(5)));
        popup->removeChildByTag(79798, true);
    }
    {
        // Group 7, strengthening at quality 2: quality 2's frame and its colour, 1000, on both labels.
        BigTipCell* cell = cellOf(place(BigTipAltarGround, 7), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getNameLabel()), panelText("strengthenLableadd") + "3");
        EXPECT_TRUE(shows(cell->getFrame(), "e_GreenUnselected.png"));
        // Quality 2 takes colour 1000 from a table; adding the quality to 1000 would give 1002,
        // which is quality 1's colour.
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1000));
        EXPECT_TRUE(colouredAs(cell->getAmountLabel(), 1000));
        popup->removeChildByTag(79798, true);
    }
    {
        // Group 9, property 3 by 20.
        BigTipCell* cell = cellOf(place(BigTipAltarGround, 9), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(shows(cell->getIcon(), "tipCommand.png"));
        EXPECT_EQ(textOf(cell->getNameLabel()), panelText("addProperty3") + "+20");
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1004));
        popup->removeChildByTag(79798, true);
    }
    {
        // Group 11 is none of the table's: the first group's row, drawn by no filler.
        BigTipPanel* panel = place(BigTipAltarGround, 11);
        // Two lookups treat the number 11 differently: the model falls back to its first group and
        // so has one reward, while the filler is chosen by the number itself and none matches. The
        // cell exists, with its labels empty.
        EXPECT_EQ(panel->getCurrentClickByNum(), 1);
        BigTipCell* cell = cellOf(panel, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(textOf(cell->getNameLabel()), "");
        EXPECT_EQ(textOf(cell->getAmountLabel()), "");
    }
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(BigTipPanelTest, PropertiesAndStrengtheningTakeTheQualityTablesColourForQualitiesOneToFive) {
    BigTipPanel* panel = place(BigTipAltarGround, 9);
    BigTipCell* cell = cellOf(panel, 0);
    ASSERT_NE(cell, nullptr);
    showBigTipPanel* filler = cell->getFiller();
    // Indexed by quality minus one. The first two are out of step with the rest: quality 1 is 1002
    // and quality 2 is 1000, while 3 to 5 are 1000 plus the quality.
    const int colours[] = {1002, 1000, 1003, 1004, 1005};
    for (int q = 1; q <= 5; ++q) {
        for (bool property : {true, false}) {
            SCOPED_TRACE(std::string(property ? "property" : "strengthening") + " quality " +
                         std::to_string(q));
            if (property)
                filler->Property(1, 5, q);
            else
                filler->Strengthening(1, 5, q);
            EXPECT_TRUE(colouredAs(cell->getNameLabel(), colours[q - 1]));
            EXPECT_TRUE(colouredAs(cell->getAmountLabel(), colours[q - 1]));
        }
    }
    // Qualities 0, 6 and beyond keep the colour, for every filler of the table and for the ingots.
    for (int q : {0, 6, 9}) {
        SCOPED_TRACE(q);
        // Quality 5 first gives both labels a known colour, 1005, so that the next call shows
        // whether an unlisted quality leaves it alone.
        filler->Property(1, 5, 5);
        filler->Property(1, 5, q);
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1005));
        EXPECT_TRUE(colouredAs(cell->getAmountLabel(), 1005));
        filler->Strengthening(1, 5, q);
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1005));
        filler->Gold(1, 5, 5);
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1005));
        // Ingots don't use the table: quality 1 gives 1001 here, where a property of quality 1
        // gets 1002. For quality 5 both rules give 1005, so that value alone would not show the
        // difference.
        filler->Gold(1, 5, 1);
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1001)) << "ingots: 1000 + q";
        // The sum is limited to listed qualities as well: 0 would otherwise give 1000 and 6 would
        // give 1006, but 1001 stays.
        filler->Gold(1, 5, q);
        EXPECT_TRUE(colouredAs(cell->getNameLabel(), 1001));
    }
    // Another id keeps the picture and the name.
    filler->Property(2, 7, 9);
    EXPECT_EQ(textOf(cell->getNameLabel()), panelText("addProperty2") + "+7");
    // Id 5 has no picture or name, so those of property 2 stay, including its amount: the text
    // ends in +7 and not +8.
    filler->Property(5, 8, 1);
    EXPECT_TRUE(shows(cell->getIcon(), "tipIntelligence.png"));
    EXPECT_EQ(textOf(cell->getNameLabel()), panelText("addProperty2") + "+7");
}

TEST_F(BigTipPanelTest, TheExperienceAmountMovesThreePointsLeftOnceHoweverOftenItFills) {
    BigTipPanel* panel = place(BigTipAltarGround, 9);
    BigTipCell* cell = cellOf(panel, 0);
    ASSERT_NE(cell, nullptr);
    // Read before the first fill, because that fill moves the label.
    const float x = cell->getAmountLabel()->getPositionX();
    cell->getFiller()->GeneralExp(1, 9999, 0);
    EXPECT_EQ(textOf(cell->getAmountLabel()), "x9999");
    EXPECT_EQ(textOf(cell->getNameLabel()), panelText("experience"));
    EXPECT_TRUE(shows(cell->getIcon(), "AltarTipsGeneralExp.png"));
    EXPECT_FLOAT_EQ(cell->getAmountLabel()->getPositionX(), x - 3);
    cell->getFiller()->GeneralExp(1, 20000, 0);
    EXPECT_EQ(textOf(cell->getAmountLabel()), "x2万");
    // The same place as after the first fill. If each fill moved the label from where it stood, it
    // would be at x - 6 now and drift further with every refill.
    EXPECT_FLOAT_EQ(cell->getAmountLabel()->getPositionX(), x - 3);
}

TEST_F(BigTipPanelTest, TheIconSettersAndTheFixedIconScale) {
    // The reply's RefPtr is a temporary that ends with this statement, so whatever the panel keeps
    // of the reply needs a reference of its own.
    BigTipPanel* panel = place(BigTipServerBodyResult, 0, useReply(1).get());
    panel->setIconByPath(Singleton<PathManager>::instance()->getGoodsFilePath(1710), 0.5f);
    EXPECT_FLOAT_EQ(panel->getIcon()->getScale(), 0.5f);
    // The scale becomes 0.8 outright; multiplied onto the 0.5 set before, it would be 0.4.
    panel->sCaleIconPcture();
    EXPECT_FLOAT_EQ(panel->getIcon()->getScale(), 0.8f);
    panel->setIconByCacah("e_BlueUnselected.png", 0.7f);
    EXPECT_TRUE(shows(panel->getIcon(), "e_BlueUnselected.png"));
    EXPECT_FLOAT_EQ(panel->getIcon()->getScale(), 0.7f);
    panel->setPanleTipBgbyCacah("e_RedUnSelected.png", 1.0f);
    EXPECT_TRUE(shows(panel->getBackground(), "e_RedUnSelected.png"));
    panel->setTitle("标题", 45);
    EXPECT_EQ(textOf(panel->getTitleLabel()), "标题");
    EXPECT_TRUE(colouredAs(panel->getTitleLabel(), 45));
}

TEST_F(BigTipPanelTest, TheSkyAltarDescribesAGroupOfOneRewardApart) {
    panels()->open(ViewIds::kSkyAltar, PanelArgs{.first = 7});
    auto* altar = dynamic_cast<SkyAltar*>(panels()->getPanelById(ViewIds::kSkyAltar));
    ASSERT_NE(altar, nullptr);
    settle();
    engine::Director::sharedDirector()->step(0);
    // The ring's first award shows altar group 1 (two rewards of the grade), its second group 2 (one).
    const struct {
        int index, rewards;
        const char* desc;
    } cases[] = {{0, 2, "BigTipAltarDesc1"}, {1, 1, "BigTipAltarDesc2"}};
    for (const auto& c : cases) {
        // Awards are numbered by index but slots by their place on the ring, so the index is
        // translated before the slot is fetched.
        engine::Node* slot = altar->getAltarlayer(altar->ringPositionOf(c.index));
        ASSERT_NE(slot, nullptr) << c.index;
        // A touch handed to the altar itself, on the slot.
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->release();
        const float height = engine::TouchDispatcher::sharedDispatcher()->getWindowHeight();
        // The touch takes view coordinates, so the slot's centre is converted first. It goes
        // straight to the altar's handler and not through the dispatcher.
        touch->setTouchInfo(1, testsupport::toView(testsupport::centreOf(slot)), height);
        EXPECT_TRUE(altar->ccTouchBegan(touch.get(), nullptr));
        // The preview is already up when ccTouchBegan returns; no end of touch is needed.
        auto* tip = dynamic_cast<BigTipPanel*>(popup->getChildByTag(79798));
        ASSERT_NE(tip, nullptr) << c.index;
        // Ring awards count from 0 and altar groups from 1, so award 0 opens group 1.
        EXPECT_EQ(tip->getGroupNumber(), c.index + 1);
        EXPECT_EQ(tip->getCurrentClickByNum(), c.rewards);
        EXPECT_EQ(textOf(tip->getDescLabel()), panelText(c.desc)) << c.index;
        // Closed before the next round, so that the lookup by tag there finds the new preview and
        // not this one.
        tip->closeMyself();
    }
}

} // namespace
