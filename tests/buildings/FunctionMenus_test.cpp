// The city's function menus on the sample assets: the function button's caption and icon by function
// number, the lord's quick menu and its button row for one to five buttons, the row builder by building
// type, and the lord's mansion menu with its friend list switch, chat bubble and blink mark.
#include "buildings/BuildLayerController.h"
#include "buildings/FunctionButtonRow.h"
#include "buildings/MainRole.h"
#include "buildings/NewBuilding.h"
#include "buildings/TrainingPanel.h"
#include "buildings/UPLevelDialog.h"
#include "buildings/views/MessCell.h"
#include "chat/ChatGlobal.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralForward.h"
#include "generals/model/GeneralListModel.h"
#include "guide/GeneralDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "net/CitySocket.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Stands in for a panel or button as the target of a callfuncO selector, which is why it derives
// from Object. Tests create it on the stack, so whatever was given its address has to drop it
// before the test returns.
class Recorder : public Object {
public:
    void onCall(Object* value) {
        // An argument that is null or no Integer is logged as -999 instead of being skipped, so a
        // wrong payload shows up as a mismatch in the compared list rather than as a missing
        // entry.
        auto* number = dynamic_cast<Integer*>(value);
        calls.push_back(number ? number->getValue() : -999);
    }
    void onEvent(Object* object) {
        // A payload of another type becomes a null entry, so the size of the list still counts the
        // calls. The RefPtr keeps the dictionary readable after the sender has let go of it.
        auto* dictionary = dynamic_cast<Dictionary*>(object);
        events.emplace_back(dictionary);
    }
    std::vector<int> calls;
    std::vector<RefPtr<Dictionary>> events;
};

std::string languageText(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}

// A null dictionary reads as -1, which keeps a missing event or operation apart from a real value
// of 0.
int intOf(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->intValue() : -1;
}

// The number of revenge entries of the resistance data the roster holds: -1 without an accepted reply.
int storedRevengeCount() {
    // The result -1 stands for several states: no data, a flag other than 1, no body, or no
    // "Revenge" array. An accepted reply with an empty array gives 0 instead, so the two can be
    // told apart.
    Dictionary* resist = Singleton<GeneralListModel>::instance()->getResistInfo();
    if (!resist || resist->valueForKey("flag")->intValue() != 1) return -1;
    auto* body = dynamic_cast<Dictionary*>(resist->objectForKey("body"));
    auto* revenge = body ? dynamic_cast<Array*>(body->objectForKey("Revenge")) : nullptr;
    return revenge ? static_cast<int>(revenge->count()) : -1;
}

// Gives the tests a new bottom menu layer in the running scene, registered with the global state.
// Menus are added to it by the tests and by the building hub, and the tests find them there again
// by tag.
class FunctionMenusTest : public PanelNetTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the next lines already use the running scene.
        PanelNetTest::SetUp();
        bottom = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(bottom);
        global()->setBottomMenuLayer(bottom);
    }
    // Not owned here: the scene holds the layer, so the pointer is good while the layer stays in
    // the scene.
    Layer* bottom = nullptr;
};

} // namespace

// Builds one cell per case and compares the static icon lookup, the finished cell and the call
// made by a click. The flag matters for function 2, which turns into "accelete" with icon 26, and
// not for function 1, which keeps caption and icon.
TEST_F(FunctionMenusTest, TheButtonShowsTheCaptionAndIconOfItsFunction) {
    const struct {
        const char* name;
        int type;
        int value;
        bool flag;
        std::string caption;
        // For function 16 the name is itself the caption, here "Guan Yu", and the icon lookup
        // returns an empty string because the picture comes from the general's number 3 in the
        // value column.
        std::string icon; // "" for a general's picture
        float scale;
    } cases[] = {
        {"upTitle", 2, 0, false, languageText("upTitle"), "1024_768/buildfunction/func_2.png", 1.0f},
        {"upTitle", 2, 0, true, languageText("accelete"), "1024_768/buildfunction/func_26.png", 1.0f},
        {"FamousGeneralSquare", 15, 0, false, languageText("FamousGeneralSquare"),
         "1024_768/buildfunction/func_42.png", 1.0f},
        {"quickFun10", 1001, 0, false, languageText("quickFun10"), "1024_768/buildfunction/newFunc_1001.png",
         0.5f},
        {"Guan Yu", 16, 3, false, "Guan Yu", "", 0.4f},
        {"infoTitle", 1, 0, true, languageText("infoTitle"), "1024_768/buildfunction/func_1.png", 1.0f},
    };
    // One recorder collects the clicks of every case, so the final comparison checks the order as
    // well as the numbers.
    Recorder recorder;
    for (const auto& c : cases) {
        EXPECT_EQ(MessCell::iconFileFor(c.type, c.flag), c.icon) << c.type;
        // The RefPtr holds the cell for one pass of the loop, as no parent node does.
        RefPtr<MessCell> cell(MessCell::create(c.name, c.type, &recorder,
                                               callfuncO_selector(Recorder::onCall), c.value, 0, c.flag));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getLabel(), nullptr);
        EXPECT_EQ(cell->getLabel()->getString(), c.caption) << c.type;
        ASSERT_NE(cell->getIcon(), nullptr);
        EXPECT_FLOAT_EQ(cell->getIcon()->getScale(), c.scale) << c.type;
        // The plate's touch button carries the cell's touches.
        ASSERT_NE(cell->getTouchButton(), nullptr);
        // Position and size of the touch button have to match the plate; a difference would make
        // the touchable area deviate from what the player sees.
        EXPECT_EQ(cell->getTouchButton()->getPosition(), cell->getBgPoint());
        EXPECT_EQ(cell->getBgSize(), cell->getTouchButton()->getContentSize());
        cell->click();
    }
    // The handler gets the function number, also for the speed-up form of 2.
    EXPECT_EQ(recorder.calls, (std::vector<int>{2, 2, 15, 1001, 16, 1}));
}

// Both cells are built without a parent, so the difference of the two icon heights is the offset a
// general's picture gets and nothing from a surrounding layout enters into it.
TEST_F(FunctionMenusTest, AGeneralsButtonIsEightPointsHigherThanItsLayout) {
    RefPtr<MessCell> plain(MessCell::create("infoTitle", 1, nullptr, nullptr));
    RefPtr<MessCell> general(MessCell::create("Guan Yu", 16, nullptr, nullptr, 3));
    ASSERT_TRUE(plain && general);
    EXPECT_FLOAT_EQ(general->getIcon()->getPositionY() - plain->getIcon()->getPositionY(), 8.0f);
    // Without a target a touch calls nothing and does not fail.
    general->click();
}

