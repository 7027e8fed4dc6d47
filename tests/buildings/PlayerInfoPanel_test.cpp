// The player's card (280) against the loopback game peer: a card with and without a legion
// (tests/data/buildings/13003*.json), a refused card, another player's card, the medal rows and their
// buff tip, the close before the reply, and the way back to the lucky list; the medal row alone.
#include "buildings/PlayerInfoPanel.h"

#include "academy/AcademyViewIds.h"
#include "academy/LuckNotice.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/MedalCell.h"
#include "chat/views/ChatIconTip.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "resources/LanguageManager.h"
#include "support/CountingPanel.h"
#include "support/NoAssetMisses.h"
#include "support/PanelNetTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButtonExt.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {
// A file that cannot be opened gives an empty string and no error here, so a wrong name shows up
// only in the checks on the card.
std::string fixture(const char* name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/buildings/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerInfoPanelTest : public PanelNetTest {
protected:
    // The base set-up comes first because the layer is added to the running scene, which must
    // exist by then. The scene holds the layer; top is only a plain pointer to it.
    void SetUp() override {
        PanelNetTest::SetUp();
        top = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
    }
    Layer* top = nullptr;
    // Opens the card of userId (0: the player's own) through the catalog and waits for its reply.
    PlayerInfoPanel* openCard(int userId = 0) {
        // EXPECT and not ASSERT: a fatal assertion can only be used in a function that returns
        // void. The callers check the returned pointer themselves.
        EXPECT_TRUE(panels()->open(ViewIds::kPlayerInfo, PanelArgs{.first = userId}));
        auto* card = dynamic_cast<PlayerInfoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
        if (card) {
            // Waits for the request to end and not for an accepted reply, so the same helper
            // serves the refused card.
            EXPECT_TRUE(pumpUntil([&] { return !card->isRequestPending(); }));
        }
        return card;
    }
    static std::string textOf(LabelTTF* label) { return label ? label->getString() : "<none>"; }
};
} // namespace

