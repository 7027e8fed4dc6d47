/*
 * Builds the layer of buttons, boxes and icons that lies over the city and keeps its values
 * current. init() runs initLayer() to create the parts from the layout, setInfo() to fill them
 * from PlayerInfo, and registeredEvent() to subscribe to the bus, in that order because each step
 * needs the one before. Later changes arrive as bus events whose boxed numbers the setters unbox
 * and pass to the top bar or a label, while updateTime() drives the clocks from TimerManager. The
 * anchor getters report where the parts lie, which MainCityPort passes on to the guide.
 */
#include "city/MainUI.h"

#include "city/BaoXiangIcon.h"
#include "city/BuffViewMgr.h"
#include "city/CityContext.h"
#include "city/GainGround.h"
#include "city/GetAwardPrompt.h"
#include "city/PingLuanIcon.h"
#include "city/TopUI.h"
#include "core/ActivityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "legion/LegionController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"

#include <algorithm>

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

// Its frames must be in the frame cache before a picture is made by frame name, so initLayer loads
// it ahead of the layout and the buttons.
constexpr const char* kSheet = "MainUI.plist";
// The bus names this layer subscribes, in subscription order, with their handlers.
struct Subscription {
    const char* name;
    engine::SEL_CallFuncO handler;
};
// Handlers expect different arguments. The value setters take a boxed number, refreshBuffList and
// onEmbattledEnd take a dictionary with a "body" entry, and setProtectEndTime and
// refrechGainGround ignore theirs. setName and setCamp have no row, so a changed name or camp has
// to be set by a direct call.
const Subscription kSubscriptions[] = {
    {"214", callfuncO_selector(MainUI::refreshBuffList)},
    {"REFRECH_GRAINGROUND", callfuncO_selector(MainUI::refrechGainGround)},
    {"BROADCAST_PLAYER_LEVEL_CHANGE", callfuncO_selector(MainUI::setLevel)},
    {"BROADCAST_PLAYER_GOLD_CHANGE", callfuncO_selector(MainUI::setGold)},
    {"BROADCAST_PLAYER_COPPER_CHAGE", callfuncO_selector(MainUI::setCopper)},
    {"UPDATA_SHIBINGSHU", callfuncO_selector(MainUI::setBingShu)},
    {"BROADCAST_PLAYER_VIP_CHANGE", callfuncO_selector(MainUI::setVip)},
    {"PLAYER_UPDATE_PROTECTENDTIME", callfuncO_selector(MainUI::setProtectEndTime)},
    {"109", callfuncO_selector(MainUI::getDictionaryVal)},
    {"CHAR_ENTRANCE_ICON", callfuncO_selector(MainUI::setCharPoint)},
    {"UPDATA_PLAYER_FIGHT_POWER", callfuncO_selector(MainUI::updataFightPower)},
    {"UPDATA_PLAYER_ACTION_POINT", callfuncO_selector(MainUI::updataActionPoint)},
    {"120", callfuncO_selector(MainUI::onEmbattledEnd)},
    {"208", callfuncO_selector(MainUI::toWorldBossClose)},
    {"207", callfuncO_selector(MainUI::toWorldBossOpen)},
    {"WORLD_BOSS_RESETSTATE", callfuncO_selector(MainUI::resetWorldBossBtn)},
    {"205", callfuncO_selector(MainUI::toLegionBossOpen)},
    {"206", callfuncO_selector(MainUI::toLegionBossClose)},
    {"CLUB_BOSS_RESETSTATE", callfuncO_selector(MainUI::resetLegionBossBtn)},
    {"ENTER_WORLD_BOSS_ROOM", callfuncO_selector(MainUI::toTouchWorldBossBtn)},
    {"UPDATA_PLAYER_GENERAL_SOUL", callfuncO_selector(MainUI::setJianHun)},
    {"ISCHESTMARK", callfuncO_selector(MainUI::getChestMark)},
    {"SHOW_FULI_PANEL", callfuncO_selector(MainUI::showFuliPanel)},
    {"CLOSE_FULI_PANEL", callfuncO_selector(MainUI::closeFuliPanel)},
    {"REFRECH_FULI_ICON", callfuncO_selector(MainUI::refrechFuli)},
    {"220", callfuncO_selector(MainUI::starLegionWar)},
    {"221", callfuncO_selector(MainUI::endLegionWar)},
};

// The setters take engine objects because the bus calls them too; this lets code here call them
// with a plain int.
engine::Integer* boxed(int value) {
    return engine::Integer::create(value);
}

// Styles a status label: cyan fill with a dark outline, a stroke and a downward shadow.
void styleStatusLabel(engine::LabelTTF* label) {
    if (!label) return;
    SystemStyle* style = ::style();
    const engine::Color3B fill(123, 255, 253);
    const engine::Color3B outline(0, 34, 32);
    style->setDefaultFontEx(label, style->getLabelDefaultFontSize(), fill, outline, 3.0f, 2.0f,
                            style->getDefFontName().c_str());
    label->enableStroke(outline, 4.0f);
    label->enableShadow(Size(0, -3), 1.0f, 1.0f);
}

