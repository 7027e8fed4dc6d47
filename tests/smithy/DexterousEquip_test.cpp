// The strengthening window's re-roll page over loopback: its choices in Global, the lock picker and the
// re-roll (16011) accepted and refused, with the properties, the item count and the gold after.
#include "core/Global.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/views/EquipCell.h"
#include "resources/PathManager.h"
#include "smithy/DexterousEquip.h"
#include "smithy/DextrrousSkillLock.h"
#include "smithy/StrengthenPanel.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xCheckBox.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

namespace {

// Whether the icon's logo is the picture of that equipment type.
bool showsEquip(XItemIcon* icon, int type) {
    engine::Texture2D* logo = icon->getLogo()->getTexture();
    return logo && logo == engine::TextureCache::sharedTextureCache()->textureForKey(
                               Singleton<PathManager>::instance()->getEqueipFilePath(type));
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class DexterousEquipTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        // General 11 wears 41 (a weapon) and 42 (boots).
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
                R"([{"GeneralId":"11","GeneralType":"101","WeaponId":"41","BootsId":"42"},)"
                R"({"GeneralId":"12","GeneralType":"102"}])")));
        own({piece(41, 1009, 11, {3, 5, 7}), piece(42, 1005, 11, {2, 0, 0})}, {{1719, 3}});
        engine::Dictionary* counts = engine::Dictionary::create();
        counts->setObject(engine::Integer::create(3), "1719");
        Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
        game.equip().setRerollCosts(18, 54, 1);
    }
    // The roster's order puts general 12 first: the window opens on general 11.
    static int positionOf(int generalId) {
        engine::Array* all = Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
        for (unsigned i = 0; i < all->count(); ++i)
            if (static_cast<GeneralModel*>(all->objectAtIndex(i))->getGeneralId() == generalId)
                return static_cast<int>(i);
        return -1;
    }
    DexterousEquip* open() {
        global()->setSelectGenInfo(positionOf(11));
        DexterousEquip* page = DexterousEquip::create();
        popup->addChild(page);
        return page;
    }
};

TEST_F(DexterousEquipTest, TheFirstWornItemOfTheChosenGeneralIsShown) {
    DexterousEquip* page = open();
    ASSERT_NE(page->getShownGeneral(), nullptr);
    EXPECT_EQ(page->getShownGeneral()->getGeneralId(), 11);
    EXPECT_EQ(page->getChosenId(), 41);
    EXPECT_EQ(global()->getSlecectEquipId(), 41);
    EXPECT_EQ(global()->getSlecectEquipIndex(), 3);
    EXPECT_EQ(page->getHeldItems(), 3);
    page->toClickCell(engine::Integer::create(42));
    EXPECT_EQ(page->getChosenId(), 42);
    EXPECT_EQ(global()->getSlecectEquipIndex(), 5);
}

TEST_F(DexterousEquipTest, AChangeOfItemOrGeneralClearsTheLocksAndTheirPrice) {
    DexterousEquip* page = open();
    page->showLockSkillState(CJsonReader::CJsonToObjectHaveInt(R"({"index1":1,"index2":0,"index3":1})"));
    EXPECT_EQ(page->getLocks().keepText(), "101");
    EXPECT_EQ(page->getLocks().price(), 54);
    EXPECT_TRUE(endsWith(page->getGoldLabel()->getString(), "x54"));
    page->toClickCell(engine::Integer::create(42));
    EXPECT_EQ(page->getLocks().getLockCount(), 0);
    EXPECT_TRUE(endsWith(page->getGoldLabel()->getString(), "x0"));
    page->selectGeneral(positionOf(12)); // general 12 wears nothing
    EXPECT_EQ(page->getChosenId(), 0);
    EXPECT_FALSE(page->getRerollButton()->getEnabled());
}

TEST_F(DexterousEquipTest, TheLockPickerOpensOnlyForAnItemWithARecord) {
    DexterousEquip* page = open();
    page->equipSkillLock();
    auto* picker = dynamic_cast<DextrrousSkillLock*>(popup->getChildByTag(DexterousEquip::kLockTag));
    ASSERT_NE(picker, nullptr);
    picker->getBox(2)->clickHandler();
    picker->getBox(3)->clickHandler();
    EXPECT_FALSE(picker->getBox(1)->isEnabled()); // never all three
    picker->OkLockSkill();
    EXPECT_EQ(popup->getChildByTag(DexterousEquip::kLockTag), nullptr);
    EXPECT_EQ(page->getLocks().keepText(), "011");
    page->selectGeneral(positionOf(12));
    page->equipSkillLock();
    EXPECT_EQ(popup->getChildByTag(DexterousEquip::kLockTag), nullptr);
}

