// Every layer that names its registration with the touch dispatcher overrides it with a call to its
// base's, and registers as its init stated: once it has entered the scene the dispatcher holds it at its
// priority (read again when it enters again, where it follows the panel grade), swallowing or not; where
// its touch-began answer is fixed, that answer. The grade is -150 with no popup panel open, -300 with one.
#include "academy/AcademyItem.h"
#include "academy/AcademyTechInfoPanel.h"
#include "activities/ActivationPacks.h"
#include "activities/ActivitiesEntrance_NewCell.h"
#include "activities/ActivityPacksRightCell.h"
#include "activities/ExcitingActivitiesRewardCell.h"
#include "arena/MatchPannel.h"
#include "arena/PeriodReward.h"
#include "barracks/AdjustSoldier.h"
#include "barracks/AssistFight.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/BarracksUpWindow.h"
#include "barracks/EmbattleView.h"
#include "barracks/SoldiersItem.h"
#include "barracks/model/tagSOLDIERSINFO.h"
#include "battle/hud/BattleTip.h"
#include "battle/view/BattleMapLayerEx.h"
#include "boss/BossAward.h"
#include "boss/CorpsRoomLayer.h"
#include "boss/LegionBoss.h"
#include "campaign/BattleStartSaoDang.h"
#include "campaign/PassReward.h"
#include "chat/views/ChatIconTip.h"
#include "city/FunctionTipCallFunc.h"
#include "city/NewCityLayer.h"
#include "core/model/AcademyItemModel.h"
#include "core/model/BackPackModel.h"
#include "core/model/LegionModel.h"
#include "core/scenes/CloubGone.h"
#include "core/views/ExcessiveLayer.h"
#include "core/views/GeneralTextTip.h"
#include "core/views/ShopTip.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "friends/FriendGeneralInfoPanel.h"
#include "friends/FriendListPanel.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralTrainTip.h"
#include "generals/RecruitgMessage.h"
#include "generals/SkillUpAnimation.h"
#include "generals/TrainSelect.h"
#include "guide/GeneralDialog.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexDialog.h"
#include "guide/NewTaskDialog.h"
#include "guide/TaskDialog.h"
#include "inventory/ArtTreasures.h"
#include "inventory/BackpackPanel.h"
#include "inventory/BagPackGrid.h"
#include "inventory/EquipDecoption.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/EquipForgeTip.h"
#include "inventory/views/NewTreasureTip.h"
#include "legionhall/LegionAudience.h"
#include "legionhall/LegionChat.h"
#include "legionhall/LegionContributionGold.h"
#include "legionhall/LegionOverall.h"
#include "legionhall/LegionStoreCell.h"
#include "legionhall/ProductionTip.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRole.h"
#include "login/IntroLayer.h"
#include "login/ServerView.h"
#include "recruit/RisingStar.h"
#include "recruit/sealedNewBookSelect.h"
#include "rewards/GalleryCell.h"
#include "rewards/ImproveAbilityTipCell.h"
#include "rewards/InviteRewardRightCell.h"
#include "rewards/InvitedCell.h"
#include "rewards/LoginRewardCell_Bottom.h"
#include "rewards/RechargeGiftRewardInfoCell.h"
#include "shop/HonorStoreCell.h"
#include "shop/HonorStoreTipInfo.h"
#include "shop/SuperGridCell.h"
#include "shop/VipPanel.h"
#include "shop/WellRecieved.h"
#include "smithy/StrengEquipAnm.h"
#include "support/PanelNetTest.h"
#include "ui/DlgImple.h"
#include "ui/MessagePrompt.h"
#include "ui/StyleCommon.h"
#include "ui/SystemLockTip.h"
#include "ui/SystemTip.h"
#include "ui/Tip.h"
#include "ui/ZoomTip.h"
#include "widgets/CircleProgress.h"
#include "widgets/XItemIcon.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <type_traits>

using namespace engine;