// Gives the node's bottom-left corner, whatever its anchor. A 100 by 40 node with a centred
// anchor, placed at (200, 100) in an unscaled parent at the origin, gives (150, 80). A null node
// gives the origin.
Point world(const Node* node) {
    return node ? node->convertToWorldSpace(Point(0, 0)) : Point(0, 0);
}

// Gives the anchor point instead of the corner: (200, 100) for the same node.
Point worldAR(const Node* node) {
    return node ? node->convertToWorldSpaceAR(Point(0, 0)) : Point(0, 0);
}

} // namespace

MainUI* MainUI::create() {
    return engine::create<MainUI>(&MainUI::init);
}

bool MainUI::init() {
    if (!Layer::init()) return false;
    // adopt takes over the reference that new created, so the desk is freed when this pointer lets
    // go of it.
    m_pDesk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    m_pBuffView.reset();
    // These are made later or not at all. The entry strip, for one, stays null when the layout
    // lacks its node, so code that uses it tests it first.
    m_pWorldBossBtn = m_pLegionBossBtn = m_pLegionWarBtn = nullptr;
    m_pGainGround = nullptr;
    m_pPingLuanIcon = nullptr;
    m_pTargetSysBtn.reset();
    m_nGiftNum = 0;
    m_nTaskIconState = 0;
    m_bFunTipFirst = true;
    m_bCanShowFunTip = true;
    setTouchEnabled(true);
    // The order matters: setInfo writes through m_pTopUI without a test, so the top bar must exist
    // by then. Subscribing last keeps the bus from calling a handler on a half-built layer.
    initLayer();
    setInfo();
    registeredEvent();
    return true;
}

MainUI::~MainUI() {
    // Unshared only by the interface that shows it, so that an older one going does not take it from
    // the new one.
    if (Singleton<GetAwardPrompt>::hasInstance() &&
        GetAwardPrompt::shareGetAwardPrompt()->getParent() == this)
        GetAwardPrompt::unShareGetAwardPrompt();
    // Pairs with addTimerObjectForKey at the end of setInfo. Without it the timer would go on
    // calling updateTime on a destroyed layer.
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(this,
                                                                 callfuncO_selector(MainUI::updateTime));
    activityPort().releaseGiftClock();
    // Gives back the extra reference taken in buildChatEntry. The sprite is null if the chat entry
    // was not built.
    if (m_pChatSprite) {
        m_pChatSprite->stopAllActions();
        m_pChatSprite->release();
    }
    // The hasInstance() test keeps teardown from creating the manager only to clear it.
    if (Singleton<BuffViewMgr>::hasInstance()) Singleton<BuffViewMgr>::instance()->emptyBuffBtnPtr();
}

// --- building -----------------------------------------------------------------------------------------

Node* MainUI::layoutNode(int tag) const {
    return layoutChild(m_pLayoutRoot, tag, "MainUI (MainUI.ccbi)");
}

// Used to line up parts that are not in the layout with a marker that is. A missing marker gives
// 0, which puts the part at the bottom edge.
float MainUI::layoutY(int tag) const {
    Node* node = layoutNode(tag);
    return node ? node->getPositionY() : 0;
}

// Pass either selector or sender: a non-null selector wins and sender is then ignored. Handlers
// given as sender take an object argument, the others none. The result is null, after a log line,
// when the button cannot be made, so callers test it.
XCustomButton* MainUI::makeButton(const char* frame, engine::SEL_CallFunc selector,
                                  engine::SEL_CallFuncO sender, int priority) {
    // The argument-less form takes its names as they stand: the disabled picture is named too.
    XCustomButton* button = selector
                                ? XCustomButton::create(this, selector, frame, frame, frame, kSheet, priority)
                                : XCustomButton::create(this, sender, frame, frame, frame, kSheet, priority);
    if (!button) {
        engine::log("MainUI: no button of %s", frame);
        return nullptr;
    }
    // The priority argument only reaches create(); the button then gets the main interface's own
    // priority here.
    button->setButtonPriority(getBtnPriority(), false);
    return button;
}

