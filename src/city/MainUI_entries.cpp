// The main interface's entries: the panels, menus and chat its buttons open, the buff button and list,
// the feature-tip icon and the chat-entrance animation.
#include "activities/ActivitiesViewIds.h"
#include "arena/ArenaViewIds.h"
#include "buildings/UPLevelDialog.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/BuffView.h"
#include "city/BuffViewMgr.h"
#include "city/BuyActionPoint.h"
#include "city/BuySoldier.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/MainUI.h"
#include "city/TopUI.h"
#include "core/ActivityPort.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "shop/ShopViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/SystemTip.h"
#include "ui/UiViewIds.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

// Answers the main interface's buttons, mostly by taking down guide pointers and bottom menus and
// then opening a panel through panels(). Some entries first ask guideCompleted() and do nothing
// until it is true. The buff button has to be built by initBuffBtn before openBuffViewPanel can
// place its list beside it. The feature-tip icon is built by functionTips and rebuilt by
// toRefreshTarger, which share the mode and a build-once flag. setCharPoint chooses the frames
// that run on the chat entrance and may hide the chat entry.
constexpr const char* kSheet = "MainUI.plist";

bool guideCompleted() {
    return texts()->isCompletedIndex();
}

// Removes a node that may be running one of its own callbacks: it is kept alive until the frame ends.
void removeHeld(Node* node) {
    if (!node) return;
    // The retain is paired with the autorelease, so the count comes out even when the pool drains.
    // Until then the pool's reference keeps the node valid after its parent has let go of it.
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

// Removes every child of the bottom menu layer when the lord's function dialog (tag 67) is on it.
void clearBottomMenuWithDialog() {
    engine::Layer* menu = global()->getBottomMenuLayer();
    // Without the dialog the layer is left as it is, so other menus standing there survive this
    // call.
    if (!menu || !menu->getChildByTag(UPLevelDialog::kTag)) return;
    // Each removal shrinks the child array, so the count is read again and the last child taken on
    // every pass instead of walking the array by index.
    while (menu->getChildrenCount() > 0)
        removeHeld(static_cast<Node*>(menu->getChildren()->lastObject()));
}

void removeRoleMenu() {
    cityPort().removeRoleButtomMenuItem();
}

void removeBuildMenus() {
    cityPort().removeButtomMenuItem();
}

ChatController* chat() {
    // May be null; the callers here test the result before using it.
    return Singleton<ChatGlobal>::instance()->getChatController();
}

} // namespace

void MainUI::clickAttackHD(engine::Object*) {
    engine::log("clickAttackHD");
    // Holds a reference so that the interface outlives this handler even if one of the calls below
    // lets go of it.
    engine::RefPtr<MainUI> hold(this);
    // The guide cell goes at this one guide step only, while clickBuildHD removes it whenever it
    // is present.
    if (texts()->isNewIndex("hand4", "hand5")) removeChildByTag(kGuideCellTag, true);
    NewIndexController* guide = ::guide();
    guide->removeClipAndNewindexCell();
    guide->removeNewIndex();
    removeRoleMenu();
    removeBuildMenus();
    panels()->open(ViewIds::kBattleEntry);
}

void MainUI::clickBuildHD(engine::Object*) {
    engine::log("clickBuildHD");
    engine::RefPtr<MainUI> hold(this);
    guide()->removeNewIndex();
    removeRoleMenu();
    if (getChildByTag(kGuideCellTag)) removeChildByTag(kGuideCellTag, true);
    Singleton<CityContext>::instance()->closeFriendList(false);
    // Empties the layer only if the lord's dialog is up; removeBuildMenus is still called after it
    // for the building menu.
    clearBottomMenuWithDialog();
    removeBuildMenus();
    panels()->open(ViewIds::kQuickFun);
}

void MainUI::clickChatenter(engine::Object*) {
    cityPort().removeAllButtomMenuItem();
    if (ChatController* c = chat()) c->showChat();
}

void MainUI::toBuyActionPoint() {
    // Before the guide is completed the click is dropped without a message.
    if (guideCompleted()) BuyActionPoint::showPanel();
}

void MainUI::clickAddCraHD(engine::Object*) {
    BuySoldier::showPanel();
}

