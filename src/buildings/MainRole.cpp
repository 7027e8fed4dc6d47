/*
 * Builds the lord's menu, turns its presses into hub windows, and gives the hub the functions that
 * make the menu or find it by tag. The path runs from create through initMenu to refreshview,
 * which makes the cells, hangs them in the layout's holders, adds the marks and starts a slide
 * whose end calls NewindexTask. A button handler tells the task guide its slot before it opens
 * anything. getGeneralAction plays the unlock effect on the first button and ends in
 * GeneralTalking or stopGetGeneral, which move the guide on.
 */
#include "buildings/MainRole.h"

#include "buildings/BlinkMark.h"
#include "buildings/BottomMenuLayer.h"
#include "buildings/BuildLayerController.h"
#include "buildings/NewBuilding.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Animate.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/GeneralDialog.h"
#include "guide/NewIndexController.h"
#include "guide/NewTaskDialog.h"
#include "guide/TaskIndexController.h"
#include "guide/model/TaskListModel.h"
#include "resources/PathManager.h"
#include "ui/ExclamationBadge.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "mainrole.ccbi";
constexpr int kGuideMark = 101;
// Counts from 1 like the guide's t_tag, so the friends button is m_pCells[3].
constexpr int kFriendsSlot = 4;
constexpr int kFriendsOperation = 28;
constexpr BuildType kTrainingGroundType = 14;
constexpr float kSlideSeconds = 0.2f;

int valueOf(Object* object) {
    auto* value = dynamic_cast<Integer*>(object);
    return value ? value->getValue() : 0;
}

void removeGuideShade() {
    if (Layer* guide = global()->getGuideLayer()) guide->removeChildByTag(MainRole::kGuideShadeTag, true);
}

// A world position and size of a cell's icon; zero without one.
void iconBox(MessCell* cell, Point& position, Size& size) {
    // Without an icon that has a parent the outputs stay as they came in, so callers must pass
    // default-built ones to get the zero.
    Sprite* icon = cell ? cell->getIcon() : nullptr;
    if (!icon || !icon->getParent()) return;
    position = icon->getParent()->convertToWorldSpace(icon->getPosition());
    size = icon->getContentSize();
}
} // namespace

// The hub's lord's menu: every bottom menu goes, the lord's menu comes under its tag.
void BuildLayerController::makeRoleMenu() {
    Layer* layer = global()->getBottomMenuLayer();
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (MainRole* menu = MainRole::create()) layer->addChild(menu, 0, MainRole::kTag);
}

namespace {
// Looks the menu up on each call and keeps no pointer, since makeRoleMenu and the friends button
// both take menus away. Null means the lord's menu is not shown, and the hub functions below then
// do nothing.
MainRole* shownRoleMenu() {
    Layer* layer = BottomMenuLayer::layer();
    return layer ? dynamic_cast<MainRole*>(layer->getChildByTag(MainRole::kTag)) : nullptr;
}
} // namespace

// False leaves at untouched. True only means the menu is up: when the first button has no icon, at
// gets the zero point.
bool BuildLayerController::roleGeneralPos(Point& at) {
    MainRole* role = shownRoleMenu();
    if (!role) return false;
    at = role->getGeneralPos();
    return true;
}

void BuildLayerController::playRoleGeneralAction() {
    if (MainRole* role = shownRoleMenu()) role->getGeneralAction();
}

void BuildLayerController::refreshRoleMenuBubbles() {
    if (MainRole* menu = shownRoleMenu()) menu->initBtnPaopao();
}

void BuildLayerController::roleMenuMailArrived() {
    if (MainRole* menu = shownRoleMenu()) menu->resetUnReadNum();
}

MainRole* MainRole::create() {
    return engine::create<MainRole>(&MainRole::initMenu);
}