// The steps depend on one another: the status boxes hang from the top bar's height, the chat entry
// sits above the function panel, and the award prompt is placed by the chat button. Moving a step
// ahead of the one it reads from would place it by fallback values or use a null top bar.
void MainUI::initLayer() {
    const Size win = engine::Director::sharedDirector()->getWinSize();
    setTouchEnabled(true);
    // The layout's pictures and the layer's own come from the interface's sheet.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath(kSheet)))
        engine::log("MainUI: no sheet %s", kSheet);

    // 1. The full-screen mask.
    if (engine::Sprite* mask =
            engine::Sprite::create(ResourcePath::getResourcePath("logo/mainUIzhezhao.png"))) {
        const Size size = mask->getContentSize();
        // Guards the divisions below against a picture without a size. Each axis is scaled on its
        // own to fill the window: a 512 by 384 mask on a 1024 by 768 window gets 2 for both.
        if (size.width > 0 && size.height > 0) {
            mask->setScaleX(win.width / size.width);
            mask->setScaleY(win.height / size.height);
        }
        mask->setPosition(Point(win.width / 2, win.height / 2));
        addChild(mask);
    }

    // 2. The layout, tablets reading theirs from their own folder.
    const bool tablet = engine::Application::getTargetPlatform() == engine::kTargetIpad;
    const std::string tabletDir = ResourcePath::resourcePath("CCB1024_768/");
    m_pLayoutRoot = buildLayout(this, {.panel = "MainUI",
                                       .file = "MainUI.ccbi",
                                       .attach = PanelLayout::Attach::None,
                                       .directory = tablet ? tabletDir.c_str() : nullptr});
    // A bare node takes the layout's place, so the calls below and later lookups by tag still have
    // a root. The lookups then find nothing and the builders skip the parts that need them.
    if (!m_pLayoutRoot) {
        engine::log("MainUI: no layout, the interface stays empty");
        m_pLayoutRoot = Node::create();
    }
    m_pLayoutRoot->setAnchorPoint(Point(0, 0));
    m_pLayoutRoot->setPosition(Point(0, 0));
    addChild(m_pLayoutRoot);

    // 3. The top bar.
    initTopUI();

    // 4, 5. The action-point and soldier boxes.
    buildStatusBoxes(win);

    // 6, 7. The hidden target and task buttons.
    m_pTargetPlaceholderBtn =
        buildPlaceholderButton(kTargetHolder, Point(0.2f, 0.5f), Point(0, win.height / 2),
                               callfunc_selector(MainUI::openTargetSystem), m_ptTargetPos);
    // buildPlaceholderButton moves the holder's child onto the button and tags it 1 again, which
    // is why the label is looked for there and not in the layout.
    if (m_pTargetPlaceholderBtn)
        m_pTargetPlaceholderLabel =
            dynamic_cast<engine::LabelTTF*>(m_pTargetPlaceholderBtn->getChildByTag(1));
    m_pTaskPlaceholderBtn =
        buildPlaceholderButton(kTaskHolder, Point(0.8f, 0.5f), Point(win.width, win.height / 2),
                               callfunc_selector(MainUI::openTaskPanel), m_ptTaskPos);

    // 8, 9. The bottom-left and bottom-right panels.
    m_pAttackPanel = layoutNode(kAttackPanel);
    // The panel pointer is fetched before this call, because buildPanelButton takes the panel out
    // of the layout and a later lookup there would miss it. The same goes for the function panel.
    m_pAttackBtn = buildPanelButton(kAttackPanel, Point(0, 0), Point(0, 0), "bottom_attack.png",
                                    callfuncO_selector(MainUI::clickAttackHD));
    m_pFunctionPanel = layoutNode(kFunctionPanel);
    m_pQuickMenuBtn = buildPanelButton(kFunctionPanel, Point(1, 0), Point(win.width, 0), "mainFunIcon.png",
                                       callfuncO_selector(MainUI::clickBuildHD));

    // 10. The chat entry.
    buildChatEntry(win);

    // 11. The shared award prompt.
    placeAwardPrompt(win);

    // 12, 13. The treasure box and the task icon.
    buildTreasureBox();
    buildTaskIcon(win);

    // 14. The per-account click marks start over with each interface.
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    // The prefix holds the server and user ids, so accounts sharing a device keep separate marks.
    const std::string prefix = texts()->getServerIdAndUserId();
    settings->setIntegerForKey((prefix + "buildClick").c_str(), 0);
    settings->flush();
    settings->setIntegerForKey((prefix + "attactClick").c_str(), 0);
    settings->flush();

    // 15. The entry-icon strip.
    buildEntryStrip(win);

    // 16. Welfare, buff button and the legion war.
    refrechFuli(nullptr);
    initBuffBtn();
    if (global()->getLegionOpen() && player()->getHasLegion()) createLegionWarBtn(true);
}

