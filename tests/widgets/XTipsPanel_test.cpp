// The item tip card: layouts and sizes by platform, the fillers by award class (equipment, props, war
// books with and without a soldier type, sealed books, treasures), classes and rows it cannot fill,
// placement and the touch that hides it.
#include "widgets/XTipsPanel.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "resources/LanguageManager.h"
#include "support/TouchCounter.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ItemWidgetTest.h"
#include "widgets/XItemIcon.h"
#include "widgets/XScale9Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The fixture puts each card under the holder that the base fixture supplies, and its two static
// helpers turn labels and style ids into values that a test can compare.
class XTipsPanelTest : public ItemWidgetTest {
protected:
    // The card is parented before it is returned, so a test does not own it. A null result is
    // passed on rather than added as a child, which lets the first test report it with its own
    // check.
    XTipsPanel* make() {
        XTipsPanel* card = XTipsPanel::create();
        if (card) holder->addChild(card);
        return card;
    }
    static std::string text(LabelTTF* label) { return label ? label->getString() : "<none>"; }
    static Color3B colour(int id) { return style()->getColorValue(id); }
};

TEST_F(XTipsPanelTest, OnAPhoneTheCardsTakeThePhoneSizesAndTheIconSitsLeftOfTheName) {
    XTipsPanel* card = make();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSingleSize(), Size(260, 350));
    EXPECT_EQ(card->getMultiSize(), Size(320, 370));
    EXPECT_FLOAT_EQ(card->getIconHolder()->getScale(), 0.8f);
    // The anchor is the middle of the top edge, so the card hangs down from its origin: x runs
    // from -130 to 130 on a card 260 wide, and positions inside it have a negative y.
    EXPECT_EQ(card->getBackground()->getAnchorPoint(), Point(0.5f, 1));
    card->setReward(2, 201);
    EXPECT_EQ(card->getContentSize(), Size(260, 350));
    EXPECT_EQ(card->getBackground()->getContentSize(), Size(260, 350));
    // h = 80 x 0.8 / 2 = 32; icon y = -32 - 24.
    EXPECT_EQ(card->getIconHolder()->getPosition(), Point(24 - 130 + 32, -56));
    // The scaled icon is 64 wide and starts 24 in from the left edge, so it ends at -130 + 24 + 64
    // = -42. The name stands 12 further right, at -30.
    EXPECT_EQ(card->getSingleName()->getPosition(), Point(64 + 36 - 130, -56));
    EXPECT_EQ(card->getSingleText()->getPosition(), Point(0, -112));
    // The text begins 112 below the top, which is the icon's 64 with 24 above and 24 below it. It
    // keeps 24 free at each side and at the bottom, leaving 212 x 214.
    EXPECT_EQ(card->getSingleText()->getDimensions(), Size(260 - 48, 350 - 112 - 24));
    EXPECT_TRUE(card->getSingleNode()->isVisible());
    EXPECT_FALSE(card->getMultiNode()->isVisible());

    // With mode 1 the card's bottom edge lies at the point.
    card->setReward(1, 101);
    card->setPositonEx(Point(40, 100), 1);
    EXPECT_EQ(card->getPosition(), Point(40, 100 + 370));
    card->setPositonEx(Point(40, 100), 0);
    EXPECT_EQ(card->getPosition(), Point(40, 100));
}

TEST_F(XTipsPanelTest, OnATabletTheCardsTakeTheOtherSizes) {
    const int saved = Application::getTargetPlatform();
    // The platform is shared by the whole process and has to change before the card is created.
    // The checks that follow do not stop the test when they fail, so the saved value is still put
    // back at the end.
    Application::setTargetPlatform(5);
    XTipsPanel* card = make();
    EXPECT_EQ(card->getSingleSize(), Size(240, 210));
    EXPECT_EQ(card->getMultiSize(), Size(300, 280));
    EXPECT_FLOAT_EQ(card->getIconHolder()->getScale(), 1.0f);
    Application::setTargetPlatform(saved);
}

TEST_F(XTipsPanelTest, EquipmentShowsItsKindRequirementAndFourAttributeLines) {
    XTipsPanel* card = make();
    card->setReward(1, 101);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->getMultiNode()->isVisible());
    EXPECT_FALSE(card->getSingleNode()->isVisible());
    EXPECT_EQ(card->getContentSize(), Size(320, 370));
    AwardConfig* award = goods()->getAwardConfigByClassAndType(1, 101);
    EXPECT_EQ(text(card->getMultiName()), award->getAwardName());
    EXPECT_EQ(card->getMultiName()->getFontFillColor(), colour(1004));
    EXPECT_EQ(text(card->getKindLabel()), "装备");
    EXPECT_EQ(text(card->getRequireLabel()), "需要等级5");
    const char* names[] = {"武力", "智力", "统帅", "速度"};
    const char* values[] = {"+10", "+3", "+4", "+2"};
    for (int i = 0; i < XTipsPanel::kLines; ++i) {
        EXPECT_EQ(text(card->getAttrName(i)), names[i]) << i;
        EXPECT_EQ(text(card->getAttrValue(i)), values[i]) << i;
        // Each value starts where its name ends, so a wider name pushes its value to the right.
        EXPECT_FLOAT_EQ(card->getAttrValue(i)->getPositionX(),
                        card->getAttrName(i)->getPositionX() + card->getAttrName(i)->getContentSize().width);
    }
    EXPECT_EQ(text(card->getPriceLabel()), "");
    EXPECT_EQ(text(card->getCornerLabel()), "");
    EXPECT_EQ(card->getIcon()->getStatus(), 3);
}