TEST_F(FunctionMenusTest, TheLordsQuickMenuHasFourButtonsAndBlinksForUnreadMail) {
    // The unread number must be set before the dialog is built, because the constructor decides
    // whether the mail button gets its mark.
    for (int unread : {0, 3}) {
        global()->setUnReadMailNum(unread);
        // A value other than 0 is stored first, so the check after construction proves that the
        // form without an id resets it.
        global()->setbuildValue1(9);
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog());
        EXPECT_EQ(global()->getbuildValue1(), 0);
        // The function numbers in slot order. Slot 2 holds function 51, the button fetched below
        // for the blink mark.
        const int functions[] = {36, 37, 51, 53};
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_NE(dialog->getCell(slot), nullptr) << slot;
            EXPECT_EQ(dialog->getCell(slot)->getType(), functions[slot]);
            EXPECT_TRUE(dialog->getSlot(slot)->isVisible());
            EXPECT_EQ(dialog->getCell(slot)->getParent(), dialog->getSlot(slot));
        }
        // The panel has five slots and this menu fills four, so the last holder must be hidden.
        EXPECT_FALSE(dialog->getSlot(4)->isVisible());
        MessCell* mail = dialog->getCell(2);
        EXPECT_EQ(mail->getChildByTag(UPLevelDialog::kBlinkTag) != nullptr, unread > 0) << unread;
        // A second mark on the same button adds nothing.
        const unsigned int children = mail->getChildrenCount();
        dialog->initAnimation(mail, nullptr);
        EXPECT_EQ(mail->getChildrenCount(), unread > 0 ? children : children + 1) << unread;
        dialog->initAnimation(mail, nullptr);
        EXPECT_EQ(mail->getChildrenCount(), unread > 0 ? children : children + 1) << unread;
    }
}

// Runs the row placement for each valid count on a fresh dialog. The buttons keep centred on x
// 300: two stand at 300 - 50 and 300 + 50, four at 300 - 170, 300 - 50, 300 + 50 and 300 + 170.
TEST_F(FunctionMenusTest, TheButtonRowPlacesOneToFiveButtonsAndFitsTheFrame) {
    // The holders of "UpLevelDialog.ccbi" stand at x 60, 180, 300, 420, 540 and y 90; content scale 1.
    ASSERT_FLOAT_EQ(Director::sharedDirector()->getContentScaleFactor(), 1.0f);
    // The frame width follows from the outermost holders. For three buttons 420 - 180 = 240,
    // doubled to 480; for four 470 - 130 = 340, doubled to 680 and reduced by 90 / 1.8 = 50, which
    // gives 630.
    const struct {
        int count;
        std::vector<float> xs;
        float frameWidth; // the cells are 90 wide, the layout's frame 600
    } cases[] = {
        {1, {300}, 90 * 1.3f},               // the cell's width x 1.3
        {2, {250, 350}, 300},                // icons 100 apart, x 3
        {3, {180, 300, 420}, 480},           // 240 apart, x 2
        {4, {130, 250, 350, 470}, 680 - 50}, // 2 x 340 - 90 / 1.8
        {5, {60, 180, 300, 420, 540}, 600},  // the layout's size
    };
    for (const auto& c : cases) {
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog());
        const float layoutX[] = {60, 180, 300, 420, 540};
        for (int i = 0; i < UPLevelDialog::kSlotCount; ++i) {
            // Every holder gets a known place and is hidden first, so what is visible and where it
            // stands afterwards is the work of updateMenuItem alone.
            dialog->getSlot(i)->setPosition(Point(layoutX[i], 90));
            dialog->getSlot(i)->setVisible(false);
            // The new cells have no parent yet. The check further down that a cell's parent is its
            // slot shows that the row placement also attaches them.
            dialog->setCell(i, MessCell::create("infoTitle", 1, nullptr, nullptr));
        }
        // Five buttons must leave the frame as it was, so that case is compared with this width
        // and not with the table's number.
        const float widthBefore = dialog->getBg()->getContentSize().width;
        dialog->updateMenuItem(c.count);
        for (int i = 0; i < UPLevelDialog::kSlotCount; ++i) {
            const bool used = i < c.count;
            EXPECT_EQ(dialog->getSlot(i)->isVisible(), used) << c.count << " " << i;
            // Unused slots are checked for being hidden and no further; the table has no place for
            // them, and reading xs past its end would be undefined.
            if (!used) continue;
            EXPECT_FLOAT_EQ(dialog->getSlot(i)->getPositionX(), c.xs[static_cast<std::size_t>(i)])
                << c.count << " " << i;
            EXPECT_FLOAT_EQ(dialog->getSlot(i)->getPositionY(), 90) << c.count << " " << i;
            EXPECT_EQ(dialog->getCell(i)->getParent(), dialog->getSlot(i));
        }
        Scale9Sprite* bg = dialog->getBg();
        ASSERT_NE(bg, nullptr);
        // The anchor is moved off the middle for each count, five included, so a width change does
        // not grow the frame evenly to both sides.
        EXPECT_EQ(bg->getAnchorPoint(), Point(0.45f, 0.5f)) << c.count;
        EXPECT_FLOAT_EQ(bg->getContentSize().width, c.count == 5 ? widthBefore : c.frameWidth) << c.count;
        EXPECT_FLOAT_EQ(bg->getContentSize().height, dialog->getBgOriginalSize().height);
    }
}

// The valid range of updateMenuItem is 1 to 5. The values just outside it, 0 and 6, must leave the
// positions and the frame untouched and must not index past the slots.
TEST_F(FunctionMenusTest, ARowOfZeroOrSixChangesNoHolder) {
    RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog());
    // The positions are taken after construction, when the constructor has already placed its four
    // buttons, so they are the result of an earlier valid call and not the bare layout.
    std::vector<Point> before;
    for (int i = 0; i < UPLevelDialog::kSlotCount; ++i)
        before.push_back(dialog->getSlot(i)->getPosition());
    const Size frame = dialog->getBg()->getContentSize();
    for (int count : {0, 6}) {
        dialog->updateMenuItem(count);
        for (int i = 0; i < UPLevelDialog::kSlotCount; ++i)
            EXPECT_EQ(dialog->getSlot(i)->getPosition(), before[static_cast<std::size_t>(i)]) << count;
        EXPECT_EQ(dialog->getBg()->getContentSize(), frame) << count;
    }
}

// The two possible sources of the id get different values, 812 for the player and 0 for the
// building. A button that read the wrong one would therefore show it: function 50 must yield 812,
// the other five 0.
TEST_F(FunctionMenusTest, TheTreasureButtonSendsThePlayersIdAndTheOthersTheSelectedBuilding) {
    player()->SetID(812);
    global()->setbuildValue1(0);
    for (int type : {36, 37, 51, 53, 50, 1}) {
        Dictionary* op = UPLevelDialog::operationFor(type);
        EXPECT_EQ(intOf(op, "operateType"), type);
        EXPECT_EQ(intOf(op, "buildingId"), type == 50 ? 812 : 0) << type;
        EXPECT_EQ(intOf(op, "viewindex"), 1);
    }
}

// Constructing with an id just stores it, here 33. There is no panel until updateCCbi is called,
// so reading slots or cells before that call has nothing to work on.
TEST_F(FunctionMenusTest, TheMarkerFormRecordsTheBuildingAndBuildsNothing) {
    RefPtr<UPLevelDialog> marker = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(33));
    EXPECT_EQ(global()->getbuildValue1(), 33);
    EXPECT_EQ(marker->getPanel(), nullptr);
    EXPECT_EQ(marker->getChildrenCount(), 0u);
}

