/*
 * Ties a panel's return record, pending requests and event subscriptions to its lifetime. Requests
 * go through the RequestDesk and texts through the language manager, while returnPreView closes
 * through the panel manager and opens the next view through the city port.
 */
#include "ui/BaseView.h"

#include "core/CityPort.h"
#include "core/base/GameEventListener.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

BaseView::BaseView()
    : m_pViewBaseInfo(engine::RefPtr<ViewBase>::adopt(new ViewBase())),
      m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    // During construction this call reaches BaseView::init and no override, so a derived class has
    // to run its own set-up afterwards.
    init();
}

BaseView::~BaseView() {
    m_pViewBaseInfo = nullptr;
    // The desk was given this panel when it was made, so its callbacks are dropped before the
    // panel is gone.
    m_pDesk->forget();
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const std::string& event : m_events)
        bus->removeEventListener(this, event.c_str());
}

bool BaseView::init() {
    return Layer::init();
}

void BaseView::setViewBaseInfo(ViewBase* info) {
    if (info == m_pViewBaseInfo.get()) return;
    m_pViewBaseInfo = info;
}

void BaseView::forgetRequests() {
    m_pDesk->forget();
}

void BaseView::closeAsLeftPage() {
    engine::RefPtr<BaseView> hold(this);
    // tell has to span the close() call, since that is where the requests are forgotten. Declared
    // after hold, it is destroyed first, while the panel and its desk still exist.
    RequestDesk::TellOnForget tell(m_pDesk.get());
    close();
}

void BaseView::send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                    engine::Dictionary* params, engine::Object* data) {
    m_pDesk->send(type, target, selector, params, data);
}

std::string BaseView::getLanguage(const std::string& key, engine::Array* placeholders,
                                  engine::Array* values) {
    return texts()->getCCStringByKeyChar(key.c_str(), placeholders, values);
}

const char* BaseView::getLanguageChar(const char* key, engine::Array* placeholders, engine::Array* values) {
    // The engine string keeps the characters alive after the return; those of the temporary
    // std::string would be gone. A null key is looked up as an empty one.
    return engine::String::create(getLanguage(key ? key : "", placeholders, values))->getCString();
}

int BaseView::getReturnViewId() const {
    return m_pViewBaseInfo ? m_pViewBaseInfo->returnViewId : 0;
}

void BaseView::setReturnViewId(int viewId, int returnViewId, int returnArg1, int returnArg2,
                               engine::Object* obj) {
    if (!m_pViewBaseInfo) return;
    m_pViewBaseInfo->viewId = viewId;
    m_pViewBaseInfo->returnViewId = returnViewId;
    m_pViewBaseInfo->returnArg1 = returnArg1;
    m_pViewBaseInfo->returnArg2 = returnArg2;
    m_pViewBaseInfo->setObj(obj);
}

void BaseView::returnPreView() {
    // Read before the close: the manager may let the last reference to this panel go.
    engine::RefPtr<ViewBase> info = m_pViewBaseInfo;
    // Without a return target the panel is not even closed.
    if (!info || info->returnViewId < 1) return;
    engine::RefPtr<BaseView> hold(this);
    PopUpViewManager* manager = panels();
    manager->close(info->viewId);
    // A panel that vetoed its close stays open, and nothing opens over it.
    if (info->viewId > 0 && manager->getPanelById(info->viewId) == this) return;
    // With returnArg1 3 and returnArg2 7 the hub gets 3 and 1, and the 7 and the object are
    // dropped; with returnArg1 0 it gets 0, 7 and the object.
    if (info->returnArg1 >= 1)
        cityPort().openViewByViewId(0, info->returnViewId, info->returnArg1, 1, nullptr);
    else
        cityPort().openViewByViewId(0, info->returnViewId, info->returnArg1, info->returnArg2,
                                    info->getObj());
}
