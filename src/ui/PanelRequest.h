// PanelRequest: one request a panel sent through its request helper, the target of its reply. The panel
// owns it until the reply comes or the panel goes; the connection holds it weakly, so a reply to a panel
// that has gone reaches nothing. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"

#include <string>

class BaseView;
class XButton;
class XCustomButton;

class PanelRequest : public engine::Object {
public:
    PanelRequest(BaseView* panel, engine::SEL_CallFuncO handler, engine::SEL_CallFuncO refused,
                 XCustomButton* button, XButton* textButton = nullptr);

    void onReply(engine::Object* reply);
    // The button comes back on (once).
    void unlock();

private:
    engine::WeakPtr<BaseView> m_pPanel;
    engine::SEL_CallFuncO m_handler;
    engine::SEL_CallFuncO m_refused;
    engine::WeakPtr<XCustomButton> m_pButton;
    engine::WeakPtr<XButton> m_pTextButton;
};