TEST_F(DexterousEquipTest, AnAcceptedRerollChargesTheShownPriceAndResetsTheLocks) {
    DexterousEquip* page = open();
    page->showLockSkillState(CJsonReader::CJsonToObjectHaveInt(R"({"index1":1,"index2":0,"index3":0})"));
    game.holdReplies(true);
    page->sendMsgDexterous();
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(DexterousEquip::kRerollType) == 1; }));
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(game.messagesOfType(DexterousEquip::kRerollType).back().paraText("Keep"), "100");
    EXPECT_EQ(game.messagesOfType(DexterousEquip::kRerollType).back().paraNumber("SID"), 41);
    game.holdReplies(false);
    game.releaseHeld();
    ASSERT_TRUE(waitRequest(page, DexterousEquip::kRerollType, 1));
    EXPECT_EQ(player()->getGold(), 1000 - 18);
    EXPECT_EQ(game.equip().gold(), 1000 - 18);
    EquipModel* m = equips()->getEquipModelById(41);
    EXPECT_EQ(m->getPropertyId(1), 3);
    EXPECT_EQ(m->getPropertyId(2), 6);
    EXPECT_EQ(m->getPropertyId(3), 8);
    EXPECT_EQ(page->getHeldItems(), 2);
    EXPECT_EQ(page->getLocks().getLockCount(), 0);
    EXPECT_TRUE(endsWith(page->getGoldLabel()->getString(), "x0"));
}

TEST_F(DexterousEquipTest, ARefusedRerollChargesNothingAndResetsTheLocks) {
    DexterousEquip* page = open();
    page->showLockSkillState(CJsonReader::CJsonToObjectHaveInt(R"({"index1":1,"index2":0,"index3":0})"));
    game.refuse(DexterousEquip::kRerollType, R"({"-16011009":"No"})");
    page->sendMsgDexterous();
    ASSERT_TRUE(waitRequest(page, DexterousEquip::kRerollType, 1));
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(page->getHeldItems(), 3);
    EXPECT_EQ(equips()->getEquipModelById(41)->getPropertyId(2), 5);
    EXPECT_EQ(page->getLocks().getLockCount(), 0);
}

TEST_F(DexterousEquipTest, ThePagesGiveTheSharedChoicesBackWhenTheyGo) {
    {
        engine::RefPtr<StrengthenPanel> strengthen(StrengthenPanel::create());
        global()->setSelectGenInfo(1);
        global()->setSelectEquipId(42);
    }
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(global()->getSelectGenInfo(), 0);
    EXPECT_EQ(global()->getSlecectEquipId(), 0);
}

TEST_F(DexterousEquipTest, TheSlotsHoldTheWornItemsAndTheItemLineShowsTheChosenOne) {
    DexterousEquip* page = open();
    EXPECT_EQ(page->getSlotCell(3)->getCellValue(), 41);
    EXPECT_EQ(page->getSlotCell(5)->getCellValue(), 42);
    EXPECT_EQ(page->getSlotCell(1)->getCellValue(), 0);
    EXPECT_TRUE(showsEquip(page->getItemIcon(), 1009));
    // 1009 is of quality 6: the forge mark instead of the limit.
    EXPECT_EQ(std::string(page->getLimitLabel()->getString()), panelText("EquipForge"));
    EXPECT_EQ(page->getNameLabel()->getFontFillColor(), style()->getColorValue(1006));
    page->toClickCell(engine::Integer::create(42));
    EXPECT_TRUE(showsEquip(page->getItemIcon(), 1005));
    EXPECT_EQ(std::string(page->getLimitLabel()->getString()), panelText("EvolutionLevel", {"30"}));
    // 42 has one property: the second and third lines say so in the first quality's colour.
    EXPECT_EQ(std::string(page->getPropertyLabel(3)->getString()), panelText("EquipForgeTipDesc3"));
    EXPECT_EQ(page->getPropertyLabel(3)->getFontFillColor(), style()->getColorValue(1001));
    EXPECT_TRUE(page->getRerollButton()->getEnabled());
}

TEST_F(DexterousEquipTest, TheStripScrollsFromTheFourthGeneral) {
    DexterousEquip* page = open();
    EXPECT_EQ(page->getGeneralTable()->getRowNumber(), 2);
    EXPECT_FALSE(page->getGeneralTable()->getIsScroll());
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
            R"([{"GeneralId":"11","GeneralType":"101","WeaponId":"41"},{"GeneralId":"12","GeneralType":"102"},)"
            R"({"GeneralId":"13","GeneralType":"103"},{"GeneralId":"14","GeneralType":"104"}])")));
    page->refreshEquipInfo();
    EXPECT_EQ(page->getGeneralTable()->getRowNumber(), 4);
    EXPECT_TRUE(page->getGeneralTable()->getIsScroll());
}

