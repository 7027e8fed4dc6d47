// Star rising on the sample assets against the loopback game peer: the eligible generals of 15095, the
// caller's general preselected, the top star hiding the rise, 15096 accepted and refused, and the
// reused row cell showing nothing of its earlier general.
#include "buildings/DianJiangTai.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "guide/GetFunctionLayer.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStar.h"
#include "recruit/RisingStarCell.h"
#include "recruit/model/RisingModel.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class RisingStarTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        Singleton<Global>::instance()->setGuideLayer(guide);
    }
    RisingStar* open(Object* caller = nullptr) {
        Singleton<PopUpViewManager>::instance()->open(ViewIds::kRisingStar, PanelArgs{.obj = caller});
        auto* panel = dynamic_cast<RisingStar*>(
            Singleton<PopUpViewManager>::instance()->getPanelById(ViewIds::kRisingStar));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    Layer* guide = nullptr;
};
} // namespace

TEST_F(RisingStarTest, TheListSelectsTheCallersGeneralAndTheTopStarHidesTheRise) {
    RefPtr<Dictionary> caller =
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"GeneralType":"104"})"));
    RisingStar* panel = open(caller.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getGenerals()->count(), 3u);
    EXPECT_EQ(panel->getMaxGrow(0), 30);
    EXPECT_EQ(panel->getSelected(), 2);
    EXPECT_FALSE(panel->getTable()->getIsScroll());
    // Type 104 has five stars: no next star, no rise.
    EXPECT_FALSE(panel->getNextGroup()->isVisible());
    EXPECT_FALSE(panel->getRiseButton()->isVisible());
    panel->updateRisingstarMess(0);
    EXPECT_TRUE(panel->getNextGroup()->isVisible());
    EXPECT_TRUE(panel->getRiseButton()->getEnabled());
}

TEST_F(RisingStarTest, ARiseRetypesTheGeneralClosesEveryPanelAndPresentsIt) {
    RisingStar* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSelected(), 0);
    RefPtr<RisingModel> first(panel->getGeneral(0));
    panel->RisingBtn();
    ASSERT_TRUE(pumpUntil([&] { return Singleton<PopUpViewManager>::instance()->getViewCount() == 0; }));
    EXPECT_EQ(game.messagesOfType(RisingStar::kRiseType)[0].paraNumber("GeneralId"), 501);
    EXPECT_EQ(first->getGeneralType(), 102);
    auto* shown = dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getKind(), 3);
    EXPECT_EQ(shown->getGeneralType(), 102);
}

TEST_F(RisingStarTest, ARefusedRiseChangesNothing) {
    game.refuse(RisingStar::kRiseType, R"({"-15096002":"升星失败"})");
    RisingStar* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->RisingBtn();
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(RisingStar::kRiseType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getGeneral(0)->getGeneralType(), 101);
    EXPECT_NE(Singleton<PopUpViewManager>::instance()->getPanelById(ViewIds::kRisingStar), nullptr);
}

TEST_F(RisingStarTest, AReusedCellResetsEveryField) {
    RefPtr<RisingStarCell> cell = RisingStarCell::create(0);
    ASSERT_NE(cell, nullptr);
    RefPtr<RisingModel> advanced = RisingModel::create(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"GeneralType":"104","GeneralLevel":"7","AdvanceNum":"2"})")));
    RefPtr<RisingModel> plain = RisingModel::create(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"GeneralType":"101","GeneralLevel":"3"})")));
    cell->updategMess(advanced.get(), 0, 2, 7, "advance2.png");
    EXPECT_TRUE(cell->getAdvance()->isVisible());
    EXPECT_TRUE(cell->getTopStar()->isVisible());
    const Point advancedName = cell->getName()->getPosition();
    cell->updategMess(plain.get(), 0, 0, 3, "advance0.png");
    EXPECT_FALSE(cell->getAdvance()->isVisible());
    EXPECT_FALSE(cell->getTopStar()->isVisible());
    EXPECT_EQ(std::string(cell->getLevel()->getString()), "LV.3");
    EXPECT_NE(cell->getName()->getPosition().x, advancedName.x);
}

TEST_F(RisingStarTest, ARiseAboveFourStarsLightsThePlatformShowingTheGeneral) {
    NewCityLayer* map = NewCityLayer::create(true);
    ASSERT_NE(map, nullptr);
    Director::sharedDirector()->getRunningScene()->addChild(map);
    Singleton<CityContext>::instance()->setCityMapLayer(map);
    settle(1);
    map->showGeneralLogo(101, 501, 1, true);
    DianJiangTai* platform = map->getDianJiangTai(501);
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->getEffect(), nullptr);
    GeneralConfigList* rows = Singleton<GeneralConfigList>::instance();
    ASSERT_LE(rows->getGeneralFromType(102)->getQuality(), 4);
    ASSERT_GT(rows->getGeneralFromType(104)->getQuality(), 4);
    struct Case {
        int newType;
        bool lit;
    };
    for (const Case& c : {Case{102, false}, Case{104, true}}) {
        SCOPED_TRACE(c.newType);
        platform->showBestEff(false);
        game.accept(RisingStar::kRiseType, "{\"GeneralType\":" + std::to_string(c.newType) +
                                               ",\"GeneralId\":501,\"HaveNum1\":0,\"HaveNum2\":0}");
        RisingStar* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->RisingBtn();
        ASSERT_TRUE(pumpUntil([&] { return Singleton<PopUpViewManager>::instance()->getViewCount() == 0; }));
        EXPECT_EQ(platform->getEffect()->isVisible(), c.lit);
        EXPECT_EQ(platform->getEffect()->numberOfRunningActions(), c.lit ? 1u : 0u);
    }
    Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
    map->removeFromParentAndCleanup(true);
}

TEST(RisingEligibilityTest, OnlyASuccessListingAGeneralIsEligible) {
    const struct {
        const char* reply;
        bool eligible;
    } cases[] = {
        {R"({"flag":1,"body":{"GeneralInfos":[{"GeneralId":5}]}})", true},
        {R"({"flag":1,"body":{"GeneralInfos":[]}})", false},
        {R"({"flag":1,"body":{"GeneralInfos":{"0":{"GeneralId":5}}}})", false},
        {R"({"flag":1,"body":{}})", false},
        {R"({"flag":0,"body":{"GeneralInfos":[{"GeneralId":5}]}})", false},
        {R"({"flag":2,"body":{"GeneralInfos":[{"GeneralId":5}]}})", false},
    };
    for (const auto& c : cases) {
        RefPtr<Object> reply(CJsonReader::CJsonToObject(c.reply));
        EXPECT_EQ(RisingModel::anyEligible(reply.get()), c.eligible) << c.reply;
    }
    EXPECT_FALSE(RisingModel::anyEligible(nullptr));
}
