// The smithy's result popup on the guide layer (tag 998): its rows for both kinds, the background that
// grows with them, and how it goes away with and without a finish callback.
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "smithy/StrengEquipAnm.h"
#include "widgets/ZZ_TableView.h"

#include "support/PanelNetTest.h"

#include <gtest/gtest.h>

namespace {

// Counts its calls and leaves the popup alone, so a popup that disappears was closed by its own
// code and not by the callback.
class Finisher : public engine::Object {
public:
    void finish() { ++calls; }
    int calls = 0;
};

class StrengEquipAnmTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(guide);
        // The popup attaches itself to the global guide layer when it is created, so the layer has
        // to be in the scene and registered before a test calls create.
        global()->setGuideLayer(guide);
    }
    // Gives null when nothing stands under the tag, and also when what stands there is of another
    // type.
    StrengEquipAnm* shown() const {
        return dynamic_cast<StrengEquipAnm*>(guide->getChildByTag(StrengEquipAnm::kTag));
    }
    engine::Layer* guide = nullptr;
};

TEST_F(StrengEquipAnmTest, KindOneListsThePropertiesAboveZeroAndTheBackgroundGrowsWithThem) {
    // The cases cover one, several and no properties above zero. The first one also shows that
    // zeros are left out: from 0, 12 and 0 a single row remains.
    const struct {
        const char* suitPro;
        std::vector<int> rows;
    } cases[] = {{R"({"Property1":0,"Property2":12,"Property3":0})", {12}},
                 {R"({"Property1":11,"Property2":12,"Property3":13})", {11, 12, 13}},
                 {R"({})", {}}};
    for (const auto& c : cases) {
        StrengEquipAnm* popup = StrengEquipAnm::create(1);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(shown(), popup);
        // Size and position are taken before the rows are filled in, because filling changes both.
        const float height = popup->getListBackground()->getContentSize().height;
        const float y = popup->getListBackground()->getPositionY();
        popup->setEquipLogo(1003);
        popup->setLblSkillDesc(
            dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(c.suitPro)));
        EXPECT_EQ(popup->getRows(), c.rows) << c.suitPro;
        ASSERT_EQ(popup->getSkillLines().size(), c.rows.size());
        const int cell = popup->getCellHeight();
        // The layout already has room for one row, so growth starts with the second: three rows of
        // 40 add 80, one row adds 0. The test for empty comes first because size() - 1 on an empty
        // vector would wrap to a huge number.
        const int extra = c.rows.empty() ? 0 : static_cast<int>(c.rows.size() - 1) * cell;
        // Without rows there is no height or colour to check. Effect 12 stands at index 0 when it
        // is alone and at index 1 among three.
        if (!c.rows.empty()) {
            EXPECT_EQ(cell, 40); // the row layout's height
            // Effect 12's quality colour.
            EXPECT_EQ(popup->getRowColour(c.rows.size() == 1 ? 0 : 1),
                      1000 + goods()->getEquipSkillQuality(12));
        }
        EXPECT_FLOAT_EQ(popup->getListBackground()->getContentSize().height,
                        height + static_cast<float>(extra));
        // The background goes down by half of what it gained: 80 more in height puts it 40 lower.
        EXPECT_FLOAT_EQ(popup->getListBackground()->getPositionY(), y - static_cast<float>(extra / 2));
        EXPECT_EQ(std::string(popup->getName()->getString()), "装备1003");
        // Clears the tag, so that shown() finds the next case's popup and not this one.
        guide->removeChildByTag(StrengEquipAnm::kTag, true);
    }
}

TEST_F(StrengEquipAnmTest, KindTwoNamesTheBookSkillsInColour1003) {
    StrengEquipAnm* popup = StrengEquipAnm::create(2);
    ASSERT_NE(popup, nullptr);
    engine::Array* ids = engine::Array::create();
    ids->addObject(engine::Integer::create(141));
    ids->addObject(engine::Integer::create(142));
    popup->setBookSkillDesc(ids);
    EXPECT_EQ(popup->getRows(), (std::vector<int>{141, 142}));
    ASSERT_EQ(popup->getSkillLines().size(), 2u);
    EXPECT_EQ(popup->getRowColour(0), 1003);
    EXPECT_EQ(popup->getRowColour(1), 1003);
    EXPECT_EQ(std::string(popup->getSkillLines()[0]->getString()), texts()->getSkillNameByType(141));
}