// Checks the buttons for eleven building types. The cases with id 61 and 62 find a model in the
// building list; those with id 0 are built from the type alone.
TEST_F(FunctionMenusTest, TheRowBuilderGivesEachBuildingTypeItsButtons) {
    auto* mansion = new BuildingModel();
    mansion->autorelease();
    mansion->setBuildId(61);
    mansion->setBuildType(1);
    mansion->setBuildLevel(3);
    // The upgrade flag is what turns the second button into its speed-up form. It does not change
    // the function number, which stays 2 in the table.
    mansion->setUpGradeFlag(true);
    Singleton<BuildListModel>::instance()->insertBuildInfo(mansion);
    auto* upgrading = new BuildingModel();
    upgrading->autorelease();
    upgrading->setBuildId(62);
    upgrading->setBuildType(7);
    upgrading->setBuildLevel(3);
    // An upgrading building that is not the mansion gets no speed-up button: its row is still 1
    // and 7.
    upgrading->setUpGradeFlag(true);
    Singleton<BuildListModel>::instance()->insertBuildInfo(upgrading);
    const struct {
        int id;
        int type;
        std::vector<int> functions;
    } cases[] = {
        {61, 1, {1, 2, 3, 4, 44}}, {62, 7, {1, 7}},      {0, 102, {35}},
        {0, 12, {1, 14}},          {0, 2, {1}},          {0, 6, {39, 6}},
        {0, 10, {1, 10}},          {0, 13, {1, 15, 42}}, {0, 14, {1, 20, 46, 47}},
        {0, 16, {1, 32, 33}},      {0, 17, {}},
    };
    // Player level and stored building value are fixed before the loop, so the rows do not depend
    // on what ran earlier.
    global()->setbuildValue(0);
    player()->setLevel(10);
    for (const auto& c : cases) {
        // The order of the next four calls matters: the constructor records the id, updateCCbi
        // creates the panel with its slots, setBuildType selects the row, and initinfo fills the
        // slots from both.
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(c.id));
        dialog->updateCCbi();
        dialog->setBuildType(c.type);
        dialog->initinfo();
        // Reads the row as a player sees it. A cell in a hidden slot does not count, and a visible
        // slot without a cell is passed over, so type 17 gives an empty list.
        std::vector<int> shown;
        for (int slot = 0; slot < UPLevelDialog::kSlotCount; ++slot)
            if (dialog->getSlot(slot)->isVisible() && dialog->getCell(slot))
                shown.push_back(dialog->getCell(slot)->getType());
        EXPECT_EQ(shown, c.functions) << c.type;
        // The upgrading mansion's second button is the speed-up form of 2.
        if (c.type == 1) {
            EXPECT_EQ(dialog->getCell(1)->getLabel()->getString(), languageText("accelete"));
        }
        if (c.type == 102) {
            EXPECT_TRUE(dialog->getNameLabel()->isVisible());
        }
    }
}

// Covers three states of a platform: no roster at all, a roster with nobody on this platform, and
// a general placed on it. The first gives no buttons, the second gives the equipment button.
TEST_F(FunctionMenusTest, AGeneralPlatformsRowNamesTheGeneralPlacedOnIt) {
    GeneralListModel* generals = Singleton<GeneralListModel>::instance();
    // Returns the dialog together with the function numbers, because the caller still reads a
    // cell's label afterwards and the cells live as long as the dialog does.
    auto rowOf = [](long buildingId) {
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(buildingId));
        dialog->updateCCbi();
        dialog->setBuildType(18);
        dialog->initinfo();
        std::vector<int> shown;
        for (int slot = 0; slot < UPLevelDialog::kSlotCount; ++slot)
            if (dialog->getSlot(slot)->isVisible() && dialog->getCell(slot))
                shown.push_back(dialog->getCell(slot)->getType());
        return std::make_pair(dialog, shown);
    };
    // No general at all: no buttons.
    generals->setGeneralListInfo(nullptr);
    EXPECT_TRUE(rowOf(70).second.empty());
    // General 7 has the platform's building id 70 as its location, general 8 has 0. Platform 71
    // thus matches nobody although the roster is not empty.
    RefPtr<Object> roster = CJsonReader::CJsonToObject(
        R"([{"GeneralId":"7","GeneralType":"101","Location":"70"},
            {"GeneralId":"8","GeneralType":"102","Location":"0"}])");
    generals->setGeneralListInfo(dynamic_cast<Array*>(roster.get()));
    // The placement look-up has to work before the rows can mean anything, so a failure here ends
    // the test.
    ASSERT_EQ(generals->getGeneralIdByBuildindId(70), 7);
    // A platform without a general: only the equipment button.
    EXPECT_EQ(rowOf(71).second, std::vector<int>({18}));
    // The platform of general 7: its name (function 16, the general's type as value), then equipment.
    auto [dialog, shown] = rowOf(70);
    EXPECT_EQ(shown, std::vector<int>({16, 18}));
    // The caption comes from the general's type 101 and not from its id 7, so the name is looked
    // up with the type.
    EXPECT_EQ(dialog->getCell(0)->getLabel()->getString(), texts()->getGeneralNameByType(101));
    // The roster belongs to a singleton that outlives this test, so it is emptied again.
    generals->setGeneralListInfo(nullptr);
}

// Builds the row of building 64, of type 7, while both the guide and the task guide want to point
// at it, then checks where the two marks stand, that they can be removed, and that another target
// type leaves the hand out.
TEST_F(FunctionMenusTest, TheRowsGuidePointerAndTaskHandStandOnTheDialog) {
    LanguageManager* texts = ::texts();
    UserDefault* settings = UserDefault::sharedUserDefault();
    // The guide's progress is stored per server and user, so the keys carry this prefix; without
    // it the settings would not be the ones the dialog reads.
    const std::string prefix = texts->getServerIdAndUserId();
    auto* barracks = new BuildingModel();
    barracks->autorelease();
    barracks->setBuildId(64);
    barracks->setBuildType(7);
    barracks->setBuildLevel(3);
    Singleton<BuildListModel>::instance()->insertBuildInfo(barracks);
    // Between the guide's hands 2 and 3 the barracks' formation button is pointed at.
    settings->setIntegerForKey((prefix + "hand2").c_str(), 1);
    settings->setIntegerForKey((prefix + "hand3").c_str(), 0);
    TaskIndexController* task = tasks();
    // The task guide leads to the barracks' second button.
    task->updateTaskData(1, 7, 2, 0, 0, 64, 0);
    RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(64));
    dialog->updateCCbi();
    dialog->setBuildType(7);
    dialog->initinfo();
    Node* panel = dialog->getPanel();
    ASSERT_NE(panel, nullptr);
    // The pointer is looked up on the dialog's own panel and not on a guide layer, so it moves and
    // closes together with the row.
    Node* pointer = panel->getChildByTag(NewIndexController::kGuidePointerTag);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getZOrder(), 1000);
    EXPECT_EQ(guide()->getPointerStep(), 57);
    Node* hand = panel->getChildByTag(TaskIndexController::kTaskHandTag);
    ASSERT_NE(hand, nullptr);
    // The icon's place is converted with the slot as reference, the same slot the cell hangs in.
    // The hand stands 5 to the left of that point and 10 above it.
    const Point icon = NewIndexController::getObjPoint(dialog->getCell(1)->getIcon(), dialog->getSlot(1));
    EXPECT_EQ(hand->getPosition(), icon + Point(-5, 10));
    // Both go with the guide's clean-ups, though they stand on the dialog.
    guide()->removeNewIndex();
    task->removeTaskHand();
    EXPECT_EQ(panel->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    EXPECT_EQ(panel->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // A task guide that leads to another building type puts no hand on this one.
    task->updateTaskData(1, 13, 2, 0, 0, 64, 0);
    RefPtr<UPLevelDialog> other = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(64));
    other->updateCCbi();
    other->setBuildType(7);
    other->initinfo();
    EXPECT_EQ(other->getPanel()->getChildByTag(TaskIndexController::kTaskHandTag), nullptr);
    // Task data and user settings outlast the dialog, so both are put back; left in place they
    // would draw marks into menus built later.
    task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    settings->setIntegerForKey((prefix + "hand2").c_str(), 0);
}

