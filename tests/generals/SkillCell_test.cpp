/*
 * Checks that a skill's quality, found through its id, decides the look of the skill cell, the tip
 * and the level-up panel. The cell and the tip are created first and then given a record by an
 * update call, while the level-up panel takes the skill's number when it is built. Expected frames
 * come from the shared sprite frame cache, so comparing them means something only while their
 * sheet is loaded. The rest covers empty records and the touch that closes the level-up panel.
 */
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/SkillCell.h"
#include "generals/SkillDescribe.h"
#include "generals/SkillUpAnimation.h"
#include "generals/SkillcfgInfo.h"
#include "resources/PathManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/base/SystemStyle.h"

class SkillCellTest : public PanelNetTest {
protected:
    // The name and the description are fixed and only the id varies, so a difference in colour or
    // frame between tests comes from the id.
    SkillcfgInfo* record(const std::string& id) {
        SkillcfgInfo* info = SkillcfgInfo::create();
        info->setSkillName("Thunder");
        info->setSkillDesc("Strikes twice");
        info->setSkillOrInterId(id);
        return info;
    }
    // Gives null when the sheet that holds the frame isn't loaded, which the legion sheet test
    // relies on.
    engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
};

// The constructor that takes a dictionary reads nothing from it: the name and the type given here
// don't show up in the record. Both ways to make one give the same empty record, and its empty id
// text reads as skill 0.
TEST_F(SkillCellTest, ANewRecordIsEmpty) {
    engine::Dictionary* given = engine::Dictionary::create();
    given->setObject(engine::String::create("Thunder"), "SkillName");
    given->setObject(engine::Integer::create(103), "GeneralType");
    // adopt() takes over the reference that new already holds, so the record is released once.
    engine::RefPtr<SkillcfgInfo> fromDictionary =
        engine::RefPtr<SkillcfgInfo>::adopt(new SkillcfgInfo(given));
    for (SkillcfgInfo* info : {SkillcfgInfo::create(), fromDictionary.get()}) {
        EXPECT_EQ(info->getGeneralType(), 0);
        EXPECT_EQ(info->getSkillName(), "");
        EXPECT_EQ(info->getSkillDesc(), "");
        EXPECT_EQ(info->getIconPath(), "");
        EXPECT_EQ(info->getSkillOrInterId(), "");
        EXPECT_EQ(info->skillId(), 0);
    }
}

TEST_F(SkillCellTest, TheTipBringsTheLegionSheetAlong) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Another view may have loaded the sheet earlier, so it's dropped first. The null check that
    // follows proves that the tip is what brings it back.
    frames->removeSpriteFramesFromFile(
        Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist"));
    ASSERT_EQ(frame("badge1.png"), nullptr);
    ASSERT_NE(SkillDescribe::create(0), nullptr);
    EXPECT_NE(frame("badge1.png"), nullptr);
}

TEST_F(SkillCellTest, TheFrameAndTheNameFollowTheSkillsQuality) {
    SkillCell* cell = SkillCell::create(7);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getFrame(), nullptr);
    // Read before the update, to show that the exchanged frame keeps the width of the layout.
    const engine::Size laidOut = cell->getFrame()->getPreferredSize();
    cell->updateNameIcon(record("1003,0")); // skill 1003: quality 3
    EXPECT_EQ(cell->getNameLabel()->getString(), std::string("Thunder"));
    EXPECT_EQ(cell->getFrame()->getSpriteFrame(), frame("e_BlueUnselected.png"));
    EXPECT_EQ(cell->getFrame()->getPreferredSize().width, laidOut.width);
    EXPECT_EQ(cell->getNameLabel()->getFontFillColor(), style()->getQualityCCColor(3));
}

TEST_F(SkillCellTest, TheTipTakesItsQualityFromTheIdText) {
    SkillDescribe* tip = SkillDescribe::create(0);
    ASSERT_NE(tip, nullptr);
    // The record says 1001 and the text says 1004, so the colour shows which of the two was used.
    tip->updateNameDesc(record("1001"), "1004"); // the id text names skill 1004: quality 4
    EXPECT_EQ(tip->getDescLabel()->getString(), std::string("Strikes twice"));
    EXPECT_EQ(tip->getNameLabel()->getFontFillColor(), style()->getQualityCCColor(4));
}

TEST_F(SkillCellTest, TheLevelUpPanelShowsTheSkillInItsQualityAtTheReferenceWidths) {
    engine::RefPtr<SkillUpAnimation> panel =
        engine::RefPtr<SkillUpAnimation>::adopt(new SkillUpAnimation(1004));
    ASSERT_NE(panel->getNameLabel(), nullptr);
    const std::string name = panel->getNameLabel()->getString();
    // The level straight after the name, as the details show it.
    ASSERT_GE(name.size(), 2u);
    // The pair of checks accepts a name such as "Thunder+4" and rejects "Thunder +4".
    EXPECT_EQ(name.substr(name.size() - 2), "+4");
    EXPECT_EQ(name.find(" +"), std::string::npos);
    EXPECT_EQ(panel->getNameLabel()->getFontFillColor(), style()->getQualityCCColor(4));
    ASSERT_NE(panel->getQualityFrame(), nullptr);
    ASSERT_NE(panel->getIcon(), nullptr);
    // Without this, a missing sheet would leave the next check comparing with null.
    ASSERT_NE(frame(PathManager::getPropQualityUnselected(4).c_str()), nullptr);
    EXPECT_TRUE(
        panel->getQualityFrame()->isFrameDisplayed(frame(PathManager::getPropQualityUnselected(4).c_str())));
    // The reference nodes of the layout are 80 and 64 wide.
    EXPECT_FLOAT_EQ(panel->getQualityFrame()->getContentSize().width * panel->getQualityFrame()->getScale(),
                    80);
    // The size on screen is the width times the scale: an icon 128 wide has to be scaled by 0.5.
    EXPECT_FLOAT_EQ(panel->getIcon()->getContentSize().width * panel->getIcon()->getScale(), 64);
}

TEST_F(SkillCellTest, ATouchOnTheLevelUpPanelIsClaimedAndItsEndRemovesThePanelAtOnce) {
    SkillUpAnimation* shown = SkillUpAnimation::show(1004);
    ASSERT_NE(shown, nullptr);
    // Holds the panel past its removal, so that its parent can still be read after the touch ends.
    engine::RefPtr<SkillUpAnimation> panel(shown);
    ASSERT_NE(panel->getParent(), nullptr);
    const engine::Size size = panel->getContentSize();
    // Touches are given in world coordinates, so the middle of the panel is converted first.
    const engine::Point centre = panel->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    testsupport::touchBegan(1, centre);
    EXPECT_NE(panel->getParent(), nullptr) << "the touch is only claimed when it begins";
    testsupport::touchEnded(1, centre);
    EXPECT_EQ(panel->getParent(), nullptr) << "before the two seconds are up";
}
