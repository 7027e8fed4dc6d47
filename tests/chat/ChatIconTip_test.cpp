// The buff kind tip on the sample assets: its lines and their places in the line box, its title and
// subtitle, where it stands for a point, a second show in place, and the touches inside and outside.
#include "chat/views/ChatIconTip.h"
#include "city/CityAssetsTest.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class ChatIconTipTest : public CityAssetsTest {
protected:
    void SetUp() override {
        CityAssetsTest::SetUp();
        global()->setCommonCfg();
        // Kind 7: three buffs of the sample table (102 twice, then 201).
        Array* kind = Array::create();
        for (const char* id : {"102", "201", "102"})
            kind->addObject(String::create(id));
        auto* medals = dynamic_cast<Dictionary*>(global()->getCommonCfg()->objectForKey("MedalBuff"));
        ASSERT_NE(medals, nullptr);
        medals->setObject(kind, "7");
    }
    ChatIconTip* tip() { return Singleton<ChatIconTip>::instance(); }
    std::string language(const std::string& key) { return texts()->getLanguageByKey(key, nullptr, nullptr); }
    std::vector<float> lineHeights() {
        std::vector<float> ys;
        if (Array* lines = tip()->getLineBox()->getChildren())
            for (Object* o : *lines)
                ys.push_back(static_cast<Node*>(o)->getPositionY());
        return ys;
    }
};

TEST_F(ChatIconTipTest, TheKindsBuffsStandEvenlyInTheLineBoxTheFirstLowest) {
    tip()->show(7, Point(100, 400));
    ASSERT_NE(tip()->getLineBox(), nullptr);
    ASSERT_FLOAT_EQ(tip()->getLineBox()->getContentSize().height, 120);
    EXPECT_EQ(lineHeights(), (std::vector<float>{30, 60, 90}));
    LanguageManager* texts = ::texts();
    ASSERT_FALSE(texts->getBuffDescByType(102).empty());
    ASSERT_NE(texts->getBuffDescByType(102), texts->getBuffDescByType(201));
    EXPECT_EQ(tip()->getLines(),
              (std::vector<std::string>{texts->getBuffDescByType(102), texts->getBuffDescByType(201),
                                        texts->getBuffDescByType(102)}));
    auto* first = static_cast<LabelTTF*>(tip()->getLineBox()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(std::string(first->getString()), tip()->getLines()[0]);
    // The title is the last buff's name, the subtitle the kind's text.
    EXPECT_EQ(std::string(tip()->getTitle()->getString()), texts->getBuffNameByType(102));
    EXPECT_EQ(std::string(tip()->getSubtitle()->getString()), language("BuffSort_7"));

    // A kind the configuration does not list leaves the box empty.
    tip()->show(9, Point(100, 400));
    EXPECT_TRUE(lineHeights().empty());
    EXPECT_TRUE(tip()->getLines().empty());
    tip()->closeTip();
}

TEST_F(ChatIconTipTest, ItHangsBelowThePointWhenThereIsRoomAndJoinsThePopupLayerOnce) {
    tip()->show(1, Point(40, 400));
    ASSERT_FLOAT_EQ(tip()->getSize().height, 200);
    EXPECT_EQ(tip()->getPosition(), Point(40, 200));
    EXPECT_EQ(tip()->getParent(), popup);
    EXPECT_EQ(tip()->getTag(), ChatIconTip::kTag);
    // Too near the bottom: the lower left corner stays at the point.
    tip()->show(2, Point(40, 100));
    EXPECT_EQ(tip()->getPosition(), Point(40, 100));
    EXPECT_EQ(popup->getChildren()->count(), 1u);
    EXPECT_EQ(tip()->getKind(), 2);
    tip()->closeTip();
    EXPECT_EQ(tip()->getParent(), nullptr);
    EXPECT_EQ(tip()->getLineBox(), nullptr);
}

TEST_F(ChatIconTipTest, ATouchOnTheTipKeepsItAndOneElsewhereClosesItAndGoesOn) {
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(0);
    scene->addChild(below);
    tip()->show(1, Point(100, 400)); // covers (100, 200) to (400, 400)
    testsupport::tap(1, Point(200, 300));
    EXPECT_EQ(tip()->getParent(), popup);
    EXPECT_EQ(below->began, 0);
    testsupport::tap(2, Point(600, 100));
    EXPECT_EQ(tip()->getParent(), nullptr);
    EXPECT_EQ(below->began, 1);
}

} // namespace