// The order of the rules: mark 101 gives 0 whatever the counts are, then any interaction gives 1,
// then unread messages give 2, and otherwise it is 0. So 2 interactions with 3 unread yield 1, not
// 2.
TEST_F(FunctionMenusTest, TheFriendListSwitchFollowsTheCountsUnlessTheGuideLeads) {
    const struct {
        int interactions, unread, mark, expected;
    } cases[] = {{2, 3, 0, 1}, {0, 3, 0, 2}, {0, 0, 0, 0}, {2, 3, 101, 0}, {0, 3, 101, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MainRole::friendSwitchFor(c.interactions, c.unread, c.mark), c.expected)
            << c.interactions << " " << c.unread << " " << c.mark;
}

TEST_F(FunctionMenusTest, TheChatBubbleOpensTheFriendListWithItsUnreadChats) {
    Recorder recorder;
    GameEventListener::shareGameEventListener()->addEventListener(
        &recorder, callfuncO_selector(Recorder::onEvent), "OPEN_FRIENDLIST", nullptr);
    // No interactions but 3 unread messages select switch 2, and the entry in the unread chats is
    // what makes the bubble appear. All three are set before the menu is created.
    global()->setUnGetInteractionNum(0);
    global()->setUnReadFriendNum(3);
    global()->setUnReadFriChat(5, 2);
    MainRole* menu = MainRole::create();
    ASSERT_NE(menu, nullptr);
    bottom->addChild(menu, 0, MainRole::kTag);
    ASSERT_NE(menu->getChatBubble(), nullptr);
    XCustomButton* bubble = menu->getChatBubble();
    // Calling this again while chats are still unread must keep the existing bubble; a new one
    // would leave pointers to the old bubble stale and might stack two on the button.
    menu->initBtnPaopao();
    EXPECT_EQ(menu->getChatBubble(), bubble);
    EXPECT_EQ(bubble->getParent(), menu->getCell(4));

    // The friends button itself: switch 2, no unread-chat key.
    menu->menuMessCallback4(Integer::create(28));
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(intOf(recorder.events[0].get(), "switchID"), 2);
    EXPECT_EQ(recorder.events[0]->objectForKey("openUnReadChat"), nullptr);
    // The layer held the menu, so neither this menu nor its bubble may be used after the callback.
    // The second half needs a new menu for that reason.
    EXPECT_EQ(bottom->getChildByTag(MainRole::kTag), nullptr);

    MainRole* again = MainRole::create();
    bottom->addChild(again, 0, MainRole::kTag);
    again->clickBtnPaopao();
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(intOf(recorder.events[1].get(), "operateType"), 28);
    // This key is what sets the bubble's event apart from the friends button's, where it is
    // absent; both carry the same event name.
    EXPECT_EQ(intOf(recorder.events[1].get(), "openUnReadChat"), 1);
    // The recorder is a local object, so it has to be unregistered before the test returns, or a
    // later event would call into a dead stack frame.
    GameEventListener::shareGameEventListener()->removeEventListener(&recorder, "OPEN_FRIENDLIST");
}

// Both buttons clear the guide's mark and close the open panels, in opposite order. The panel's
// close is the one moment where the difference can be seen, so the watcher reads the mark there.
TEST_F(FunctionMenusTest, TheShopButtonReportsItsSlotBeforeClosingThePanelsAndTheFriendsButtonAfter) {
    // A panel open under the menu notes the guide's mark as it closes.
    struct Watcher : BaseView {
        // Stays -1 if close is never called, which matches neither expected value and so exposes a
        // panel that was not closed.
        int seen = -1;
        void close() override {
            // The mark is read before the base class closes the panel, so nothing done by the base
            // close can change what is noted.
            seen = tasks()->getNumbyTag("markflag");
            BaseView::close();
        }
    };
    const struct {
        int slot;
        int seen; // the mark the panel's close saw: cleared first, or still standing
    } cases[] = {{5, 0}, {4, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // The fifth argument is the mark. It is set to 101 again in each pass because either
        // callback leaves it at 0.
        tasks()->updateTaskData(1, 1, 9, 0, 101, 0, 0);
        // The extra reference keeps the panel alive after it was closed, so its note can still be
        // read.
        RefPtr<Watcher> panel = RefPtr<Watcher>::adopt(new Watcher());
        panels()->PopUpView(panel.get(), 9999, {.title = ""});
        MainRole* menu = MainRole::create();
        ASSERT_NE(menu, nullptr);
        bottom->addChild(menu, 0, MainRole::kTag);
        if (c.slot == 5)
            menu->menuMessCallback5(nullptr);
        else
            menu->menuMessCallback4(Integer::create(28));
        EXPECT_EQ(panel->seen, c.seen);
        // After the callback the mark is 0 for both slots. They differ in when it is cleared, not
        // in whether it is.
        EXPECT_EQ(tasks()->getNumbyTag("markflag"), 0);
        bottom->removeAllChildrenWithCleanup(true);
    }
    panels()->removeAllView();
}

// The friends button carries two independent children, the blink mark and the chat bubble. The
// child count shows that repeated resets add no second mark and that removing the bubble leaves
// the mark in place.
TEST_F(FunctionMenusTest, TheBubbleGoesWhenNoChatIsLeftAndTheBlinkComesOnce) {
    global()->setUnReadFriChat(5, 2);
    global()->setUnRFriendNum(1);
    RefPtr<MainRole> menu(MainRole::create());
    ASSERT_NE(menu->getChatBubble(), nullptr);
    MessCell* friends = menu->getCell(4);
    ASSERT_NE(friends->getChildByTag(MainRole::kBlinkTag), nullptr);
    const unsigned int children = friends->getChildrenCount();
    // Both resets want the same mark on the same button, so calling one after the other is where a
    // duplicate would appear.
    menu->resetFriApply();
    menu->resetInteractionNum();
    EXPECT_EQ(friends->getChildrenCount(), children);
    // The bubble depends on the dictionary of unread chats and not on a count. Emptying it does
    // nothing by itself; the next initBtnPaopao removes the bubble.
    global()->getUnReadFriChat()->removeAllObjects();
    menu->initBtnPaopao();
    EXPECT_EQ(menu->getChatBubble(), nullptr);
    // Exactly one child fewer: the bubble is gone and the blink mark still stands.
    EXPECT_EQ(friends->getChildrenCount(), children - 1);
}

// The start tab is found in two steps. Free trainings select tab 1 if the ground is open and
// training is possible, otherwise 0. Then mark 101 with button 1 may replace it by the tab number
// less one, provided that page exists. With 2 free trainings and tab number 3 the result goes from
// 1 to 2.
TEST_F(FunctionMenusTest, TheGeneralsWindowsStartTabFollowsTheGroundTheFreeTrainingsAndTheGuide) {
    struct Case {
        bool open, canTrain;
        int freeTrain, mark, tTag, tabTag, tab;
    };
    const Case cases[] = {
        {true, true, 1, 0, 0, 0, 1},    // free training left: the training tab
        {true, true, 0, 0, 0, 0, 0},    // none left: the details
        {true, false, 3, 0, 0, 0, 0},   // training not available
        {true, true, 2, 101, 1, 3, 2},  // the guide from this button: its tab
        {true, true, 0, 101, 1, 2, 1},  //
        {true, true, 2, 101, 1, 0, 1},  // "tabtag" 0: no override
        {true, true, 2, 101, 2, 3, 1},  // led from another button: no override
        {true, true, 2, 100, 1, 3, 1},  // another guide mark: no override
        {false, true, 5, 0, 0, 0, 0},   // ground closed: the details whatever the free trainings
        {false, true, 0, 101, 1, 2, 1}, // two pages: "tabtag" 1 or 2 only
        {false, true, 0, 101, 1, 1, 0}, //
        {false, true, 0, 101, 1, 3, 0}, //
    };
    for (const Case& c : cases) {
        // The inputs are joined into the trace because the cases have no names; a failure then
        // shows which row of the table it was.
        SCOPED_TRACE(std::to_string(c.open) + "/" + std::to_string(c.canTrain) + "/" +
                     std::to_string(c.freeTrain) + "/" + std::to_string(c.mark) + "/" +
                     std::to_string(c.tTag) + "/" + std::to_string(c.tabTag));
        EXPECT_EQ(MainRole::generalWindowTab(c.open, c.canTrain, c.freeTrain, c.mark, c.tTag, c.tabTag),
                  c.tab);
    }
}

namespace {

// Reads the recorded training reply as one string. If the file cannot be opened the result is
// empty rather than an error, so a wrong data path shows up later, in the checks on the training
// page.
std::string trainingBody() {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/buildings/15092.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lord's menu on the city map of the sample assets, its training ground open or not.
class GeneralsWindowTest : public FunctionMenusTest {
protected:
    void SetUp() override {
        // The base set-up supplies the bottom layer and the scene that the lines below build on.
        FunctionMenusTest::SetUp();
        Singleton<TimerManager>::instance()->openTimer();
        // The guide draws its mask and pointer into this layer, so the tests can look for them
        // there by tag.
        guide = Layer::create();
        Director::sharedDirector()->getRunningScene()->addChild(guide);
        global()->setGuideLayer(guide);
        map = NewCityLayer::create(true);
        // A failed assertion here skips the test body but TearDown still runs, which is why the
        // map is checked for null there.
        ASSERT_NE(map, nullptr);
        Director::sharedDirector()->getRunningScene()->addChild(map);
        // The menu is not given the map; registering it with the context is how code without a
        // pointer to it gets there.
        Singleton<CityContext>::instance()->setCityMapLayer(map);
        settle(1);
    }
    // Undoes the set-up in an order that matters: open windows go while the map and guide layer
    // are still registered, then the global pointers are cleared, then the nodes are removed, so
    // no global pointer is left on a removed node. The base comes last.
    void TearDown() override {
        task()->updateTaskData(0, 0, 0, 0, 0, 0, 0);
        global()->setFreeTrainNum(0);
        panels()->removeAllView();
        Singleton<CityContext>::instance()->setCityMapLayer(nullptr);
        global()->setGuideLayer(nullptr);
        if (map) map->removeFromParentAndCleanup(true);
        guide->removeFromParentAndCleanup(true);
        FunctionMenusTest::TearDown();
    }
    static TaskIndexController* task() { return tasks(); }
    // Touches the lord's menu's generals button; the window it opened.
    xTab* openFromMenu() {
        MainRole* menu = MainRole::create();
        if (!menu) return nullptr;
        bottom->addChild(menu, 0, MainRole::kTag);
        // Cell 1 is the generals button. The click runs the same path as a touch, including the
        // choice of the start tab.
        menu->getCell(1)->click();
        // Null if no window with id 553 opened or if it is no tab window, so callers assert on the
        // result before using it.
        return dynamic_cast<xTab*>(panels()->getPanelById(553));
    }
    // The frame's close button, as the player touches it.
    void closeWindow() {
        XCustomButton* close = panels()->getSystemCloseBtn(553);
        // These assertions leave just this helper; the calling test goes on with its own checks
        // afterwards.
        ASSERT_NE(close, nullptr);
        testsupport::tap(1, testsupport::centreOf(close));
        settle(1);
        ASSERT_EQ(panels()->getPanelById(553), nullptr);
    }
    // This member hides the free function of the same name, so tests in this fixture write
    // ::guide() for the controller and the plain name for the layer.
    Layer* guide = nullptr;
    NewCityLayer* map = nullptr;
};

} // namespace

// Opens the window with the ground open and then closed, with the same 2 free trainings. Pages,
// button count, start tab and the request for training data must all follow the ground and not the
// free trainings.
TEST_F(GeneralsWindowTest, TheTrainingPageIsTheSecondTabOnlyWhileTheTrainingGroundIsOpen) {
    // Opening or closing type 14 has a visible effect just when the sample city contains such a
    // building, so that is made sure of first.
    ASSERT_NE(map->getBuildingByType(14, 1), nullptr);
    // The hub's last operation is kept to show afterwards that opening the window did not go
    // through the hub.
    const int operations = map->getBuildLayerController()->getOperateType();
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        map->setBuildOpen(14, open);
        global()->setFreeTrainNum(2);
        // The peer counts over the whole test, so each pass compares with the count at its own
        // start.
        const std::size_t infos = game.countOf(TrainingPanel::kInfoType);
        xTab* window = openFromMenu();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(dynamic_cast<GeneralDetailsInfo*>(window->getViewByIndex(0)), nullptr);
        if (open) {
            EXPECT_NE(dynamic_cast<TrainingPanel*>(window->getViewByIndex(1)), nullptr);
            EXPECT_NE(dynamic_cast<GeneralForward*>(window->getViewByIndex(2)), nullptr);
            // Free trainings left: it starts on the training page, which asks for its data.
            EXPECT_EQ(window->getCurrentIndex(), 1);
        } else {
            EXPECT_NE(dynamic_cast<GeneralForward*>(window->getViewByIndex(1)), nullptr);
            // With the ground closed the forward page moves up to index 1, so a fixed index must
            // not be used to reach it.
            EXPECT_EQ(window->getViewByIndex(2), nullptr);
            EXPECT_EQ(window->getCurrentIndex(), 0);
        }
        EXPECT_EQ(window->getButtonCount(), open ? 3 : 2);
        // Gives a request time to arrive. Without the wait the closed case would report zero
        // requests even if one were on its way.
        settle(20);
        EXPECT_EQ(game.countOf(TrainingPanel::kInfoType) - infos, open ? 1u : 0u);
        // Opened by the menu itself, not through the hub's operation 100.
        EXPECT_EQ(map->getBuildLayerController()->getOperateType(), operations);
        closeWindow();
    }
}

// Follows one guided training from the generals button to the window's close: the start tab, the
// marks over the rapid button, the pointer to the close button, and then the single task update
// when the window goes.
TEST_F(GeneralsWindowTest, TheGuidedTrainingEndsAtTheWindowsCloseWhichTakesTheGuidesMarksAway) {
    map->setBuildOpen(14, true);
    // Both replies are prepared before the window opens, because the training page asks for its
    // data as soon as it is shown.
    game.accept(TrainingPanel::kInfoType, trainingBody());
    game.accept(TrainingPanel::kRapidType,
                R"({"IsOverFlow":"0","CDValue":"0","Multiple":"1","TrainExp":"30",)"
                R"("CostValue":"5","General":{"GeneralId":"502","ExpValue":"60","GeneralLevel":"1"}})");
    // Enough gold for the rapid training, whose button is asserted to be enabled before it is
    // tapped.
    player()->setGold(100000);
    NewIndexController* pointer = ::guide();
    // The guide leads from the generals button to the training tab.
    task()->updateTaskData(1, 14, 1, 2, 101, 0, 0);
    xTab* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentIndex(), 1);
    auto* training = dynamic_cast<TrainingPanel*>(window->getViewByIndex(1));
    ASSERT_NE(training, nullptr);
    // The marks and the button's state come with the reply, so nothing on the page may be checked
    // while the request is pending.
    ASSERT_TRUE(pumpUntil([&] { return !training->isRequestPending(); }));
    // The information reply put the guide's mask and pointer over the rapid-training button.
    ASSERT_NE(guide->getChildByTag(999), nullptr);
    ASSERT_NE(guide->getChildByTag(111), nullptr);
    ASSERT_TRUE(training->getRapidButton()->getEnabled());
    testsupport::tap(1, testsupport::centreOf(training->getRapidButton()));
    // Waits for both the request's arrival at the peer and the end of the pending state. The count
    // alone would be reached before the reply has been handled.
    ASSERT_TRUE(pumpUntil(
        [&] { return game.countOf(TrainingPanel::kRapidType) == 1 && !training->isRequestPending(); }));
    // The accepted rapid training points at the window's close button.
    EXPECT_EQ(pointer->getPointerDirection(), 7);
    EXPECT_EQ(pointer->getPointerTipId(), 81);
    // A lord's menu shown meanwhile goes with the window.
    RefPtr<MainRole> shown(MainRole::create());
    bottom->addChild(shown.get(), 0, MainRole::kTag);
    // The counters are read right before closing, so a difference of 1 belongs to the close and
    // not to the training before it.
    const int updates = task()->getUpdates();
    const int pointings = pointer->getTaskIconPointings();
    // Marks placed after the close use the same tags, so a look-up by tag could not tell old from
    // new. The weak pointers identify the old nodes and become null if those are destroyed.
    WeakPtr<Node> oldMask(guide->getChildByTag(999));
    WeakPtr<Node> oldPointer(guide->getChildByTag(111));
    closeWindow();
    // The window's marks go; what stands now points at the task icon.
    EXPECT_TRUE(!oldMask.get() || !oldMask.get()->getParent());
    EXPECT_TRUE(!oldPointer.get() || !oldPointer.get()->getParent());
    // A new pointer is not required here; if one stands, it has to be the one with tip 54.
    if (auto* next = dynamic_cast<NewIndexCell*>(guide->getChildByTag(111))) {
        EXPECT_EQ(next->getTipId(), 54);
    }
    EXPECT_EQ(task()->getUpdates(), updates + 1);
    EXPECT_EQ(pointer->getTaskIconPointings(), pointings + 1);
    EXPECT_EQ(shown->getParent(), nullptr);
}

// The counterpart of the guided close: if one of its conditions is missing, closing the window
// makes no task update, no pointing at the task icon, and leaves a shown menu in place.
TEST_F(GeneralsWindowTest, WithoutTheGuideOrTheTrainingPageClosingLeavesTheGuidesMarks) {
    NewIndexController* pointer = ::guide();
    struct Case {
        bool open;
        int mark, tabTag;
    };
    // Not led to the training tab; led, but the ground closed (no training page, no close step).
    for (const Case& c : {Case{true, 0, 0}, Case{true, 101, 1}, Case{false, 101, 2}}) {
        SCOPED_TRACE(std::to_string(c.open) + "/" + std::to_string(c.mark) + "/" + std::to_string(c.tabTag));
        map->setBuildOpen(14, c.open);
        task()->updateTaskData(1, 14, 1, c.tabTag, c.mark, 0, 0);
        xTab* window = openFromMenu();
        ASSERT_NE(window, nullptr);
        settle(20);
        // Read after settling, so marks and updates caused by opening the window are already in
        // the baseline.
        const int pointings = pointer->getTaskIconPointings();
        const int updates = task()->getUpdates();
        RefPtr<MainRole> shown(MainRole::create());
        bottom->addChild(shown.get(), 0, MainRole::kTag);
        closeWindow();
        EXPECT_EQ(pointer->getTaskIconPointings(), pointings);
        EXPECT_EQ(task()->getUpdates(), updates);
        EXPECT_EQ(shown->getParent(), bottom);
        // The menu is expected to survive the close, so it has to be taken away by hand before the
        // next pass adds another under the same tag.
        bottom->removeAllChildrenWithCleanup(true);
    }
}

// Taps the vassal building once with an accepted and once with a refused reply. The menu, the
// stored count and the message depend on the reply's flag; the order of the cases matters, since
// the second relies on data stored by the first.
TEST_F(FunctionMenusTest, TheVassalBuildingsMenuComesOnlyWithAnAccepted15126) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    // The context gets a plain pointer to a hub owned by this test, so it is cleared again at the
    // end, before the hub goes.
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    const struct {
        const char* name;
        int flag;
        bool menu;
        int stored;
    } cases[] = {{"accepted", 1, true, 3}, {"refused with flag 2", 2, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bottom->removeAllChildrenWithCleanup(true);
        // -1 marks that no reply was handled. An accepted reply replaces it by the number of
        // entries, here 3, while a refusal leaves it.
        global()->setbuildValue(-1);
        // Copied so that the script holds its own value; the script stays with the peer after this
        // pass of the loop.
        const int flag = c.flag;
        game.setScript(BuildLayerController::kVassalInfoType, [flag](const GamePeer::Message& m) {
            return std::vector<std::string>{
                GamePeer::replyJson(m, flag, R"({"Revenge": [{"UserId": 1}, {"UserId": 2}, {"UserId": 3}]})",
                                    R"({"-1":"refused"})")};
        });
        const std::size_t before = game.countOf(BuildLayerController::kVassalInfoType);
        RefPtr<NewBuilding> building(NewBuilding::create(BuildLayerController::kVassalBuildType, true));
        hub->showBuildButtomMenuItem(building.get());
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(BuildLayerController::kVassalInfoType) == before + 1; }));
        // The reply's mark: the count stored, or the refusal's message as a toast.
        ASSERT_TRUE(pumpUntil([&] {
            if (c.menu) return global()->getbuildValue() != -1;
            for (CustomTip* tip : runningToasts())
                if (tip->getText() == "refused") return true;
            return false;
        }));
        EXPECT_EQ(bottom->getChildByTag(BuildLayerController::kBuildMenuTag) != nullptr, c.menu);
        EXPECT_EQ(global()->getbuildValue(), c.stored);
        // The resistance data are the accepted reply's; a refusal keeps them.
        EXPECT_EQ(storedRevengeCount(), 3);
    }
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
}

