/*
 * Builds the boss room's views once in init, then switches them between waiting and fighting.
 * openRoomViews shows the hit log, countdown and chat entrance over a room bar; closeRoomViews
 * hides them and builds a fight bar. Both drop the old bars first, so one bar stands at a time.
 * The model is passed into the calls rather than kept, and refreshByCropModel and updateHurt push
 * its figures into the child views. A child that could not be created stays null and is skipped.
 * showBossFinishView ends it all with a transcript whose close callback returns to the city.
 */
#include "boss/CorpsRoomLayer.h"

#include "battle/hud/BattleUIBottomFight.h"
#include "battle/hud/BattleUIBottomNormal.h"
#include "battle/hud/BattleUIUpsideBoss.h"
#include "battle/hud/InkButton.h"
#include "battle/model/MemberInfo.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkill.h"
#include "boss/BossViewIds.h"
#include "boss/CorpsBossFinish.h"
#include "boss/CorpsChallengeCounter.h"
#include "boss/CorpsHurtList.h"
#include "boss/CorpsHurtListDetail.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
constexpr int kTranscriptZ = 9999999;
constexpr int kChatTouchPriority = -25;
constexpr float kDotFrameSeconds = 0.3f;

// The boss bar draws 32-bit values; the room keeps 64.
int shown(long long value) {
    // Clamps before narrowing, since a plain cast could not hold the value: 3,000,000,000 shows as
    // 2,147,483,647 and -5 as 0.
    return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

// Read both when the fight bar is built and on each setBossUiHp, so the button's icon keeps to the
// controller's setting.
int autoTypeNow() {
    return battleController()->getIsAutoUsePS() ? 3 : 4;
}

void loadSheet(const char* sheet) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(sheet));
}
} // namespace

CorpsRoomLayer* CorpsRoomLayer::create() {
    return engine::create<CorpsRoomLayer>(&CorpsRoomLayer::init);
}

// Fails only if the base layer does; a child view that cannot be created is left out and the room
// still opens.
bool CorpsRoomLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    const engine::Point scale = style()->getGlobalScaleSize();
    const auto scaled = [&](engine::Node* node) {
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
    };
    // Works from the content size before scaling: a view 400 wide in a window 960 wide gets x =
    // 280.
    const auto centre = [&](engine::Node* node) {
        const engine::Size size = node->getContentSize();
        node->setPosition(engine::Point((window.width - size.width) / 2, (window.height - size.height) / 2));
        scaled(node);
        addChild(node);
    };
    if ((m_pBossBar = BattleUIUpsideBoss::create())) addChild(m_pBossBar);
    if ((m_pHurtList = CorpsHurtList::create())) {
        m_pHurtList->setPosition(
            engine::Point(window.width / 100, (window.height - m_pHurtList->getContentSize().height) / 2));
        // m_hurtListShown starts false, so the ranking stays hidden until showHurtList(true).
        m_pHurtList->setVisible(m_hurtListShown);
        scaled(m_pHurtList);
        addChild(m_pHurtList);
    }
    if ((m_pHitLog = CorpsHurtListDetail::create())) {
        scaled(m_pHitLog);
        addChild(m_pHitLog);
    }
    if ((m_pCounter = CorpsChallengeCounter::create())) centre(m_pCounter);
    // The chat entrance, right on the window's edge, with its new-message dot.
    loadSheet("MainUI.plist");
    // Taps go to the battle controller's handleBtn, not to this layer.
    if ((m_pChatEntrance = XCustomButton::create(
             battleController(), callfuncO_selector(BattleControllerEx::handleBtn), "ChatEntrance.png",
             "ChatEntrance.png", "ChatEntrance.png", "boss.plist", kChatTouchPriority))) {
        m_pChatEntrance->setButtonPriority(kChatTouchPriority, true);
        m_pChatEntrance->setTag(kChatEntranceTag);
        m_pChatEntrance->setAnchorPoint(engine::Point(1, 0.5f));
        const bool iPhone = engine::Application::getTargetPlatform() == engine::kTargetIphone;
        // The anchor (1, 0.5) puts the button's right edge on the window's. The height is a
        // quarter of the window, or 0.25 x 1.28 = 0.32 of it on an iPhone: 160 or 204.8 for a
        // window 640 high.
        m_pChatEntrance->setPosition(
            engine::Point(window.width, window.height * 0.25f * (iPhone ? 1.28f : 1.0f)));
        scaled(m_pChatEntrance);
        addChild(m_pChatEntrance);
        if ((m_pChatDot = engine::Sprite::createWithSpriteFrameName("UIPoint3.png"))) {
            const engine::Size size = m_pChatEntrance->getContentSize();
            m_pChatDot->setPosition(engine::Point(size.width / 2, size.height / 2));
            // A child of the button, so the dot moves, scales and hides with it.
            m_pChatEntrance->addChild(m_pChatDot, 1);
        }
    }
    // The dot starts on its still frame; setCharPoint compares against this flag to tell whether
    // anything changes.
    m_dotAnimating = false;
    if ((m_pFinishView = CorpsBossFinish::create())) {
        centre(m_pFinishView);
        m_pFinishView->setVisible(false);
    }
    // setCharPoint is overloaded: the selector's type picks the version taking an object, which
    // unpacks the number and calls the other.
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(CorpsRoomLayer::setCharPoint), "CHAR_ENTRANCE_ICON", nullptr);
    PanelTouch::follow(this, 1, true);
    setTouchEnabled(true);
    m_inRoom = true;
    m_firstStart = true;
    return true;
}

