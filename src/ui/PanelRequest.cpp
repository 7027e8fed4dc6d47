#include "ui/PanelRequest.h"

#include "net/base/NetReply.h"
#include "ui/BaseView.h"
#include "widgets/XCustomButton.h"

PanelRequest::PanelRequest(BaseView* panel, engine::SEL_CallFuncO handler, engine::SEL_CallFuncO refused,
                           XCustomButton* button)
    : m_pPanel(panel), m_handler(handler), m_refused(refused), m_pButton(button) {
    if (button) button->setEnabled(false);
}

void PanelRequest::unlock() {
    if (XCustomButton* button = m_pButton.get()) button->setEnabled(true);
    m_pButton = nullptr;
}

void PanelRequest::onReply(engine::Object* reply) {
    engine::RefPtr<PanelRequest> hold(this);
    engine::RefPtr<BaseView> panel(m_pPanel.get());
    if (!panel) return;
    panel->endRequest(this);
    const engine::SEL_CallFuncO call = NetReply::succeeded(reply) ? m_handler : m_refused;
    if (call) (panel.get()->*call)(reply);
}