// A 15126 answered after another building was tapped stores its data and leaves that building's menu,
// in time and after its time-out; with the office still selected its menu comes.
TEST_F(FunctionMenusTest, ALateVassalReplyStoresItsDataAndLeavesTheMenuOfTheBuildingTappedSince) {
    RefPtr<BuildLayerController> hub(BuildLayerController::create());
    Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    const struct {
        const char* name;
        bool otherTapped;
        bool late;
    } cases[] = {{"another building tapped", true, false},
                 {"another building tapped, late", true, true},
                 {"the office still selected", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bottom->removeAllChildrenWithCleanup(true);
        // Count and resistance data are both reset, so finding 3 afterwards proves that this
        // pass's late reply was handled.
        global()->setbuildValue(-1);
        Singleton<GeneralListModel>::instance()->setResistInfo(nullptr);
        game.accept(BuildLayerController::kVassalInfoType,
                    R"({"Revenge": [{"UserId": 1}, {"UserId": 2}, {"UserId": 3}]})");
        RefPtr<NewBuilding> office(NewBuilding::create(BuildLayerController::kVassalBuildType, true));
        RefPtr<NewBuilding> other(NewBuilding::create(2, true));
        const std::size_t before = game.countOf(BuildLayerController::kVassalInfoType);
        // Holding has to begin before the tap; otherwise the reply could arrive before the other
        // building is selected.
        game.holdReplies(true);
        hub->showBuildButtomMenuItem(office.get());
        ASSERT_TRUE(
            pumpUntil([&] { return game.countOf(BuildLayerController::kVassalInfoType) == before + 1; }));
        // One second beyond the request's time limit, so the reply comes when the waiting has
        // already been given up.
        if (c.late) stepSeconds(BaseView::requestTimeout() + 1);
        Node* shown = nullptr;
        if (c.otherTapped) {
            // The building of type 2 gets its menu at once although replies are still held, so
            // that menu can be noted before the late reply is let through.
            hub->showBuildButtomMenuItem(other.get());
            shown = bottom->getChildByTag(BuildLayerController::kBuildMenuTag);
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(hub->getSelectedBuilding(), other.get());
        }
        game.holdReplies(false);
        // Exactly one reply was waiting, the office's; tapping the other building had sent no
        // request that was held.
        EXPECT_EQ(game.releaseHeld(), 1u);
        ASSERT_TRUE(pumpUntil([&] { return global()->getbuildValue() != -1; }));
        // Leaves time for a wrongly built second menu to appear before the layer is examined.
        settle();
        EXPECT_EQ(global()->getbuildValue(), 3);
        EXPECT_EQ(storedRevengeCount(), 3);
        Node* menu = bottom->getChildByTag(BuildLayerController::kBuildMenuTag);
        ASSERT_NE(menu, nullptr);
        if (c.otherTapped) {
            // Compares the node itself, so a menu that was torn down and rebuilt for the same
            // building would fail as well.
            EXPECT_EQ(menu, shown);
        }
        EXPECT_EQ(hub->getBuildButtomMenu(), menu);
        // One child means that the late reply did not add its menu beside the one already shown.
        EXPECT_EQ(bottom->getChildrenCount(), 1u);
    }
    Singleton<CityContext>::instance()->setBuildLayerController(nullptr);
}

// Hands parsed replies straight to the dialog's handler. Buttons 22 and 23 need an existing
// legion, and a flag other than 1 gives no buttons and sets no membership, even if its body says
// that a legion exists.
TEST_F(FunctionMenusTest, TheLegionAnswerGivesTheLegionHallItsButtons) {
    const struct {
        const char* reply;
        std::vector<int> functions;
        bool hasLegion;
    } cases[] = {
        {R"({"flag":1,"body":{"IsExisted":"1","DevoteCurrent":"35"}})", {1, 21, 22, 23}, true},
        {R"({"flag":1,"body":{"IsExisted":"0","DevoteCurrent":"0"}})", {1, 21}, false},
        {R"({"flag":2,"body":{"IsExisted":"1","DevoteCurrent":"35"}})", {}, false},
    };
    for (const auto& c : cases) {
        // Membership is kept in two places, the player and the legion controller. Both are reset
        // so that a true from the first case cannot carry over to the later ones.
        player()->setHasLegion(false);
        Singleton<LegionController>::instance()->setHasLegion(false);
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(0));
        dialog->updateCCbi();
        // Held for the whole pass, because the handler gets a plain pointer into it.
        RefPtr<Object> reply = CJsonReader::CJsonToObject(c.reply);
        dialog->LegionInfoBack(dynamic_cast<Dictionary*>(reply.get()));
        std::vector<int> shown;
        for (int slot = 0; slot < UPLevelDialog::kSlotCount; ++slot)
            if (dialog->getSlot(slot)->isVisible() && dialog->getCell(slot))
                shown.push_back(dialog->getCell(slot)->getType());
        EXPECT_EQ(shown, c.functions) << c.reply;
        EXPECT_EQ(player()->getHasLegion(), c.hasLegion) << c.reply;
        EXPECT_EQ(Singleton<LegionController>::instance()->getHasLegion(), c.hasLegion) << c.reply;
    }
}