TEST_F(PlayerInfoPanelTest, ACardWithALegionShowsEverythingAfterItsCaptions) {
    // Made before the card opens, so that the final check covers the pictures asked for while it
    // loads and fills.
    AssetMisses misses;
    game.accept(PlayerInfoPanel::kCardType, fixture("13003.json"));
    PlayerInfoPanel* card = openCard();
    ASSERT_NE(card, nullptr);
    // openCard passed 0, and the card has turned it into the player's own id.
    EXPECT_EQ(card->getUserId(), player()->getID());
    EXPECT_EQ(game.countOf(PlayerInfoPanel::kCardType), 1u);
    // Server text stands as it is in a plain label.
    EXPECT_EQ(textOf(card->getName()), "Cao <b>Ren</b>");
    EXPECT_EQ(textOf(card->getRank()), "42");
    // The value starts where its caption ends: a caption at x 100 that is 60 wide would put the
    // number at 160. The position therefore has to follow the caption's text, whose width can
    // change.
    EXPECT_FLOAT_EQ(card->getRank()->getPositionX(),
                    card->getRankLabel()->getPositionX() + card->getRankLabel()->getContentSize().width);
    EXPECT_EQ(textOf(card->getRankLabel()), panelText("rankLabel"));
    EXPECT_EQ(textOf(card->getClubName()), "Wei Guard");
    EXPECT_FLOAT_EQ(card->getClubName()->getPositionX(),
                    card->getClubNameLabel()->getPositionX() +
                        card->getClubNameLabel()->getContentSize().width);
    EXPECT_EQ(textOf(card->getGeneralNum()), "3");
    // The building count and its caption are both hidden, even on a card with a full reply.
    EXPECT_FALSE(card->getBuildingNum()->isVisible());
    EXPECT_FALSE(card->getBuildingNumLabel()->isVisible());
    EXPECT_STREQ(card->getLevelBadge()->getString(), "L3");
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_TRUE(card->getCamp()->isFrameDisplayed(frames->spriteFrameByName("playerCamp_2.png")));
    EXPECT_TRUE(card->getRoleIcon()->isFrameDisplayed(frames->spriteFrameByName("RoleType_4.png")));
    // Job 4 at level 3: 8 + 2 x (3 - 1) (commonCfg "JobAdd").
    EXPECT_EQ(textOf(card->getHonourLabel()), "速度提高12点");
    EXPECT_FLOAT_EQ(card->getHonourLabel()->getDimensions().height, 0) << "a free height";
    EXPECT_GT(card->getHonourLabel()->getDimensions().width, 0) << "its width kept";
    EXPECT_TRUE(card->getGeneralsButton()->isVisible());
    // The own card's experience bar: 250 of the 1,600 that level 3 needs (tb_cfg_exp_level row 4).
    ASSERT_NE(card->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(card->getExpBar()->getCurValue(), 250);
    EXPECT_FLOAT_EQ(card->getExpBar()->getMaxValue(), 1600);
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(PlayerInfoPanelTest, ACardWithoutALegionOrGeneralsSaysSo) {
    game.accept(PlayerInfoPanel::kCardType, fixture("13003_nolegion.json"));
    PlayerInfoPanel* card = openCard();
    ASSERT_NE(card, nullptr);
    // The text for having no legion takes the place of the name, and is set behind the caption in
    // the same way.
    EXPECT_EQ(textOf(card->getClubName()), panelText("NoCorps"));
    EXPECT_FLOAT_EQ(card->getClubName()->getPositionX(),
                    card->getClubNameLabel()->getPositionX() +
                        card->getClubNameLabel()->getContentSize().width);
    EXPECT_FALSE(card->getGeneralsButton()->isVisible());
    // 1 of the 400 that level 1 needs, its label the "friendNum" text of both.
    ASSERT_NE(card->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(card->getExpBar()->getCurValue(), 1);
    EXPECT_FLOAT_EQ(card->getExpBar()->getMaxValue(), 400);
    EXPECT_EQ(textOf(card->getExpBar()->getLabel()), panelText("friendNum", {"1", "400"}));
    ASSERT_NE(card->getTable(), nullptr);
    // The table is made even when there are no medals; it simply has no rows.
    EXPECT_EQ(card->getTable()->getRowNumber(), 0);
}

TEST_F(PlayerInfoPanelTest, ARefusedCardKeepsTheLayoutsTextsAndAnEmptyList) {
    // The refusal is set before the card opens, since opening it sends the request.
    game.refuseWith(PlayerInfoPanel::kCardType, 0, "no such player");
    PlayerInfoPanel* card = openCard();
    // A refusal does not close the card: it stays open with blank texts.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(card->getRank()), "");
    EXPECT_EQ(textOf(card->getClubName()), "");
    // The bar is made only when a reply fills the own card, so here it does not exist at all,
    // unlike the table below.
    EXPECT_EQ(card->getExpBar(), nullptr);
    ASSERT_NE(card->getTable(), nullptr);
    EXPECT_EQ(card->getTable()->getRowNumber(), 0);
    EXPECT_TRUE(card->getMedalIds().empty());
}

TEST_F(PlayerInfoPanelTest, AnotherPlayersCardAsksForThatPlayerAndHasNoBar) {
    game.accept(PlayerInfoPanel::kCardType, fixture("13003.json"));
    // Adding to the own id gives an id that is certain to be another player's.
    const int other = player()->getID() + 17;
    PlayerInfoPanel* card = openCard(other);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUserId(), other);
    const auto sent = game.messagesOfType(PlayerInfoPanel::kCardType);
    ASSERT_EQ(sent.size(), 1u);
    // The id must also go out with the request, and not only be stored in the card.
    EXPECT_EQ(sent.front().paraNumber("UserId"), other);
    // The reply is the same one that gives the own card its bar, so the difference comes from the
    // user id alone.
    EXPECT_EQ(card->getExpBar(), nullptr);
    EXPECT_EQ(textOf(card->getRank()), "42");
}

TEST_F(PlayerInfoPanelTest, TheCallBackClosesTheCardWindowAndOpensTheOwnCardAgain) {
    game.accept(PlayerInfoPanel::kCardType, fixture("13003.json"));
    PlayerInfoPanel* other = openCard(player()->getID() + 17);
    ASSERT_NE(other, nullptr);
    // Keeps the first card alive after its view is closed. Its labels and address stay valid, and
    // a new card cannot be given the same address, which would spoil the comparison below.
    RefPtr<PlayerInfoPanel> held(other);
    testsupport::CountingPanel* window = testsupport::CountingPanel::make();
    // Puts a panel under the id that callBackFun has to close, so that its closing can be seen.
    panels()->PopUpView(window, PlayerInfoPanel::kCardWindow, {});
    ASSERT_EQ(panels()->getPanelById(PlayerInfoPanel::kCardWindow), window);

    other->callBackFun();
    EXPECT_EQ(panels()->getPanelById(PlayerInfoPanel::kCardWindow), nullptr);
    auto* own = dynamic_cast<PlayerInfoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
    ASSERT_NE(own, nullptr);
    // The view id is the same as before, so only the pointer and the user id show that a new card
    // was opened.
    EXPECT_NE(own, other);
    EXPECT_EQ(own->getUserId(), player()->getID());
    EXPECT_EQ(panels()->getTitleById(ViewIds::kPlayerInfo), "玩家信息");
    // Two requests in all: the other player's from openCard and the own card's from the call back.
    // The last one sent must carry the own id.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PlayerInfoPanel::kCardType) == 2; }));
    EXPECT_EQ(game.messagesOfType(PlayerInfoPanel::kCardType).back().paraNumber("UserId"), player()->getID());
}

TEST_F(PlayerInfoPanelTest, FiveMedalsScrollTheirFourRowsAndTheFifthOpensItsBuffTip) {
    game.accept(PlayerInfoPanel::kCardType, fixture("13003.json"));
    PlayerInfoPanel* card = openCard();
    ASSERT_NE(card, nullptr);
    // The order of the reply is kept and repeated kinds are not merged: kinds 1 and 2 each appear
    // twice.
    EXPECT_EQ(card->getMedalIds(), (std::vector<int>{1, 2, 3, 1, 2}));
    // Kind 1's last buff is 102, kind 2's is 201; kind 3 has none and takes the name before it.
    const std::string strength = texts()->getBuffNameByType(102);
    const std::string wit = texts()->getBuffNameByType(201);
    // Without this, names that could not be found would compare equal as empty strings and the
    // list check would prove nothing.
    ASSERT_FALSE(strength.empty());
    // Traced by row: kind 1 gives strength and kind 2 gives wit; kind 3 has no buff and repeats
    // wit from the row before; the last two start again with strength and wit.
    EXPECT_EQ(card->getMedalNames(), (std::vector<std::string>{strength, wit, wit, strength, wit}));
    ZZ_TableView* table = card->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRowNumber(), 5);
    // Five rows of 40 need 200, more than the 160 that four rows take.
    EXPECT_TRUE(table->getIsScroll());
    EXPECT_EQ(table->getRowHeight(), 40);

    // The table's callbacks are called directly with a bare cell, so the fifth row can be tested
    // without scrolling to it.
    RefPtr<TableViewCell> cell = RefPtr<TableViewCell>::adopt(new TableViewCell());
    card->tableListCellWithShowed(cell.get(), 4, true);
    auto* row = dynamic_cast<MedalCell*>(cell->getChildByTag(PlayerInfoPanel::kMedalTag));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getNameLabel()), wit);
    card->TableListCellWithSelected(cell.get(), 4);
    EXPECT_EQ(card->getSelectedMedal(), 4);
    ChatIconTip* tip = Singleton<ChatIconTip>::instance();
    // Row 4 is of kind 2, so the tip shows the description of buff 201.
    EXPECT_EQ(tip->getLines(), (std::vector<std::string>{texts()->getBuffDescByType(201)}));
    EXPECT_EQ(tip->getParent(), global()->getPopupLayer());
    EXPECT_EQ(tip->getTag(), ChatIconTip::kTag);
    // A row outside the list selects nothing.
    card->TableListCellWithSelected(cell.get(), 5);
    EXPECT_EQ(card->getSelectedMedal(), 4);
}