void CorpsRoomLayer::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Returning true claims the touch. The log is tested first, so a touch on it is claimed even when
// there is no chat controller.
bool CorpsRoomLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_pHitLog && m_pHitLog->isTouchInList(touch)) return true;
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    return chat && chat->getIsOpen();
}

// The boss bar gets the model before the first refresh writes HP into it.
void CorpsRoomLayer::initWithCropModel(CorpsModel* model) {
    if (m_pBossBar) m_pBossBar->initWithCorpsModel(model);
    refreshByCropModel(model, true);
}

void CorpsRoomLayer::refreshByCropModel(CorpsModel* model, bool firstEntry) {
    if (!model) return;
    m_bossHp = model->getBossInfo() ? model->getBossInfo()->getCurHp() : 0;
    listMembers(model);
    if (m_pHurtList) m_pHurtList->refreshInfo(model);
    if (m_pHitLog) m_pHitLog->refreshInfo(model);
    restartCounter(model, firstEntry ? model->getFightRestTime() : model->getWaitTime());
    // Without boss info the bar keeps the HP it last drew, but its other information is still
    // updated.
    if (m_pBossBar) {
        if (BossInfo* boss = model->getBossInfo())
            m_pBossBar->setBossHP(shown(boss->getCurHp()), shown(boss->getMaxHp()));
        m_pBossBar->updateInfo(model);
    }
}

// m_firstStart is cleared on every call, even without a counter. With AutoFight on, the call on
// entry therefore passes automatic = false, and the one after the first fight passes true.
void CorpsRoomLayer::restartCounter(CorpsModel* model, int seconds) {
    // The very first countdown never challenges by itself.
    const bool automatic = !m_firstStart && model->getAutoFight();
    InspireInfoModel* offer = model->getInspireInfo();
    // Without an inspire offer the revive price is 0.
    const int cost = offer ? global()->getGoldPrice(static_cast<float>(offer->getNextReliveFee())) : 0;
    if (m_pCounter) m_pCounter->startTimer(seconds, model->getHasRevive(), cost, automatic);
    m_firstStart = false;
}

void CorpsRoomLayer::listMembers(CorpsModel* model) {
    // Starts from empty, so a refresh replaces the list instead of adding to it. A nickname such
    // as "<b>" is escaped and shows as text rather than opening a tag within the font element.
    m_memberMarkup.clear();
    for (engine::DictElement* e : *model->getMemberInfos())
        if (auto* m = dynamic_cast<MemberInfo*>(e->getObject()))
            m_memberMarkup += "<font>" + LanguageManager::escapeMarkup(m->getNickName()) + "</font>";
}

void CorpsRoomLayer::dropFightBar() {
    if (m_pFightBar) {
        m_pFightBar->setVisible(false);
        m_pFightBar->removeFromParentAndCleanup(true);
        // The bar pointers are plain and hold no reference, so each is cleared as its node is
        // removed.
        m_pFightBar = nullptr;
    }
    // Also clears any bar that carries the tag but is no longer the one in m_pFightBar. Each pass
    // removes the child it found, so the loop ends.
    while (engine::Node* stray = getChildByTag(kFightBarTag))
        stray->removeFromParentAndCleanup(true);
    // The button belongs to the removed bar; setBossUiHp would otherwise go on using it.
    m_pAutoButton = nullptr;
}