TEST_F(StrengEquipAnmTest, ASkillLineIsRedrawnWhateverItsQuality) {
    StrengEquipAnm* popup = StrengEquipAnm::create(2);
    ASSERT_NE(popup, nullptr);
    engine::LabelTTF* label = engine::LabelTTF::create("skill", "Arial", 12);
    for (int quality : {0, 1, 6, 7}) {
        // Setting a colour need not leave a visible trace in the label's data, so the redraw is
        // detected by the texture rebuild count, which has to rise for each quality in the list.
        const unsigned int before = label->getTextureRebuildCount();
        popup->showSkillDescColor(label, quality);
        EXPECT_GT(label->getTextureRebuildCount(), before) << quality;
    }
}

TEST_F(StrengEquipAnmTest, ATouchOrTheEndOfABobRunsTheFinishCallback) {
    StrengEquipAnm* popup = StrengEquipAnm::create(1);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<Finisher> finisher(new Finisher());
    // The RefPtr holds a reference of its own. Giving back the one from new leaves it the sole
    // owner, so the object goes when the RefPtr does.
    finisher->release();
    popup->addFuncFinshed(finisher.get(), callfunc_selector(Finisher::finish));
    // The handler is called with null for touch and event, so it must not read either of them. It
    // returns true, which claims the touch.
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(finisher->calls, 1);
    // The touch made the first call; the 2.1 seconds take the bob to its end, which makes the
    // second and must not make a third.
    stepSeconds(2.1, 0.05f);
    EXPECT_EQ(finisher->calls, 2);
    EXPECT_EQ(shown(), popup); // this callback keeps it
}

TEST_F(StrengEquipAnmTest, WithoutACallbackATouchAfterTheFirstBobClosesIt) {
    StrengEquipAnm* popup = StrengEquipAnm::create(1);
    ASSERT_NE(popup, nullptr);
    // Swallowed and kept while the first bob runs.
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(shown(), popup);
    // With no callback the end of the bob does not close the popup by itself; it only makes the
    // next touch able to close it.
    stepSeconds(2.1, 0.05f);
    EXPECT_EQ(shown(), popup);
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(StrengEquipAnmTest, ACallbackWhoseTargetHasGoneTakesThePopupAway) {
    StrengEquipAnm* popup = StrengEquipAnm::create(1);
    ASSERT_NE(popup, nullptr);
    {
        // The inner block ends the finisher's life while the popup still has it registered. This
        // works only as long as the popup does not keep its target alive.
        engine::RefPtr<Finisher> gone(new Finisher());
        gone->release();
        popup->addFuncFinshed(gone.get(), callfunc_selector(Finisher::finish));
    }
    // No time has passed, so the first bob is still running. A popup that had no callback at all
    // would stay here; one whose target is gone closes at once.
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(StrengEquipAnmTest, TheRowsLiveInAScrollingTableThreeAtATime) {
    StrengEquipAnm* popup = StrengEquipAnm::create(2);
    ASSERT_NE(popup, nullptr);
    engine::Array* ids = engine::Array::create();
    for (int id = 141; id <= 145; ++id)
        ids->addObject(engine::Integer::create(id));
    popup->setBookSkillDesc(ids);
    ZZ_TableView* table = popup->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), popup->getListBackground()->getParent());
    // The table knows all five rows, but labels exist just for the three in view, so the two
    // counts differ.
    EXPECT_EQ(table->getRowNumber(), 5);
    EXPECT_TRUE(table->getIsScroll());
    EXPECT_EQ(table->getRowHeight(), 40); // the list area's 120 over three rows
    // The area shows three rows; the last two come into view by scrolling.
    EXPECT_EQ(popup->getSkillLines().size(), 3u);
    // The local name hides the function of the same name, hence the qualified call.
    LanguageManager* texts = ::texts();
    EXPECT_EQ(std::string(popup->getSkillLines()[0]->getString()), texts->getSkillNameByType(141));
    // Jumps without animation, so the last row's label can be read at once. The loop below looks
    // through all lines, because the index of that label among them is not fixed by the test.
    table->offsetByIndex(4, false);
    bool lastShown = false;
    for (engine::LabelTTF* line : popup->getSkillLines())
        lastShown = lastShown || std::string(line->getString()) == texts->getSkillNameByType(145);
    EXPECT_TRUE(lastShown);
    EXPECT_EQ(popup->getRowColour(4), 1003);
    // A second fill refills the same table and grows the background from the layout's size, not twice.
    const float grown = popup->getListBackground()->getContentSize().height;
    popup->setBookSkillDesc(ids);
    EXPECT_EQ(popup->getTable(), table);
    EXPECT_FLOAT_EQ(popup->getListBackground()->getContentSize().height, grown);
}

} // namespace