TEST_F(PlayerInfoPanelTest, ACardClosedBeforeItsReplyGetsNothing) {
    // Held before the card opens, so the reply cannot overtake the close.
    game.holdReplies(true);
    game.accept(PlayerInfoPanel::kCardType, fixture("13003.json"));
    ASSERT_TRUE(panels()->open(ViewIds::kPlayerInfo, PanelArgs{}));
    // The reference keeps the card readable after the manager has closed it; the checks at the end
    // look into this same object.
    RefPtr<PlayerInfoPanel> card =
        dynamic_cast<PlayerInfoPanel*>(panels()->getPanelById(ViewIds::kPlayerInfo));
    ASSERT_TRUE(card);
    // The request must have reached the peer before the close. Otherwise there might be no held
    // reply to release.
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(PlayerInfoPanel::kCardType) == 1; }));
    panels()->close(ViewIds::kPlayerInfo);
    // Capturing starts after the close, so the line waited for below belongs to the late reply.
    LogCapture log;
    game.holdReplies(false);
    game.releaseHeld();
    // Blank labels prove something only once the reply has really arrived. The frames after it
    // give the card time to react, if it wrongly would.
    ASSERT_TRUE(pumpUntil([&] { return log.contains("received type=13003"); }));
    settle(10);
    EXPECT_EQ(textOf(card->getRank()), "");
    EXPECT_TRUE(card->getMedalIds().empty());
}

