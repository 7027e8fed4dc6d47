// BaseView: the base of every panel: a layer with its return-view record (ViewBase), requests sent to the
// game server whose callback keys it keeps, and close(), which drops every callback still pending so that
// no late reply reaches a panel that has gone. Also text look-ups and the panel manager's hooks: update
// (ignored here) and showTip (0 here; non-zero vetoes a close).
//
// So far without the return road through the city hub (returnPreView comes with it). The panel manager
// opens and closes panels; a BaseView never adds or removes itself. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "ui/ViewBase.h"

#include <string>
#include <vector>

namespace engine {
class Array;
}

class BaseView : public engine::Layer {
public:
    BaseView();
    ~BaseView() override;
    bool init() override;

    virtual ViewBase* getViewBaseInfo() const { return m_pViewBaseInfo.get(); }
    virtual void setViewBaseInfo(ViewBase* info);
    using engine::Layer::update;
    virtual void update(engine::Object* object) {}
    // Forgets the callbacks of every request this panel sent.
    virtual void close();
    // Sends through the game-server connection and keeps the returned key (empty ones too).
    virtual void send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                      engine::Dictionary* params, engine::Object* data);
    virtual std::string getLanguage(const std::string& key, engine::Array* placeholders,
                                    engine::Array* values);
    virtual int getReturnViewId() const;
    virtual void setReturnViewId(int viewId, int returnViewId, int returnArg1, int returnArg2,
                                 engine::Object* obj);
    // Non-zero keeps the panel open when the panel manager is asked to close it.
    virtual int showTip() { return 0; }

    const std::vector<std::string>& getPendingKeys() const { return m_pendingKeys; }

private:
    engine::RefPtr<ViewBase> m_pViewBaseInfo;
    std::vector<std::string> m_pendingKeys;
};
