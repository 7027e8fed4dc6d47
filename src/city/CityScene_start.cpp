// The city's start on "CITY_SCENE_SWITCH_OVER" and the panels that follow a login.
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/CityViewIds.h"
#include "city/FunctionTip.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Log.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "guide/model/TaskListModel.h"
#include "net/CitySocket.h"
#include "net/LoginPort.h"
#include "rewards/RewardsViewIds.h"
#include "shop/ShopPages.h"
#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"

namespace {

CityContext* cityContext() {
    return Singleton<CityContext>::instance();
}
// The lord's and the building's bottom menus make way for a tip.
void removeBottomMenus() {
    cityPort().removeRoleButtomMenuItem();
    cityPort().removeButtomMenuItem();
}
} // namespace

// Stops being true once showLoginNotice has marked the notice as shown, so whatever gives way to
// the notice has to test this before that call.
bool CityScene::noticePending() {
    return player()->getHasNotice() && !player()->getNoticeShown();
}

bool CityScene::noGuideTask() {
    return guide()->getNewTaskProcessid() == 0;
}

void CityScene::onEnterCity(engine::Object*) {
    // A repeated event ends here; otherwise it would build the layers and run the login panels a
    // second time.
    if (m_bStarted) return;
    m_bStarted = true;
    resumeGuide();
    GameEventListener::shareGameEventListener()->removeEventListener(this, "CITY_SCENE_SWITCH_OVER");
    initCityScene();
    cityPort().addSlaveTime();
    Singleton<CitySocket>::instance()->openPant();
    engine::log("CityScene: GAME_START_EVENT");
    GameEventListener::shareGameEventListener()->dispatcherEvent("GAME_START_EVENT", nullptr);
    initPlayerMaxInfo();
    showFirstLoginPanel();
    // The ability tip does not look at the notice itself, so the test is made here.
    if (!showTargetSystemEveryDayFirstLogin() && !noticePending()) showImproveAbilityTipPanel();
    if (noGuideTask() && player()->getLevel() <= 15) guide()->finishdlgCallBack10(nullptr);
    // Comes after the steps above because it can clear the pending state that they test.
    if (noticePending()) showLoginNotice();
    // The level bounds keep this apart from the guide call above: level 15 can take only that one,
    // level 16 only this one.
    if (player()->getIsOepnTargetSystemFlag() == 1 && noGuideTask() && player()->getLevel() >= 16)
        showSignInTabs();
    isShowAntiAddiction();
}

// With an activity row, (5, 1) becomes (6, 0) if step 6 has dialogue rows and stays (5, 1) if not.
// A state above 1 falls through to the last line even with a row, so (5, 2) ends at (0, 0).
void CityScene::resumeGuide() {
    const int p = player()->getGuideProcessId();
    const int s = player()->getGuideState();
    guide()->updateNewTask(p, s);
    const bool activity = guide()->getActivityNew(p, s) != nullptr;
    if (activity && s == 0) return;
    if (activity && s == 1) {
        if (Singleton<TaskListModel>::instance()->getNewIndexDlgById(p + 1)->count() > 0)
            guide()->updateNewTask(p + 1, 0);
        return;
    }
    guide()->updateNewTask(p == 3 && s == 1 ? 4 : 0, 0);
}

void CityScene::showFirstLoginPanel() {
    // This flag settles the choice: the feature tip is not considered even if the prompt could not
    // be made.
    if (global()->getShowWellRecievedFlag() == 1) {
        if (CityScene* city = cityContext()->getCityScene()) city->showWellRecievedPanel();
        return;
    }
    Global* g = global();
    // Requires ability flag 0 while showImproveAbilityTipPanel requires 1, so one flag value never
    // qualifies for both tips.
    const bool tipDue = player()->getLevel() >= 20 && noGuideTask() && player()->getGuideAbilityFlag() == 0 &&
                        !g->getHideTip() && g->getTipsId() >= 1 && !noticePending();
    engine::Layer* popup = g->getPopupLayer();
    // Leaves before the bottom menus are removed, so a tip that is not due changes nothing on
    // screen.
    if (!tipDue || !popup) return;
    removeBottomMenus();
    FunctionTip* tip = FunctionTip::create(nullptr);
    if (!tip) return;
    tip->setMsg(g->getTipsType(), g->getTipsId());
    tip->showOn(popup);
    player()->setFunctionTipsState(false);
    tasks()->setFistDlalogue(0);
}

void CityScene::showWellRecievedPanel() {
    Global* g = global();
    BaseView* prompt = makeWellRecievedPrompt(g->getWellRecievedAward());
    if (!prompt) return;
    const engine::Point centre = g->getScreenCenter();
    const engine::Size size = prompt->getContentSize();
    // Half the size is taken off the centre: a 400 by 200 prompt around (480, 320) is placed at
    // (280, 220).
    prompt->setPosition(engine::Point(centre.x - size.width / 2, centre.y - size.height / 2));
    addChild(prompt);
    // Cleared only after the prompt is added; when none could be made the flag stays 1 and a later
    // call can try again.
    g->setShowWellRecievedFlag(0);
}

// The result says that the system is due, not that it was opened: a due player at level 10 gets
// true with nothing shown, and the start then skips the ability tip as well.
bool CityScene::showTargetSystemEveryDayFirstLogin() {
    PlayerInfo* p = player();
    const bool due = (p->getIsOepnTargetSystemFlag() == 1 && p->getMissionTFlag() > 0) ||
                     p->getIsHasRewardToOpenTargetSysFlag() >= 1;
    if (!due) return false;
    if (p->getLevel() >= 16 && noGuideTask() && !noticePending()) {
        tasks()->setFistDlalogue(0);
        if (MainUI* mainUI = cityContext()->getMainUI()) mainUI->openTargetSystem();
    }
    return true;
}

void CityScene::showImproveAbilityTipPanel() {
    if (player()->getGuideAbilityFlag() != 1 || player()->getLevel() < 16 || !noGuideTask()) return;
    removeBottomMenus();
    panels()->open(ViewIds::kImproveAbilityTip);
    tasks()->setFistDlalogue(0);
}

void CityScene::initPlayerMaxInfo() {
    global()->setCommonCfg();
}

void CityScene::showLoginNotice() {
    PlayerInfo* p = player();
    engine::Node* notice =
        loginPort().makeAnnouncement(p->getNoticeTitle(), p->getNoticeContent(), p->getNoticeButton());
    // The notice is marked as shown only once it is laid; a failure at either step leaves it
    // pending.
    if (!notice || !panels()->lay(ViewIds::kLoginNotice, {.obj = notice})) return;
    p->setNoticeShown(true);
}

void CityScene::showSignInTabs() {
    panels()->open(ViewIds::kSignInTabs);
}

bool CityScene::isShowAntiAddiction() {
    return player()->getVerifyInfo() != nullptr;
}

void CityScene::ontaskCallBack(engine::Object*) {
    engine::log("CityScene: task reply");
}
