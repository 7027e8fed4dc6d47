// DeploymentSettings: the deployment's secrets of the platform bridge, as settings: the payment key
// (32 hexadecimal digits, VELMO_PAYMENT_KEY), the WeChat application id (two letters and 16 hexadecimal
// digits, VELMO_WX_APP_ID) and the WeChat site's address (VELMO_WX_SITE_URL). Each is read once from its
// environment variable and otherwise has today's value; a value of the wrong shape is refused (logged by
// name only). Never logged. Any thread: each value is published once through an atomic pointer.
#pragma once

#include <string>

class DeploymentSettings {
public:
    static std::string paymentKey();
    static std::string wxAppId();
    // Never empty: the pointer stays valid for the process (the JNI export hands it out).
    static const char* wxAppIdCString();
    static std::string wxSiteUrl();

    static bool isPaymentKey(const std::string& text);
    static bool isWxAppId(const std::string& text);
};
