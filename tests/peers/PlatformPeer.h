// The loopback platform web service at "/kw_platform/client_login_api.php" on an HttpPeer: decodes the
// form-encoded "MSG" of each POST, reads {"FUNC", "PARAM"} and answers by FUNC:
// - "LoginUI.MoveLoginUser": 10000 naming the game and battle peers' host and ports, the server token
//   and name, "UpdateInfo" and the update lists when set; or the error flag set (with the maintenance
//   or download keys its flag carries);
// - "LoginUI.FormActivate": flag 1 with the channels; "LoginUI.SelectServer": flag 1 with two servers,
//   or the flag and "ServerList" set; a server switch (login type 5) of an account set unbound: flag 0;
// - "LoginUI.CheckUserName": flag 1, "result" 0 for a name taken (setTakenName), else 1;
// - "RechargeUI.CreateOrder": flag 1 with an "OrdersNum", or the order flag set;
// any other FUNC, or a body that does not decode: flag 0.
// Each reply may be preceded by a prefix (a byte-order mark, CR LF, a notice line).
//
// Threads: the HttpPeer's connection threads run the handler; the settings and the call log are
// guarded by a mutex.
#pragma once

#include "peers/HttpPeer.h"

#include <mutex>
#include <string>
#include <vector>

class PlatformPeer {
public:
    static constexpr const char* kPath = "/kw_platform/client_login_api.php";
    static constexpr const char* kServerToken = "peer-server-token-5f1c";

    struct Call {
        std::string func;
        std::string param; // the PARAM object as JSON text
        std::string rawBody;
    };

    // Installs itself as the peer's handler; the peer outlives it or stops first.
    explicit PlatformPeer(HttpPeer& http);

    void setGame(const std::string& host, unsigned short cityPort, unsigned short battlePort);
    // 10000 by default.
    void setLoginFlag(int flag);
    // "Update" and "UpdateInfo" of the login reply; update 0 leaves both out.
    void setUpdate(int update, int isUpdate, int isPopup, const std::string& versionUrl);
    // Extra members of the login body, as JSON text without braces ("\"UpVerUrlList\":{...}").
    void setLoginExtra(const std::string& members);
    void setPrefix(const std::string& prefix);
    void setTakenName(const std::string& name);
    void setOrder(int flag, const std::string& ordersNum);
    // The "LoginUI.SelectServer" answer: flag and the "ServerList" value as JSON text.
    void setServerList(int flag, const std::string& serverList);
    // Whether the account may switch servers (login type 5); true by default.
    void setBound(bool bound);

    std::vector<Call> calls() const;
    int callCount(const std::string& func) const;

    // "%XX" and "+" decoded; a bad escape stays as it is.
    static std::string formDecode(const std::string& text);

private:
    HttpPeer::Response answer(const HttpPeer::Request& request);
    std::string loginReply(const std::string& param);

    mutable std::mutex m_mutex;
    std::string m_host = "127.0.0.1";
    unsigned short m_cityPort = 0;
    unsigned short m_battlePort = 0;
    int m_loginFlag = 10000;
    int m_update = 0;
    int m_isUpdate = 0;
    int m_isPopup = 0;
    std::string m_versionUrl;
    std::string m_loginExtra;
    std::string m_prefix;
    std::string m_takenName;
    int m_orderFlag = 1;
    std::string m_ordersNum = "ORD-1001";
    std::vector<Call> m_calls;
    int m_serverListFlag = 1;
    std::string m_serverList;
    bool m_bound = true;
};
