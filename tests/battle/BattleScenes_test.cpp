// The base battle scene and the campaign scene: the layer stack and what Global holds of it, the start
// step, the prompts of retreat and skip, the end step, the judge, and the campaign's result notes.
#include "battle/BattleTest.h"
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattlePVEScene.h"
#include "battle/scenes/BattleServiceController.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BattleControllerEx* controller() {
    return Singleton<BattleControllerEx>::instance();
}

engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

class BattleScenesTest : public BattleTest {
protected:
    // A campaign scene on the sample set-up with extra set-up keys, running and initialised.
    BattlePVEScene* open(const std::string& extra = "", const std::string& file = "setup_small.json") {
        return openReply(json(data(file)), extra);
    }
    BattlePVEScene* openReply(engine::Dictionary* given, const std::string& extra = "") {
        engine::RefPtr<engine::Dictionary> reply(given);
        auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
        if (!extra.empty())
            if (engine::Dictionary* more = json("{" + extra + "}"))
                for (engine::DictElement* e : *more)
                    body->setObject(e->getObject(), e->getStrKey());
        BattlePVEScene* scene = BattlePVEScene::create();
        engine::Director* director = engine::Director::sharedDirector();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        controller()->init(scene, reply.get(), false);
        controller()->setBattleType(kBattleServiceScenePVE);
        director->step(0);
        return scene;
    }
    BattleTip* promptOf(BattlePVEScene* scene) {
        for (engine::Object* o : *scene->getHudLayer()->getChildren())
            if (auto* tip = dynamic_cast<BattleTip*>(o)) return tip;
        return nullptr;
    }
};

TEST_F(BattleScenesTest, TheSceneHandsGlobalItsLayersAndTakesThemBackWhenItGoes) {
    engine::RefPtr<BattlePVEScene> scene(open());
    Global* global = Singleton<Global>::instance();
    EXPECT_EQ(global->getTopLayer(), scene->getTopLayer());
    ASSERT_NE(global->getPopupLayer(), nullptr);
    ASSERT_NE(global->getBattleExtraLayer(), nullptr);
    EXPECT_EQ(global->getPopupLayer()->getParent(), scene.get());
    EXPECT_EQ(global->getBattleExtraLayer()->getParent(), scene.get());
    EXPECT_EQ(scene->getHudLayer()->getZOrder(), 4);
    EXPECT_EQ(scene->getTopLayer()->getZOrder(), 6);
    EXPECT_NE(scene->getChildByTag(BattleBaseSceneEx::kEffectLayerTag), nullptr);
    EXPECT_EQ(scene->getPreviewLayer()->getParent(), scene->getMapLayer());
    EXPECT_EQ(scene->getBattleLayer()->getParent(), scene->getMapLayer());
    EXPECT_GT(scene->getBattleLayer()->getChildrenCount(), 0u) << "the armies stand from the set-up on";

    engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
    stepFrames(2, 0.1f);
    scene = nullptr;
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(global->getTopLayer(), nullptr);
    EXPECT_EQ(global->getPopupLayer(), nullptr);
    EXPECT_EQ(global->getBattleExtraLayer(), nullptr) << "the banner layer goes too";
}

TEST_F(BattleScenesTest, TheClockRunsOnlyAfterTheStartStep) {
    open();
    EXPECT_FALSE(controller()->isFighting());
    stepFrames(14, 0.1f);
    EXPECT_FALSE(controller()->isFighting()) << "1.4 s";
    stepFrames(2, 0.1f);
    EXPECT_TRUE(controller()->isFighting()) << "1.6 s";
    EXPECT_NEAR(controller()->getRemainingTime(), 180, 0.2);
}

TEST_F(BattleScenesTest, ARetreatAskedAndConfirmedEndsTheBattleAsALossWithCodeSix) {
    BattlePVEScene* scene = open();
    stepFrames(20, 0.1f);
    ASSERT_TRUE(controller()->isFighting());
    controller()->handleTag(1);
    BattleTip* tip = promptOf(scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), tip);
    EXPECT_TRUE(controller()->isFighting()) << "only asked";
    tip->sureHandler();
    EXPECT_EQ(promptOf(scene), nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
    EXPECT_FALSE(controller()->isFighting());
    EXPECT_EQ(controller()->getResultType(), 6);
    EXPECT_FALSE(controller()->isWin());
}