// Reads the top bar's height, so initTopUI must have run. A box missing from the layout is skipped
// together with its label and button, and those pointers are tested wherever they are used later.
void MainUI::buildStatusBoxes(const Size& win) {
    const float barHeight = m_pTopUI->getUiBarContentSize().height;
    m_pActionBox = layoutNode(kActionBox);
    if (m_pActionBox) {
        m_pActionLabel = dynamic_cast<engine::LabelTTF*>(m_pActionBox->getChildByTag(3));
        styleStatusLabel(m_pActionLabel);
        m_pBuyActionBtn =
            makeButton("lift_box_left.png", callfunc_selector(MainUI::toBuyActionPoint), nullptr, 10);
        if (m_pBuyActionBtn) {
            m_pBuyActionBtn->closeButtonMovie(true);
            m_pBuyActionBtn->setAnchorPoint(Point(0, 0));
            m_pActionBox->addChild(m_pBuyActionBtn);
            // The button itself is not drawn, so the box's own picture is what the player sees;
            // the hit area is set separately on the next line.
            m_pBuyActionBtn->setVisible(false);
            m_pBuyActionBtn->setHiddenHitArea(true);
        }
        TopUI::setGlobalScaleByCCNode(m_pActionBox);
        Node* marker = m_pActionBox->getChildByTag(2);
        const float x = marker ? marker->getContentSize().width / 2 : 0;
        // Unlike the soldier box, this one does not subtract its own height. With a bar 120 high
        // it goes to y 110, while a soldier box 40 high goes to 120 - 40 - 10 = 70.
        m_pActionBox->setPosition(Point(x, barHeight - 10));
    }
    m_pSoldierBox = layoutNode(kSoldierBox);
    if (m_pSoldierBox) {
        m_pSoldierLabel = dynamic_cast<engine::LabelTTF*>(m_pSoldierBox->getChildByTag(3));
        styleStatusLabel(m_pSoldierLabel);
        m_pAddSoldierBtn =
            makeButton("lift_box_right.png", nullptr, callfuncO_selector(MainUI::clickAddCraHD), 10);
        m_pSoldierBox->setPosition(Point(win.width, barHeight - m_pSoldierBox->getContentSize().height - 10));
        if (m_pAddSoldierBtn) {
            m_pAddSoldierBtn->setAnchorPoint(Point(0, 0));
            m_pAddSoldierBtn->setVisible(false);
            m_pAddSoldierBtn->setHiddenHitArea(true);
            m_pAddSoldierBtn->closeButtonMovie(true);
            m_pSoldierBox->addChild(m_pAddSoldierBtn);
            TopUI::setGlobalScaleByCCNode(m_pAddSoldierBtn);
        }
    }
}

// Puts a button in the place of a layout holder, keeping the holder's anchor, position and tag 1
// child. The button starts hidden and disabled, so it must be both shown and enabled before it can
// be used. Without a holder or a button the result is null and remembered keeps its old value.
XCustomButton* MainUI::buildPlaceholderButton(int tag, const Point& anchor, const Point& pos,
                                              engine::SEL_CallFunc selector, Point& remembered) {
    Node* holder = layoutNode(tag);
    if (!holder) return nullptr;
    holder->setAnchorPoint(anchor);
    holder->setPosition(pos);
    // The RefPtr keeps the child alive between leaving the holder and joining the button, when no
    // parent refers to it. Passing false for cleanup leaves its running actions alone.
    engine::RefPtr<Node> child(holder->getChildByTag(1));
    if (child) child->removeFromParentAndCleanup(false);
    XCustomButton* button = makeButton("UIPoint0.png", selector, nullptr, 10);
    if (!button) return nullptr;
    button->setAnchorPoint(holder->getAnchorPoint());
    button->setPosition(holder->getPosition());
    button->closeButtonMovie(true);
    addChild(button);
    TopUI::setGlobalScaleByCCNode(button);
    if (child) button->addChild(child.get(), 0, 1);
    remembered = button->getPosition();
    // The holder goes only now, since its anchor and position were copied to the button above.
    holder->removeFromParentAndCleanup(true);
    button->setVisible(false);
    button->setEnabled(false);
    return button;
}

// Puts a button where the panel's tag 1 marker is and then moves the whole panel from the layout
// to this layer. The marker is removed even if the button could not be made; the panel is still
// moved and the result is null.
XCustomButton* MainUI::buildPanelButton(int tag, const Point& anchor, const Point& pos, const char* frame,
                                        engine::SEL_CallFuncO selector) {
    Node* panel = layoutNode(tag);
    if (!panel) return nullptr;
    panel->setAnchorPoint(anchor);
    panel->setPosition(pos);
    XCustomButton* button = makeButton(frame, nullptr, selector, 10);
    if (Node* marker = panel->getChildByTag(1)) {
        if (button) {
            button->setPosition(marker->getPosition());
            button->setAnchorPoint(marker->getAnchorPoint());
        }
        marker->removeFromParentAndCleanup(true);
    }
    if (button) panel->addChild(button);
    // Removal drops the parent's reference, so the panel is held here until addChild takes a new
    // one.
    engine::RefPtr<Node> hold(panel);
    panel->removeFromParentAndCleanup(false);
    addChild(panel);
    TopUI::setGlobalScaleByCCNode(panel);
    // A sprite without a picture, at the panel's anchor and position. Order -10 puts it behind the
    // children added at the default order.
    engine::Sprite* shadow = engine::Sprite::create();
    shadow->setAnchorPoint(panel->getAnchorPoint());
    shadow->setPosition(panel->getPosition());
    addChild(shadow, -10);
    return button;
}

