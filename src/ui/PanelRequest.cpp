#include "ui/PanelRequest.h"

#include "net/base/NetReply.h"
#include "ui/BaseView.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

PanelRequest::PanelRequest(BaseView* panel, engine::SEL_CallFuncO handler, const RequestOptions& options)
    : m_pPanel(panel), m_handler(handler), m_refused(options.refused), m_pButton(options.button),
      m_pTextButton(options.textButton), m_pShield(options.shield) {
    if (options.button) options.button->setEnabled(false);
    if (options.textButton) options.textButton->setEnabled(false);
    if (options.shield) options.shield->setTouchEnabled(true);
}

void PanelRequest::unlock() {
    if (XCustomButton* button = m_pButton.get()) button->setEnabled(true);
    if (XButton* button = m_pTextButton.get()) button->setEnabled(true);
    if (engine::Layer* shield = m_pShield.get()) shield->setTouchEnabled(false);
    m_pButton = nullptr;
    m_pTextButton = nullptr;
    m_pShield = nullptr;
}

void PanelRequest::onReply(engine::Object* reply) {
    engine::RefPtr<PanelRequest> hold(this);
    engine::RefPtr<BaseView> panel(m_pPanel.get());
    if (!panel) return;
    panel->endRequest(this);
    const engine::SEL_CallFuncO call = NetReply::succeeded(reply) ? m_handler : m_refused;
    if (call) (panel.get()->*call)(reply);
}
