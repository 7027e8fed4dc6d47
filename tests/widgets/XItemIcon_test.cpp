// The item icon: its first look, the content setters by kind (inventory records, missing records and
// unknown kinds), quality frames, count and level texts, the logo fitting by platform, and touches in
// show-name and callback mode.
#include "widgets/XItemIcon.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/BackPackModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/TouchCounter.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ItemWidgetTest.h"
#include "widgets/XScale9Sprite.h"

#include "net/base/CJsonReader.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;

namespace {

// A fixture that puts an item icon on the holder, fills it through one of its content setters and
// reads back which frame art, logo, texts and status result. The helpers turn the frame sprites
// into short names, so tests compare words instead of sprites. Touch tests work in screen
// coordinates around (150, 100), where make() centres the icon; with its 80 x 80 frame, that puts
// the edges 40 away on each side.
class XItemIconTest : public ItemWidgetTest {
protected:
    XItemIcon* make() {
        XItemIcon* icon = XItemIcon::create();
        icon->setPosition(Point(50, 50)); // its centre on screen at (150, 100)
        holder->addChild(icon);
        return icon;
    }
    // Finds the selected frame's art by trying each known picture name and returns its colour
    // part. Both "Greeen" and "Green" are tried because the picture names are matched letter by
    // letter, and the tests expect the spelling with three e's. "?" means none matched.
    static std::string frames(XItemIcon* icon) {
        for (const char* colour : {"Light", "Greeen", "Green", "Blue", "Purple", "Orange", "Red"}) {
            const std::string selected = std::string("e_") + colour + "Selected.png";
            if (shows(icon->getSelectedFrame(), selected.c_str())) return colour;
        }
        return "?";
    }
    // Returns the full picture name, unlike frames(), because the spelling is not regular: the red
    // one has a capital S in "UnSelected".
    static std::string unselected(XItemIcon* icon) {
        for (const char* name : {"e_LightUnselected.png", "e_GreenUnselected.png", "e_BlueUnselected.png",
                                 "e_PurpleUnselected.png", "e_OrangeUnselected.png", "e_RedUnSelected.png"})
            if (shows(icon->getUnselectedFrame(), name)) return name;
        return "?";
    }
    static Color3B colour(int id) { return style()->getColorValue(id); }
};

TEST_F(XItemIconTest, StartsAsAnEmptyGreenFrameWithItsTextsPlacedOnThePhone) {
    XItemIcon* icon = make();
    EXPECT_EQ(frames(icon), "Greeen");
    EXPECT_EQ(unselected(icon), "e_GreenUnselected.png");
    EXPECT_FALSE(icon->getSelectedFrame()->isVisible());
    EXPECT_TRUE(icon->getUnselectedFrame()->isVisible());
    EXPECT_EQ(icon->getContentSize(), Size(80, 80));
    EXPECT_EQ(icon->getLogo()->getTexture(), nullptr);
    EXPECT_EQ(icon->getNumberLabel()->getPosition(), Point(32, -36));
    EXPECT_EQ(icon->getNumberLabel()->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(icon->getNumberLabel()->getFontFillColor(), colour(41));
    EXPECT_FALSE(icon->getNameLabel()->isVisible());
    // The name label starts at height 52; setBarrackName later moves it below the middle.
    EXPECT_FLOAT_EQ(icon->getNameLabel()->getPositionY(), 52);
    for (XScale9Sprite* bg : {icon->getCellBg(), icon->getCellSelectBg()}) {
        EXPECT_EQ(bg->getPreferredSize(), Size(270, 210));
        EXPECT_EQ(bg->getPositionY(), -40);
        EXPECT_FALSE(bg->isVisible());
    }
    icon->setSelectBg(true);
    EXPECT_TRUE(icon->getCellSelectBg()->isVisible());
    EXPECT_FALSE(icon->getCellBg()->isVisible());
    // The click test works on the 270 x 210 background, not on the 80 x 80 frame, and this point
    // is its middle, 40 below the icon's centre.
    EXPECT_TRUE(icon->isClickCellBg(Point(150, 100 - 40)));
    // Half of the width 270 is 135, so a point 140 to the right misses by 5.
    EXPECT_FALSE(icon->isClickCellBg(Point(150 + 140, 100)));
}

TEST_F(XItemIconTest, ShowingTheLogoShowsTheCountTooAndHidingItLeavesTheCount) {
    XItemIcon* icon = make();
    // Both parts are hidden first, so the checks after showLogoIcon() prove that it turned each of
    // them on.
    icon->getNumberLabel()->setVisible(false);
    icon->getLogo()->setVisible(false);
    icon->showLogoIcon();
    EXPECT_TRUE(icon->getNumberLabel()->isVisible());
    EXPECT_TRUE(icon->getLogo()->isVisible());
    icon->hideLogoIcon();
    EXPECT_FALSE(icon->getLogo()->isVisible());
    // Hiding is not the reverse of showing: only the logo goes, and code that wants the count gone
    // must call setNumberDisable().
    EXPECT_TRUE(icon->getNumberLabel()->isVisible());
}

TEST_F(XItemIconTest, CountsAboveTenThousandAreWrittenInTensOfThousands) {
    XItemIcon* icon = make();
    // The short form starts at 10000 itself and cuts off the rest without rounding: 123456 / 10000
    // gives 12, while 9999 is written in full. Zero and negative counts are written as they are,
    // and the prefix is put in front in both forms.
    const struct {
        int count;
        const char* prefix;
        const char* text;
    } cases[] = {
        {10000, "x", "x1万"}, {9999, "x", "x9999"}, {-5, "x", "x-5"}, {123456, "+", "+12万"}, {0, "x", "x0"}};
    for (const auto& c : cases) {
        // Hides the count before each case, so the visibility check shows that setNumber() brings
        // it back.
        icon->setNumberDisable();
        icon->setNumber(c.count, c.prefix);
        EXPECT_STREQ(icon->getNumberLabel()->getString(), c.text) << c.count;
        EXPECT_TRUE(icon->getNumberLabel()->isVisible());
    }
    icon->setNumberLevel(3, 10, 1, "/");
    // The first two numbers are joined by the separator; the third picks the text colour, 1 giving
    // colour 41 and 2 giving colour 42.
    EXPECT_STREQ(icon->getNumberLabel()->getString(), "3/10");
    EXPECT_EQ(icon->getNumberLabel()->getFontFillColor(), colour(41));
    icon->setNumberLevel(4, 10, 2, "/");
    EXPECT_EQ(icon->getNumberLabel()->getFontFillColor(), colour(42));
    icon->setNumberColor(7, 3);
    // This setter writes its own plus sign in front of the number.
    EXPECT_STREQ(icon->getNumberLabel()->getString(), "+7");
    icon->setBarrackName(10);
    EXPECT_STREQ(icon->getNameLabel()->getString(), "步兵训练");
    EXPECT_TRUE(icon->getNameLabel()->isVisible());
    // About -53.3, below the icon's middle, where the plain name label sits above it.
    EXPECT_FLOAT_EQ(icon->getNameLabel()->getPositionY(), -80 / 1.5f);
    EXPECT_EQ(icon->getNameLabel()->getFontFillColor(), colour(28));
}

TEST_F(XItemIconTest, GoodsOfEachKindShowTheirLogoFramesAndName) {
    // Kinds 4 and 10 are looked up by the id of an owned record, so the inventory needs these two
    // records before setGoods() is called.
    BackPackModelList* inventory = bag();
    inventory->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(
        R"({"WBS":[{"EquipId":55,"EquipType":7}],"TRS":[{"EquipId":66,"EquipType":3}]})")));
    // For kinds 1 and 2 the id is itself the award type. For kinds 4 and 10 the record supplies
    // it: id 55 leads to type 7 and id 66 to type 3, which is also the number in the logo's file
    // name.
    const struct {
        int kind, id;
        int awardClass, awardType;
        const char* frames;
        const char* logo;
    } cases[] = {
        {1, 101, 1, 101, "Purple", "logo/equip/equip_101.jpg"},
        {2, 201, 2, 201, "Blue", "logo/goods/props_201.jpg"},
        {4, 55, 4, 7, "Orange", "logo/goods/warbook_7.jpg"},
        {10, 66, 10, 3, "Red", "logo/goods/treasure_3.jpg"},
    };
    for (const auto& c : cases) {
        XItemIcon* icon = make();
        icon->setNumber(3, "x");
        // Hidden on purpose: setGoods() has to show the logo again, while the count set just
        // before stays visible.
        icon->hideLogoIcon();
        icon->setGoods(c.kind, c.id);
        EXPECT_TRUE(icon->getLogo()->isVisible()) << c.kind;
        // Each row needs an award record for its class and type, since the expected name, colour
        // and background are read from it and not written out here.
        AwardConfig* award = goods()->getAwardConfigByClassAndType(c.awardClass, c.awardType);
        EXPECT_EQ(icon->getStatus(), 2) << c.kind;
        EXPECT_EQ(frames(icon), c.frames) << c.kind;
        EXPECT_EQ(icon->getName(), award->getAwardName()) << c.kind;
        EXPECT_EQ(icon->getQualityColor(), award->getAwardQualityColor()) << c.kind;
        EXPECT_EQ(icon->getIconBgPath(), award->getAwardselectedBg()) << c.kind;
        EXPECT_NE(icon->getIconPath().find(c.logo), std::string::npos) << icon->getIconPath();
        EXPECT_NE(icon->getLogo()->getTexture(), nullptr) << c.kind;
        EXPECT_FLOAT_EQ(icon->getLogoScale(), 0.64f) << c.kind; // 0.8 x 80 over 100
        EXPECT_TRUE(icon->getNumberLabel()->isVisible()) << "the count stays";
        // The other half of the rule: setGoods() leaves the count's visibility alone, so a hidden
        // count does not reappear with new content.
        icon->setNumberDisable();
        icon->setGoods(c.kind, c.id);
        EXPECT_FALSE(icon->getNumberLabel()->isVisible()) << "a hidden count stays hidden";
        // The equipment path is filled for kind 1 and empty for the other three.
        EXPECT_EQ(icon->getstrEqupIconPath().empty(), c.kind != 1) << c.kind;
    }
}

