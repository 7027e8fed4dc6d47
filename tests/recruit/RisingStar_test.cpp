// Star rising on the sample assets against the loopback game peer: the eligible generals of 15095, the
// caller's general preselected, the top star hiding the rise, 15096 accepted and refused, and the
// reused row cell showing nothing of its earlier general.
#include "buildings/DianJiangTai.h"
#include "buildings/model/RisingModel.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "guide/GetFunctionLayer.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStar.h"
#include "recruit/RisingStarCell.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/ReplyTimings.h"
#include "ui/BaseView.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/smallProgressBar.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Adds a guide layer to the scene that PanelNetTest sets up. An accepted rise presents its general
// as a child of that layer, which is where the tests look for it by tag.
class RisingStarTest : public PanelNetTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines below attach the guide layer to the scene
        // already running.
        PanelNetTest::SetUp();
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
    }
    // Opens the panel and pumps until its opening request is no longer pending, so a test reads a
    // filled list. Returns null when no panel of this type came up, hence the ASSERT_NE after each
    // call. The caller object travels in the panel arguments and decides which row starts
    // selected; without one, selection starts at row 0.
    RisingStar* open(Object* caller = nullptr) {
        panels()->open(ViewIds::kRisingStar, PanelArgs{.obj = caller});
        auto* panel = dynamic_cast<RisingStar*>(panels()->getPanelById(ViewIds::kRisingStar));
        if (panel) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    Layer* guide = nullptr;
};
} // namespace

TEST_F(RisingStarTest, TheListSelectsTheCallersGeneralAndTheTopStarHidesTheRise) {
    // The caller names a type and no general id, so the row is found by type: 104 is the third of
    // the three generals, index 2. The reference is held here while the panel opens.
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
    // Moving to the two-star general of row 0 brings the next-star group and the rise button back,
    // so the hiding follows the selected row and does not outlast it.
    panel->updateRisingstarMess(0);
    EXPECT_TRUE(panel->getNextGroup()->isVisible());
    EXPECT_TRUE(panel->getRiseButton()->getEnabled());
}

TEST_F(RisingStarTest, TheReplyFillsTheLogoTheGrowthTheNextSkillAndTheCosts) {
    RisingStar* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getSelected(), 0);
    // General 501 is type 101 (2 stars) rising to 103: growth force 3 -> 5, wit 2 -> 4, leadership and
    // speed unchanged; the peer's maxima 30, 28, 26, 24.
    ASSERT_NE(panel->getLogo(), nullptr);
    EXPECT_TRUE(panel->getLogo()->getTexture() != nullptr);
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_NE(panel->getLogoFrame(), nullptr);
    EXPECT_FLOAT_EQ(panel->getLogoFrame()->getContentSize().width, 90) << "its layout size kept";
    // A growth that the rise leaves unchanged still shows both sides, as 3→3 for leadership. The
    // arrow goes only when there is no next star, as the last check of this test shows.
    const struct {
        int row;
        const char* text;
        float value, value2, max;
    } rows[] = {
        {1, "武力成长：3→5", 3, 5, 30},
        {2, "智力成长：2→4", 2, 4, 28},
        {3, "统帅成长：3→3", 3, 3, 26},
        {4, "速度成长：1→1", 1, 1, 24},
    };
    // Labels count from 0 and bars from 1: row 1 reads getGrowLabel(0) but getGrowBar(1).
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_NE(panel->getGrowLabel(r.row - 1), nullptr);
        EXPECT_STREQ(panel->getGrowLabel(r.row - 1)->getString(), r.text);
        ASSERT_NE(panel->getGrowBar(r.row), nullptr);
    }
    // The next skill is the risen general's (103: skill 1003).
    ASSERT_NE(panel->getSkillName(), nullptr);
    // The expected name is read from the language table under the key of skill 1003, so rewording
    // the text does not break the check, while showing the present general's skill would.
    EXPECT_STREQ(panel->getSkillName()->getString(),
                 texts()->getSkillNameDesLanguageByKey("skillName1003", nullptr, nullptr));
    EXPECT_STRNE(panel->getSkillDesc()->getString(), "");
    EXPECT_TRUE(panel->getSkillIcon()->getTexture() != nullptr);
    // The costs: card 1101 and item 1705, each with its award's name.
    GoodsConfig* goods = ::goods();
    // The order matters: index i is also the cost slot, so 1101 must be in slot 0 and 1705 in slot
    // 1. Both are looked up under award class 2.
    const int ids[2] = {1101, 1705};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ids[i]);
        AwardConfig* award = goods->getAwardConfigByClassAndType(2, ids[i]);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(std::string(panel->getCostName(i)->getString()), award->getAwardName());
        EXPECT_TRUE(panel->getCostIcon(i)->isVisible());
        EXPECT_TRUE(panel->getCostIcon(i)->getTexture() != nullptr);
    }
    // At five stars: only blank frames for the costs, and the growth of the top keys with 0.
    panel->updateRisingstarMess(2);
    EXPECT_FALSE(panel->getCostIcon(0)->isVisible());
    EXPECT_FALSE(panel->getCostName(1)->isVisible());
    EXPECT_STREQ(panel->getGrowLabel(0)->getString(), "武力成长：3");
    (void)frames;
}

