// Platforms_Login: a channel login or sign-out reported by the host. A login keeps the platform id
// ("PaymentMode"), user id, name and sign, and 0.5 s later on the main thread starts the platform login
// request; a sign-out restarts the game 0.5 s later. Repeats within the half second add no second
// timer. The sign is a secret: never logged. Main thread (the JNI exports post here).
#pragma once

#include "engine/Object.h"

#include <string>

class Platforms_Login : public engine::Object {
public:
    static Platforms_Login* shareMyself();
    // Tests: forgets the object.
    static void releaseForTests();

    bool init();
    void Login(const std::string& uid, const std::string& userName, const std::string& sign);
    void signOut_ByJava();
    void loginWhenSelectServer();

    bool IsSignout() const { return m_bIsSignout; }
    void setIsSignout(bool signedOut) { m_bIsSignout = signedOut; }
    int getLoginQQWX() const { return m_nLoginQQWX; }
    void setLoginQQWX(int kind) { m_nLoginQQWX = kind; }
    bool isLoginCanceled() const { return m_bLoginCanceled; }
    void setLoginCanceled(bool canceled) { m_bLoginCanceled = canceled; }

    const std::string& getPlatformId() const { return m_strPlatformId; }
    const std::string& getUid() const { return m_strUid; }
    const std::string& getUserName() const { return m_strUserName; }
    const std::string& getSign() const { return m_strSign; }

    void callBakFunc(float dt);
    void callBckFunc_reStartGame(float dt);

private:
    bool m_bIsSignout = false;
    int m_nLoginQQWX = 0;
    std::string m_strPlatformId;
    std::string m_strUid;
    std::string m_strUserName;
    std::string m_strSign;
    bool m_bLoginCanceled = false;
    static Platforms_Login* s_pInstance;
};
