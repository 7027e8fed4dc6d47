// The main interface's entries: the task icon, the treasure box, the welfare icon and panel, and the
// boss and legion-war entries.
//
// Every node these handlers touch may be missing (a layout without it, a row not built yet): the step
// that needs it is logged or skipped. Replies succeed only with "flag" 1; nothing changes on any other.
#include "activities/ActivitiesViewIds.h"
#include "battle/model/CorpsModel.h"
#include "boss/BossViewIds.h"
#include "bridge/VerifyMgr.h"
#include "city/BaoXiangIcon.h"
#include "city/CityContext.h"
#include "city/CityViewIds.h"
#include "city/FuLiPanel.h"
#include "city/GainGround.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"

#include "core/ActivityPort.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloudScene.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "legion/LegionController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"

#include <algorithm>
#include <string>

namespace {

// Drives the task icon, the treasure box, the welfare panel and the boss and legion-war buttons.
// Pushes and open or close events first record their state, in the shared objects or in members,
// and then bring the matching icon or button in line with it. Clicks on the box and the bosses go
// out through m_pDesk and come back as callbacks carrying the reply. Both bosses take one path:
// battle login, then enterBossRoom, then startBossBattle, which changes the scene. The reset
// methods redraw a boss button from the recorded state alone.
constexpr const char* kSheet = "MainUI.plist";
constexpr const char* kTaskLookText = "chakanrenwu.png";
constexpr const char* kRewardLookText = "lingqujianli.png";
constexpr const char* kFailedReply = "返回数据失败!";
constexpr int kWorldBossFightKind = 5;
// The world boss button and the legion-war button both take their height from this marker, and
// their x by the same rule.
constexpr int kBossMarkerTag = 15;
constexpr int kLegionBossMarkerTag = 16;
constexpr int kWelfareType = 6;

bool loadSheet(const char* path) {
    // A null path is tested first and counts as a sheet that failed to load.
    if (path && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path))
        return true;
    engine::log("MainUI: sheet %s cannot be loaded", path ? path : "");
    return false;
}

bool loadMainSheet() {
    return loadSheet(Singleton<PathManager>::instance()->getPListFilePath(kSheet));
}

void setFrame(engine::Sprite* sprite, const char* frame) {
    if (!sprite) return;
    // A frame missing from the cache is logged and the sprite keeps the picture it had.
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        sprite->setDisplayFrame(f);
    else
        engine::log("MainUI: no picture %s", frame);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

engine::Dictionary* asReply(engine::Object* object) {
    // Gives null for a null object as well as for one of another type, so callers need a single
    // test.
    return dynamic_cast<engine::Dictionary*>(object);
}

// Only "flag" 1 is a success.
bool succeeded(engine::Dictionary* reply) {
    return NetReply::succeeded(reply);
}

// The task icon's attention: the zoom tuned as the task icon wants it, forever.
void startZoom(ZoomEffectButton* icon) {
    if (!icon) return;
    // Any motion still running is stopped before the new ranges are set and the zoom starts
    // afresh.
    icon->stopAction();
    icon->setNarrow(0.7f, 0.8f);
    icon->setAmplification(0.7f, 1.1f);
    icon->runAction(ZoomEffectButton::kZoom, 0);
}

} // namespace

// --- building ----------------------------------------------------------------------------------------

// --- the task icon -----------------------------------------------------------------------------------

void MainUI::openTaskPanel(engine::Object* sender) {
    clicktaskHD(sender);
}

bool MainUI::endRecordMgr() {
    VerifyMgr::setFinishedTrainingFlag();
    engine::log("MainUI::endRecordMgr m_RecordMgr->endRecordMgr() ");
    // The result is false in every case; the work done is the finished-training flag, and
    // clicktaskHD ignores the value.
    return false;
}