// The cells are still held by m_pCells here, because members are destroyed after this body. The
// null checks cover a menu whose initMenu failed before refreshview made them.
MainRole::~MainRole() {
    if (m_pCells[kFriendsSlot - 1]) m_pCells[kFriendsSlot - 1]->stopAllActions();
    if (m_pCells[1]) m_pCells[1]->stopAllActions();
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

bool MainRole::initMenu() {
    if (!BaseView::init()) return false;
    // The friend controller's notices of new applications and interactions.
    on("FRIEND_APPLY_NOTICE", callfuncO_selector(MainRole::onFriendApplyNotice));
    on("FRIEND_INTERACTION_NOTICE", callfuncO_selector(MainRole::onInteractionNotice));
    refreshview();
    return true;
}

// Call it once per menu, as initMenu does: a second run would add another panel beside the first.
void MainRole::refreshview() {
    struct Button {
        const char* key;
        int function;
        SEL_CallFuncO handler;
    };
    static const Button kButtons[kSlotCount] = {
        {"friendGeneralTitle", 100, callfuncO_selector(MainRole::menuMessCallback1)},
        {"changeepuip", 48, callfuncO_selector(MainRole::menuMessCallback2)},
        {"knapsackLabel", 34, callfuncO_selector(MainRole::menuMessCallback3)},
        {"friendListTitle", 28, callfuncO_selector(MainRole::menuMessCallback4)},
        {"mainUIShop", 101, callfuncO_selector(MainRole::menuMessCallback5)},
    };
    // The cells must exist before updateCCbi hangs them and before the marks are put on them. The
    // table's order fixes the slot: entry 1 goes to holder 2, and its handler reports slot 2.
    for (int i = 0; i < kSlotCount; ++i)
        m_pCells[i] =
            MessCell::create(kButtons[i].key, kButtons[i].function, this, kButtons[i].handler, 0, 1, false);
    updateCCbi();
    Global* global = ::global();
    // The badge's offset is 0.4 of the background's size, so a 100 by 80 background gives 40 right
    // and 32 up.
    if (player()->getCanXunlian() && global->getFreeTrainNum() >= 1 && m_pCells[0])
        showGantanhao(m_pCells[0]->getPanel(),
                      m_pCells[0]->getBgPoint() + Point(m_pCells[0]->getBgSize().width * 0.4f,
                                                        m_pCells[0]->getBgSize().height * 0.4f),
                      true);
    if (global->getUnGetInteractionNum() > 0 || global->getUnRFriendNum() >= 1)
        initAnimation(m_pCells[kFriendsSlot - 1].get(), nullptr);
    initBtnPaopao();
    float y = 200;
    // Off the pad the resting height follows the city's task corner: a corner.y of 50 gives 120,
    // and no corner gives 0.
    if (!onPad()) {
        Point corner;
        y = cityPort().taskBottmRightPoint(corner) ? 2.4f * corner.y : 0;
    }
    // NewindexTask comes last because it takes the icons' world positions; run before the slide
    // ends, it would place the guide's marks where the buttons no longer are.
    runAction(Sequence::create(MoveTo::create(kSlideSeconds, Point(0, y)),
                               CallFuncAction::create(this, callfunc_selector(MainRole::NewindexTask)),
                               nullptr));
    if (!m_pPanel) return;
    const Size win = Director::sharedDirector()->getWinSize();
    m_pPanel->ignoreAnchorPointForPosition(false);
    m_pPanel->setAnchorPoint(Point(0.5f, 0.5f));
    m_pPanel->setPosition(Point(win.width / 2, win.height / 2));
    setContentSize(m_pPanel->getContentSize());
    addChild(m_pPanel);
}

void MainRole::updateCCbi() {
    m_pPanel =
        buildLayout(this, {.panel = "MainRole",
                           .file = kLayout,
                           .rows = {node(m_pSlots[0], "1"), node(m_pSlots[1], "2"), node(m_pSlots[2], "3"),
                                    node(m_pSlots[3], "4"), node(m_pSlots[4], "5")},
                           .attach = PanelLayout::Attach::None});
    // The child tag 1 is what setNewIndexPoint looks for in a holder, so the two must change
    // together.
    for (int i = 0; i < kSlotCount; ++i)
        if (m_pSlots[i] && m_pCells[i]) m_pSlots[i]->addChild(m_pCells[i].get(), 1, 1);
}

// With markflag 101 and t_tag 2, slot 2 changes nothing, while slot 3 calls updateTaskData1. A
// t_tag of 0 matches no slot, so any press then makes the call.
void MainRole::updateTaskIndexData(int slot) {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == kGuideMark && task->getNumbyTag("t_tag") != slot)
        task->updateTaskData1();
}

// Without a running hub the request is logged and goes no further. The hold keeps the menu alive
// to the end of the call, should opening the view drop the last other reference.
void MainRole::postNotification(int operateType) {
    RefPtr<MainRole> hold(this);
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(operateType), "operateType");
    params->setObject(Integer::create(m_buildingId), "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    engine::log("buildTypeId=%d,buildingId=%d", operateType, m_buildingId);
    if (BuildLayerController* hub = BuildLayerController::running()) hub->openView(params, 0, 0, nullptr);
}