// Builds the chat button and a sprite over it that takes over what the layout's holder contained.
// If the holder or the button is missing, m_pChatBtn stays null and placeAwardPrompt uses the
// window's right edge instead.
void MainUI::buildChatEntry(const Size& win) {
    m_pChatNode = layoutNode(kChatHolder);
    if (!m_pChatNode) return;
    m_pChatNode->setAnchorPoint(Point(0.5f, 0.5f));
    m_pChatBtn = makeButton("ChatEntrance.png", nullptr, callfuncO_selector(MainUI::clickChatenter), 10);
    if (!m_pChatBtn) return;
    m_pChatBtn->setAnchorPoint(m_pChatNode->getAnchorPoint());
    m_pChatBtn->closeButtonMovie(true);
    addChild(m_pChatBtn);
    TopUI::setGlobalScaleByCCNode(m_pChatBtn);
    const float panelHeight = m_pFunctionPanel ? m_pFunctionPanel->getContentSize().height : 0;
    const Size chat = m_pChatBtn->getContentSize();
    const float lower = style()->getGScaleSize_lower_1().y;
    // Sits just above the function panel at the right edge. On a 960 wide window, with an 80 by 80
    // button, a panel 100 high and a lower scale of 1, this gives x = 960 - 60 = 900 and y = 100 +
    // 40 = 140.
    m_pChatBtn->setPosition(Point(win.width - 0.75f * chat.width, (panelHeight + chat.height / 2) * lower));
    // Dropped before replaceSprite runs, so this child is not carried over to the sprite.
    m_pChatNode->removeChildByTag(1, true);

    m_pChatSprite = engine::Sprite::create();
    // An extra reference besides the parent's, so the pointer is still valid when the destructor
    // stops the sprite's actions and releases it.
    m_pChatSprite->retain();
    m_pChatSprite->setAnchorPoint(Point(0.5f, 0.5f));
    setCharPoint(boxed(0));
    addChild(m_pChatSprite);
    TopUI::setGlobalScaleByCCNode(m_pChatSprite);
    m_pChatSprite->setPosition(m_pChatBtn->getPosition());
    replaceSprite(m_pChatNode, m_pChatSprite);
    // The holder's remaining children have moved to the sprite by now, so removing it with cleanup
    // does not touch them. The pointer is cleared because the node may be gone.
    m_pChatNode->removeFromParentAndCleanup(true);
    m_pChatNode = nullptr;
}

// Moves the children from last to first, so A, B, C are added to the sprite as C, B, A. Each pass
// takes one child away, which is what ends the loop.
void MainUI::replaceSprite(Node* node, engine::Sprite* sprite) {
    if (!node || !sprite) return;
    while (node->getChildrenCount() > 0) {
        // Holds the child while it has no parent.
        engine::RefPtr<Node> child(static_cast<Node*>(node->getChildren()->lastObject()));
        child->removeFromParentAndCleanup(false);
        sprite->addChild(child.get());
    }
}

void MainUI::placeAwardPrompt(const Size& win) {
    // A prompt already on this layer is left where it is.
    if (getChildByTag(GetAwardPrompt::kTag)) return;
    GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt();
    const Size size = prompt->getContentSize();
    // Near the right edge, a little below the middle. A 100 by 60 prompt on a 960 by 640 window
    // goes to x = 960 - 100 - 10 = 850 and y = 320 - 30 - 40 = 250.
    prompt->setPosition(Point(win.width - size.width - 10, win.height / 2 - size.height / 2 - 40));
    const float chatX = m_pChatBtn ? m_pChatBtn->getPositionX() : win.width;
    const float chatWidth = m_pChatBtn ? m_pChatBtn->getContentSize().width : 0;
    // Hands the prompt two x positions, one left of the chat button and the one just set. With the
    // chat button at 900 and 80 wide, the first is 900 - 40 - 100 - 30 = 730 and the second 850.
    prompt->setTwoPointX(chatX - chatWidth / 2 - size.width - 30, prompt->getPositionX());
    prompt->setTag(GetAwardPrompt::kTag);
    prompt->chackCanGet();
    prompt->setButtonPriority(getBtnPriority(), false);
    // One prompt for the whole process: an interface still alive gives it up to the new one.
    engine::RefPtr<GetAwardPrompt> hold(prompt);
    // Once the prompt has moved, the older interface's destructor finds that it is no longer the
    // parent and leaves the prompt shared.
    if (prompt->getParent()) prompt->removeFromParentAndCleanup(false);
    addChild(prompt);
}