void MainUI::clicktaskHD(engine::Object*) {
    NewIndexController* guide = ::guide();
    // At this guide step the click also reports step 8 to the server, stores it locally and marks
    // the training as finished. This stands before the open-panel test, so it is done even if the
    // task panel is already up.
    if (texts()->isNewIndex("hand5", "hand6")) {
        if (getChildByTag(kGuideCellTag)) removeChildByTag(kGuideCellTag, true);
        guide->removeNewIndex();
        guide->informServerbyIndex(8);
        guide->updateUserDefault(8);
        endRecordMgr();
        engine::log("MainUI::clicktaskHD endRecordMgr()=true");
    }
    engine::log("clicktaskHD");
    // With the panel already open, the hands, menus and friend list below are left untouched.
    if (panels()->getPanelById(ViewIds::kTask)) return;
    tasks()->removeTaskHand();
    guide->removeNewIndex();
    cityPort().removeBuildButtomMenuItem();
    cityPort().removeRoleButtomMenuItem();
    Singleton<CityContext>::instance()->closeFriendList(false);
    guide->removeClipAndNewindexCell();
    // Passes the icon its own stored state, so the look stays the same while its motion stops.
    if (MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI())
        mainUI->removeNewTaskIcon(mainUI->m_nTaskIconState);
    // The task list is asked for once the panel is up.
    panels()->open(ViewIds::kTask);
}

void MainUI::applyTaskLook(bool taskLook) {
    // Exactly one of the two pictures is shown: the prompt box for the task look, the get-task
    // sprite for the reward look. The text picture follows the same choice.
    setShown(m_pTaskPromptBox, taskLook);
    setShown(m_pGetTaskSprite, !taskLook);
    // The frame animation started in iconAction leaves its own frame on the prompt box, so the
    // still picture is put back each time.
    setFrame(m_pTaskPromptBox, "mainRoundPromptBoxTask.png");
    setFrame(m_pGetTaskSprite, "mainGetTask.png");
    setFrame(m_pTaskTextSprite, taskLook ? kTaskLookText : kRewardLookText);
}

void MainUI::removeNewTaskIcon(int state) {
    // Stored before the sheet is loaded, so the state is kept even when the pictures cannot be
    // changed.
    m_nTaskIconState = state;
    if (m_pTaskPromptBox) m_pTaskPromptBox->stopAllActions();
    if (m_pTaskIcon) m_pTaskIcon->stopAction();
    // Without the sheet the pictures stay as they are, though both motions have already been
    // stopped.
    if (!loadMainSheet()) return;
    applyTaskLook(state == 1);
}

void MainUI::iconAction(int state) {
    m_nTaskIconState = state;
    loadMainSheet();
    if (m_pTaskPromptBox) m_pTaskPromptBox->stopAllActions();
    // Any state but 1 gets the reward look and the zoom, with no frame animation on the prompt
    // box.
    if (state != 1) {
        applyTaskLook(false);
        startZoom(m_pTaskIcon);
        return;
    }
    if (m_pTaskIcon) m_pTaskIcon->stopAction();
    loadSheet(ResourcePath::getResourcePath("skin1024_768/newtask.plist"));
    if (m_pTaskPromptBox) {
        // If no animation can be made, the prompt box simply stays still; the icon's zoom below
        // starts regardless.
        if (engine::ActionInterval* frames = CommonFunc::createAnimate("newtask_%d.png", 1, 14, -1, 0.1f))
            m_pTaskPromptBox->runAction(engine::RepeatForever::create(frames));
    }
    startZoom(m_pTaskIcon);
    // Sets the still picture after the animation was started; the running action puts its own
    // frames over it as it advances.
    applyTaskLook(true);
}

void MainUI::StopTaskVissual(bool show, int state) {
    if (show) {
        setShown(m_pTaskTextSprite, true);
        // In this method 0 and below give the task look, 1 and above the reward look. The state is
        // used for this call only and is not stored in m_nTaskIconState.
        applyTaskLook(state < 1);
    } else {
        setShown(m_pTaskPromptBox, false);
        setShown(m_pGetTaskSprite, false);
        setShown(m_pTaskTextSprite, false);
    }
    if (m_pTaskIcon) {
        // Disabled as well as hidden, so the button is switched off together with its picture.
        m_pTaskIcon->setEnable(show);
        m_pTaskIcon->setVisible(show);
    }
}

