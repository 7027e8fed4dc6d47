#include "ui/PanelRequest.h"

#include "net/base/NetReply.h"
#include "ui/BaseView.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

PanelRequest::PanelRequest(BaseView* panel, engine::SEL_CallFuncO handler, engine::SEL_CallFuncO refused,
                           XCustomButton* button, XButton* textButton)
    : m_pPanel(panel), m_handler(handler), m_refused(refused), m_pButton(button), m_pTextButton(textButton) {
    if (button) button->setEnabled(false);
    if (textButton) textButton->setEnabled(false);
}

void PanelRequest::unlock() {
    if (XCustomButton* button = m_pButton.get()) button->setEnabled(true);
    m_pButton = nullptr;
    if (XButton* button = m_pTextButton.get()) button->setEnabled(true);
    m_pTextButton = nullptr;
}

void PanelRequest::onReply(engine::Object* reply) {
    engine::RefPtr<PanelRequest> hold(this);
    engine::RefPtr<BaseView> panel(m_pPanel.get());
    if (!panel) return;
    panel->endRequest(this);
    const engine::SEL_CallFuncO call = NetReply::succeeded(reply) ? m_handler : m_refused;
    if (call) (panel.get()->*call)(reply);
}