TEST_F(BattleScenesTest, ACancelledRetreatLeavesTheFightRunningWithoutAPrompt) {
    BattlePVEScene* scene = open();
    stepFrames(20, 0.1f);
    controller()->handleTag(1);
    ASSERT_NE(promptOf(scene), nullptr);
    promptOf(scene)->cancelHandler();
    EXPECT_EQ(promptOf(scene), nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
    stepFrames(5, 0.1f);
    EXPECT_TRUE(controller()->isFighting());
}

TEST_F(BattleScenesTest, APromptStillOpenWhenTheFightEndsGoesWithTheEndStep) {
    BattlePVEScene* scene = open("\"CanSkip\":1");
    stepFrames(20, 0.1f);
    controller()->handleTag(0);
    ASSERT_NE(promptOf(scene), nullptr);
    controller()->endFight(3);
    stepFrames(9, 0.1f);
    EXPECT_NE(promptOf(scene), nullptr) << "0.9 s";
    EXPECT_FALSE(scene->hasEnded());
    stepFrames(2, 0.1f);
    EXPECT_TRUE(scene->hasEnded());
    EXPECT_EQ(promptOf(scene), nullptr);
    EXPECT_EQ(scene->getOpenPrompt(), nullptr);
}

TEST_F(BattleScenesTest, AConfirmedSkipSettlesTheFight) {
    BattlePVEScene* scene = open("\"CanSkip\":1");
    stepFrames(20, 0.1f);
    controller()->handleTag(0);
    ASSERT_NE(promptOf(scene), nullptr);
    promptOf(scene)->sureHandler();
    EXPECT_FALSE(controller()->isFighting());
    EXPECT_NE(controller()->getResultType(), 0);
}

TEST_F(BattleScenesTest, ABattleWithoutArmiesIsLostOnItsFirstFrame) {
    BattlePVEScene* scene = openReply(json(R"({"flag":1,"body":{"mapId":3,"btype":1}})"));
    EXPECT_EQ(scene->fightJudgeOver(), 2);
    stepFrames(17, 0.1f);
    EXPECT_EQ(controller()->getResultType(), 2);
}

TEST_F(BattleScenesTest, StartingAtOnceStartsTheClockOnTheNextTick) {
    BattlePVEScene* scene = open();
    scene->unscheduleAllSelectors();
    scene->startImmediately(60);
    EXPECT_FALSE(controller()->isFighting()) << "not within the call";
    stepFrames(2, 0.02f);
    EXPECT_TRUE(controller()->isFighting());
    EXPECT_NEAR(controller()->getRemainingTime(), 60, 0.1);
}

TEST_F(BattleScenesTest, TheSetUpsKeysAndQuickEndOnlyForOne) {
    const struct {
        const char* value;
        bool quick;
    } cases[] = {{"1", true}, {"\"1\"", true}, {"2", false}, {"0", false}, {"\"yes\"", false}};
    for (const auto& c : cases) {
        BattlePVEScene* scene = open(
            std::string("\"warId\":203,\"dialog\":0,\"ShowNpcId\":7,\"CanProceed\":1,\"QuickEndBattle\":") +
            c.value);
        EXPECT_EQ(scene->getQuickEnd(), c.quick) << c.value;
        EXPECT_EQ(scene->getWarId(), 203);
        EXPECT_EQ(scene->getShowNpcId(), 7);
        EXPECT_EQ(scene->getCanProceed(), 1);
    }
}

class CampaignResultTest : public BattleScenesTest {
protected:
    void SetUp() override {
        BattleScenesTest::SetUp();
        BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
        ASSERT_TRUE(service->loadAllChaptersInfo(
            json(R"({"warInfo":{"2":[{"warId":201,"star":1,"fight":1},{"warId":202,"star":0,"fight":1},)"
                 R"({"warId":203,"star":0,"fight":0}]}})")));
        service->setCurStory(2);
        service->setCurWarID(202);
    }
    static BattleServiceController* service() {
        return Singleton<BattleGlobal>::instance()->getBattleServiceController();
    }
    static engine::Dictionary* result(int star, int won) {
        return json("{\"flag\":1,\"body\":{\"0\":{\"Star\":\"" + std::to_string(star) + "\",\"Result\":\"" +
                    std::to_string(won) + "\"}}}");
    }
};

TEST_F(CampaignResultTest, AWonCampaignBattleRaisesItsStarsMovesTheFrontierAndNotesTheScenesValues) {
    engine::RefPtr<engine::Dictionary> reply(result(2, 1));
    engine::Dictionary* zero = BattlePVEScene::noteResult(reply.get(), 1, 202, true);
    ASSERT_NE(zero, nullptr);
    EXPECT_STREQ(zero->valueForKey("CanProceed")->getCString(), "1");
    EXPECT_STREQ(zero->valueForKey("warId")->getCString(), "202");
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 2);
    EXPECT_EQ(service()->getCurMaxWarID(), 203);
    EXPECT_EQ(service()->getWarSimpleModel(2, 203)->getFight(), 1);
}

TEST_F(CampaignResultTest, AReplayWithFewerStarsKeepsTheRecordAndALossKeepsTheFrontier) {
    service()->getWarSimpleModel(2, 202)->setBattleGraded(3);
    engine::RefPtr<engine::Dictionary> reply(result(1, 0));
    BattlePVEScene::noteResult(reply.get(), 0, 202, true);
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 3);
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, ATeamInstanceNeverTouchesTheCampaign) {
    engine::RefPtr<engine::Dictionary> reply(result(3, 1));
    BattlePVEScene::noteResult(reply.get(), 0, 202, false);
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 0);
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, AResultWithoutItsEntryIsLeftAlone) {
    for (const char* text : {R"({"flag":1})", R"({"flag":1,"body":{}})", R"({"flag":1,"body":{"0":5}})"}) {
        engine::RefPtr<engine::Dictionary> reply(json(text));
        EXPECT_EQ(BattlePVEScene::noteResult(reply.get(), 1, 202, true), nullptr) << text;
    }
    EXPECT_EQ(service()->getCurMaxWarID(), 202);
}

TEST_F(CampaignResultTest, TheCampaignSceneShowsTheCommonResultPanelOverTheEmptiedBattle) {
    BattlePVEScene* scene = open("\"warId\":202");
    engine::RefPtr<engine::Dictionary> reply(result(3, 1));
    scene->showResult(reply.get());
    ASSERT_NE(scene->getResultView(), nullptr);
    EXPECT_EQ(scene->getResultView()->getParent(), scene);
    EXPECT_EQ(scene->getCoverOverlay(), nullptr) << "the cover goes";
    EXPECT_EQ(scene->getBattleLayer()->getChildrenCount(), 0u);
    EXPECT_FALSE(scene->getBattleLayer()->isVisible());
    EXPECT_EQ(service()->getWarSimpleModel(2, 202)->getBattleGraded(), 3);
}

} // namespace