// --- the treasure box --------------------------------------------------------------------------------

void MainUI::initTreasureBox() {
    UpdateGiftNum();
}

void MainUI::UpdateGiftNum() {
    if (!m_pTreasureBox) return;
    m_pTreasureBox->setVisible(true);
    // The chest mark alone picks between the moving box with its prompt and the still one. The box
    // itself stays visible in both cases, and the number of gifts plays no part.
    if (global()->getChestMark()) {
        m_pTreasureBox->starActionAndRemovie();
        setShown(m_pRoundPromptBox, true);
    } else {
        setShown(m_pRoundPromptBox, false);
        m_pTreasureBox->stopActionAndDraw();
    }
}

void MainUI::getChestMark(engine::Object*) {
    // The mark has to be set first, because UpdateGiftNum reads it back from the global state.
    global()->setChestMark(1);
    UpdateGiftNum();
}

void MainUI::getDictionaryVal(engine::Object* push) {
    engine::Dictionary* d = asReply(push);
    auto* body = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("body")) : nullptr;
    if (!body) {
        engine::log("MainUI: push 109 without a body");
        return;
    }
    Global* global = ::global();
    // A count below 0 is no count of gifts.
    m_nGiftNum = std::max(0, ReplyNumber::intOf(body, "GiftNum"));
    // Written to the global state as well, since callTreasureChest reads the count from there to
    // choose how the hub opens.
    global->setUnGetGiftNum(m_nGiftNum);
    // The list of packs is optional: without it the count and the mark are still taken over.
    if (auto* packs = dynamic_cast<engine::Array*>(body->objectForKey("GiftInfo")))
        activityPort().addGiftPacks(packs);
    // Set whatever the count is, so a push with GiftNum 0 also starts the box moving.
    global->setChestMark(1);
    UpdateGiftNum();
}

void MainUI::callFuncBackBox(engine::Object* sender) {
    // A sender that is no Integer asks for tab 0. The number travels as text, so Integer 2 is sent
    // along as "2", and callTreasureChest gets it back from the reply.
    auto* tab = dynamic_cast<engine::Integer*>(sender);
    // The tab to open rides with the request.
    m_pDesk->request(
        kTreasureRequest, nullptr, callfuncO_selector(MainUI::callTreasureChest),
        {.spinner = true, .data = engine::String::createWithFormat("%d", tab ? tab->getValue() : 0)});
}

void MainUI::callTreasureChest(engine::Object* object) {
    engine::Dictionary* reply = asReply(object);
    CJsonPrintObject::Print(reply);
    if (!reply) return;
    // This is the tab that callFuncBackBox attached to the request, not something the player picks
    // now.
    int tab = NetReply::dataInt(reply);
    const int markflag = tasks()->getNumbyTag("markflag");
    // These three task marks have a guiding hand to take down once the box has answered.
    if (markflag == 100 || markflag == 102 || markflag == 104) tasks()->removeTaskHand();
    NewIndexController* guide = ::guide();
    guide->removeTaskIndex();
    guide->removeClipAndNewindexCell();
    Global* global = ::global();
    // The activities hub from the reply: behind the timed gifts while some wait, else alone; either row
    // places the guide's pointer on it.
    if (global->getUngetGiftNum() > 0) {
        // Task mark 104 overrides the requested tab with 1, but only on this branch; the hub
        // opened alone is given no tab at all.
        if (markflag == 104) tab = 1;
        panels()->open(ViewIds::kActivities,
                       {.first = tab, .obj = reply, .panel = "reward and activities tabs"});
    } else {
        panels()->open(ViewIds::kActivities, {.obj = reply});
    }
    // Opening the hub uses up the mark, and the refresh after it stops the box and hides its
    // prompt. A missing reply returns earlier, so the mark then stays set.
    global->setChestMark(0);
    UpdateGiftNum();
    engine::log("宝箱按钮响应");
}