// Builds the same row once per platform and compares the label positions. The name label shows
// that the phone styling took place, and the title shows that the row builder cancels it.
TEST_F(FunctionMenusTest, TheTitleStandsEightPointsRightOfItsLayoutPlaceOnPhonesAndTablets) {
    // The phone lifts both titles by 5 as it styles them; the row builder then places the title from
    // the layout's place, so it stands where the tablet's does.
    const int platform = Application::getTargetPlatform();
    Point placed[2];
    Point nameLifted[2];
    for (int pad = 0; pad < 2; ++pad) {
        // The platform must be switched before the dialog is created, since the styling is applied
        // while the panel is loaded.
        Application::setTargetPlatform(pad ? SystemStyle::kIPad : platform);
        RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog(0));
        dialog->updateCCbi();
        ASSERT_NE(dialog->getTitleLabel(), nullptr);
        // Taken before initinfo, while the label still stands where the styling put it.
        nameLifted[pad] = dialog->getNameLabel()->getPosition();
        dialog->setBuildType(2);
        dialog->initinfo();
        placed[pad] = dialog->getTitleLabel()->getPosition();
    }
    // The platform is a global setting, so it is put back before the comparisons.
    Application::setTargetPlatform(platform);
    // If the tests ran as a tablet, both passes would be the same and the comparison would prove
    // nothing.
    ASSERT_NE(platform, SystemStyle::kIPad);
    // The lift also moves the label 5 to the left: the phone's place is the tablet's plus (-5, 5).
    EXPECT_EQ(nameLifted[0], nameLifted[1] + Point(-5, 5)) << "the phone's lift";
    EXPECT_EQ(placed[0], placed[1]);
}

