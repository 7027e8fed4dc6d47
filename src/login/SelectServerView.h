// SelectServerView: the server-selection window (view 230) of a signed-in player. setInfo takes the
// 13053 reply: "flag" 1 is success; "body" carries "ServerList" (one entry per server). So far it
// keeps the reply and counts its servers; the list rows, the welcome line and the account button join
// this same class. Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace engine {
class Dictionary;
}

class SelectServerView : public BaseView {
public:
    static constexpr unsigned int kViewId = 230;
    static SelectServerView* create();

    void setInfo(engine::Dictionary* reply);
    bool hasInfo() const { return m_hasInfo; }
    int getFlag() const { return m_flag; }
    int getServerCount() const { return m_serverCount; }

private:
    bool m_hasInfo = false;
    int m_flag = 0;
    int m_serverCount = 0;
};