void MainUI::openTargetSystem() {
    // Tested before anything is touched, so a click during the guide leaves menus and task
    // pointers as they were.
    if (!guideCompleted()) return;
    engine::RefPtr<MainUI> hold(this);
    TaskIndexController* task = tasks();
    task->removeAndUpdate();
    removeRoleMenu();
    removeBuildMenus();
    task->setFistDlalogue(1);
    panels()->open(ViewIds::kTargetSystem);
    // The button exists only once functionTips has built the mode 1 icon, hence the test. Opening
    // the system stops the swing that was started there.
    if (ZoomEffectButton* button = m_pTargetSysBtn.get()) button->stopAction();
}

void MainUI::openGanmePanel(engine::Object*) {
    tasks()->removeAndUpdate();
    // Opened here, the entrance has no return call of its own (the game menu's opening has).
    panels()->open(ViewIds::kRankingEntrance, {.panel = "main interface leaderboards"});
}

void MainUI::clickVipHD(engine::Object*) {
    if (!guideCompleted()) return;
    panels()->open(ViewIds::kVip);
}

void MainUI::clickHeadHD(engine::Object*) {
    engine::log("clickHeadHD");
    engine::RefPtr<MainUI> hold(this);
    cityPort().removeRoleButtomMenuItem();
    cityPort().removeBuildButtomMenuItem();
    cityPort().setButtomBtnType(2);
    // Has to run before the new dialog is added: it looks for the dialog's tag and would otherwise
    // empty the layer of the dialog just made. Clicking the head again therefore replaces the old
    // dialog instead of stacking a second one.
    clearBottomMenuWithDialog();
    if (engine::Layer* menu = global()->getBottomMenuLayer()) {
        auto* dialog = new UPLevelDialog();
        menu->addChild(dialog, 0, UPLevelDialog::kTag);
        // addChild took its own reference, so this gives up the one from new and leaves the layer
        // as owner.
        dialog->release();
    } else {
        engine::log("MainUI: no bottom menu layer for the lord's function dialog");
    }
    // Done whether or not the dialog found a layer to stand on.
    if (ChatController* c = chat()) c->hideChatEntry(nullptr);
}

void MainUI::otherMoney(engine::Object*) {
    // The recharge window (the gold shop and the VIP panel) under the shop's shared id.
    panels()->open(ViewIds::kResourcePurchase, {.panel = "recharge window"});
}

void MainUI::clickChargeHD(engine::Object*) {
    // Comes ahead of the guide test, so the role menu closes even when the recharge window does
    // not open.
    removeRoleMenu();
    engine::log("clickChargeHD");
    if (!guideCompleted()) return;
    Singleton<CityContext>::instance()->closeFriendList(false);
    // With recharge hidden the player gets a notice instead, and the return leaves the guide's
    // pointer in place.
    if (global()->getHideRecharge()) {
        // A target without a selector: the notice's button only closes it.
        SystemTip::showSystemTip(panelText("stopRecharge"), this, nullptr, nullptr, nullptr, "loginsureBtn",
                                 0);
        return;
    }
    activityPort().openRecharge();
    guide()->removeNewIndex();
}

// --- the buff button and list -------------------------------------------------------------------------

void MainUI::initBuffBtn() {
    // One picture fills all three picture slots, so the button's states are not told apart by
    // their picture.
    m_pBuffBtn = XCustomButton::create(this, callfunc_selector(MainUI::openBuffViewPanel), "buffBtn_Icon.png",
                                       "buffBtn_Icon.png", "buffBtn_Icon.png", kSheet, 150);
    if (!m_pBuffBtn) {
        engine::log("MainUI: no buff button");
        return;
    }
    m_pBuffBtn->setButtonPriority(getBtnPriority(), false);
    // The holder is child 4 of the action-point box. It stays null when the box or the child is
    // missing; the button then hangs on the interface itself, and openBuffViewPanel counts the
    // holder's x as 0.
    m_pBuffBtnHolder = m_pActionBox ? m_pActionBox->getChildByTag(4) : nullptr;
    if (m_pBuffBtnHolder) {
        m_pBuffBtnHolder->addChild(m_pBuffBtn);
    } else {
        engine::log("MainUI: the action-point box has no buff holder");
        addChild(m_pBuffBtn);
    }
    // The button starts out of sight and untouchable, and is handed to BuffViewMgr in that state
    // at the end.
    m_pBuffBtn->setEnabled(false);
    m_pBuffBtn->setVisible(false);
    m_pBuffBtn->setScale(0.88f);
    // Kept equal to the scale set above, so that the button's default scale and its present one
    // agree.
    m_pBuffBtn->setDefaultScale(0.88f);
    Singleton<BuffViewMgr>::instance()->setBuffBtnPtr(m_pBuffBtn);
}