// --- the welfare icon and panel ----------------------------------------------------------------------

void MainUI::showFuliPanel(engine::Object*) {
    auto* panel = panels()->lay<FuLiPanel>(ViewIds::kFuLi);
    if (!panel) return;
    panel->initData(player()->getFuLiList());
    // Without the row of icons the panel is placed relative to (0, 0).
    const engine::Point at = m_pGainGround ? m_pGainGround->getFuLiPos() : engine::Point(0, 0);
    const engine::Size size = panel->getContentSize();
    // Centres the panel 2 to the right of the icon's point and drops it 12 below. For the point
    // (300, 500) and a panel 200 by 150, x is 302 - 100 = 202 and y is 500 - 162 = 338.
    panel->setPosition(engine::Point(at.x + 2 - size.width / 2, at.y - (size.height + 12)));
}

void MainUI::closeFuliPanel(engine::Object*) {
    engine::Layer* popup = global()->getPopupLayer();
    // Looked up by tag on the popup layer, so closing a panel that is not there does nothing.
    if (popup && popup->getChildByTag(FuLiPanel::kTag)) popup->removeChildByTag(FuLiPanel::kTag, true);
}

void MainUI::refrechFuli(engine::Object*) {
    PlayerInfo* player = ::player();
    // One waiting reward is enough to make the icon flash. Four of the sources count only while
    // their own entry is open; the sign-in is judged by its state alone.
    const bool waiting = (player->checkFuliOpen(10) && player->getCanOpenBaiXiang()) ||
                         (player->checkFuliOpen(18) && player->getFuliYueKa()) ||
                         (player->checkFuliOpen(6) && player->getLotteryCanTime() > 0) ||
                         (player->checkFuliOpen(22) && player->getFuliHongYun() > 0) ||
                         FuLiPanel::signInState() == FuLiPanel::kSignInWaiting;
    flashingGround(kWelfareType, waiting);
}

void MainUI::flashingGround(int type, bool on) {
    // While there is no row of icons the change is dropped, not remembered, and isGroundFlashing
    // answers false.
    if (m_pGainGround) m_pGainGround->flashingIcon(type, on);
}

bool MainUI::isGroundFlashing(int type) const {
    return m_pGainGround && m_pGainGround->isFlashing(type);
}

// --- the boss and legion-war entries -------------------------------------------------------------------

XCustomButton* MainUI::createEntryButton(const char* frame, engine::SEL_CallFuncO selector,
                                         engine::SEL_CallFunc plain) {
    // A non-null plain selector wins and the other is then ignored, so a caller passes nullptr for
    // the one it does not use.
    XCustomButton* button = plain ? XCustomButton::create(this, plain, frame, frame, frame, kSheet, 10)
                                  : XCustomButton::create(this, selector, frame, frame, frame, kSheet, 10);
    if (!button) {
        engine::log("MainUI: no entry button %s", frame);
        // Callers store this null in their member and test it before placing the button.
        return nullptr;
    }
    button->setButtonPriority(getBtnPriority(), false);
    button->ignoreAnchorPointForPosition(false);
    // Puts the anchor in the middle, so the positions set by the callers are those of the button's
    // centre.
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    (m_pLayoutRoot ? m_pLayoutRoot : static_cast<engine::Node*>(this))->addChild(button);
    return button;
}

void MainUI::createWorldBossLogo() {
    // An existing button is only switched on again, so repeated open events do not stack buttons.
    if (m_pWorldBossBtn) {
        m_pWorldBossBtn->setEnabled(true);
        m_pWorldBossBtn->setVisible(true);
        return;
    }
    m_pWorldBossBtn = createEntryButton("worldBossLogo.png", callfuncO_selector(MainUI::toTouchWorldBossBtn));
    if (!m_pWorldBossBtn) return;
    const float y = layoutY(kBossMarkerTag);
    // The centre goes to three quarters of the width: a button 80 wide sits at x 60, which leaves
    // 20 free at the left edge.
    m_pWorldBossBtn->setPosition(engine::Point(m_pWorldBossBtn->getContentSize().width * 0.75f, y));
}

