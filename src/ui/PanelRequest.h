// PanelRequest: one request a panel sent through its request helper, the target of its reply. The panel
// owns it until the reply comes or the panel goes; the connection holds it weakly, so a reply to a panel
// that has gone reaches nothing. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Object.h"

#include <string>

class BaseView;
class XButton;
class XCustomButton;
struct RequestOptions;

class PanelRequest : public engine::Object {
public:
    PanelRequest(BaseView* panel, engine::SEL_CallFuncO handler, const RequestOptions& options);

    void onReply(engine::Object* reply);
    // The buttons come back on and the shield lets touches through (once).
    void unlock();

private:
    engine::WeakPtr<BaseView> m_pPanel;
    engine::SEL_CallFuncO m_handler;
    engine::SEL_CallFuncO m_refused;
    engine::WeakPtr<XCustomButton> m_pButton;
    engine::WeakPtr<XButton> m_pTextButton;
    engine::WeakPtr<engine::Layer> m_pShield;
};