TEST_F(XItemIconTest, AMissingInventoryRecordOrAnUnknownKindShowsTheEmptyLook) {
    // No inventory is filled in this test, so kinds 4 and 10 find no record for ids that worked in
    // the test before; this relies on the inventory not carrying over between tests. Kinds 7 and
    // -1 are unknown, and for -1 even an id that is valid under kind 2 does not help.
    for (auto [kind, id] : std::vector<std::pair<int, int>>{{4, 55}, {10, 66}, {7, 1}, {-1, 201}}) {
        XItemIcon* icon = make();
        icon->setNumber(3, "x");
        icon->setGoods(kind, id);
        EXPECT_EQ(icon->getStatus(), 0) << kind;
        EXPECT_EQ(frames(icon), "Light") << kind;
        EXPECT_TRUE(shows(icon->getLogo(), "equip_Placeholder.png")) << kind;
        // The empty look hides the count, whereas a successful setGoods() leaves it as it was.
        EXPECT_FALSE(icon->getNumberLabel()->isVisible()) << kind;
        EXPECT_EQ(icon->getName(), "") << kind;
        EXPECT_EQ(icon->getQualityColor(), 1001) << kind;
    }
}

TEST_F(XItemIconTest, SkillsRewardsLocksAndQualityFrames) {
    // One icon goes through all the setters in turn, so each has to overwrite what the previous
    // one left. The status tells them apart: 0 for empty, 1 for locked, 3 for a reward and 4 for a
    // skill.
    XItemIcon* icon = make();
    // Skill 0 gives the empty look, yet the second argument still counts: true shows the selected
    // frame and hides the unselected one.
    icon->setSkill(0, true);
    EXPECT_EQ(icon->getStatus(), 0);
    EXPECT_TRUE(icon->getSelectedFrame()->isVisible());
    EXPECT_FALSE(icon->getUnselectedFrame()->isVisible());
    EXPECT_EQ(frames(icon), "Light");
    EXPECT_EQ(icon->getName(), "");
    EXPECT_EQ(icon->getQualityColor(), 1001);

    icon->setSkill(5, false);
    EXPECT_EQ(icon->getStatus(), 4);
    EXPECT_EQ(frames(icon), "Purple");
    EXPECT_FALSE(icon->getSelectedFrame()->isVisible());
    EXPECT_NE(icon->getLogo()->getTexture(), nullptr);

    icon->setReward(2, 201);
    // The same award set through setGoods() gives status 2; the frame is blue either way.
    EXPECT_EQ(icon->getStatus(), 3);
    EXPECT_EQ(frames(icon), "Blue");
    EXPECT_EQ(icon->getQualityColor(), 1003);

    icon->setLock();
    EXPECT_EQ(icon->getStatus(), 1);
    EXPECT_TRUE(shows(icon->getLogo(), "Locking.png"));
    EXPECT_EQ(frames(icon), "Light");
    icon->setEmptyBlackBg();
    // The status is the same 0 as for the empty look, but the frames are blue instead of light, so
    // status alone does not tell which frame is shown.
    EXPECT_EQ(icon->getStatus(), 0);
    EXPECT_EQ(frames(icon), "Blue");
    EXPECT_EQ(unselected(icon), "e_BlueUnselected.png");

    // Qualities 2 and 6 have their own colours. Values outside the known range, such as 7 and -3,
    // fall back to the light frame, as 0 and 1 do.
    const struct {
        int quality;
        const char* frames;
        const char* unselected;
    } qualities[] = {{0, "Light", "e_LightUnselected.png"},  {1, "Light", "e_LightUnselected.png"},
                     {2, "Greeen", "e_GreenUnselected.png"}, {6, "Red", "e_RedUnSelected.png"},
                     {7, "Light", "e_LightUnselected.png"},  {-3, "Light", "e_LightUnselected.png"}};
    for (const auto& q : qualities) {
        icon->setSelectBoxColor(q.quality);
        EXPECT_EQ(frames(icon), q.frames) << q.quality;
        EXPECT_EQ(unselected(icon), q.unselected) << q.quality;
    }
    // This dims the logo and the count by opacity, a separate mechanism from the grey drawing
    // switched by setGreySp().
    icon->setGreyable(true);
    EXPECT_EQ(icon->getLogo()->getOpacity(), 100);
    EXPECT_EQ(icon->getNumberLabel()->getOpacity(), 100);
    // The argument reads in reverse: 0 turns the logo grey and 1 gives its colours back.
    icon->setGreySp(0);
    EXPECT_TRUE(icon->getLogo()->isGrey());
    icon->setGreySp(1);
    EXPECT_FALSE(icon->getLogo()->isGrey());
}