void MainUI::toWorldBossOpen(engine::Object*) {
    // The state is recorded before the button is made, so resetWorldBossBtn can restore it later
    // even if creation fails now.
    global()->setWorldBossIsOpen(1, false);
    createWorldBossLogo();
}

void MainUI::toWorldBossClose(engine::Object*) {
    global()->setWorldBossIsOpen(0, false);
    if (!m_pWorldBossBtn) return;
    m_pWorldBossBtn->removeFromParentAndCleanup(true);
    // Cleared so that the next opening builds a new button instead of reaching for the removed
    // one.
    m_pWorldBossBtn = nullptr;
}

void MainUI::resetWorldBossBtn(engine::Object*) {
    if (global()->getWorldBossIsOpen())
        createWorldBossLogo();
    else
        toWorldBossClose(nullptr);
}

void MainUI::toTouchWorldBossBtn(engine::Object*) {
    if (!texts()->isCompletedIndex()) return;
    engine::log("touch world boss Button");
    Global* global = ::global();
    WarCostInfo* cost = global->getWarCostInfoByType(kWorldBossFightKind);
    // Without a cost entry the required level is 0, so the level test holds nobody back.
    const int openLevel = cost ? cost->getOpenLevel() : 0;
    // The opening level itself is enough: with 30 required, level 29 gets the toast and level 30
    // goes on to the login.
    if (player()->getLevel() < openLevel) {
        panelToast("openLevel", {panelText("worldBossTitle"), std::to_string(openLevel)});
        return;
    }
    // The spinner turns over the battle login, then over the room request; a refused or unanswered
    // login goes no further.
    m_pDesk->battleLogin(callfuncO_selector(MainUI::onTouchWorldBossBtn),
                         {.refused = callfuncO_selector(MainUI::onTouchWorldBossBtn), .spinner = true});
}

void MainUI::enterBossRoom(engine::Object* reply, engine::SEL_CallFuncO next, engine::Dictionary* params) {
    // Both click handlers name the same callback for an accepted and a refused login, so a refusal
    // arrives here too and is stopped before the room is asked for.
    if (!succeeded(asReply(reply))) {
        engine::log("%s", kFailedReply);
        return;
    }
    // The next step also receives refusals, which is why startBossBattle checks the reply again.
    m_pDesk->request(kBossRoomRequest, params, next, {.refused = next, .spinner = true, .battle = true});
}

void MainUI::startBossBattle(engine::Object* object, int sceneType) {
    engine::log("onGetBattleInfo.........");
    engine::Dictionary* reply = asReply(object);
    CJsonPrintObject::Print(reply);
    // Tested ahead of the plain success below, because a reply can succeed and still hold no boss;
    // entering the scene with it must be prevented.
    if (succeeded(reply) && !CorpsModel::carriesBoss(reply)) {
        // A room without its boss cannot be fought: the player stays in the city.
        engine::log("the boss room came without its boss");
        panelToast("bossRoomNoBoss");
    } else if (succeeded(reply)) {
        CloudScene::transToCloudScene(static_cast<BattleServiceSceneType>(sceneType), reply, true);
    } else {
        engine::log("%s", kFailedReply);
    }
}

void MainUI::onTouchWorldBossBtn(engine::Object* reply) {
    engine::Dictionary* params = engine::Dictionary::create();
    // The world boss request carries this entry, while enterBattleCorpsScene passes no parameters
    // to the same request.
    params->setObject(engine::Integer::create(0), "WorldBoss");
    enterBossRoom(reply, callfuncO_selector(MainUI::onEnterWorldBossRoom), params);
}

void MainUI::onEnterWorldBossRoom(engine::Object* reply) {
    startBossBattle(reply, kBattleServiceSceneWorldBoss);
}

