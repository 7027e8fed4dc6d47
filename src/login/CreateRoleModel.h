// CreateRoleModel: the data of a new role between the server's acceptance of a name (or a login reply
// without a camp) and the camp choice: the server token, nickname, portrait, camp, old-account flag and
// the server's camp recommendation ("RC", "RCKey").
//
// Filled by the login-reply reader, role creation and the camp choice; nothing resets it, so each
// writer overwrites what it knows. Reached as Singleton<CreateRoleModel>::instance(); lives for the
// process. Main thread only.
#pragma once

#include "core/base/Singleton.h"

#include <string>

namespace engine {
class Dictionary;
}

class CreateRoleModel : public Singleton<CreateRoleModel> {
public:
    // Virtual: the singleton deletes it through this class, which has virtual operations.
    virtual ~CreateRoleModel() = default;

    virtual std::string getToken() const { return m_token; }
    virtual void setToken(const std::string& token) { m_token = token; }
    virtual std::string getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    virtual int getUserIcon() const { return m_icon; }
    virtual void setUserIcon(int icon) { m_icon = icon; }
    virtual int getUserCamp() const { return m_camp; }
    virtual void setUserCamp(int camp) { m_camp = camp; }
    virtual int getOldAccount() const { return m_oldAccount; }
    virtual void setOldAccount(int old) { m_oldAccount = old; }
    virtual std::string getRCKey() const { return m_rcKey; }
    virtual void setRCKey(const std::string& key) { m_rcKey = key; }

    void setRC(int rc) { m_rc = rc; }
    // The recommended camp as an index 0 to 2 (RC 1 to 3); 0 for any other RC.
    int getRC() const { return m_rc >= 1 && m_rc <= 3 ? m_rc - 1 : 0; }

    // A new auto-released dictionary of the camp-choice request, in this order: "pyKey", "NickName",
    // "UserIcon", "UserCamp", "RCKey", "OldAccount".
    engine::Dictionary* GetParams() const;

private:
    std::string m_token;
    std::string m_nickName;
    int m_icon = 0;
    int m_camp = 0;
    int m_oldAccount = 0;
    std::string m_rcKey;
    int m_rc = 0;
};