// Sets the guide to a step, shows a menu and lets it place its own mark. Steps 6 and 11 must end
// at tips 67 and 75, with pointer kind 5 for both.
TEST_F(FunctionMenusTest, TheGuidesSmithyAndBackpackStepsMaskTheirButtons) {
    const struct {
        int step;
        int tip;
    } cases[] = {{6, 67}, {11, 75}};
    NewIndexController* guide = ::guide();
    Layer* guideLayer = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(guideLayer);
    global()->setGuideLayer(guideLayer);
    for (const auto& c : cases) {
        // The step has to be set before NewindexTask runs, as it picks the button by the current
        // step.
        guide->updateNewTask(c.step, 0);
        RefPtr<MainRole> menu(MainRole::create());
        bottom->addChild(menu.get());
        menu->NewindexTask();
        EXPECT_EQ(guide->getPointerTipId(), c.tip) << c.step;
        EXPECT_EQ(guide->getPointerKind(), 5) << c.step;
        menu->removeFromParentAndCleanup(true);
    }
    // Back to step 0, so the guide does not mark menus that are built afterwards.
    guide->updateNewTask(0, 0);
}

// Calls the row's functions directly with the tablet's scales instead of switching the platform.
// One, three and five buttons stand as on the phone; two and four are spaced differently but still
// evenly around x 300, for example 273 and 327.
TEST_F(FunctionMenusTest, TheTabletsRowSpacesByTheRelativeScaleAndNarrowsTheFrame) {
    const Point p[FunctionButtonRow::kMaxButtons] = {Point(60, 90), Point(180, 90), Point(300, 90),
                                                     Point(420, 90), Point(540, 90)};
    // Content scale 2, relative scale 1.2.
    const struct {
        int count;
        std::vector<float> xs;
    } cases[] = {
        {1, {300}},
        {2, {276.5f, 323.5f}},
        {3, {180, 300, 420}},
        {4, {150, 273, 327, 450}},
        {5, {60, 180, 300, 420, 540}},
        {0, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        const std::vector<Point> places = FunctionButtonRow::placesFor(c.count, p, true, 2.0f, 1.2f);
        // Counts outside 1 to 5 give an empty list. The sizes are asserted first because the loop
        // below indexes the expected values with the same number.
        ASSERT_EQ(places.size(), c.xs.size()) << c.count;
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_FLOAT_EQ(places[i].x, c.xs[i]) << c.count << " " << i;
    }
    // The frame: the layout's 600 less the whole cell width (90.7 -> 90) x 2.4, moved by 90 x 1.2.
    RefPtr<UPLevelDialog> dialog = RefPtr<UPLevelDialog>::adopt(new UPLevelDialog());
    Scale9Sprite* frame = dialog->getBg();
    // The frame is moved relative to its current place, so that place is read before the call.
    const float x = frame->getPositionX();
    FunctionButtonRow::fitPadFrame(frame, Size(600, 110), 90.7f, 2.4f, 1.2f);
    // 90 x 2.4 = 216, which leaves 384. With the unrounded 90.7 it would be 382.32, so the check
    // also proves the rounding down.
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 600 - 216);
    EXPECT_FLOAT_EQ(frame->getPositionX(), x + 108);
}