TEST_F(RisingStarTest, ARiseRetypesTheGeneralClosesEveryPanelAndPresentsIt) {
    RisingStar* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSelected(), 0);
    // An accepted rise closes the panel, so the model is held by its own reference and read
    // through that afterwards, not through the panel.
    RefPtr<RisingModel> first(panel->getGeneral(0));
    panel->RisingBtn();
    // No view left is the sign that the reply has been handled. Only after this wait is it sure
    // that a message exists at index 0 below.
    ASSERT_TRUE(pumpUntil([&] { return panels()->getViewCount() == 0; }));
    EXPECT_EQ(game.messagesOfType(RisingStar::kRiseType)[0].paraNumber("GeneralId"), 501);
    // The peer's standard answer gives 102 although the panel previewed 103: the new type comes
    // from the reply, not from the preview.
    EXPECT_EQ(first->getGeneralType(), 102);
    auto* shown = dynamic_cast<GetFunctionLayer*>(guide->getChildByTag(GetFunctionLayer::kTag));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getKind(), 3);
    EXPECT_EQ(shown->getGeneralType(), 102);
}

TEST_F(RisingStarTest, ARefusedRiseChangesNothing) {
    // The refusal is registered before the button is pressed, so the rise request meets it in
    // place of the standard acceptance.
    game.refuse(RisingStar::kRiseType, R"({"-15096002":"升星失败"})");
    RisingStar* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->RisingBtn();
    // Both conditions are needed. A count of 1 says only that the peer has the request, not that
    // the panel has handled the answer; an idle panel alone could be one whose request has not
    // gone out yet.
    ASSERT_TRUE(
        pumpUntil([&] { return game.countOf(RisingStar::kRiseType) == 1 && !panel->isRequestPending(); }));
    EXPECT_EQ(panel->getGeneral(0)->getGeneralType(), 101);
    EXPECT_NE(panels()->getPanelById(ViewIds::kRisingStar), nullptr);
}

// Fills one cell twice, as a scrolling table does when it hands a row's cell to another row. The
// advanced five-star general goes first so that the plain one has something to clear.
TEST_F(RisingStarTest, AReusedCellResetsEveryField) {
    RefPtr<RisingStarCell> cell = RisingStarCell::create(0);
    ASSERT_NE(cell, nullptr);
    RefPtr<RisingModel> advanced = RisingModel::create(dynamic_cast<Dictionary*>(
        CJsonReader::CJsonToObject(R"({"GeneralType":"104","GeneralLevel":"7","AdvanceNum":"2"})")));
    RefPtr<RisingModel> plain = RisingModel::create(
        dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(R"({"GeneralType":"101","GeneralLevel":"3"})")));
    // The last three arguments repeat the model's data: advance number 2, level 7, and the frame
    // for that advance number.
    cell->updategMess(advanced.get(), 0, 2, 7, "advance2.png");
    EXPECT_TRUE(cell->getAdvance()->isVisible());
    EXPECT_TRUE(cell->getTopStar()->isVisible());
    // Taken as a value before the second update, since the same name node is moved by it and a
    // later reading would give only the new place.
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
    // Checks the sample table on both sides of the limit first. If the assets change, the test
    // stops here and not at a puzzling result for the light.
    ASSERT_LE(rows->getGeneralFromType(102)->getQuality(), 4);
    ASSERT_GT(rows->getGeneralFromType(104)->getQuality(), 4);
    struct Case {
        int newType;
        bool lit;
    };
    for (const Case& c : {Case{102, false}, Case{104, true}}) {
        SCOPED_TRACE(c.newType);
        // Each turn starts with the effect off, so a lit platform can only come from this turn's
        // rise, and the unlit case is not passed or failed by what went before.
        platform->showBestEff(false);
        // Replaces the peer's answer for this turn. General 501 is the one standing on the
        // platform, so the type in the reply is what decides the light.
        game.accept(RisingStar::kRiseType, "{\"GeneralType\":" + std::to_string(c.newType) +
                                               ",\"GeneralId\":501,\"HaveNum1\":0,\"HaveNum2\":0}");
        RisingStar* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->RisingBtn();
        ASSERT_TRUE(pumpUntil([&] { return panels()->getViewCount() == 0; }));
        EXPECT_EQ(platform->getEffect()->isVisible(), c.lit);
        // Visibility alone is not enough: a lit effect must also be running its one action, and an
        // unlit one must have none left.
        EXPECT_EQ(platform->getEffect()->numberOfRunningActions(), c.lit ? 1u : 0u);
    }
    // The shared context outlives this test, so its pointer to the map is cleared before the map
    // is removed.
    Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
    map->removeFromParentAndCleanup(true);
}

