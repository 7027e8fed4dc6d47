// AnyPaymentMgr: payments, player data and two regulatory checks handed straight to channel methods of
// the host's start activity. A missing activity or method is logged and the call does nothing; nothing
// is reported back. The arguments (orders, prices, player data) are never logged. Main thread.
#pragma once

#include "engine/Create.h"
#include "engine/Object.h"

#include <string>
#include <vector>

class AnyPaymentMgr : public engine::Object {
public:
    static AnyPaymentMgr* create() { return engine::create<AnyPaymentMgr>(&AnyPaymentMgr::init); }
    bool init();
    const std::string& getJNIPakageName() const { return m_pszJNIPakageName; }

    // buyProduct with 7, 8, 9 or 10 strings and an int.
    void Qid_Pay(const std::vector<std::string>& seven, int n) { pay("Qid_Pay", seven, 7, n); }
    void partnerChannel_Pay(const std::vector<std::string>& seven, int n) {
        pay("partnerChannel_Pay", seven, 7, n);
    }
    void baidu_Pay(const std::vector<std::string>& eight, int n) { pay("baidu_Pay", eight, 8, n); }
    void downJoy_Pay(const std::vector<std::string>& eight, int n) { pay("downJoy_Pay", eight, 8, n); }
    void p360_Pay(const std::vector<std::string>& nine, int n) { pay("p360_Pay", nine, 9, n); }
    void mi_Pay(const std::vector<std::string>& nine, int n) { pay("mi_Pay", nine, 9, n); }
    void tencent_Pay(const std::vector<std::string>& nine, int n) { pay("tencent_Pay", nine, 9, n); }
    void uc_Pay(const std::vector<std::string>& ten, int n) { pay("uc_Pay", ten, 10, n); }
    void mi_SendUserInfoToJava(const std::vector<std::string>& seven);
    void uc_SubmitExtendData(const std::vector<std::string>& five);
    void p360_chackAntiAddictionQuery();
    void p360_setRealNameRegister();

private:
    // The shared steps of the family; a wrong number of texts is refused (logged) before any call.
    void callFamily(const char* member, const char* javaMethod, const std::vector<std::string>& texts,
                    std::size_t expected, bool withInt, int n, char result);
    void pay(const char* member, const std::vector<std::string>& texts, std::size_t expected, int n) {
        callFamily(member, "buyProduct", texts, expected, true, n, 'I');
    }
    void callCheck(const char* member, const char* javaMethod, bool logMethodFound);
    std::string m_pszJNIPakageName;
};