// Makes the treasure box and the round prompt box beside it, both hidden. initTreasureBox runs
// last because the two must exist and be placed by then.
void MainUI::buildTreasureBox() {
    m_pTreasureBox = BaoXiangIcon::create();
    m_pTreasureBox->setAnimationButton("baoXianGQ.plist", "MUI_Baoxiang", 12, 0.1f,
                                       global()->getMainUIPriority(),
                                       callfuncO_selector(MainUI::callFuncBackBox), this, boxed(0));
    m_pRoundPromptBox = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
    // An empty sprite takes the place of a missing frame, so the code below can use the box
    // without testing it.
    if (!m_pRoundPromptBox) m_pRoundPromptBox = engine::Sprite::create();
    if (engine::Sprite* inner = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png")) {
        const Size box = m_pRoundPromptBox->getContentSize();
        inner->setPosition(Point(box.width / 2, box.height / 2));
        m_pRoundPromptBox->addChild(inner);
    }
    addChild(m_pTreasureBox);
    TopUI::setGlobalScaleByCCNode(m_pTreasureBox);
    addChild(m_pRoundPromptBox);
    TopUI::setGlobalScaleByCCNode(m_pRoundPromptBox);
    const float width = m_pTreasureBox->getAniSpriteContsSize().width;
    // The x depends on the width of the animation's picture: 100 wide gives 75 - 3 = 72.
    m_pTreasureBox->setPosition(Point(0.75f * width - 3, layoutY(kTreasureMarker)));
    m_pTreasureBox->initAnimation();
    const Size prompt = m_pRoundPromptBox->getContentSize();
    const Point box = m_pTreasureBox->getPosition();
    // Starts 5 to the right of the treasure box's position, allowing for a centred anchor: with
    // that box at x 72 and a prompt 60 wide, x is 72 + 30 + 5 = 107.
    m_pRoundPromptBox->setPosition(Point(box.x + prompt.width / 2 + 5, box.y + prompt.height / 2));
    m_pTreasureBox->setVisible(false);
    m_pRoundPromptBox->setVisible(false);
    initTreasureBox();
}

void MainUI::buildTaskIcon(const Size& win) {
    m_pTaskIcon = ZoomEffectButton::create();
    m_pTaskIcon->setTarGet(callfuncO_selector(MainUI::onTaskIcon), this, "mianTaskIcon.png", kSheet,
                           global()->getMainUIPriority(), nullptr);
    m_pTaskIcon->setClickSize(10, 10, engine::Color4B(180, 180, 180, 0));
    addChild(m_pTaskIcon);
    engine::Sprite* icon = m_pTaskIcon->getIconObj();
    // Without an icon picture the size is zero, and the button then sits right on the window's
    // edge.
    const Size iconSize = icon ? icon->getContentSize() : Size();
    m_pTaskIcon->setPosition(Point(win.width - 0.75f * iconSize.width, layoutY(kIconRowMarker)));
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
    if (box) {
        box->setPosition(Point(iconSize.width / 2, iconSize.height / 2));
        m_pTaskIcon->addChild(box);
        m_pTaskPromptBox = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png");
        if (m_pTaskPromptBox) {
            m_pTaskPromptBox->setPosition(box->getPosition());
            box->addChild(m_pTaskPromptBox);
        }
        m_pGetTaskSprite = engine::Sprite::createWithSpriteFrameName("mainGetTask.png");
        if (m_pGetTaskSprite) {
            m_pGetTaskSprite->setPosition(box->getPosition());
            // Starts hidden, while the task picture in the same box is visible from the start.
            m_pGetTaskSprite->setVisible(false);
            box->addChild(m_pGetTaskSprite);
        }
    }
    m_pTaskTextSprite = engine::Sprite::createWithSpriteFrameName("chakanrenwu.png");
    if (m_pTaskTextSprite) {
        const Point at = m_pTaskIcon->getPosition();
        // The caption sits below the icon's centre: 32 lower for an icon 80 high. It is added to
        // the layer and not to the icon, so moving the icon later does not take it along.
        m_pTaskTextSprite->setPosition(Point(at.x, at.y - m_pTaskIcon->getDefaultContsSize().height / 2.5f));
        addChild(m_pTaskTextSprite);
    }
}

// Lays the table of entry icons along the top of the window. Without the strip node or the table
// m_pGainGround stays null, and later refreshes are skipped.
void MainUI::buildEntryStrip(const Size& win) {
    Node* strip = layoutNode(kEntryStrip);
    if (!strip) return;
    const float room = win.width - static_cast<float>(TopUI::getModuleWidth());
    // The strip takes the room beside the top bar's module less 50, but 362 when the room is 373
    // or less. A window 960 wide with a module of 400 leaves 560, so the strip is 510 wide and
    // starts at x = (960 - 510) / 2 = 225.
    const float width = room <= 373 ? 362 : room - 50;
    const float height = strip->getContentSize().height;
    strip->setContentSize(Size(width, height));
    strip->setPosition(Point((win.width - width) / 2, win.height - height - 10));
    m_pGainGround = GainGround::createTable(engine::Rect(0, 0, width, height), strip);
    if (!m_pGainGround) return;
    strip->addChild(m_pGainGround);
    m_pGainGround->refrechView(player()->getGainGroundList());
}