TEST_F(XItemIconTest, TheLogoIsFittedByTargetPlatform) {
    // The target platform is static state shared with other tests, so it is saved here and put
    // back at the end. The EXPECT checks do not stop the test when they fail, so the restoring
    // line is still reached.
    const int saved = Application::getTargetPlatform();
    XItemIcon* icon = make();
    // Platforms 3 and 4 use the usual 0.64, and platform 5 a slightly smaller fit: 0.95 x 0.64 =
    // 0.608.
    for (auto [platform, scale] : std::vector<std::pair<int, float>>{{3, 0.64f}, {4, 0.64f}, {5, 0.608f}}) {
        Application::setTargetPlatform(platform);
        // Resets the scale so that each case shows its own fit and not one left from the case
        // before.
        icon->getLogo()->setScale(1);
        icon->setLogo(tempPath("1024_768/logo/goods/props_201.jpg").c_str());
        EXPECT_NEAR(icon->getLogoScale(), scale, 1e-5) << platform;
    }
    Application::setTargetPlatform(1);
    icon->getLogo()->setScale(2);
    icon->adaptLogoSize();
    // On platform 1 the fitting leaves the logo alone, so the scale of 2 set by hand survives.
    EXPECT_EQ(icon->getLogoScale(), 2);
    Application::setTargetPlatform(saved);
}