// The handler sees the buff list still open; the list closes after it.
class BuffWatcher : public Object {
public:
    // Asks the city's interface at the very moment the handler runs; after the click the list is
    // closed and the order could no longer be seen.
    void onCall(Object*) { openDuringHandler = mainUI && mainUI->IsShowingBuffView(); }
    MainUI* mainUI = nullptr;
    bool openDuringHandler = false;
};

// Opens the buff list twice and clicks a cell each time, first with a handler and then without
// one. Closing the list is thus part of the cell's touch and not tied to a handler being there.
TEST_F(FunctionMenusTest, ATouchClosesAnOpenBuffListAfterTheHandlerRan) {
    Singleton<ChatGlobal>::instance()->init();
    RefPtr<MainUI> ui(MainUI::create());
    Director::sharedDirector()->getRunningScene()->addChild(ui.get());
    // The cell is never given the interface, so registering it with the context is what lets a
    // touch find the open list.
    Singleton<CityContext>::instance()->setMainUI(ui.get());
    RefPtr<Dictionary> body(Dictionary::create());
    RefPtr<Array> rows(Array::create());
    Dictionary* row = Dictionary::create();
    row->setObject(String::create("Lord"), "BuffUser");
    row->setObject(Integer::create(3), "BuffId");
    row->setObject(Integer::create(40), "RestTime");
    row->setObject(Integer::create(1), "BuffType");
    row->setObject(Integer::create(2), "BuffSort");
    row->setObject(Integer::create(5), "ViaId");
    rows->addObject(row);
    body->setObject(rows.get(), "BuffInfo");
    // The list is filled before it is opened, so the view has a row to show.
    Singleton<BuffViewMgr>::instance()->loadData(body.get());
    ui->openBuffViewPanel();
    ASSERT_TRUE(ui->IsShowingBuffView());
    BuffWatcher watcher;
    watcher.mainUI = ui.get();
    RefPtr<MessCell> cell(
        MessCell::create("infoTitle", 1, &watcher, callfuncO_selector(BuffWatcher::onCall)));
    cell->click();
    EXPECT_TRUE(watcher.openDuringHandler);
    EXPECT_FALSE(ui->IsShowingBuffView());
    // A cell without a target closes it too.
    ui->openBuffViewPanel();
    ASSERT_TRUE(ui->IsShowingBuffView());
    RefPtr<MessCell> bare(MessCell::create("infoTitle", 1, nullptr, nullptr));
    bare->click();
    EXPECT_FALSE(ui->IsShowingBuffView());
    // The context holds a plain pointer to an interface owned by this test, so it is cleared
    // before that goes.
    Singleton<CityContext>::instance()->setMainUI(nullptr);
}

// Samples the pulse at two moments: after 0.5 seconds the icon must be larger than 1.3, and after
// 1.1 seconds in all it must be back at 1 with its effect hidden.
TEST_F(FunctionMenusTest, TheFunctionUnlockEffectPulsesTheGeneralsButtonThenStops) {
    RefPtr<MainRole> menu(MainRole::create());
    bottom->addChild(menu.get());
    MessCell* generals = menu->getCell(1);
    ASSERT_NE(generals->getEffect(), nullptr);
    menu->getGeneralAction();
    EXPECT_GT(generals->getEffect()->numberOfRunningActions(), 0u);
    // Small steps of 0.05 seconds let the actions run through their course; one big step could
    // jump over the enlarged phase.
    stepSeconds(0.5, 0.05f);
    EXPECT_GT(generals->getIcon()->getScale(), 1.3f);
    stepSeconds(0.6, 0.05f);
    // Back to its size, the effect stopped and hidden.
    EXPECT_FLOAT_EQ(generals->getIcon()->getScale(), 1.0f);
    EXPECT_FALSE(generals->getEffect()->isVisible());
    // Hiding alone would not do: an action still running on an invisible effect would go on using
    // time each frame.
    EXPECT_EQ(generals->getEffect()->numberOfRunningActions(), 0u);
}

// Plays the general's dialogue to its end at several guide steps. Steps 12, 5 and 1 must update
// the task data again; step 12 is tried with states 1 and 0 to show that the state does not
// decide. Step 7 must not update it.
TEST_F(FunctionMenusTest, AtTheGuidedStepsTheGeneralsDialogueEndRestartsTheStepWhateverItsState) {
    Layer* dialogs = Layer::create();
    Director::sharedDirector()->getRunningScene()->addChild(dialogs, 9);
    global()->setDialogLayer(dialogs);
    const struct {
        int step, state;
        bool restarts; // else the lord's menu comes back
    } cases[] = {{12, 1, true}, {12, 0, true}, {5, 1, true}, {1, 0, true}, {7, 0, false}};
    const Size win = Director::sharedDirector()->getWinSize();
    // Counts on across the cases, so each tap has a touch id of its own.
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " state " << c.state);
        ::guide()->updateNewTask(c.step, c.state);
        ::guide()->setGeneralType(101);
        RefPtr<MainRole> menu(MainRole::create());
        bottom->addChild(menu.get(), 0, MainRole::kTag);
        menu->GeneralTalking();
        auto* dialog = dynamic_cast<GeneralDialog*>(dialogs->getChildByTag(163));
        ASSERT_NE(dialog, nullptr);
        // The test must not keep the dialogue alive, as its destruction is the sign that it has
        // ended. The weak pointer turns null then.
        WeakPtr<GeneralDialog> open(dialog);
        // Read after the dialogue has opened, so updates made by setting the step do not count as
        // a restart.
        const int before = tasks()->getUpdates();
        stepFrames(20, 1.0f / 60);
        // The first tap may only finish the typing; the next ends the dialogue.
        for (int taps = 0; taps < 3 && open.get(); ++taps)
            testsupport::tap(id++, Point(win.width / 2, win.height / 2));
        // Three taps have to be enough; if the dialogue still stands, the check of the restart
        // would be meaningless.
        ASSERT_EQ(open.get(), nullptr);
        EXPECT_EQ(tasks()->getUpdates() > before, c.restarts);
    }
    // The layer belongs to the scene and not to the global state, so the global pointer to it is
    // cleared at the end.
    global()->setDialogLayer(nullptr);
}