// The guide's tabtag counts from 1 and the result from 0. With the ground open, a guided tabtag of
// 3 gives tab 2, and a guided 0 falls through to the training rule, where two free trainings give
// tab 1 if training is available. With the ground closed there are only two pages, so a tabtag of
// 3 gives tab 0 and not a page that is missing.
int MainRole::generalWindowTab(bool trainingOpen, bool canTrain, int freeTrain, int markFlag, int tTag,
                               int tabTag) {
    const bool guided = markFlag == kGuideMark && tTag == 1;
    if (trainingOpen) {
        if (guided && tabTag >= 1) return tabTag - 1;
        return canTrain && freeTrain > 0 ? 1 : 0;
    }
    return guided && (tabTag == 1 || tabTag == 2) ? tabTag - 1 : 0;
}

// A building that is absent from the map, or is not a NewBuilding, counts as closed.
bool MainRole::trainingGroundOpen() {
    auto* ground = dynamic_cast<NewBuilding*>(cityPort().cityBuilding(kTrainingGroundType, 1));
    return ground && ground->getBuildOpen();
}

void MainRole::menuMessCallback1(Object*) {
    RefPtr<MainRole> hold(this);
    // Comes before the tags are read below, so the tab is chosen from the task as this call leaves
    // it.
    updateTaskIndexData(1);
    global()->setSelectGenInfo(0);
    const bool training = trainingGroundOpen();
    TaskIndexController* task = tasks();
    const int tab = generalWindowTab(training, player()->getCanXunlian(), global()->getFreeTrainNum(),
                                     task->getNumbyTag("markflag"), task->getNumbyTag("t_tag"),
                                     task->getNumbyTag("tabtag"));
    // From the lord's menu the training page also closes the guide's marks with the window.
    BuildLayerController::openGeneralWindow(training, tab, training);
}

void MainRole::menuMessCallback2(Object*) {
    RefPtr<MainRole> hold(this);
    panels()->removeAllView();
    updateTaskIndexData(2);
    tasks()->updateTreasureDic(nullptr, 0);
    if (BuildLayerController* hub = BuildLayerController::running()) hub->openEquipStrenXianlian(0, 0, 0);
}

void MainRole::menuMessCallback3(Object*) {
    updateTaskIndexData(3);
    removeGuideShade();
    postNotification(34);
}

// The first rule that fits wins. Without the guide's mark, 3 interactions and 5 messages give 1,
// and no interactions with 5 messages give 2; markflag 101 gives 0 in both cases.
int MainRole::friendSwitchFor(int interactions, int unreadMessages, int markFlag) {
    if (markFlag == kGuideMark) return 0;
    if (interactions >= 1) return 1;
    if (unreadMessages >= 1) return 2;
    return 0;
}

Dictionary* MainRole::friendListEvent(bool fromBubble) {
    Global* global = ::global();
    Dictionary* event = Dictionary::create();
    event->setObject(Integer::create(kFriendsOperation), "operateType");
    event->setObject(
        Integer::create(friendSwitchFor(global->getUnGetInteractionNum(), global->getUnReadFriendNum(),
                                        tasks()->getNumbyTag("markflag"))),
        "switchID");
    if (fromBubble) event->setObject(Integer::create(1), "openUnReadChat");
    return event;
}

void MainRole::menuMessCallback4(Object* value) {
    RefPtr<MainRole> hold(this);
    panels()->removeAllView();
    updateTaskIndexData(4);
    // clickBtnPaopao passes -1; null, another number or another type of object is taken as a press
    // on the button itself.
    const bool fromBubble = value && valueOf(value) == -1;
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST",
                                                                 friendListEvent(fromBubble));
    removeFromParentAndCleanup(true);
}

void MainRole::menuMessCallback5(Object*) {
    RefPtr<MainRole> hold(this);
    updateTaskIndexData(5);
    panels()->removeAllView();
    if (BuildLayerController* hub = BuildLayerController::running()) hub->openSuperShop(1);
}