TEST_F(XItemIconTest, TouchesComeAheadOfThePanelMenusAndAreSwallowedOutsideShowNameMode) {
    popupWithChildren(1); // menu priority -300: the icon at -325
    // Priority -320 lies between the icon at -325 and the menu at -300. Lower numbers are served
    // first, so the counter sees a touch only if the icon lets it through.
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(-320);
    scene->addChild(behind);
    XItemIcon* swallowing = make();
    swallowing->setTouchCallBack(receiver.get(), callfuncO_selector(Receiver::onSender));
    swallowing->setTouchEnabled(true);
    testsupport::tap(1, Point(150, 100));
    EXPECT_EQ(receiver->senders.size(), 1u);
    EXPECT_EQ(behind->began, 0);
    // Both icons would lie on the same spot, and this one would swallow the next touch before the
    // counter could see it.
    swallowing->removeFromParent();

    XItemIcon* naming = make();
    // Show-name mode switches touches on by itself; setTouchEnabled() is not called for this icon.
    naming->setShowNameForClicking();
    touchBegan(2, Point(150, 100));
    EXPECT_TRUE(naming->getNameLabel()->isVisible());
    // The icon reacted and the counter still got the touch, so in this mode it is not swallowed.
    EXPECT_EQ(behind->began, 1);
    touchEnded(2, Point(150, 100));
}