// Fills the interface through the same setters the bus calls, so the first values and later
// changes take one path. m_pTopUI must exist by now.
void MainUI::setInfo() {
    PlayerInfo* p = player();
    setName(p->getNickName().c_str());
    setJianHun(boxed(p->getScoin()));
    setCopper(boxed(static_cast<int>(p->getCopper())));
    setGold(boxed(static_cast<int>(p->getGold())));
    setBingShu(boxed(p->getSoldierNum()));
    setLevel(boxed(p->getLevel()));
    // The argument is unused; the end time is read from the player.
    setProtectEndTime(nullptr);
    setCamp(boxed(p->getUserCamp()));
    setVip(boxed(p->getVipLevel()));
    // Goes to the top bar directly with false, whereas the bus handler passes true, so the first
    // value can be told from a change.
    m_pTopUI->updataFightPower(p->getFightPower(), false);
    updataActionPoint(boxed(p->getActionPoint()));

    m_pPingLuanIcon = PingLuanIcon::create();
    if (m_pSoldierBox) {
        Point at;
        if (Node* marker = m_pSoldierBox->getChildByTag(4)) at = marker->getPosition();
        const Size size = m_pPingLuanIcon->getContentSize();
        // Moves back by half the icon's size to centre it on the marker, given a bottom-left
        // anchor: a marker at (100, 20) and a 40 by 30 icon give (80, 5).
        m_pPingLuanIcon->setPosition(Point(at.x - size.width / 2, at.y - size.height / 2));
        m_pSoldierBox->addChild(m_pPingLuanIcon);
    } else {
        addChild(m_pPingLuanIcon);
    }
    m_pPingLuanIcon->setVisible(false);
    // Either boss may have opened before this layer subscribed, and that event will not come
    // again. The open handlers are therefore called by hand.
    if (global()->getWorldBossIsOpen()) toWorldBossOpen(nullptr);
    if (Singleton<LegionController>::instance()->getClubBossOpen()) toLegionBossOpen(nullptr);
    // Registered last, when the icon that updateTime works on has been made.
    Singleton<TimerManager>::instance()->addTimerObjectForKey(this, callfuncO_selector(MainUI::updateTime));
}

// Subscribes every row of the table with this layer as the target, so handling a further message
// takes a new row and its handler.
void MainUI::registeredEvent() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const Subscription& s : kSubscriptions)
        bus->addEventListener(this, s.handler, s.name, nullptr);
}

// --- status values ------------------------------------------------------------------------------------

void MainUI::setName(const char* name) {
    // A null name is stored as an empty string.
    m_name = name ? name : "";
    m_pTopUI->setName(m_name.c_str());
}

void MainUI::setLevel(engine::Object* level) {
    engine::log("当前是否有面板开启这::%d", panels()->getIsShowView());
    const int value = ReplyNumber::intOf(level);
    // Boxing the number again gives the top bar an engine::Integer, whatever kind of object the
    // bus delivered. The setters for gold, copper, soul, vip and camp do the same.
    m_pTopUI->setLevel(boxed(value));
    // A new level can unlock entries, so the strip is refreshed from the recharge level on. With
    // that level at 10, a change to 9 leaves the strip alone unless checkFightIsOpen(3) holds.
    if (m_pGainGround && (value >= player()->getReChangOpenLevel() || global()->checkFightIsOpen(3)))
        m_pGainGround->refrechView(player()->getGainGroundList());
    functionTips(player()->getMissionTFlag() > 0 ? 1 : 0);
}

void MainUI::setGold(engine::Object* gold) {
    m_pTopUI->setGold(boxed(ReplyNumber::intOf(gold)));
}

void MainUI::setCopper(engine::Object* copper) {
    m_pTopUI->setCopper(boxed(ReplyNumber::intOf(copper)));
}

void MainUI::setJianHun(engine::Object* soul) {
    m_pTopUI->setJianHun(boxed(ReplyNumber::intOf(soul)));
}

void MainUI::setVip(engine::Object* vip) {
    m_pTopUI->setVip(boxed(ReplyNumber::intOf(vip)));
}

void MainUI::setCamp(engine::Object* camp) {
    m_camp = ReplyNumber::intOf(camp);
    m_pTopUI->setCamp(boxed(m_camp));
}

void MainUI::setBingShu(engine::Object* soldiers) {
    // The label is null when the layout has no soldier box, and the value is then dropped. The
    // action-point label is treated alike.
    if (m_pSoldierLabel) m_pSoldierLabel->setString(std::to_string(ReplyNumber::intOf(soldiers)).c_str());
}

void MainUI::updataActionPoint(engine::Object* points) {
    if (m_pActionLabel) m_pActionLabel->setString(std::to_string(ReplyNumber::intOf(points)).c_str());
}

void MainUI::updataFightPower(engine::Object* power) {
    m_pTopUI->updataFightPower(ReplyNumber::intOf(power), true);
}

void MainUI::setProtectEndTime(engine::Object*) {
    // Seconds left by the server's clock, never below 0: an end of 1000 at time 940 gives 60, and
    // at time 1030 the -30 becomes 0.
    const int left = ReplyNumber::subtract(player()->getProtectEndTime(),
                                           Singleton<TimerManager>::instance()->getServerTime());
    m_pTopUI->updataProtectTime(std::max(0, left));
}