void CorpsRoomLayer::dropRoomBar() {
    if (!m_pRoomBar) return;
    m_pRoomBar->removeFromParentAndCleanup(true);
    m_pRoomBar = nullptr;
}

// Both arguments are ignored: the countdown is started by refreshByCropModel or startNow. Calling
// this while the room is already open just replaces the room bar.
void CorpsRoomLayer::openRoomViews(int, bool) {
    m_rewardShown = false;
    if (m_pHitLog) m_pHitLog->setVisible(true);
    if (m_pCounter) m_pCounter->setVisible(true);
    if (m_pFinishView) m_pFinishView->setVisible(false);
    if (m_pChatEntrance) {
        m_pChatEntrance->setVisible(true);
        m_pChatEntrance->setEnabled(true);
    }
    m_inRoom = true;
    dropFightBar();
    dropRoomBar();
    if ((m_pRoomBar = BattleUIBottomNormal::create())) {
        m_pRoomBar->initWithBoss();
        addChild(m_pRoomBar);
    }
}

// Shared by closeRoomViews, closeAll and showBossFinishView. The views are hidden, not removed,
// and m_hurtListShown keeps its value.
void CorpsRoomLayer::hideRoomControls() {
    m_inRoom = false;
    if (m_pHurtList) m_pHurtList->setVisible(false);
    if (m_pHitLog) m_pHitLog->setVisible(false);
    if (m_pCounter) {
        m_pCounter->setVisible(false);
        m_pCounter->closeAllButtons();
    }
    if (m_pChatEntrance) {
        m_pChatEntrance->setVisible(false);
        // Disabled as well as hidden; openRoomViews undoes both.
        m_pChatEntrance->setEnabled(false);
    }
}

// Builds the fight bar anew from the controller's present settings. If it cannot be created, the
// room is closed all the same and m_pFightBar stays null.
void CorpsRoomLayer::closeRoomViews() {
    hideRoomControls();
    dropRoomBar();
    dropFightBar();
    BattleControllerEx* battle = battleController();
    BattleUIBottomFight* bar = BattleUIBottomFight::create();
    if (!bar) return;
    // The tag lets dropFightBar find the bar without its pointer.
    bar->setTag(kFightBarTag);
    if (battle->getShowBtnExit()) bar->addFuncBtn(1);
    if (battle->getShowBtnSkip()) bar->addFuncBtn(0);
    if (battle->getShowBtnSpeedUp())
        if (InkButton* speed = bar->addFuncBtn(2)) speed->showBtnEff(battle->getHasSpeedUp());
    // When the button is not offered, m_pAutoButton stays null from dropFightBar and setBossUiHp
    // leaves it alone.
    if (battle->isShowBtnAuto()) {
        if ((m_pAutoButton = bar->addFuncBtn(autoTypeNow())))
            m_pAutoButton->showBtnEff(battle->getIsAutoUsePS());
    }
    // Each skill of the left player is handed a button of its own; with no left player the bar
    // holds function buttons alone.
    if (PlayerController* left = battle->getLeftPlayer())
        for (const auto& skill : left->getPlayerSkills())
            skill->setCircleButton(bar->addPSBtn(1));
    addChild(bar);
    m_pFightBar = bar;
}

// The bars are only hidden and their pointers kept; the next openRoomViews or closeRoomViews
// removes them.
void CorpsRoomLayer::closeAll() {
    hideRoomControls();
    m_rewardShown = false;
    if (m_pFinishView) {
        // Stops the finish view's timers, so its delayed event cannot fire after everything is
        // closed.
        m_pFinishView->unscheduleAllSelectors();
        m_pFinishView->setVisible(false);
    }
    if (m_pRoomBar) m_pRoomBar->setVisible(false);
    if (m_pFightBar) m_pFightBar->setVisible(false);
}

// Leaves the countdown, the member list and the boss bar alone, so a hit does not restart the
// countdown. Without boss info the last HP stays, where refreshByCropModel would set 0.
void CorpsRoomLayer::updateHurt(CorpsModel* model) {
    if (!model) return;
    if (model->getBossInfo()) m_bossHp = model->getBossInfo()->getCurHp();
    if (m_pHurtList) m_pHurtList->refreshInfo(model);
    if (m_pHitLog) m_pHitLog->refreshInfo(model);
}