void MainUI::openBuffViewPanel() {
    // One list at a time: while m_pBuffView still points to a view, another call does nothing.
    // closeBuffViewPanel resets it.
    if (!m_pBuffBtn || m_pBuffView.get()) return;
    m_pBuffBtn->setEnabled(true);
    BuffView* view = BuffView::create();
    if (!view) return;
    m_pBuffView = view;
    addChild(view);
    // Run before getPanelSize is read for the position below.
    view->initView();
    const float boxX = m_pActionBox ? m_pActionBox->getPositionX() : 0;
    const float holderX = m_pBuffBtnHolder ? m_pBuffBtnHolder->getPositionX() : 0;
    engine::Sprite* face = m_pBuffBtn->getFace();
    const float faceWidth = face ? face->getContentSize().width : 0;
    const float barHeight = m_pTopUI ? m_pTopUI->getUiBarContentSize().height : 0;
    // Places the list right of the buff button and hanging down from the top bar. With box x 100,
    // holder x 40 and a face 60 wide, x is 100 + 40 + 30 + 5 = 175. With a bar 80 high and a panel
    // 200 high, y is 80 - 190 = -110, so y plus the panel's height comes to the bar's height plus
    // 10.
    view->setPosition(
        Point(boxX + holderX + faceWidth / 2 + 5, barHeight - (view->getPanelSize().height - 10)));
    m_pBuffBtn->setEnabled(false);
}

void MainUI::closeBuffViewPanel() {
    // Goes through removeHeld because the close may come from one of the list's own callbacks.
    if (BuffView* view = m_pBuffView.get()) removeHeld(view);
    m_pBuffView.reset();
}

bool MainUI::IsShowingBuffView() const {
    BuffView* view = m_pBuffView.get();
    // The pointer alone is not enough: the view must still have a parent and must itself report
    // that it is showing.
    return view && view->getParent() && view->IsShowingBuffView();
}

BuffView* MainUI::getBuffView() const {
    return m_pBuffView.get();
}

// --- the feature-tip icon -----------------------------------------------------------------------------