// Eligible means flag exactly 1 and GeneralInfos a non-empty array. Flag 2 fails even with a
// general listed, and so does the same general keyed as "0" in an object. A null reply counts as
// not eligible.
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

// The rise has no spinner or button (it holds the screen): another general picked while it is out (here
// by call), or after its time-out, changes nothing of it. The answer raises the general it was sent for,
// and no other.
TEST_F(RisingStarTest, ARiseLandsOnTheGeneralItWasSentForWhateverIsPickedMeanwhile) {
    for (const testsupport::ReplyTiming& c : testsupport::kReplyTimings) {
        SCOPED_TRACE(c.name);
        // A refused turn leaves its panel open, so each turn closes what the last one left and
        // opens a fresh list.
        panels()->removeAllView();
        if (c.refused)
            game.refuse(RisingStar::kRiseType, R"({"-15096002":"升星失败"})");
        else
            game.accept(RisingStar::kRiseType,
                        R"({"GeneralType":103,"GeneralId":501,"HaveNum1":7,"HaveNum2":3})");
        RisingStar* panel = open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->getSelected(), 0);
        RefPtr<RisingModel> first(panel->getGeneral(0));
        RefPtr<RisingModel> second(panel->getGeneral(1));
        // The peer's count runs on through all turns, so the wait below compares with the number
        // before this rise and not with 1.
        const std::size_t sent = game.countOf(RisingStar::kRiseType);
        // Holding starts only after open() has returned, because the opening request needs its own
        // answer to fill the list.
        game.holdReplies(true);
        panel->RisingBtn();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(RisingStar::kRiseType) == sent + 1; }));
        // One second past the time-out, so the answer arrives when the panel has already stopped
        // waiting for it.
        if (c.afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        panel->TableListCellWithSelected(nullptr, 1);
        ASSERT_EQ(panel->getSelected(), 1);
        game.holdReplies(false);
        // Exactly one held reply, the rise's, is let go.
        EXPECT_EQ(game.releaseHeld(), 1u);
        // The two outcomes need different signs to wait for: a refusal changes no model, so its
        // toast is what shows that it has arrived.
        if (c.refused) {
            ASSERT_TRUE(pumpUntil([] { return testsupport::toastShowing("升星失败"); }));
        } else {
            ASSERT_TRUE(pumpUntil([&] { return first->getGeneralType() == 103; }));
        }
        settle();
        EXPECT_EQ(game.messagesOfType(RisingStar::kRiseType).back().paraNumber("GeneralId"), 501);
        // Refused, the first general keeps type 101 and its 50 from the list; accepted, it takes
        // 103 and 7 from the reply.
        EXPECT_EQ(first->getGeneralType(), c.refused ? 101 : 103);
        EXPECT_EQ(first->getHaveNum1(), c.refused ? 50 : 7);
        // The second general is the selected one when the answer lands. Applying the reply to the
        // selection would turn its 102 and 0 into 103 and 7.
        EXPECT_EQ(second->getGeneralType(), 102);
        EXPECT_EQ(second->getHaveNum1(), 0);
        // Risen, every panel closed; refused, the panel stays on the general picked.
        EXPECT_EQ(panels()->getPanelById(ViewIds::kRisingStar) != nullptr, c.refused);
        // The panel may be read only in the refused case; after an accepted rise it has been
        // closed.
        if (c.refused) {
            EXPECT_EQ(panel->getSelected(), 1);
        }
    }
}