// --- bus handlers -------------------------------------------------------------------------------------

void MainUI::refreshBuffList(engine::Object* push) {
    // The casts give null for a null push or one of another type, so a message without a "body"
    // dictionary stops before the manager is touched.
    auto* dict = dynamic_cast<engine::Dictionary*>(push);
    auto* body = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
    engine::log("MainUI::refreshBuffList");
    if (!body) return;
    Singleton<BuffViewMgr>::instance()->loadData(body);
}

void MainUI::refrechGainGround(engine::Object*) {
    if (m_pGainGround) m_pGainGround->refrechView(player()->getGainGroundList());
}

// Takes the amounts the push reports off the player's values. Copper, jcoin and honor go through
// the player's Sub setters, while the soul total is worked out here: 500 held and 120 under "8"
// leaves 380. A push without a body changes nothing.
void MainUI::onEmbattledEnd(engine::Object* push) {
    engine::log("MainUI::onEmbattledEnd");
    auto* dict = dynamic_cast<engine::Dictionary*>(push);
    auto* body = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
    if (!body) return;
    PlayerInfo* p = player();
    const int copper = ReplyNumber::intOf(body, "3");
    const int jcoin = ReplyNumber::intOf(body, "2");
    const int honor = ReplyNumber::intOf(body, "5");
    const int soul = ReplyNumber::intOf(body, "8");
    p->setCopperSub(copper);
    p->setJCoinSub(jcoin);
    p->setHonorSub(honor);
    p->setScoin(ReplyNumber::subtract(p->getScoin(), soul));
}

// Called by TimerManager. It skips the whole round while the context has no building controller.
void MainUI::updateTime(engine::Object*) {
    if (!Singleton<CityContext>::instance()->getBuildLayerController()) return;
    setProtectEndTime(nullptr);
    if (m_pPingLuanIcon) {
        // Asked again on every call, so the icon disappears on the first round after the state
        // ends.
        if (player()->pingLuanIsOpen()) {
            m_pPingLuanIcon->updateTime();
        } else {
            m_pPingLuanIcon->setVisible(false);
        }
    }
    if (m_pGainGround) {
        // Both player updates are told whether entry 6 of the strip is at rest. Without a strip
        // neither of them runs.
        const bool notFlashing = !m_pGainGround->isFlashing(6);
        player()->updateBaoxiang(notFlashing);
        player()->updateLottery(notFlashing);
    }
}

// --- anchors ------------------------------------------------------------------------------------------

Point MainUI::getTaskBottmRightPoint() const {
    return worldAR(m_pQuickMenuBtn);
}

Point MainUI::getTaskBottmLeftPointAR() const {
    return worldAR(m_pAttackBtn);
}

Point MainUI::getTaskBottmLeftPoint() const {
    if (!m_pAttackBtn) return Point(0, 0);
    Point p = NewIndexController::getObjPoint(m_pAttackBtn, nullptr);
    // Raises the point by a part of the button's height that depends on the global x scale: for a
    // button 100 high, 20 when the scale is below 1 and 25 otherwise.
    const float share = style()->getGlobalScaleSize().x < 1 ? 5.0f : 4.0f;
    p.y += m_pAttackBtn->getContentSize().height / share;
    return p;
}

Point MainUI::getCentreRight() const {
    return world(m_pTaskIcon);
}

Point MainUI::getUserIconPos() const {
    return world(getUserHead());
}

Point MainUI::getMenuGamePos() const {
    // Looked up by tag on each call, so the result is the origin while no child carries that tag.
    return world(getChildByTag(kGameMenuIconTag));
}

Point MainUI::getBaoXiangPos() const {
    // Measures the round prompt box, not the treasure box itself; getBoxSize gives the size of the
    // same node.
    return world(m_pRoundPromptBox);
}

Size MainUI::getBoxSize() const {
    return m_pRoundPromptBox ? m_pRoundPromptBox->getContentSize() : Size();
}

// The point lies on the add-soldier button. That button is anchored at its bottom-left corner, so
// the offsets count from there: for a size of 110 by 40 they are 20 to the right and 25 up.
Point MainUI::getShoppingBtnPos() const {
    if (!m_pAddSoldierBtn) return Point(0, 0);
    const Size size = m_pAddSoldierBtn->getContentSize();
    Point p = worldAR(m_pAddSoldierBtn);
    p.x += size.width / 5.5f;
    p.y += size.height / 2 + 5;
    return p;
}

// Buttons made by makeButton, the award prompt and callers outside through the port and the hooks
// take their priority from here, so they agree with one another.
int MainUI::getBtnPriority() const {
    return global()->getMainUIPriority();
}

void MainUI::refreshGantanhao() {
    // Does nothing while there is no top bar.
    if (m_pTopUI) m_pTopUI->refreshGantanhao();
}
