// UserInfoMgr: the SDK configuration and the device values, asked of the Java host once per process.
//
// The configuration arrives as one JSON text (nine keys, every value read as text; the platform id and
// the default-logo switch as integers); five device queries follow in every case. A missing method, a
// text that is not a JSON object, or a missing key leaves "" or 0. The device ids and the pay
// information are never logged. Main thread.
#pragma once

#include <string>

class UserInfoMgr {
public:
    // The instance, created and read from the host on first use; never destroyed.
    static UserInfoMgr* shareUserInfoMgr();
    // Forgets the instance (tests: the next use asks the host again).
    static void resetForTests();

    bool init();
    bool initMacAddressJNI();
    bool initGetPhoneModelJNI();
    bool initGetSPhoneSysVersionJNI();
    bool initGetAndroid_ID();
    bool initGetAndroid_IMEI();
    bool initClientKeyJNI();
    bool initPaymentModeJNI();
    bool initChannelJNI();
    bool initSecondChannelJNI();
    bool initPayInfo();

    std::string getClientKey() const { return m_strClientKey; }
    std::string getPaymentMode() const { return m_strPaymentMode; }
    std::string getChannel_Num() const { return m_strChannel_Num; }
    std::string getSecondChannel_Num() const { return m_strSecondChannel_Num; }
    std::string getMacAddress() const { return m_strMacAddress; }
    std::string getPhoneModel() const { return m_strPhoneModel; }
    std::string getPhoneSysVersion() const { return m_strPhoneSysVersion; }
    std::string getAndroid_ID() const { return m_strAndroid_Id; }
    std::string getAndroid_IMEI() const { return m_strAndroid_IMMEI; }
    std::string getPF() const { return m_strPF; }
    std::string getPFKey() const { return m_strPFKey; }
    std::string getOpenId() const { return m_strOpenId; }
    std::string getOpenKey() const { return m_strOpenKey; }
    std::string getPayToken() const { return m_strPayToken; }
    std::string getIsWx() const { return m_strIsWx; }
    bool isPayInfoInited() const { return m_bIsPayInfoInited; }

    // The start activity's class path: JniPkgName with '/' for '.', then "/" + StartActivityName.
    std::string startActivityClassPath() const;

    std::string m_strClientKey;
    std::string m_strPaymentMode;
    std::string m_strChannel_Num;
    std::string m_strSecondChannel_Num;
    std::string m_strMacAddress;
    std::string m_strPhoneModel;
    std::string m_strPhoneSysVersion;
    std::string m_strAndroid_Id;
    std::string m_strAndroid_IMMEI;
    std::string m_strPF;
    std::string m_strPFKey;
    std::string m_strOpenId;
    std::string m_strOpenKey;
    std::string m_strPayToken;
    std::string m_strIsWx;
    bool m_bIsPayInfoInited = false;
    std::string m_strResPkgName;
    std::string m_strJniPkgName;
    std::string m_strStartActivityName;
    int m_nPlatformID = 0;
    int m_nShowDefaultLogo = 0;

private:
    // One "()Ljava/lang/String;" query of the engine's helper class into field; "" when missing.
    static bool query(const char* method, std::string& field);
    static UserInfoMgr* m_pMyself;
};
