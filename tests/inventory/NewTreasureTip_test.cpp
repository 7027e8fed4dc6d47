/*
 * Exercises the treasure tip on the equipment fixture and reads its widgets back. A test builds a
 * tip for a mode, usually fills it through showTreasureInfo with treasure 81 and a general id,
 * then looks at labels, colours and frame or presses through putonGeneral. The show call has to
 * come before a press that should reach the owner, because it hands over the target and selector.
 * One owner object serves as both target and passed object, and its press count is what the press
 * tests compare.
 */
#include "EquipNetTest.h"

#include "config/GoodsConfig.h"
#include "core/model/GeneralModel.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/views/NewTreasureTip.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {

// Receives the tip's selector call: the count tells one press from two, and the kept pointer tells
// which object came with it.
class TipOwner : public engine::Object {
public:
    void onPress(engine::Object* object) {
        ++presses;
        last = object;
    }
    int presses = 0;
    engine::Object* last = nullptr;
};

engine::Color3B colour(int id) {
    return style()->getColorValue(id);
}

bool same(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class NewTreasureTipTest : public EquipNetTest {
protected:
    // Generals 11 and 12 are loaded with advance 1 and 2, one below and one exactly at the 2 that
    // treasure 81 needs, so the two sides of the limit can be tested.
    void SetUp() override {
        EquipNetTest::SetUp();
        owner = new TipOwner();
        // Owned treasure 81 of gem type 9: advance 2 needed, two property texts, quality 3.
        goods()->setTreasureGemIdAndType(81, 9);
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<
                                                                       engine::
                                                                           Array*>(CJsonReader::CJsonToObjectHaveInt(
            R"([{"GeneralId":11,"GeneralType":101,"AdvanceNum":1},{"GeneralId":12,"GeneralType":102,"AdvanceNum":2}])")));
    }
    void TearDown() override {
        // The owner is made with new in SetUp, so this release gives back that reference; it is
        // done before the base fixture is taken down.
        owner->release();
        EquipNetTest::TearDown();
    }
    // The tip is parented under the fixture's top node, so a test may make several in a loop
    // without holding them itself.
    NewTreasureTip* tip(int mode) {
        NewTreasureTip* t = NewTreasureTip::create(mode);
        top->addChild(t, 100, NewTreasureTip::kTag);
        return t;
    }
    TipOwner* owner = nullptr;
};

TEST_F(NewTreasureTipTest, TheButtonPictureFollowsTheMode) {
    struct Case {
        int mode;
        const char* picture;
    };
    // Mode 0 shares the picture of mode 2: just mode 1 of these three gets the put-on picture.
    for (const Case c :
         {Case{1, "button_puton.png"}, Case{2, "buttop_putdown.png"}, Case{0, "buttop_putdown.png"}}) {
        NewTreasureTip* t = tip(c.mode);
        ASSERT_NE(t->getButton(), nullptr) << c.mode;
        EXPECT_EQ(t->getButton()->getNormalPic(), c.picture) << c.mode;
        EXPECT_FLOAT_EQ(t->getButton()->getScale(), 1.2f) << c.mode; // not the tablet
    }
}

TEST_F(NewTreasureTipTest, TheAdvanceLineTurnsRedOnlyForAGeneralBelowIt) {
    struct Case {
        int generalId;
        bool red;
    };
    // General id 0 means no general to compare with, so the line stays uncoloured. For 11 the
    // advance is 1 < 2, giving red; for 12 it is 2, which already meets the need.
    for (const Case c : {Case{0, false}, Case{11, true}, Case{12, false}}) {
        NewTreasureTip* t = tip(1);
        t->showTreasureInfo(owner, 81, owner, callfuncO_selector(TipOwner::onPress), c.generalId);
        EXPECT_EQ(same(t->getAdvance()->getFontFillColor(), colour(1006)), c.red) << c.generalId;
        EXPECT_EQ(t->getAdvance()->getString(), texts()->getOnespellLanguage(2, "gradeCanUse1"));
    }
}

TEST_F(NewTreasureTipTest, ItShowsTheTreasureAndFillsOnlyTheTextsItHas) {
    NewTreasureTip* t = tip(1);
    // Remembered before the show call: treasure 81 has two property texts, so the third label must
    // keep whatever the layout gave it.
    const std::string laidOut = t->getProperty(2)->getString();
    t->showTreasureInfo(owner, 81, owner, callfuncO_selector(TipOwner::onPress), 0);
    EXPECT_EQ(t->getPrice()->getString(), std::string("900"));
    EXPECT_EQ(t->getFrame()->getSpriteFrame(),
              engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("e_BlueUnselected.png"));
    EXPECT_NE(t->getProperty(0)->getString(), std::string(""));
    EXPECT_NE(t->getProperty(1)->getString(), std::string(""));
    EXPECT_EQ(t->getProperty(2)->getString(), laidOut);
}

TEST_F(NewTreasureTipTest, APressHandsTheObjectOverOnce) {
    NewTreasureTip* t = tip(2);
    t->showTreasureInfo(owner, 81, owner, callfuncO_selector(TipOwner::onPress), 0);
    // Two presses in a row, yet one call: the button is off after the first, and the second is
    // dropped.
    t->putonGeneral();
    t->putonGeneral();
    EXPECT_EQ(owner->presses, 1);
    EXPECT_EQ(owner->last, owner);
    EXPECT_FALSE(t->getButton()->getEnabled());
    // Without a target a press only turns the button off.
    NewTreasureTip* bare = tip(1);
    bare->putonGeneral();
    EXPECT_FALSE(bare->getButton()->getEnabled());
    EXPECT_EQ(owner->presses, 1);
}

TEST_F(NewTreasureTipTest, AnIdWithoutARecordShowsNothingNew) {
    // No treasure 4242 exists, so the price label has to read the same before and after the show
    // call.
    NewTreasureTip* t = tip(1);
    const std::string price = t->getPrice()->getString();
    t->showTreasureInfo(owner, 4242, owner, callfuncO_selector(TipOwner::onPress), 11);
    EXPECT_EQ(t->getPrice()->getString(), price);
    t->putonGeneral(); // the target is kept: the opener decides
    EXPECT_EQ(owner->presses, 1);
}

} // namespace