namespace {

// Whether C declares registerWithTouchDispatcher itself rather than inheriting it.
template <class C> constexpr bool ownRegistration() {
    // The type of a member pointer names the class in which the member was found, not the class it
    // was asked through. If C only inherits the method, the type is void (Base::*)() and the
    // comparison is false; if C overrides it, the type is void (C::*)() and the comparison is
    // true.
    return std::is_same_v<decltype(&C::registerWithTouchDispatcher), void (C::*)()>;
}
// clang-format off
#define OWN(C) #C, ownRegistration<C>()
// clang-format on

// A constructed object handed to the auto-release pool, as create() would.
template <class T> T* released(T* made) {
    // An object made with new starts with one reference, owned by whoever made it. This hands that
    // reference to the pool, so a caller that needs the object for longer must retain it, as the
    // RefPtr in the test loop does.
    made->autorelease();
    return made;
}

// One row of the table. The rows are filled by position, so the order of the fields matters:
// OWN(C) supplies the first two, and the two defaulted fields at the end may be left out.
struct Case {
    const char* name;
    bool own;
    // Called in the loop, not while the table is being built, so a layer is made only once the
    // popup has been emptied for its row. A layer that takes the grade when it is made depends on
    // this.
    std::function<Layer*()> make; // auto-released, or held by the parent it shows itself on
    // A lower number is asked first. A row that follows the grade has its second priority 150
    // below its first, as in -149 and -299 or -275 and -425; two equal numbers mean that the layer
    // ignores the grade on entering again. INT_MIN leaves no room for anything to come earlier.
    int noPanelOpen;              // the registered priority with no popup panel open
    int onePanelOpen;             // and after entering again with one open
    // Compared for one-by-one registrations only; in an all-at-once row the value is not looked
    // at.
    bool swallows;
    // Left empty, touch-began is not called at all. A row that needs the field after this one but
    // has no fixed answer writes {} here, as NewCityLayer does.
    std::optional<bool> claims = {}; // what touch-began answers wherever the touch lands, where it is fixed
    bool allAtOnce = false;          // a standard (all touches at once) registration
};

// Adds a dialog layer and a guide layer to the running scene and names them in the global object,
// for the layers under test that show themselves on a parent when they are made.
class OwnTouchRegistrationTest : public PanelNetTest {
protected:
    void SetUp() override {
        // The base is set up first here and torn down last below, so the two layers are put in
        // place and taken back while its fixture stands.
        PanelNetTest::SetUp();
        dialogs = Layer::create();
        // The scene holds the layer from here on; the raw pointer in the fixture does not keep it
        // alive.
        scene()->addChild(dialogs);
        global()->setDialogLayer(dialogs);
        guide = Layer::create();
        scene()->addChild(guide);
        global()->setGuideLayer(guide);
    }
    void TearDown() override {
        // Both layers belong to this test's scene, so the global object must let go of them before
        // the base tears down; otherwise a later test could find a layer of this one there.
        global()->setDialogLayer(nullptr);
        global()->setGuideLayer(nullptr);
        PanelNetTest::TearDown();
    }
    // There is one dispatcher for the whole process, so a registration left behind by one row
    // would still be there for the next.
    static TouchDispatcher* touches() { return TouchDispatcher::sharedDispatcher(); }
    Scene* scene() const { return Director::sharedDirector()->getRunningScene(); }
    // Checks the kind of registration first, then the priority, which both kinds have. Failures do
    // not stop the caller, so a wrong kind and a wrong priority are reported together.
    void expectRegistered(Layer* layer, const Case& c, int priority) {
        // Taken at the moment of the call; the caller must already have put the layer in the
        // scene.
        const TouchDispatcher::Registration r = touches()->registrationOf(layer);
        if (c.allAtOnce) {
            EXPECT_TRUE(r.standard);
            EXPECT_FALSE(r.targeted);
        } else {
            EXPECT_TRUE(r.targeted);
            EXPECT_FALSE(touches()->isStandardRegistered(layer)) << "one registration, one by one";
            // Swallowing has a meaning only for a targeted registration, which is why the branch
            // above leaves it out.
            EXPECT_EQ(r.swallows, c.swallows);
        }
        EXPECT_EQ(r.priority, priority);
    }
    Layer* dialogs = nullptr;
    Layer* guide = nullptr;
};

// Each row goes through the same steps: make the layer, let it enter with no panel open, check it,
// take it out, open a panel, let it enter again and check again. The same object is used for both
// entries, so the second check shows whether the priority is read anew.
TEST_F(OwnTouchRegistrationTest, EachDeclaresItsOwnAndRegistersAsItsInitStates) {
    const std::vector<Case> cases = {
        {OWN(StyleCommon),
         [] {
             // The frame is made in two steps, create and then initPanel. A false from initPanel
             // becomes null, so the loop reports the row as not made instead of checking a
             // half-built frame.
             StyleCommon* frame = StyleCommon::create();
             return frame->initPanel(engine::create<BaseView>(&BaseView::init), 77, "T", true, 0,
                                     "fullScreenTitleBg.png", 29)
                        ? frame
                        : nullptr;
         },
         -149, -299, true, true},
        {OWN(SystemLockTip),
         [] {
             // This init takes arguments, so it is wrapped in a lambda that passes them and
             // returns its bool to engine::create.
             return engine::create<SystemLockTip>([](SystemLockTip* t) {
                 return t->initTip("x", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
             });
         },
         -250, -400, true, true},
        {OWN(MessagePrompt),
         [] {
             // The popup is empty at this point, so the grade is -150 and the priority -65535 -
             // 150 = -65685. It stays there on the second entry, unlike Tip below, which moves on
             // to -65835.
             MessagePrompt* prompt = MessagePrompt::create(MessagePrompt::kCopperShortage, 10, nullptr,
                                                           nullptr, nullptr, "", nullptr);
             // The null check lets a failed create reach the loop as null, where it is reported
             // and the remaining rows still run.
             if (prompt) prompt->notResourcesShowInfo(3);
             return prompt;
         },
         // The grade when it is made, which its buttons take too.
         -65685, -65685, true},
        {OWN(Tip),
         [] {
             return engine::create<Tip>(
                 [](Tip* t) { return t->initTip("x", nullptr, nullptr, nullptr, false); });
         },
         -65685, -65835, true, true},
        {OWN(SystemTip),
         [] {
             return engine::create<SystemTip>(
                 [](SystemTip* t) { return t->initTip("x", nullptr, nullptr, nullptr, nullptr, 0); });
         },
         -655500, -655650, true, true},
        {OWN(ZoomTip), [] { return ZoomTip::create(); }, INT_MIN, INT_MIN, true, true},
        {OWN(CircleProgress),
         [] {
             CircleProgress* c =
                 CircleProgress::create("goodsTip.png", "iconCopper.png", 0.5f, 100, "component.plist");
             // The last argument is the priority that the row expects on both entries: it comes
             // from the caller, not from the grade.
             if (c) c->addClickCallBack(nullptr, nullptr, -30);
             return c;
         },
         -30, -30, true},
        {OWN(XItemIcon),
         [] {
             XItemIcon* icon = XItemIcon::create();
             icon->setTouchCallBack(nullptr, nullptr);
             // Entering the scene registers a layer only while its touch is switched on, so this
             // must come before the layer is handed to the loop. The icon then registers 25 below
             // the grade, at -150 - 25 = -175.
             icon->setTouchEnabled(true);
             return icon;
         },
         -175, -325, true},
        {OWN(AdjustSoldier), [] { return released(new AdjustSoldier(101, 1)); }, -150, -300, false, false},
        {OWN(BattleMapLayerEx), [] { return BattleMapLayerEx::create(); }, -100, -100, true},
        {OWN(BattleTip),
         [] {
             return engine::create<BattleTip>(
                 [](BattleTip* t) { return t->initTip("x", nullptr, nullptr, nullptr, false); });
         },
         -65685, -65835, true, true},
        {OWN(BattleStartSaoDang), [] { return BattleStartSaoDang::create(); }, -150, -300, true},
        {OWN(PassReward), [] { return PassReward::create(); }, -150, -300, true},
        {OWN(NewTreasureTip),
         [] {
             NewTreasureTip* tip = NewTreasureTip::create(1);
             // The row expects the tip to register after this call, so closeWin with nulls must
             // leave it alive and with its touch on.
             if (tip) tip->closeWin(nullptr, nullptr);
             return tip;
         },
         -275, -425, true},
        {OWN(EquipForge), [] { return EquipForge::create(); }, -150, -300, false, false},
        {OWN(EquipForgeDexterous), [] { return EquipForgeDexterous::create(); }, -150, -300, false, false},
        {OWN(EquipForgeTip), [] { return EquipForgeTip::create(1, 1); }, -275, -425, true},
        {OWN(ShopTip), [] { return ShopTip::create(1, nullptr, nullptr, nullptr, 0, nullptr); }, -275, -425,
         true},
        {OWN(PeriodReward), [] { return PeriodReward::create(1); }, -150, -300, false, true},
        {OWN(ActivationPacks), [] { return ActivationPacks::create(); }, -250, -400, true, false},
        {OWN(WellRecieved), [] { return WellRecieved::create(10); }, -655500, -655650, true, true},
        {OWN(ExcessiveLayer), [] { return ExcessiveLayer::create(); }, -65685, -65835, true, true},
        {OWN(CloubGone), [] { return CloubGone::create(); }, -65685, -65835, true, true},
        {OWN(GeneralTextTip),
         [] {
             return engine::create<GeneralTextTip>([](GeneralTextTip* t) {
                 Array* lines = Array::create();
                 lines->addObject(String::create("a line"));
                 // A failed init goes back to engine::create before touch is switched on, so the
                 // lambda's result speaks for the whole set-up.
                 if (!t->initTip(lines, Size(400, 400))) return false;
                 t->setTouchEnabled(true); // as showTextTip shows it
                 return true;
             });
         },
         -65534, -65534, true, true},
        {OWN(IntroLayer), [] { return IntroLayer::create(); }, 0, 0, true, true},
        {OWN(ServerView), [] { return ServerView::create(); }, -150, -300, true},
        {OWN(CreateRole), [] { return CreateRole::create(); }, -150, -300, true},
        {OWN(CountrySelectPanel), [] { return CountrySelectPanel::create(); }, -250, -400, true},
        {OWN(NewCityLayer), [] { return NewCityLayer::create(); }, 110, 110, false, {}, true},
        {OWN(FunctionTipCallFunc),
         [] {
             FunctionTipCallFunc* tip = FunctionTipCallFunc::create();
             if (tip) tip->showFuntionTip("x", nullptr, nullptr, nullptr, "");
             return tip;
         },
         -65685, -65835, true},
        {OWN(RecruitgMessage), [] { return RecruitgMessage::create(7, 1); }, -150, -300, false, true},
        {OWN(GeneralTrain), [] { return released(new GeneralTrain(77, 1)); }, -150, -300, false, true},
        {OWN(SkillUpAnimation), [] { return released(new SkillUpAnimation(1004)); }, -250, -400, true},
        {OWN(TrainSelect),
         [] {
             // The owner is never added to the scene; it is there to be passed to the select,
             // which is the layer under test.
             auto* owner = released(new GeneralTrain(77, 1));
             return TrainSelect::create(static_cast<GeneralTrain*>(owner), 1, 1);
         },
         -1150, -1300, true, true},
        {OWN(GeneralTrainTip), [] { return GeneralTrainTip::create(); }, -65535, -65535, true, true},
        {OWN(SoldiersItem),
         [] {
             // The item is given a pointer to the record and is used after this lambda has
             // returned, so the record must outlive the call. Being static it does, and its plain
             // members start at zero.
             static tagSOLDIERSINFO record;
             return SoldiersItem::create(&record, 1, nullptr, nullptr);
         },
         -140, -290, false},
        {OWN(BarracksNewScience), [] { return released(new BarracksNewScience()); }, -1150, -1300, false,
         true},
        {OWN(BarracksUpWindow), [] { return released(new BarracksUpWindow(Dictionary::create(), 11)); }, -275,
         -425, false},
        {OWN(EmbattleView), [] { return released(new EmbattleView(1)); }, -150, -300, true},
        {OWN(BackpackPanel), [] { return BackpackPanel::create(kBackpackAll); }, -150, -300, false, true},
        {OWN(BagPackGrid),
         [] {
             return BagPackGrid::create(nullptr, nullptr, BackPackModel::create(), Rect(), 0, Point(),
                                        nullptr);
         },
         -150, -300, true},
        {OWN(ArtTreasures), [] { return ArtTreasures::create(); }, -150, -300, true},
        {OWN(EquipDecoption), [] { return EquipDecoption::create(); }, -278, -428, false, false},
        {OWN(StrengEquipAnm), [] { return StrengEquipAnm::create(1); }, -65535, -65535, true, true},
        {OWN(RisingStar), [] { return RisingStar::create(); }, -150, -300, true, false},
        {OWN(sealedNewBookSelect), [] { return released(new sealedNewBookSelect(1)); }, -1150, -1300, false,
         true},
        {OWN(AcademyItem),
         [] { return AcademyItem::create(AcademyItemModel::create(nullptr), 1, nullptr, nullptr); }, -128,
         -128, false},
        // Off when made; switched on, it registers at the grade.
        {OWN(AcademyTechInfoPanel),
         [] {
             Layer* panel = released(new AcademyTechInfoPanel(AcademyItemModel::create(nullptr), 1));
             panel->setTouchEnabled(true);
             return panel;
         },
         -150, -300, true},
        {OWN(TaskDialog), [] { return TaskDialog::create(); }, -300, -450, true},
        {OWN(GeneralDialog), [] { return GeneralDialog::create(nullptr, nullptr, 101, 42); }, -300, -450,
         true},
        {OWN(NewTaskDialog), [] { return NewTaskDialog::create(nullptr, nullptr, 6, 0); }, -300, -450, true},
        {OWN(NewCityDialog), [] { return NewCityDialog::create(nullptr, nullptr, 3, 1, 0); }, -300, -450,
         true},
        {OWN(NewIndexDialog), [] { return NewIndexDialog::create(nullptr, nullptr, 0, "x"); }, -300, -450,
         true},
        {OWN(ChatIconTip),
         [] {
             auto* tip = released(new ChatIconTip());
             // The tip is made with new rather than through a create call, so its view is set up
             // here by hand before the loop puts it in the scene.
             static_cast<ChatIconTip*>(tip)->initView();
             return tip;
         },
         -1150, -1300, true},
        // The city's button priority less one: with no city, -1 however many panels are open.
        {OWN(FriendListPanel), [] { return FriendListPanel::create(0, Point(), false); }, -1, -1, true},
        {OWN(LegionOverall), [] { return LegionOverall::create(released(new LegionModel())); }, -150, -300,
         true, true},
        {OWN(LegionAudience), [] { return LegionAudience::create(released(new LegionModel())); }, -150, -300,
         true, false},
        {OWN(ProductionTip), [] { return ProductionTip::create(1, 1, 0, 60); }, -150, -300, true, true},
        {OWN(LegionChat), [] { return LegionChat::create("T"); }, -149, -299, true},
        {OWN(LegionStoreCell), [] { return LegionStoreCell::create(0, nullptr, nullptr, nullptr, 1); }, -150,
         -300, false},
        {OWN(CorpsRoomLayer), [] { return CorpsRoomLayer::create(); }, -149, -299, true},
        {OWN(BossAward), [] { return BossAward::create(nullptr, nullptr, nullptr); }, -150, -300, true},
        {OWN(MatchPannel), [] { return MatchPannel::create(1); }, -150, -300, true, true},
        {OWN(ActivitiesEntrance_NewCell), [] { return ActivitiesEntrance_NewCell::create(1, nullptr); }, -250,
         -400, true},
        {OWN(LoginRewardCell_Bottom), [] { return LoginRewardCell_Bottom::create(); }, -250, -400, true},
        {OWN(InvitedCell), [] { return InvitedCell::create(0); }, -250, -400, true},
        {OWN(ImproveAbilityTipCell), [] { return ImproveAbilityTipCell::create(); }, -250, -400, true},
        {OWN(RechargeGiftRewardInfoCell), [] { return RechargeGiftRewardInfoCell::create(0); }, -250, -400,
         true},
        {OWN(SuperGridCell), [] { return SuperGridCell::create(nullptr, nullptr, 0, 1, nullptr); }, -150,
         -300, true},
        {OWN(HonorStoreCell),
         [] { return HonorStoreCell::create("iconCopper.png", Dictionary::create(), false, nullptr); }, -174,
         -324, false},
        {OWN(HonorStoreTipInfo), [] { return HonorStoreTipInfo::create(nullptr, nullptr, nullptr); }, -151,
         -301, true},
        {OWN(VipPanel), [] { return VipPanel::create(); }, -149, -299, true},
        {OWN(FriendGeneralInfoPanel), [] { return FriendGeneralInfoPanel::create(1, Point()); }, -150, -300,
         false, true},
        {OWN(LegionContributionGold), [] { return LegionContributionGold::create(1); }, -150, -300, true,
         true},
        {OWN(LegionBoss), [] { return LegionBoss::create(nullptr); }, -150, -300, true, false},
        {OWN(AssistFight), [] { return released(new AssistFight(1)); }, -150, -300, true},
        {OWN(ActivityPacksRightCell), [] { return ActivityPacksRightCell::create(0); }, -250, -400, true},
        {OWN(ExcitingActivitiesRewardCell),
         [] { return ExcitingActivitiesRewardCell::create(nullptr, nullptr); }, -450, -450, true},
        {OWN(InviteRewardRightCell), [] { return InviteRewardRightCell::create(0); }, -250, -400, true},
        {OWN(GalleryCell), [] { return GalleryCell::create(nullptr); }, -250, -400, true},
    };
    for (const Case& c : cases) {
        // Puts the class name into failures raised further down, including those inside
        // expectRegistered, whose own line number would be the same for every row.
        SCOPED_TRACE(c.name);
        // An expectation and not an assertion: one class that inherits the method must not keep
        // the other rows from running.
        EXPECT_TRUE(c.own) << "registerWithTouchDispatcher is inherited";
        // Takes out the node that the previous row added as its open panel. It has to happen
        // before make, or a layer that reads the grade when it is made would get -300 instead of
        // -150.
        popup->removeAllChildrenWithCleanup(true);
        // Holds a reference of its own through the whole row; without it, taking the layer from
        // its parent could free it between the two entries.
        RefPtr<Layer> layer(c.make());
        if (!layer) {
            ADD_FAILURE() << "not made";
            continue;
        }
        // Wherever it showed itself, it enters the scene here with no popup panel open.
        if (layer->getParent()) layer->removeFromParentAndCleanup(false);
        // Making the layer, or taking it back from where it showed itself, must leave no
        // registration, so the one checked next can only come from the entry below.
        EXPECT_FALSE(touches()->isTargetedRegistered(layer.get()) ||
                     touches()->isStandardRegistered(layer.get()));
        // The scene is running, so adding the layer makes it enter at once, and the registration
        // can be read on the next line.
        scene()->addChild(layer.get());
        expectRegistered(layer.get(), c, c.noPanelOpen);
        // Tests whether an answer is given, not what it is: a row with false still goes in here
        // and expects touch-began to refuse the touch.
        if (c.claims) {
            // The new touch already carries one reference; adopt takes that one over instead of
            // adding a second.
            RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
            const float height = touches()->getWindowHeight();
            // A point near a corner of the window, 2 from one side and 2 short of the height. The
            // fixed answers hold wherever the touch lands, so an out-of-the-way point has to do as
            // well as any other.
            touch->setTouchInfo(900, Point(2, height - 2), height);
            // Asked of the layer directly and not through the dispatcher, so no other registered
            // layer can take the touch first.
            EXPECT_EQ(layer->ccTouchBegan(touch.get(), nullptr), *c.claims) << "touch-began's answer";
        }

        // Without cleanup the layer only leaves the scene and keeps its running actions and
        // timers, so the same object can enter again below.
        layer->removeFromParentAndCleanup(false);
        // Leaving must end the registration. If it stayed, the second check could read the old
        // priority and say nothing about the second entry.
        EXPECT_FALSE(touches()->isTargetedRegistered(layer.get()) ||
                     touches()->isStandardRegistered(layer.get()));
        // An empty node counts as an open panel, since the grade looks at whether the popup has
        // children. It must be there before the layer enters, because that is when the priority is
        // read.
        popup->addChild(Node::create());
        scene()->addChild(layer.get());
        // For StyleCommon this means -299 after -149; for CircleProgress it is -30 once more.
        expectRegistered(layer.get(), c, c.onePanelOpen);
        // The layer is not used again, so this time its actions and timers are stopped too, and
        // the RefPtr gives up its reference at the end of the row.
        layer->removeFromParentAndCleanup(true);
    }
    // The loop clears the popup at the start of a row, so the node added by the last row is still
    // there and is removed here.
    popup->removeAllChildrenWithCleanup(true);
}

// The dialog kit's framed dialog registers at -128 when it enters the scene; its registration operation of
// its own, which nothing in the game calls, registers it at -130, swallowing.
TEST_F(OwnTouchRegistrationTest, TheFramedDialogsOwnRegistrationIsAtMinus130) {
    DlgImple* dialog = DlgImple::DlgImpleWithinit1(Node::create(), "T");
    // An assertion, because the pointer is used on the lines that follow.
    ASSERT_NE(dialog, nullptr);
    // Nothing here adds the dialog to the scene: it shows itself when it is made, and so is
    // already registered.
    EXPECT_EQ(touches()->registrationOf(dialog).priority, -128);
    // Takes away the registration made on entering, so what is read below is the work of the
    // explicit call alone.
    touches()->removeDelegate(dialog);
    dialog->registerWithTouchDispatcher();
    const TouchDispatcher::Registration r = touches()->registrationOf(dialog);
    EXPECT_TRUE(r.targeted);
    EXPECT_EQ(r.priority, -130);
    EXPECT_TRUE(r.swallows);
    // Leaving the scene must also end the registration that was made by hand, not only the one
    // made on entering.
    dialog->removeFromParentAndCleanup(true);
    EXPECT_FALSE(touches()->isTargetedRegistered(dialog));
}

} // namespace
