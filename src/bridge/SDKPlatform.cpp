/*
 * Carries the game's platform events to the Android host as JSON text and takes the host's login
 * answer back in. A message starts as a Dictionary, sdkPlatformOperateByDict turns it into JSON,
 * and sdkPlatformOperate hands the text to a static Java method. Host messages enter through
 * nativePlatformOperate, which passes a login on to Platforms_Login. The constructor sets the
 * static pointer that instance() returns, so an object must exist before the first call.
 */
#include "bridge/SDKPlatform.h"

#include "bridge/DeploymentSettings.h"
#include "bridge/Platforms_Login.h"
#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "net/LoginPort.h"
#include "net/base/CJsonWriter.h"
#include "net/base/ReplyNumber.h"

#include <cstdio>

using namespace engine;

SDKPlatform* SDKPlatform::m_sInstance = nullptr;

// The object built last is the registered one; building a second replaces the first here without
// destroying it.
SDKPlatform::SDKPlatform() {
    m_sInstance = this;
}

// Clears the pointer only while it still names this object, so destroying an older one leaves a
// newer one registered.
SDKPlatform::~SDKPlatform() {
    if (m_sInstance == this) m_sInstance = nullptr;
}

SDKPlatform* SDKPlatform::instance() {
    ENGINE_ASSERT(m_sInstance, "error");
    return m_sInstance;
}

bool SDKPlatform::hasInstance() {
    return m_sInstance != nullptr;
}

namespace {
void setText(Dictionary* d, const char* key, const std::string& value) {
    d->setObject(String::create(value), key);
}
// "%f" writes six decimals, so 6 becomes "6.000000"; snprintf cuts the text at 63 characters to
// fit the buffer.
std::string withFormat(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

void SDKPlatformAndroid::sendHook(int type) {
    Dictionary* d = Dictionary::create();
    setText(d, "OptType", std::to_string(type));
    sdkPlatformOperateByDict(d);
}

void SDKPlatformAndroid::sdkEnterLoginScene() {
    if (UserInfoMgr::shareUserInfoMgr()->m_nPlatformID == 6) return;
    sendHook(7);
}

void SDKPlatformAndroid::sdkPlatformOperateByDict(Dictionary* message) {
    std::string json;
    CJsonWriter::ObjectToJson(message, json);
    sdkPlatformOperate(json);
}

void SDKPlatformAndroid::sdkPlatformOperate(const std::string& json) {
    JniHelper::callStaticVoidMethod(kClassName, "sdkPlatformOperate", {json});
}

void SDKPlatformAndroid::appFinishLaunching() {
    VerifyMgr::checkUserInfoFile();
    sendHook(1);
}

// The result counts only when the call also set found; otherwise the game is told there is no
// connection.
bool SDKPlatformAndroid::isConnectNet() {
    bool found = false;
    const bool connected = JniHelper::callStaticBooleanMethod(kClassName, "ndkIsConnectNet", &found);
    return found && connected;
}

void SDKPlatformAndroid::sdkPay(int productIndex, Dictionary* data) {
    ProductManager* products = Singleton<ProductManager>::instance();
    ProductModel* product = products->getProductModelByIndex(productIndex);
    if (!product) {
        log("SDKPlatformAndroid::sdkPay no product of index %d", productIndex);
        return;
    }
    PlayerInfo* player = ::player();
    Dictionary* d = Dictionary::create();
    setText(d, "OptType", "12");
    setText(d, "UserId", std::to_string(player->getID()));
    setText(d, "AccountId", std::to_string(player->getAccountId()));
    setText(d, "ServerId", std::to_string(player->getSerVerId()));
    setText(d, "Money", withFormat("%f", products->getMoneyByIndex(productIndex)));
    setText(d, "Price", withFormat("%f", product->getPrice()));
    setText(d, "PaymentKey", DeploymentSettings::paymentKey());
    // The order number is no parameter: it is read from the stored settings, so it must be under
    // "OrdersNum" before sdkPay is called.
    setText(d, "OrderId", UserDefault::sharedUserDefault()->getStringForKey("OrdersNum"));
    setText(d, "UserNickName", player->getNickName());
    setText(d, "ProductName", product->getProductName());
    setText(d, "PlatNotifyUrl", loginPort().platNotifyUrl());
    setText(d, "ChargeAddress", loginPort().chargeAddress());
    setText(d, "ProductId", products->getProductId(productIndex, 1));
    // The caller's dictionary is nested as an object, not as text; with null the "Data" key is
    // left out altogether.
    if (data) d->setObject(data, "Data");
    sdkPlatformOperateByDict(d);
}

void SDKPlatformAndroid::nativePlatformOperate(Dictionary* message) {
    if (!message) return;
    if (ReplyNumber::intOf(message, "OptType") == 0) nativeLogin(message);
}

void SDKPlatformAndroid::nativeLogin(Dictionary* message) {
    Platforms_Login::shareMyself()->Login(message->valueForKey("UserId")->getString(),
                                          message->valueForKey("UserName")->getString(),
                                          message->valueForKey("Sign")->getString());
}