TEST_F(XTipsPanelTest, WarBooksShowTheirSortBySoldierTypeAndWholePercentages) {
    XTipsPanel* card = make();
    card->setReward(4, 7);
    EXPECT_EQ(text(card->getKindLabel()), "经验兵书");
    EXPECT_EQ(text(card->getCornerLabel()), "可获得大量经验");
    EXPECT_EQ(text(card->getRequireLabel()), "需要等级9");
    EXPECT_EQ(text(card->getAttrValue(1)), "+15%");
    EXPECT_EQ(text(card->getAttrValue(2)), "+5%");
    EXPECT_EQ(text(card->getAttrValue(3)), "+20%");
    EXPECT_EQ(text(card->getPriceLabel()), "80");
    EXPECT_EQ(card->getMultiName()->getFontFillColor(), colour(1005));

    // The same card is filled again, so whatever the first book wrote must be replaced. The corner
    // text, for example, has to go back to empty.
    card->setReward(4, 8);
    EXPECT_EQ(text(card->getKindLabel()), "兵书");
    EXPECT_EQ(text(card->getCornerLabel()), "");
    // For a book with a soldier type, the first line carries the type's name and no value. The
    // three lines after it hold the percentages, and a zero is written out as "+0%" rather than
    // left blank.
    EXPECT_EQ(text(card->getAttrName(0)), "骑兵");
    EXPECT_EQ(text(card->getAttrValue(0)), "");
    EXPECT_EQ(text(card->getAttrName(1)), "生命");
    EXPECT_EQ(text(card->getAttrValue(2)), "+30%");
    EXPECT_EQ(text(card->getAttrValue(3)), "+0%");
    EXPECT_EQ(text(card->getPriceLabel()), "12");
}

TEST_F(XTipsPanelTest, PropsSealedBooksAndTreasuresShowOneDescription) {
    XTipsPanel* card = make();
    // The prop's text is looked up by its id, while the sealed book and the treasure are each
    // compared with one fixed sentence.
    const struct {
        int awardClass, id;
        std::string description;
        int quality;
    } cases[] = {
        {2, 201, texts()->getGoodsDesByGoodsType(201), 3},
        {9, 4, "装备在武将身上可提升技能", 1},
        {10, 3, "镶嵌在装备上可提升属性", 6},
    };
    for (const auto& c : cases) {
        card->setVisible(true);
        card->setReward(c.awardClass, c.id);
        EXPECT_TRUE(card->isVisible()) << c.awardClass;
        EXPECT_TRUE(card->getSingleNode()->isVisible()) << c.awardClass;
        EXPECT_FALSE(card->getMultiNode()->isVisible()) << c.awardClass;
        EXPECT_EQ(text(card->getSingleText()), c.description) << c.awardClass;
        EXPECT_EQ(card->getSingleText()->getFontFillColor(), colour(28)) << c.awardClass;
        AwardConfig* award = goods()->getAwardConfigByClassAndType(c.awardClass, c.id);
        EXPECT_EQ(text(card->getSingleName()), award->getAwardName()) << c.awardClass;
        // The name's colour id is 1000 plus the quality, so quality 3 reads colour 1003.
        EXPECT_EQ(card->getSingleName()->getFontFillColor(), colour(1000 + c.quality)) << c.awardClass;
        EXPECT_EQ(card->getIcon()->getStatus(), 3) << c.awardClass;
    }
}

TEST_F(XTipsPanelTest, AClassWithoutAFillerOrARowItCannotFindHidesTheCardButUpdatesTheIcon) {
    XTipsPanel* card = make();
    // The first three pairs are classes without a filler. The last three have a filler but ask for
    // id 999, which finds no row.
    for (auto [awardClass, id] :
         std::vector<std::pair<int, int>>{{3, 2}, {0, 0}, {12, 1}, {1, 999}, {4, 999}, {10, 999}}) {
        // Every pair leaves the card hidden, so it is shown again first. Otherwise the check would
        // pass on the state left by the pair before.
        card->setVisible(true);
        // With the status set to -1, the 3 expected below can only come from this setReward call,
        // which shows that the icon is updated even when the card hides.
        card->getIcon()->setStatus(-1);
        card->setReward(awardClass, id);
        EXPECT_FALSE(card->isVisible()) << awardClass << " " << id;
        EXPECT_EQ(card->getIcon()->getStatus(), 3) << awardClass;
    }
}

TEST_F(XTipsPanelTest, AnyTouchHidesTheCardAndGoesOnBelow) {
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(-150);
    scene->addChild(below);
    XTipsPanel* card = make();
    card->setReward(2, 201);
    testsupport::touchBegan(1, Point(800, 600));
    // The card is already hidden when the touch begins, before the finger lifts. The counter's
    // single touch shows that the card did not swallow it.
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(below->began, 1);
    testsupport::touchEnded(1, Point(800, 600));
}

} // namespace