TEST_F(XItemIconTest, ShowNameModeShowsTheNameWhilePressedInside) {
    XItemIcon* icon = make();
    icon->setGoods(1, 101);
    icon->setShowNameForClicking();
    EXPECT_FALSE(icon->isSwallow());
    // (180, 70) is 30 from the centre on both axes, inside the 40 that the frame reaches.
    touchBegan(1, Point(150 + 30, 100 - 30));
    EXPECT_TRUE(icon->getNameLabel()->isVisible());
    EXPECT_EQ(icon->getNameLabel()->getString(), icon->getName());
    // The name is drawn in the colour of the item's quality, 1004 for this purple item.
    EXPECT_EQ(icon->getNameLabel()->getFontFillColor(), colour(1004));
    touchEnded(1, Point(150 + 30, 100 - 30));
    EXPECT_FALSE(icon->getNameLabel()->isVisible());

    touchBegan(2, Point(150, 100));
    // A cancel has to hide the name as well, since no end follows it.
    touchCancelled(2, Point(150, 100));
    EXPECT_FALSE(icon->getNameLabel()->isVisible());

    // Outside the frame: not claimed, nothing shown.
    touchBegan(3, Point(150 + 45, 100));
    EXPECT_FALSE(icon->getNameLabel()->isVisible());
    // The end falls on the icon, but the touch was not claimed at its start, so it has no effect.
    touchEnded(3, Point(150, 100));
}

TEST_F(XItemIconTest, TheCallbackRunsOnlyForATouchEndingInsideAndNotForAGoneTarget) {
    XItemIcon* icon = make();
    icon->setTouchCallBack(receiver.get(), callfuncO_selector(Receiver::onSender));
    // Setting a callback is followed by switching touches on; the icon then swallows what it
    // claims.
    icon->setTouchEnabled(true);
    EXPECT_TRUE(icon->isSwallow());
    testsupport::tap(1, Point(150, 100));
    // The icon passes itself as the sender, which lets one handler serve several icons.
    EXPECT_EQ(receiver->senders, (std::vector<Object*>{icon}));
    touchBegan(2, Point(150, 100));
    // Ends 50 from the centre, past the edge at 40, so a press that began inside is dropped
    // without a call.
    touchEnded(2, Point(150 + 50, 100));
    EXPECT_EQ(receiver->senders.size(), 1u);
    // A press outside is not claimed, so its end calls nothing either.
    touchBegan(3, Point(150 + 50, 100));
    touchEnded(3, Point(150, 100));
    EXPECT_EQ(receiver->senders.size(), 1u);

    // From here on the receiver must not be read, so this step comes last.
    receiver = nullptr; // the icon holds its target weakly
    testsupport::tap(4, Point(150, 100));
    // The main point is that the tap before this line gets through without calling into the
    // released receiver; the label check confirms that the tap did not bring up the name instead.
    EXPECT_FALSE(icon->getNameLabel()->isVisible());
}

} // namespace
