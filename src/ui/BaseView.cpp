#include "ui/BaseView.h"

#include "net/CitySocket.h"
#include "resources/LanguageManager.h"

BaseView::BaseView() : m_pViewBaseInfo(engine::RefPtr<ViewBase>::adopt(new ViewBase())) {
    init();
}

BaseView::~BaseView() {
    m_pViewBaseInfo = nullptr;
    close();
}

bool BaseView::init() {
    return Layer::init();
}

void BaseView::setViewBaseInfo(ViewBase* info) {
    if (info == m_pViewBaseInfo.get()) return;
    m_pViewBaseInfo = info;
}

void BaseView::close() {
    if (m_pendingKeys.empty()) return;
    // The connection exists whenever a request was sent.
    if (Singleton<CitySocket>::hasInstance()) {
        CitySocket* socket = Singleton<CitySocket>::instance();
        for (const std::string& key : m_pendingKeys)
            socket->removeCallBack(key);
    }
    m_pendingKeys.clear();
}

void BaseView::send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                    engine::Dictionary* params, engine::Object* data) {
    m_pendingKeys.push_back(
        Singleton<CitySocket>::instance()->sendWithType(type, target, selector, params, data));
}

std::string BaseView::getLanguage(const std::string& key, engine::Array* placeholders,
                                  engine::Array* values) {
    return Singleton<LanguageManager>::instance()->getLanguageByKey(key, placeholders, values);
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
