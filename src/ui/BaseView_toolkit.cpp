// The panel toolkit's half of BaseView: layouts, touch modes, owned subscriptions, the request helper,
// texts and toasts.
#include "ui/BaseView.h"

#include "core/base/GameEventListener.h"
#include "engine/Geometry.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "ui/PanelLayout.h"
#include "ui/PanelRequest.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {
constexpr float kDefaultRequestTimeout = 30.0f;
float g_requestTimeout = 0; // 0: the setting
} // namespace

engine::Node* BaseView::build(const PanelLayout& layout) {
    engine::Node* root = buildLayout(this, layout);
    if (!root) return nullptr;
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    return root;
}

void BaseView::setPanelTouch(PanelTouchMode mode, int priorityOffset) {
    const bool changed = mode != m_touchMode || priorityOffset != m_touchOffset;
    m_touchMode = mode;
    m_touchOffset = priorityOffset;
    if (changed && isTouchEnabled()) setTouchEnabled(false);
    setTouchEnabled(mode != PanelTouchMode::None);
}

void BaseView::registerWithTouchDispatcher() {
    if (m_touchMode == PanelTouchMode::None) {
        Layer::registerWithTouchDispatcher();
        return;
    }
    PanelTouch::registerTargeted(this, m_touchOffset, true);
}

bool BaseView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_touchMode == PanelTouchMode::ModalCloseOutside && touch) {
        const engine::Point at = convertToNodeSpace(touch->getLocation());
        const engine::Size size = getContentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) closePanel();
    }
    return m_touchMode != PanelTouchMode::None;
}

void BaseView::on(const char* event, engine::SEL_CallFuncO handler) {
    if (!event) return;
    GameEventListener::shareGameEventListener()->addEventListener(this, handler, event, nullptr);
    if (std::find(m_events.begin(), m_events.end(), event) == m_events.end()) m_events.emplace_back(event);
}

bool BaseView::request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                       const RequestOptions& options) {
    if (m_pRequest) return false;
    auto made =
        engine::RefPtr<PanelRequest>::adopt(new PanelRequest(this, handler, options.refused, options.button));
    m_pRequest = made;
    send(type, made.get(), callfuncO_selector(PanelRequest::onReply), params, nullptr);
    if (m_pendingKeys.back().empty()) {
        // Nothing went out (the connection said why): the button works again.
        endRequest(made.get());
        return false;
    }
    m_requests.push_back(made);
    scheduleOnce(schedule_selector(BaseView::onRequestTimeout), requestTimeout());
    return true;
}

void BaseView::endRequest(PanelRequest* request) {
    request->unlock();
    m_requests.erase(std::remove(m_requests.begin(), m_requests.end(), request), m_requests.end());
    if (m_pRequest != request) return;
    m_pRequest = nullptr;
    unschedule(schedule_selector(BaseView::onRequestTimeout));
}

void BaseView::onRequestTimeout(float) {
    if (!m_pRequest) return;
    engine::log("panel request: no answer within %.0f s, the panel takes requests again",
                static_cast<double>(requestTimeout()));
    m_pRequest->unlock();
    m_pRequest = nullptr;
}

std::string BaseView::text(const std::string& key, std::initializer_list<std::string> values) const {
    return panelText(key, values);
}

void BaseView::toast(const std::string& key, std::initializer_list<std::string> values) const {
    panelToast(key, values);
}

void BaseView::closePanel() {
    engine::RefPtr<BaseView> hold(this);
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    const int viewId = m_pViewBaseInfo ? m_pViewBaseInfo->viewId : 0;
    if (viewId > 0 && panels->getPanelById(viewId) == this) {
        panels->removeViewById(viewId, false, true, true);
        return;
    }
    removeFromParentAndCleanup(true);
}

float BaseView::requestTimeout() {
    if (g_requestTimeout > 0) return g_requestTimeout;
    static const float setting = [] {
        const char* value = std::getenv("VELMO_REQUEST_TIMEOUT");
        const float seconds = value ? std::strtof(value, nullptr) : 0;
        return seconds > 0 && seconds < 3600 ? seconds : kDefaultRequestTimeout;
    }();
    return setting;
}

void BaseView::setRequestTimeout(float seconds) {
    g_requestTimeout = seconds > 0 ? seconds : 0;
}
