/*
 * Carries a visit from the request to the change of scene. VisitsPlayer sends the request with a
 * VisitAsker attached; the desk then calls getOtherPlayerInfo, which refills the visit data and
 * starts the transition, or onVisitFailed, which restores the one-key flag that the asker object
 * remembers. The model is built on demand and replaced at each accepted visit, so a raw pointer to
 * it must not be kept from one visit to the next.
 */
#include "friends/VisitsController.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/TransitionScene.h"
#include "core/scenes/cityLeaveState.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "friends/GeneralTalkDialog.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

using namespace engine;

VisitsController::VisitsController() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

VisitsController::~VisitsController() {
    // The desk holds callbacks into this controller, so its pending requests are dropped before
    // the object goes.
    if (m_pDesk) m_pDesk->forget();
}

VisitsModel* VisitsController::getVisitsModel() {
    if (!m_pModel) m_pModel = RefPtr<VisitsModel>::adopt(new VisitsModel());
    return m_pModel.get();
}

void VisitsController::removeVisitsModel() {
    m_pModel = nullptr;
}

bool VisitsController::isRequestPending() const {
    return m_pDesk->isPending();
}

namespace {
// Who asked for a visit, told once the visit is accepted and the change of scene starts, and the
// one-key flag a one-key visit took; it rides with the request, and holds the asker weakly.
class VisitAsker : public Object {
public:
    VisitAsker(const CallFunc& accepted, int oneKeyBefore)
        : m_accepted(accepted), m_oneKeyBefore(oneKeyBefore) {}
    void tell() const { m_accepted.invoke(); }
    int oneKeyBefore() const { return m_oneKeyBefore; }

private:
    CallFunc m_accepted;
    int m_oneKeyBefore;
};
} // namespace

bool VisitsController::VisitsPlayer(unsigned int userId, bool oneKey, const CallFunc& accepted) {
    // Reads m_pModel directly, so the check does not create a model. VisitsScene sets the
    // getIsMyCity mark when its set-up ends, so data filled for a visit still in transition does
    // not stop a request here.
    if (m_pModel && m_pModel->getIsMyCity() && static_cast<unsigned int>(m_pModel->getUserId()) == userId)
        return false;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(userId)), oneKey ? "FriendId" : "FriendUserId");
    // The flag is taken before the request goes out, so it already reads 0 while the reply is
    // awaited. An ordinary visit stores 0, which giveBackOneKeyVisit ignores.
    RefPtr<VisitAsker> asker =
        RefPtr<VisitAsker>::adopt(new VisitAsker(accepted, oneKey ? takeOneKeyVisit() : 0));
    return m_pDesk->request(
        oneKey ? kOneKeyVisitType : kVisitType, params,
        callfuncO_selector(VisitsController::getOtherPlayerInfo),
        {.data = asker.get(), .failed = callfuncO_selector(VisitsController::onVisitFailed)});
}

void VisitsController::onVisitFailed(Object* reply) {
    if (auto* asker = NetReply::dataAs<VisitAsker>(reply)) giveBackOneKeyVisit(asker->oneKeyBefore());
}

int VisitsController::takeOneKeyVisit() {
    const int before = player()->getCanOneKeyVisit();
    player()->setCanOneKeyVisit(0);
    return before;
}

void VisitsController::giveBackOneKeyVisit(int before) {
    // With 1 taken and the flag at 0, the flag returns to 1. If it was set to 2 meanwhile, the 2
    // stays. A one-key try made while the flag was already 0 took 0 and restores nothing.
    if (before <= 0 || player()->getCanOneKeyVisit() != 0) return;
    // Set before the event is sent, so a listener that reads the flag sees the restored value.
    player()->setCanOneKeyVisit(before);
    // The visit panel that hid its one-key button and marked its strip shows them as they were.
    GameEventListener::shareGameEventListener()->dispatcherEvent(kOneKeyBackEvent, nullptr);
}

void VisitsController::getOtherPlayerInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!NetReply::succeeded(reply)) return;
    // Keeps this controller alive to the end of the method, even if a step below drops the last
    // other reference.
    RefPtr<Object> hold(this);
    // Takes its own reference now, because forget() below drops the request that carries the
    // asker.
    RefPtr<VisitAsker> asker(NetReply::dataAs<VisitAsker>(reply));
    cityPort().closeSchedule();
    // The old model is dropped rather than overwritten, so no field of the last visit remains
    // where the new reply has no value for it.
    removeVisitsModel();
    Singleton<TaskIndexController>::releaseInstance();
    CJsonPrintObject::Print(body);
    getVisitsModel()->setVisitsInfo(body);
    TransitionScene* scene = TransitionScene::create();
    // Checked before forget() and tell(), so without a scene the asker is not told that the change
    // has started.
    if (!scene) return;
    m_pDesk->forget();
    if (asker) asker->tell();
    global()->setOpenTime(false);
    scene->setData(nullptr);
    scene->setSelector(callfuncO_selector(TransitionScene::VisitFriendCallBack));
    scene->changeSceen(nullptr, 2, kCityLeaveVisit);
}

void VisitsController::showGeneralDialog(int generalType, int gainFavor, int gainMcoin) {
    // Both checks come before hideGeneralDialog, so a call that cannot show anything leaves the
    // present dialogue in place.
    if (generalType < 1) return;
    if (!global()->getPopupLayer()) return;
    hideGeneralDialog();
    if (auto* dialog = panels()->lay<GeneralTalkDialog>(
            ViewIds::kGeneralTalk, {.first = generalType, .second = gainFavor, .third = gainMcoin}))
        m_pDialog = dialog;
}

void VisitsController::hideGeneralDialog() {
    // The pointer is weak: a dialogue that has already gone reads as null here, and the call does
    // nothing more.
    if (GeneralTalkDialog* dialog = m_pDialog.get()) dialog->removeFromParentAndCleanup(true);
    m_pDialog.reset();
}