void CorpsRoomLayer::showHurtList(bool shown) {
    m_hurtListShown = shown;
    if (m_pHurtList) m_pHurtList->setVisible(shown);
}

void CorpsRoomLayer::updateBattleTime(float seconds) {
    // The room keeps the fraction of a second; the bar gets a whole number.
    m_roomTime = seconds;
    if (m_pBossBar) m_pBossBar->setBattleTime(ReplyNumber::toInt(seconds));
}

// The current HP comes from the caller and only the maximum from the model, 0 when there is none.
// m_bossHp keeps the full value, the bar gets the clamped one.
void CorpsRoomLayer::setBossUiHp(long long hp, CorpsModel* model) {
    m_bossHp = hp;
    BossInfo* boss = model ? model->getBossInfo() : nullptr;
    if (m_pBossBar) m_pBossBar->setBossHP(shown(hp), boss ? shown(boss->getMaxHp()) : 0);
    if (m_pAutoButton) m_pAutoButton->setIconType(autoTypeNow());
}

void CorpsRoomLayer::showHurtReward(CorpsModel* model) {
    // Set even when there is no finish view to show.
    m_rewardShown = true;
    if (!m_pFinishView) return;
    m_pFinishView->show(m_hasEnterBtn);
    m_pFinishView->refreshInfo(model);
}

void CorpsRoomLayer::showBossFinishView(engine::Dictionary* summary, int kind) {
    // Held by a RefPtr, so getFinishSummary stays valid after the caller lets go of the
    // dictionary.
    m_pFinish = summary;
    m_finishKind = kind;
    hideRoomControls();
    dropFightBar();
    dropRoomBar();
    if (m_pFinishView) m_pFinishView->setVisible(false);
    // The transcript opens over the battle, into a pop-up layer of the room's own.
    engine::Layer* popups = engine::Layer::create();
    addChild(popups, kTranscriptZ);
    // Set before the transcript is opened, so that it goes into this layer.
    global()->setPopupLayer(popups);
    PopUpViewManager* panels = ::panels();
    panels->addCloseViewCallBack(ViewIds::kBossTranscript, this,
                                 callfuncO_selector(CorpsRoomLayer::onFuncCloseView), nullptr);
    // Kind 1 takes the world boss title, every other kind the legion one.
    m_transcriptOpen = panels->open(
        ViewIds::kBossTranscript,
        PanelArgs{.obj = summary, .title = panelText(kind == 1 ? "worldBossTitle" : "legionBossTile")});
}

void CorpsRoomLayer::onFuncCloseView(engine::Object*) {
    battleController()->backCity();
}

void CorpsRoomLayer::updateInspire(CorpsModel* model) {
    // Counts every call, even one without a model or a boss bar.
    ++m_inspireUpdates;
    if (m_pBossBar && model) m_pBossBar->updateInfo(model);
}

void CorpsRoomLayer::startNow(CorpsModel* model) {
    // Counts even without a model. Zero seconds still go through restartCounter, so the rule on
    // automatic challenges holds here too.
    ++m_startNow;
    if (model) restartCounter(model, 0);
}

void CorpsRoomLayer::setCharPoint(engine::Object* value) {
    // Anything but an Integer, null included, counts as 0 and stops the blinking.
    auto* number = dynamic_cast<engine::Integer*>(value);
    setCharPoint(number ? number->getValue() : 0);
}

void CorpsRoomLayer::setCharPoint(int value) {
    const bool on = value != 0;
    // A repeated value returns here, so a running blink is not started over.
    if (on == m_dotAnimating || !m_pChatDot) return;
    // The blink repeats forever and ends only when stopped.
    m_pChatDot->stopAllActions();
    m_dotAnimating = on;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (!on) {
        // The blink may stop on any of its frames, so the still one is put back.
        if (engine::SpriteFrame* still = cache->spriteFrameByName("UIPoint3.png"))
            m_pChatDot->setDisplayFrame(still);
        return;
    }
    // Four frames of 0.3 s make a 1.2 s cycle; a frame missing from the cache is skipped and
    // shortens it.
    engine::Animation* blink = engine::Animation::create();
    blink->setDelayPerUnit(kDotFrameSeconds);
    for (int i = 0; i < 4; ++i)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName("UIPoint" + std::to_string(i) + ".png"))
            blink->addSpriteFrame(frame);
    m_pChatDot->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
}