// Brings the bubble into line with the unread chats and can be called repeatedly: with both chats
// and a bubble, or with neither, it changes nothing. A null dictionary counts as no chats.
void MainRole::initBtnPaopao() {
    Dictionary* chats = global()->getUnReadFriChat();
    MessCell* friends = m_pCells[kFriendsSlot - 1].get();
    if (chats && chats->count() > 0) {
        if (m_pChatBubble || !friends) return;
        m_pChatBubble =
            XCustomButton::create(this, callfunc_selector(MainRole::clickBtnPaopao), "ChatEntrance.png",
                                  "ChatEntrance.png", "", "MainUI.plist", -25);
        if (!m_pChatBubble) return;
        m_pChatBubble->setAnchorPoint(Point(0.5f, 0.5f));
        const Point b = friends->getPosition();
        const Size bs = friends->getContentSize();
        const Size size = m_pChatBubble->getContentSize();
        const float y =
            onPad() ? b.y + bs.height + 0.5f * size.height : b.y + 0.8f * bs.height + 0.5f * size.height;
        m_pChatBubble->setPosition(Point(b.x + 0.5f * bs.width, y));
        friends->addChild(m_pChatBubble);
        if (Sprite* dot = Sprite::createWithSpriteFrameName("UIPoint3.png")) {
            dot->setPosition(Point(0.5f * size.width, 0.5f * size.height));
            m_pChatBubble->addChild(dot, 1);
            dot->runAction(
                RepeatForever::create(Animate::create(BlinkMark::framesOf("UIPoint", 0, 3, 0.3f))));
        }
        return;
    }
    if (!m_pChatBubble) return;
    m_pChatBubble->stopAllActions();
    m_pChatBubble->removeFromParentAndCleanup(true);
    // The friends button owned the bubble, so the pointer must not be used after the removal; null
    // also lets the next unread chat make a new one.
    m_pChatBubble = nullptr;
}

void MainRole::clickBtnPaopao() {
    menuMessCallback4(Integer::create(-1));
}

void MainRole::showBtnPaopao(bool show) {
    if (!m_pChatBubble) return;
    m_pChatBubble->setEnabled(show);
    m_pChatBubble->setVisible(show);
}

void MainRole::initAnimation(MessCell* cell, Node*) {
    BlinkMark::addTo(cell, kBlinkTag);
}

// Only adds the mark: a count back at 0 leaves an earlier one as it is.
void MainRole::resetInteractionNum() {
    if (global()->getUnGetInteractionNum() >= 1) initAnimation(m_pCells[kFriendsSlot - 1].get(), nullptr);
}

void MainRole::resetFriApply() {
    if (global()->getUnRFriendNum() >= 1) initAnimation(m_pCells[kFriendsSlot - 1].get(), nullptr);
}

void MainRole::onFriendApplyNotice(engine::Object*) {
    resetFriApply();
}

void MainRole::onInteractionNotice(engine::Object*) {
    resetInteractionNum();
}

void MainRole::resetUnReadNum() {
    global()->getUnRMailNum();
}

void MainRole::NewindexTask() {
    NewIndexController* guide = ::guide();
    const int step = guide->getNewTaskProcessid();
    // Step 6 marks the second button and step 11 the third. There is no return here, so a guided
    // task below can still set its own hand in the same call.
    if (step == 6 || step == 11) {
        removeGuideShade();
        Point position;
        Size size;
        iconBox(m_pCells[step == 6 ? 1 : 2].get(), position, size);
        guide->CreateClipNewindexCell(position, size, 5, step == 6 ? 67 : 75, 0);
    }
    TaskIndexController* task = tasks();
    const int tag = task->getNumbyTag("t_tag");
    if (tag == 0) return;
    Point position;
    Size size;
    // A t_tag of 3 takes m_pCells[2]. A tag above 5, or a cell without an icon, leaves position
    // and size at zero.
    if (tag >= 1 && tag <= kSlotCount) iconBox(m_pCells[tag - 1].get(), position, size);
    const int buildType = task->getNumbyTag("t_buildtype");
    if (buildType != 0 || task->getNumbyTag("markflag") != kGuideMark) return;
    removeGuideShade();
    // From level 6 the task's hand is set 5 left and 7 up of the icon, so an icon at (300, 40)
    // gives (295, 47). Up to level 5 a clip layer gets the icon's box and the guide's pointer its
    // plain position.
    if (player()->getLevel() > 5) {
        task->setRoleHandPos(position + Point(-5, 7), 5, buildType, nullptr);
    } else {
        ClipLayer::create(position, size, nullptr);
        guide->setNewIndexPos1(position, nullptr, nullptr, 5, 80, 0, 0);
    }
}