void MainUI::toLegionBossOpen(engine::Object*) {
    // Recorded first, whether or not a button can be made; resetLegionBossBtn works from this
    // value.
    Singleton<LegionController>::instance()->setClubBossOpen(true, false);
    if (m_pLegionBossBtn) {
        m_pLegionBossBtn->setEnabled(true);
        m_pLegionBossBtn->setVisible(true);
    } else if ((m_pLegionBossBtn = createEntryButton("legionBossLogo.png",
                                                     callfuncO_selector(MainUI::toTouchLegionBossBtn)))) {
        const float width = engine::Director::sharedDirector()->getWinSize().width;
        const float y = layoutY(kLegionBossMarkerTag);
        // Mirrors the world boss button on the right edge, 4 further out: in a window 1024 wide a
        // button 80 wide is centred at 1024 - 60 + 4 = 968.
        m_pLegionBossBtn->setPosition(
            engine::Point(width - m_pLegionBossBtn->getContentSize().width * 0.75f + 4, y));
    }
    // The award prompt is told to change its x here and is set back with 0 in toLegionBossClose.
    // This happens even when no button could be created.
    GetAwardPrompt::shareGetAwardPrompt()->changePointX(1);
}

void MainUI::toLegionBossClose(engine::Object*) {
    Singleton<LegionController>::instance()->setClubBossOpen(false, false);
    if (m_pLegionBossBtn) {
        m_pLegionBossBtn->removeFromParentAndCleanup(true);
        m_pLegionBossBtn = nullptr;
    }
    GetAwardPrompt::shareGetAwardPrompt()->changePointX(0);
}

void MainUI::resetLegionBossBtn(engine::Object*) {
    // Both branches repeat the full open or close step, so the record, the button and the award
    // prompt end up agreeing.
    if (Singleton<LegionController>::instance()->getClubBossOpen())
        toLegionBossOpen(nullptr);
    else
        toLegionBossClose(nullptr);
}

void MainUI::toTouchLegionBossBtn(engine::Object*) {
    // Unlike the world boss entry, this one tests neither the guide nor the player's level before
    // the login.
    Singleton<CityContext>::instance()->closeFriendList(true);
    m_pDesk->battleLogin(callfuncO_selector(MainUI::enterBattleCorpsScene),
                         {.refused = callfuncO_selector(MainUI::enterBattleCorpsScene), .spinner = true});
}

void MainUI::enterBattleCorpsScene(engine::Object* reply) {
    enterBossRoom(reply, callfuncO_selector(MainUI::onGetCorpsinfo), nullptr);
}

void MainUI::onGetCorpsinfo(engine::Object* reply) {
    startBossBattle(reply, kBattleServiceSceneLegionBoss);
}

void MainUI::createLegionWarBtn(bool flag) {
    // The button is built on the first call, even when flag is false, and is kept from then on;
    // later calls only switch it on or off.
    if (!m_pLegionWarBtn) {
        // Uses the plain selector, as ResponseLegionWar takes no argument; the cast gives the
        // member pointer the type the helper expects.
        m_pLegionWarBtn = createEntryButton("LegionWarBtn.png", nullptr,
                                            static_cast<engine::SEL_CallFunc>(&MainUI::ResponseLegionWar));
        if (!m_pLegionWarBtn) return;
        const float y = layoutY(kBossMarkerTag);
        m_pLegionWarBtn->setPosition(engine::Point(m_pLegionWarBtn->getContentSize().width * 0.75f, y));
    }
    m_pLegionWarBtn->setEnabled(flag);
    m_pLegionWarBtn->setVisible(flag);
}

void MainUI::starLegionWar(engine::Object*) {
    createLegionWarBtn(true);
    // Listeners elsewhere learn of the war from this event; endLegionWar sends the same name with
    // false.
    GameEventListener::shareGameEventListener()->dispatcherEvent("Legion_War_Open",
                                                                 engine::Bool::create(true));
}

void MainUI::endLegionWar(engine::Object*) {
    createLegionWarBtn(false);
    GameEventListener::shareGameEventListener()->dispatcherEvent("Legion_War_Open",
                                                                 engine::Bool::create(false));
}

void MainUI::ResponseLegionWar() {
    panels()->open(ViewIds::kLegionFighting);
}
