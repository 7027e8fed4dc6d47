// The city scene's pushes: the table the start subscribes and the three handlers of this layer. A push
// whose body is not what its handler reads changes nothing.
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskDialog.h"
#include "guide/model/TaskListModel.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <climits>
#include <string>

namespace {
engine::Dictionary* bodyOf(engine::Object* push) {
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    return message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
}

bool guideHoldsTaskPushes() {
    const std::string prefix = texts()->getServerIdAndUserId();
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    return settings->getIntegerForKey((prefix + "hand5").c_str()) == 1 &&
           settings->getIntegerForKey((prefix + "hand6").c_str()) == 0;
}

// The task panel under its shared id: the panel itself below the daily-task level, the first page of the
// tab view from that level on; null when the open panel is neither. It takes the finished ids through
// its update.
BaseView* openTaskPanel() {
    BaseView* panel = panels()->getPanelById(ViewIds::kTask);
    if (!panel) return nullptr;
    auto* tabs = dynamic_cast<xTab*>(panel);
    PlayerInfo* player = ::player();
    if (player->getLevel() < player->getMissionDailyOpen()) return tabs ? nullptr : panel;
    return tabs ? dynamic_cast<BaseView*>(tabs->getViewByIndex(0)) : nullptr;
}
} // namespace

const CityScene::Push* CityScene::pushes(int& count) {
    static const Push table[] = {
        {"102", callfuncO_selector(CityScene::showtaskDialog), false},
        {"218", callfuncO_selector(CityScene::ItemNumPushCallBack), false},
        {"123", callfuncO_selector(CityScene::showActivityNewIndex), false},
        {"901", callfuncO_selector(BuildLayerController::MatchPushCallBack), true},
    };
    count = static_cast<int>(sizeof table / sizeof table[0]);
    return table;
}

void CityScene::showtaskDialog(engine::Object* push) {
    if (guideHoldsTaskPushes()) return;
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    const long long mt = ReplyNumber::int64Of(body, "MT");
    if (mt != 1 && mt != 2) return;
    auto* mids = dynamic_cast<engine::Array*>(body->objectForKey("MIDS"));
    if (!mids) {
        engine::log("CityScene: task push %lld without MIDS", mt);
        return;
    }
    if (mt == 1) {
        TaskListModel* tasks = Singleton<TaskListModel>::instance();
        tasks->setnewTasklistArr(mids);
        if (tasks->getNewTasklist()->count() == 0) return;
        tasks->setNewTaskMark(1);
        LoadingView* loading = Singleton<LoadingView>::instance();
        if (loading->isLoading()) loading->closeLoading();
        if (guide()->getNewTaskProcessid() == 0) TaskDialog::create();
        return;
    }
    if (mids->count() > 0) {
        MainUI* mainUI = Singleton<CityContext>::instance()->getMainUI();
        switch (ReplyNumber::int64Of(mids->objectAtIndex(0)) / 1000) {
        case 1:
            if (mainUI) mainUI->iconAction(2);
            break;
        case 2: {
            PlayerInfo* player = ::player();
            player->setRewardDailyNum(ReplyNumber::narrow<unsigned int>(player->getRewardDailyNum() + 1LL));
            if (mainUI) mainUI->flashingGround(3, true);
            break;
        }
        default:
            break;
        }
    }
    if (BaseView* view = openTaskPanel()) view->update(mids);
}

void CityScene::ItemNumPushCallBack(engine::Object* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    GoodsConfig* goods = ::goods();
    for (engine::DictElement* entry : *body) {
        // Both clamped into int: a count past the top reads as the top, never as a wrapped number.
        const int id = ReplyNumber::intOf(engine::String::create(entry->getStrKey()), ReplyNumber::kId);
        goods->setPropNumByitemId(id, ReplyNumber::intOf(entry->getObject(), ReplyNumber::kCount));
    }
}

void CityScene::showActivityNewIndex(engine::Object* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    const int step = ReplyNumber::intOf(body, "GuideProcessId", {0, USHRT_MAX});
    player()->setGuideProcessId(static_cast<unsigned short>(step));
    NewIndexController* guide = ::guide();
    guide->updateNewTask(step, 0);
    guide->removeAllTaskandNew();
}
