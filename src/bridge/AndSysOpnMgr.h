// AndSysOpnMgr: requests to the host's main activity tevandroid (exit dialog, channel login screen and
// its set-up, user change, kill) and the network query. A missing activity or method is logged and the
// request does nothing. Main thread.
#pragma once

#include <string>
#include <vector>

class AndSysOpnMgr {
public:
    static AndSysOpnMgr* sharedAndSysOpnMgr();
    static void releaseSelf();

    virtual ~AndSysOpnMgr() = default;
    virtual bool init();

    bool exitGame();
    void popPlatformLoginUI();
    void initPlatformLogin();
    void changeUser();
    void killGame();
    bool IsConnectNet();
    void listening() {}
    void initPlatformLoginWXQQ() {}

    const std::string& getJNIPakageName() const { return m_strJNIPakageName; }

private:
    // Calls the activity's method of that signature with the strings; false when missing.
    bool callActivity(const char* method, const char* signature, const std::vector<std::string>& args);
    std::string m_strJNIPakageName;
    static AndSysOpnMgr* m_pMyself;
};