TEST_F(DexterousEquipTest, TheTierTitleFollowsThePartAndTheLevel) {
    struct Case {
        int part, level;
        const char* key;
    };
    const Case cases[] = {{3, 99, ""},
                          {3, 100, "EquipStrengLevel1"},
                          {3, 199, "EquipStrengLevel1"},
                          {3, 200, "EquipStrengLevel4"},
                          {6, 100, "EquipStrengLevel3"},
                          {6, 250, "EquipStrengLevel6"},
                          {1, 150, "EquipStrengLevel2"},
                          {5, 200, "EquipStrengLevel5"},
                          {7, 200, ""},
                          {0, 150, ""},
                          // Levels are whole 32-bit numbers: 65656 is past 200, not 120.
                          {3, 65536 + 120, "EquipStrengLevel4"}};
    for (const Case& c : cases)
        EXPECT_EQ(DexterousEquip::tierKey(c.part, c.level), c.key) << c.part << " " << c.level;
}

TEST_F(DexterousEquipTest, TappingTheShownItemKeepsTheLocksAnEmptySlotClearsThemAndKeepsTheItem) {
    DexterousEquip* page = open();
    page->showLockSkillState(
        CJsonReader::CJsonToObjectHaveInt(R"({"index1":"1","index2":"0","index3":"0"})"));
    ASSERT_EQ(page->getLocks().keepText(), "100");
    EXPECT_TRUE(page->getLockMark(1)->isVisible());
    page->toClickCell(engine::Integer::create(41));
    EXPECT_EQ(page->getLocks().keepText(), "100");
    page->toClickCell(engine::Integer::create(0));
    EXPECT_EQ(page->getLocks().getLockCount(), 0);
    EXPECT_FALSE(page->getLockMark(1)->isVisible());
    EXPECT_EQ(page->getChosenId(), 41);
}

TEST_F(DexterousEquipTest, OnlyAnUnlockedPropertyOfQualityFourOrMoreAsksToConfirm) {
    // 41's properties 3, 5, 7 are of qualities 4, 6 and 2.
    DexterousEquip* page = open();
    struct Case {
        const char* locks;
        bool asks;
    };
    const Case cases[] = {{R"({"index1":"0","index2":"0","index3":"0"})", true},
                          {R"({"index1":"1","index2":"0","index3":"0"})", true},
                          {R"({"index1":"1","index2":"1","index3":"0"})", false}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locks);
        page->showLockSkillState(CJsonReader::CJsonToObjectHaveInt(c.locks));
        page->equipDexterous();
        EXPECT_EQ(top->getChildByTag(Tip::kTag) != nullptr, c.asks);
        if (!c.asks) ++sent;
        ASSERT_TRUE(waitRequest(page, DexterousEquip::kRerollType, sent));
        EXPECT_EQ(game.countOf(DexterousEquip::kRerollType), sent);
        top->removeChildByTag(Tip::kTag, true);
    }
}

TEST_F(DexterousEquipTest, ExactlyTheItemsAndTheGoldNeededLetTheRerollGo) {
    engine::Dictionary* counts = engine::Dictionary::create();
    counts->setObject(engine::Integer::create(0), "1719");
    Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
    DexterousEquip* page = open();
    page->sendMsgDexterous();
    EXPECT_EQ(game.countOf(DexterousEquip::kRerollType), 0u);

    counts->setObject(engine::Integer::create(1), "1719");
    Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
    page->removeFromParent();
    page = open();
    page->showLockSkillState(
        CJsonReader::CJsonToObjectHaveInt(R"({"index1":"1","index2":"0","index3":"1"})"));
    player()->setGold(53); // two locks: 54 after the discount
    page->sendMsgDexterous();
    EXPECT_NE(panels()->getPanelById(ViewIds::kGoldNotEnough), nullptr);
    settle();
    EXPECT_EQ(game.countOf(DexterousEquip::kRerollType), 0u);
    player()->setGold(54);
    game.equip().setPurse(54, 5000);
    page->sendMsgDexterous();
    ASSERT_TRUE(waitRequest(page, DexterousEquip::kRerollType, 1));
    EXPECT_EQ(player()->getGold(), 0);
    // The last item went: the item cost line turns to the shortage colour.
    EXPECT_EQ(page->getHeldItems(), 0);
    EXPECT_EQ(page->getItemCostLabel()->getFontFillColor(), style()->getColorValue(1006));
}

} // namespace