void MainUI::functionTips(int mode) {
    // Builds the icon once; further calls return here until toRefreshTarger raises the flag again.
    if (!m_bFunTipFirst) return;
    Node* marker = m_pLayoutRoot ? m_pLayoutRoot->getChildByTag(kFunTipMarker) : nullptr;
    const Point p = marker ? marker->getPosition() : Point(0, 0);
    // The button priority may be negative, and its magnitude is what setTarGet is given.
    const int priority = std::abs(getBtnPriority());
    if (mode == 0) {
        m_nFunTipMode = 0;
        if (getChildByTag(kGameMenuIconTag)) removeChildByTag(kGameMenuIconTag, true);
        ZoomEffectButton* menu = ZoomEffectButton::create();
        menu->setTarGet(callfuncO_selector(MainUI::openGanmePanel), this, "mainMenuIcon.png", kSheet,
                        priority, nullptr);
        menu->setClickSize(10, 10, engine::Color4B(180, 180, 180, 0));
        TopUI::setGlobalScaleByCCNode(menu);
        engine::Sprite* icon = menu->getIconObj();
        const float width = icon ? icon->getContentSize().width : 0;
        // The x is three quarters of the icon's width, so an icon 80 wide sits at 60. The y comes
        // from the layout's icon-row marker.
        menu->setPosition(Point(0.75f * width, layoutY(kIconRowMarker)));
        addChild(menu, kFunTipTopZ, kGameMenuIconTag);
    } else {
        m_nFunTipMode = 1;
        if (getChildByTag(kAbilityUpgradeTag)) removeChildByTag(kAbilityUpgradeTag, true);
        // The sheet's frames must be in the cache before a sprite can be made from one by name.
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath(kSheet));
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("mainAbilityUpgrade1.png");
        if (!sprite) {
            engine::log("MainUI: no ability-upgrade picture");
            // An empty sprite stands in for the missing picture, so the button still has a parent
            // to hang on.
            sprite = engine::Sprite::create();
        }
        sprite->setPosition(p);
        TopUI::setGlobalScaleByCCNode(sprite);
        addChild(sprite, kFunTipTopZ, kAbilityUpgradeTag);
        ZoomEffectButton* button = ZoomEffectButton::create();
        button->setTarGet(callfuncO_selector(MainUI::onTargetSysBtn), this, "mainAbilityUpgrade2.png", kSheet,
                          priority, nullptr);
        button->setSwingOffset(0.8f, 0, 10);
        button->runAction(ZoomEffectButton::kSwing, 0);
        sprite->addChild(button);
        const Size size = sprite->getContentSize();
        // Centres the button across the picture, a quarter of its own height below the top edge:
        // on a 100 by 90 picture, a button 40 high goes to (50, 80).
        button->setPosition(Point(size.width / 2, size.height - button->getDefaultContsSize().height / 4));
        TopUI::setGlobalScaleByCCNode(button);
        m_pTargetSysBtn = button;
    }
    m_bFunTipFirst = false;
}

void MainUI::toRefreshTarger(int state) {
    const int mode = state > 0 ? 1 : 0;
    // Nothing is rebuilt while the wanted mode is the current one. States above 0 count as mode 1,
    // the rest as mode 0.
    if (mode == m_nFunTipMode) return;
    m_nFunTipMode = mode;
    if (getChildByTag(kGameMenuIconTag)) removeChildByTag(kGameMenuIconTag, true);
    if (getChildByTag(kAbilityUpgradeTag)) removeChildByTag(kAbilityUpgradeTag, true);
    // Must be raised before the call below, which would otherwise return at once and leave no
    // icon.
    m_bFunTipFirst = true;
    // The icon is picked by the player's mission flag; state only decided whether to rebuild.
    // functionTips then stores the mode it really built.
    functionTips(player()->getMissionTFlag() > 0 ? 1 : 0);
}

void MainUI::stopTargSysAction() {
    if (ZoomEffectButton* button = m_pTargetSysBtn.get()) button->stopAction();
}

// --- the chat-entrance animation ----------------------------------------------------------------------

void MainUI::setCharPoint(engine::Object* value) {
    int blink = 0;
    // A value that is no Integer leaves blink at 0, the still picture.
    if (auto* n = dynamic_cast<engine::Integer*>(value)) blink = n->getValue();
    m_pChatFrames = engine::Array::createWithCapacity(15);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    // A blink other than 0 takes UIPoint0 to UIPoint3, four frames of 0.3 s or 1.2 s a round. With
    // 0 the loop runs once and takes UIPoint3 alone, which looks still.
    const int firstFrame = blink != 0 ? 0 : 3;
    for (int i = firstFrame; i <= 3; ++i) {
        const std::string name = "UIPoint" + std::to_string(i) + ".png";
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) m_pChatFrames->addObject(frame);
    }
    // With no sprite or no frame found, whatever was running on the entrance is left alone.
    if (m_pChatSprite && m_pChatFrames->count() > 0) {
        m_pChatAnimation = engine::Animation::createWithSpriteFrames(m_pChatFrames.get(), 0.3f);
        // The former endless action has to stop first, or two of them would be setting the
        // sprite's frame at once.
        m_pChatSprite->stopAllActions();
        m_pChatAction = engine::RepeatForever::create(engine::Animate::create(m_pChatAnimation.get()));
        m_pChatSprite->runAction(m_pChatAction);
    }
    // Only 1 spares the chat entry. A value such as 2 also gets the four-frame loop, but hides the
    // entry like 0 does.
    if (blink != 1) {
        if (ChatController* c = chat()) c->hideChatEntry(nullptr);
    }
}
