// One request of the battle-server connection waiting for a re-login: type, callback, parameters
// and custom data, with references held on the objects. A request for the PVP server's address is
// marked so: it is sent only there, never to the battle server. One kept until answered is kept so
// again when it is resent (CAsyncSocket::sendKeptUntilAnswered).
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class ReconnectModel : public engine::Object {
public:
    static ReconnectModel* create(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                  engine::Dictionary* params, engine::Object* data);
    bool initData(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                  engine::Dictionary* params, engine::Object* data);

    engine::Object* getRecTaget() const { return m_target.get(); }
    int getRecListenerId() const { return m_listenerId; }
    engine::SEL_CallFuncO getRecFunc() const { return m_selector; }
    engine::Dictionary* getRecObj() const { return m_params.get(); }
    engine::Object* getRecData() const { return m_data.get(); }

    bool isForPvp() const { return m_bForPvp; }
    void setForPvp(bool pvp) { m_bForPvp = pvp; }
    bool isKeptUntilAnswered() const { return m_bKept; }
    void setKeptUntilAnswered(bool kept) { m_bKept = kept; }

private:
    engine::RefPtr<engine::Object> m_target;
    int m_listenerId = 0;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Object> m_data;
    bool m_bForPvp = false;
    bool m_bKept = false;
};
