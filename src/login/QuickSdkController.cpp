#include "login/QuickSdkController.h"

#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/HttpResponse.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "login/PlatformRequest.h"
#include "login/QuickSdkNotifier.h"
#include "login/model/PlatformReply.h"
#include "net/base/ReplyNumber.h"
#include "platform/QuickSdk.h"
#include "ui/PanelText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* kRechargePush = "118";
} // namespace

QuickSdkController::~QuickSdkController() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, kRechargePush);
}

void QuickSdkController::init() {
    ++m_inits;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(QuickSdkController::reception), kRechargePush, nullptr);
    static QuickSdkNotifier notifier;
    m_pNotifier = &notifier;
    m_pNotifier->Init();
}

void QuickSdkController::login() {
    platform::QuickSdk::shared()->login();
}

void QuickSdkController::logout() {
    platform::QuickSdk::shared()->logout();
}

void QuickSdkController::exitGame() {
    platform::QuickSdk* sdk = platform::QuickSdk::shared();
    if (sdk->channelHasExitDialog()) {
        sdk->exit();
        return;
    }
    engine::JniMethodInfo method;
    if (engine::JniHelper::getStaticMethodInfo(method, engine::JniHelper::kActivityClassName, "exit",
                                               "()V")) {
        engine::log("exit");
        method.env->CallStaticVoidMethod(method.classID, method.methodID);
        method.env->DeleteLocalRef(method.classID);
    } else {
        engine::log("no exit");
    }
}

void QuickSdkController::reception(engine::Object* push) {
    engine::log("-------------------充值成功");
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    if (!body) {
        engine::log("QuickSdkController::reception: no body, ignored");
        return;
    }
    PlayerInfo* player = ::player();
    // The push carries the amount credited; the sum stays within the gold's 32 bits.
    player->setGold(ReplyNumber::add(player->getGold(), ReplyNumber::intOf(body, "Gold")));
    player->setVipLevel(ReplyNumber::intOf(body, "VipLevel"));
    player->setRechargeDoulble(0);
    player->setRechargeDoubleInfo(dynamic_cast<engine::Array*>(body->objectForKey("RechargeDoubleInfo")));
    player->setRechargeTimes(ReplyNumber::intOf(body, "RechargeNum"));
    GameEventListener::shareGameEventListener()->dispatcherEvent("IS_RECHARGE_DOUBLE", nullptr);
    toastText("充值成功");
}

void QuickSdkController::setPlaceholderAccount(const std::string& account, const std::string& password) {
    m_placeholderAccount = account;
    m_placeholderPassword = password;
}

platform::GameRoleInfo QuickSdkController::roleInfo() {
    PlayerInfo* player = ::player();
    platform::GameRoleInfo role;
    role.setServerID(std::to_string(player->getSerVerId()));
    role.setServerName(Singleton<GameController>::instance()->getCurServerName());
    role.setGameRoleName(player->getNickName());
    role.setGameRoleID(std::to_string(player->getID()));
    role.setGameBalance(std::to_string(player->getGold()));
    role.setVipLevel(std::to_string(player->getVipLevel()));
    role.setGameUserLevel(std::to_string(player->getLevel()));
    role.setPartyName("");
    return role;
}

void QuickSdkController::updateRoleInfo(bool newRole) {
    m_lastRole = roleInfo();
    m_lastRoleNew = newRole;
    ++m_reports;
    platform::QuickSdk::shared()->updateRoleInfoWith(m_lastRole, newRole);
}

void QuickSdkController::setUserInfo(const std::string& uid, const std::string& name,
                                     const std::string& token) {
    m_userId = uid;
    m_userNick = name;
    m_userToken = token;
}

std::string QuickSdkController::getChannelType() const {
    platform::QuickSdk* sdk = platform::QuickSdk::shared();
    const std::string channel = sdk->getConfigValue("channel");
    return channel.empty() ? std::to_string(sdk->getChannelType()) : channel;
}

bool QuickSdkController::CreateOrder(int position) {
    ProductModel* product = Singleton<ProductManager>::instance()->getProductModelByIndex(position + 1);
    if (!product) {
        engine::log("QuickSdkController::CreateOrder: no product at position %d", position);
        return false;
    }
    PlayerInfo* player = ::player();
    engine::Dictionary* param = engine::Dictionary::create();
    auto put = [param](const char* key, const std::string& value) {
        param->setObject(engine::String::create(value), key);
    };
    char cash[64];
    std::snprintf(cash, sizeof cash, "%f", static_cast<double>(product->getPrice()));
    put("AccountId", m_userId);
    put("ServerId", std::to_string(player->getSerVerId()));
    put("Cash", cash);
    put("ProductId", std::to_string(position));
    put("Channel", "4");
    put("UserId", std::to_string(player->getID()));
    put("PlayerLevel", std::to_string(player->getLevel()));
    put("Isltl", "0");
    put("CashType", "1");
    put("RatioType", "1");
    put("ClientIP", "0");
    return PlatformRequest::send("RechargeUI.CreateOrder", param, this,
                                 httpresponse_selector(QuickSdkController::onGetData),
                                 engine::Integer::create(position));
}

void QuickSdkController::onGetData(engine::Node*, engine::HttpResponse* response) {
    engine::Dictionary* reply = PlatformRequest::receive(response, true, "RechargeUI.CreateOrder");
    if (!reply) return;
    const int flag = PlatformReply::flag(reply);
    engine::Dictionary* body = PlatformReply::body(reply);
    const std::string order = body ? body->valueForKey("OrdersNum")->getCString() : std::string();
    // Only a confirmed order with its number is paid for.
    if (flag != 1 || order.empty()) {
        engine::log("QuickSdkController::onGetData: no order, no payment");
        return;
    }
    auto* position = dynamic_cast<engine::Integer*>(response->getHttpRequest()->getUserData());
    if (!position) return;
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey("OrdersNum", order);
    settings->flush();
    payOrderInfo(position->getValue(), order);
}

double QuickSdkController::priceOf(float price) {
    // The float's shortest decimal form read back as a double: 12345.67f goes on as 12345.67, not as
    // the 12345.669921875 that the float holds.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text - 1, price);
    if (written.ec != std::errc()) return static_cast<double>(price);
    *written.ptr = '\0';
    return std::strtod(text, nullptr);
}

std::optional<platform::OrderInfo> QuickSdkController::orderInfo(int position,
                                                                 const std::string& orderNumber) {
    ProductModel* product = Singleton<ProductManager>::instance()->getProductModelByIndex(position + 1);
    if (!product) return std::nullopt;
    const double price = priceOf(product->getPrice());
    platform::OrderInfo order;
    order.setGoodsID(product->getProductId());
    order.setGoodsName(product->getProductName());
    order.setGoodsDesc("");
    order.setCpOrderID(orderNumber);
    order.setPrice(price);
    order.setCount(1);
    order.setAmount(price);
    order.setCallbackUrl(PlatformRequest::notifyUrl());
    order.setExtrasParams("nothing");
    return order;
}

void QuickSdkController::payOrderInfo(int position, const std::string& orderNumber) {
    const std::optional<platform::OrderInfo> order = orderInfo(position, orderNumber);
    if (!order || order->getCallbackUrl().empty()) {
        engine::log("QuickSdkController::payOrderInfo: no product or no notify address");
        return;
    }
    // The role goes with the order, filled as for a role report; a payment is no role report.
    platform::QuickSdk::shared()->pay(*order, roleInfo());
}