TEST_F(PlayerInfoPanelTest, ClosingACardFromTheLuckyListGoesBackOnlyToAListedAltar) {
    auto* altar = new BuildingModel();
    altar->autorelease();
    altar->setBuildId(31);
    altar->setBuildType(7);
    Singleton<BuildListModel>::instance()->insertBuildInfo(altar);
    // Building 31 is in the list and 99 is not. The third row fails by its type alone and the
    // fourth by its building alone, so each condition is tested by itself.
    const struct {
        int building, type;
        bool back;
    } rows[] = {{31, 1, true}, {31, 2, true}, {31, 3, false}, {99, 1, false}};
    for (const auto& row : rows) {
        // Both keys are stored before the card opens, because backtoLuckNotice takes no arguments.
        // Each row overwrites the values of the last.
        UserDefault::sharedUserDefault()->setIntegerForKey("LNBuildId", row.building);
        UserDefault::sharedUserDefault()->setIntegerForKey("LNType", row.type);
        PlayerInfoPanel* card = PlayerInfoPanel::openOwnCard(true);
        ASSERT_NE(card, nullptr);
        card->backtoLuckNotice();
        PopUpViewManager* views = panels();
        // The card closes in every row, whether or not the lucky list follows.
        EXPECT_EQ(views->getPanelById(ViewIds::kPlayerInfo), nullptr);
        auto* list = dynamic_cast<LuckNotice*>(views->getPanelById(ViewIds::kLuckNotice));
        EXPECT_EQ(list != nullptr, row.back) << row.building << " " << row.type;
        // A lucky list left open by one row would be found by the next, and a row that expects
        // none would fail.
        views->removeAllView();
        settle(2);
    }
}

TEST_F(PlayerInfoPanelTest, AMedalRowScalesItsPictureToItsFrameAndTakesAnotherRowWhole) {
    AssetMisses misses;
    MedalCell* row = MedalCell::create();
    ASSERT_NE(row, nullptr);
    // A new row has scale 1 until it gets a picture.
    EXPECT_FLOAT_EQ(row->getIconScale(), 1.0f);
    Array* entries = Array::create();
    entries->addObject(String::create("3"));
    entries->addObject(String::create("5"));
    const std::vector<std::string> names{"Alpha", "Beta"};
    // The same two kinds as in entries, here as numbers: setInfo takes the entries and names,
    // setIcon the ids.
    const std::vector<int> ids{3, 5};
    row->setInfo(0, entries, names);
    row->setIcon(0, ids);
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_TRUE(row->getIcon()->isFrameDisplayed(frames->spriteFrameByName("PlayerMedal_3.png")));
    // The sample pictures are 24 wide, the frame 40.
    EXPECT_FLOAT_EQ(row->getIconScale(), 40.0f / 24.0f);
    EXPECT_FLOAT_EQ(row->getIcon()->getScale(), row->getIconScale());
    EXPECT_EQ(textOf(row->getNameLabel()), "Alpha");
    // Compares pointers: the row hands back the very entry object of the array, not an equal one.
    EXPECT_EQ(row->getIconByArr(), entries->objectAtIndex(0));
    // The same row is filled again, as happens when a table reuses a cell: picture, name and entry
    // must all change, with nothing left of row 0.
    row->setInfo(1, entries, names);
    row->setIcon(1, ids);
    EXPECT_TRUE(row->getIcon()->isFrameDisplayed(frames->spriteFrameByName("PlayerMedal_5.png")));
    EXPECT_EQ(textOf(row->getNameLabel()), "Beta");
    EXPECT_EQ(row->getIconByArr(), entries->objectAtIndex(1));
    // An index outside the lists leaves the row.
    row->setInfo(2, entries, names);
    row->setIcon(-1, ids);
    EXPECT_EQ(textOf(row->getNameLabel()), "Beta");
    EXPECT_TRUE(row->getIcon()->isFrameDisplayed(frames->spriteFrameByName("PlayerMedal_5.png")));
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}

TEST_F(PlayerInfoPanelTest, KeysTheReplyLacksLeaveTheirPartsAsTheyAre) {
    AssetMisses misses;
    // Only the name is sent. Every other part must keep what the layout gave it and not be filled
    // with a zero or a default number.
    game.accept(PlayerInfoPanel::kCardType, R"({"NickName":"Only a name"})");
    PlayerInfoPanel* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(card->getName()), "Only a name");
    EXPECT_EQ(textOf(card->getRank()), "");
    EXPECT_EQ(textOf(card->getClubName()), "");
    EXPECT_STREQ(card->getLevelBadge()->getString(), "L1") << "the layout's";
    EXPECT_EQ(card->getExpBar(), nullptr);
    // The card without generals hides this button, but a reply that does not mention them must
    // leave it shown.
    EXPECT_TRUE(card->getGeneralsButton()->isVisible());
    EXPECT_EQ(card->getTable()->getRowNumber(), 0);
    // No picture was asked for under a made-up number.
    EXPECT_TRUE(testsupport::noAssetMisses(misses));
}