void MainRole::setNewIndexPoint(Node* holder, float dx, int kind) {
    NewIndexController* guide = ::guide();
    guide->removeNewIndex();
    auto* button = holder ? dynamic_cast<MessCell*>(holder->getChildByTag(1)) : nullptr;
    if (!button || !button->getIcon() || !m_pPanel) return;
    Point p = NewIndexController::getObjPoint(button->getIcon(), holder);
    // On a pad dx is ignored: subtracting (265, -50) moves the pointer 265 left and 50 up.
    // Elsewhere it goes dx right and a fifth of the button's height up.
    p = onPad() ? p - Point(265, -50) : p + Point(dx, button->getContentSize().height / 5);
    guide->setNewIndexPos(p, nullptr, m_pPanel, 5, kind);
}

void MainRole::getGeneralAction() {
    MessCell* first = m_pCells[0].get();
    if (!first) return;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("getFuncPar.plist"));
    if (Node* effect = first->getEffect()) {
        if (auto* sprite = dynamic_cast<Sprite*>(effect))
            sprite->runAction(
                RepeatForever::create(Animate::create(BlinkMark::framesOf("getFunc_", 1, 5, 0.1f))));
    }
    // The follow-up is picked when the sequence is built, from getTempType at that moment, not
    // when the second of scaling ends. Without an icon neither follow-up runs, so the guide stays
    // where it is.
    if (Sprite* icon = first->getIcon())
        icon->runAction(
            Sequence::create(ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 1.0f),
                             CallFuncAction::create(this, guide()->getTempType() == 1
                                                              ? callfunc_selector(MainRole::GeneralTalking)
                                                              : callfunc_selector(MainRole::stopGetGeneral)),
                             nullptr));
}

// The general just presented speaks; the guide moves on (steps 1 and 2 to 2, 5 to 6, a running 12 stays
// at 12). At steps 1, 2, 5 and 12, whatever the state, the dialogue's end restarts the step; at any other
// step it brings the lord's menu back.
void MainRole::GeneralTalking() {
    RefPtr<MainRole> hold(this);
    if (m_pCells[0]) m_pCells[0]->stopParAction();
    removeGuideShade();
    NewIndexController* guide = ::guide();
    const int general = guide->getGeneralType();
    // Taken before updateNewTask, because the dialogue and the choice of its ending go by the old
    // step: from 5 the guide moves to 6, yet the dialogue gets 5.
    const int step = guide->getNewTaskProcessid();
    if (general < 1) return;
    int next = 0;
    if (step == 1 || step == 2) next = 2;
    if (step == 5) next = 6;
    if (step == 12 && guide->getNewTaskProcessidStare() == 0) next = 12;
    if (next > 0) {
        player()->setGuideProcessId(static_cast<unsigned short>(next));
        guide->updateNewTask(next, 0);
    }
    const bool guided = step == 1 || step == 2 || step == 5 || step == 12;
    removeFromParentAndCleanup(true);
    GeneralDialog::create(guide,
                          guided ? callfuncO_selector(NewIndexController::removeAllTaskandNewFrom)
                                 : callfuncO_selector(NewIndexController::showRoleBottomFrom),
                          general, step);
}

// The function-unlock effect's end for anything but a new general: the dialogue of the next step.
void MainRole::stopGetGeneral() {
    RefPtr<MainRole> hold(this);
    if (m_pCells[0]) m_pCells[0]->stopParAction();
    removeGuideShade();
    if (Singleton<TaskListModel>::instance()->getNewIndexDlgById(2)->count() == 0) return;
    NewIndexController* guide = ::guide();
    const int step = guide->getNewTaskProcessid();
    int next = 0;
    if (step == 1 || step == 2) next = 2;
    if (step == 5) next = 6;
    if (step == 12 && guide->getNewTaskProcessidStare() == 0) next = 12;
    // Other steps, and a step 12 whose state is not 0, leave both menu and guide as they are.
    // GeneralTalking differs: once there is a general, its menu goes at any step.
    if (next == 0) return;
    removeFromParentAndCleanup(true);
    guide->updateNewTask(next, 0);
    if (next == 12)
        guide->showNewTaskDlg(12);
    else
        NewTaskDialog::create(guide, callfuncO_selector(NewIndexController::showNewTaskDlgBack), next, 0);
}

// Gives the icon's own origin corner in world space, whereas iconBox converts the icon's position,
// so the two differ unless the anchor is at that corner.
Point MainRole::getGeneralPos() const {
    Sprite* icon = m_pCells[0] ? m_pCells[0]->getIcon() : nullptr;
    return icon ? icon->convertToWorldSpace(Point(0, 0)) : Point();
}
