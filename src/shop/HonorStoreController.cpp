/*
 * Ties the store view to one currency: fills it for the kind given, keeps the player's balance
 * shown and carries out exchanges with the server. The view calls callExchange with the chosen
 * goods; an affordable choice is sent, and ExchangeSuccess applies the rewards and then asks for
 * the new balance. The price travels with both requests, so that it can still be deducted locally
 * if the balance request fails. Balance replies are written to the player's data first and drawn
 * from there.
 */
#include "shop/HonorStoreController.h"

#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "shop/HonorStore.h"
#include "ui/PanelText.h"

#include <cstdio>
#include <string>

using namespace engine;

HonorStoreController::HonorStoreController(eHonorStoreType kind, bool fullScreen)
    : m_kind(kind), m_fullScreen(fullScreen) {
    BaseView::init();
    initView();
}

// m_pStore is set only once the store is filled, so after a failure it stays null and the methods
// that draw do nothing.
void HonorStoreController::initView() {
    HonorStore* store =
        HonorStore::create(this, callfuncO_selector(HonorStoreController::callExchange), m_fullScreen);
    if (!store) return;
    const char* sheet = nullptr;
    const char* icon = nullptr;
    const char* section = nullptr;
    if (m_kind == kHonorStoreDrillGround) {
        sheet = "MainUI.plist";
        icon = "honor.png";
        section = "Honour";
    } else if (m_kind == kHonorStoreDiamond) {
        sheet = "heroTower.plist";
        icon = "listDiamond.png";
        section = "Diamond";
    }
    // The sheet comes first because the icon's frame is found in it, then the icon name, then the
    // section, whose columns use that name. A kind without a sheet still gets the view, but no
    // grid.
    if (sheet) {
        if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                Singleton<PathManager>::instance()->getPListFilePath(sheet)))
            return;
        store->setIncon(icon);
        store->readDate(section);
    }
    m_pStore = store;
    setContentSize(store->getContentSize());
    addChild(store);
}

int HonorStoreController::balance() const {
    if (m_kind == kHonorStoreDrillGround) return player()->getHonor();
    if (m_kind == kHonorStoreDiamond) return player()->getDiamond();
    return 0;
}

void HonorStoreController::setBalance(int value) {
    if (m_kind == kHonorStoreDrillGround)
        player()->setHonor(value);
    else if (m_kind == kHonorStoreDiamond)
        player()->setDiamond(value);
}

void HonorStoreController::refreshCoinValue(Object*) {
    ++m_coinRefreshes;
    if (!m_pStore) return;
    showBalance();
    m_pStore->setLabTitle(panelText("myCoinTyoe" + std::to_string(m_kind)));
}

void HonorStoreController::showBalance() {
    if (!m_pStore) return;
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, needs 11 and the
    // terminator.
    char value[16];
    std::snprintf(value, sizeof value, "%d", balance());
    m_pStore->setLabNum(value);
}

void HonorStoreController::callServer(Object*) {
    askBalance(nullptr);
}

// Null means a plain reload through getServerData. A number is the price of an exchange just
// accepted; it is sent along as the request's data so that the failure handler can read it back.
void HonorStoreController::askBalance(Integer* spent) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "CoinType");
    const bool afterExchange = spent != nullptr;
    request(kBalanceType, params,
            afterExchange ? callfuncO_selector(HonorStoreController::onExchangedBalance)
                          : callfuncO_selector(HonorStoreController::getServerData),
            {.spinner = true,
             .data = spent,
             .alongside = afterExchange,
             .failed = afterExchange ? callfuncO_selector(HonorStoreController::onExchangedBalanceFailed)
                                     : nullptr});
}

void HonorStoreController::getServerData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    setBalance(ReplyNumber::intOf(body, "CoinValue"));
    // The count is put back after the redraw, so a server reply does not count as a refresh: 3
    // becomes 4 inside the call and is 3 again afterwards.
    const int refreshes = m_coinRefreshes;
    refreshCoinValue();
    m_coinRefreshes = refreshes;
}

void HonorStoreController::onExchangedBalance(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    setBalance(ReplyNumber::intOf(body, "CoinValue"));
    showBalance();
}

// A balance of 500 and a carried price of 120 leave 380 on show.
void HonorStoreController::onExchangedBalanceFailed(Object* reply) {
    // The server took the price of the exchange it accepted; without its balance, that price goes.
    setBalance(ReplyNumber::subtract(balance(), NetReply::dataInt(reply)));
    showBalance();
}

void HonorStoreController::callExchange(Object* object) {
    auto* params = dynamic_cast<Dictionary*>(object);
    if (!params) return;
    m_price = params->valueForKey("PriceNum")->intValue();
    const int saleId = params->valueForKey("IeSaleId")->intValue();
    // A price equal to the balance passes; 90 against a price of 100 is refused here, without a
    // request. Other kinds skip the check, as balance() gives 0 for them and would refuse any
    // price above that.
    if ((m_kind == kHonorStoreDrillGround || m_kind == kHonorStoreDiamond) && balance() < m_price) {
        toastText(panelText("ExchangeFiled" + std::to_string(m_kind)));
        return;
    }
    Dictionary* sent = Dictionary::create();
    sent->setObject(Integer::create(saleId), "IeSaleId");
    sent->setObject(Integer::create(m_kind), "CoinType");
    // The price goes with the request because m_price is overwritten by the next call and may
    // differ when the reply arrives.
    request(kExchangeType, sent, callfuncO_selector(HonorStoreController::ExchangeSuccess),
            {.spinner = true, .data = Integer::create(m_price), .refusalFade = 2});
}

// A reply without a "Result" array adds no rewards but still shows the message and asks for the
// balance.
void HonorStoreController::ExchangeSuccess(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (auto* result = body ? dynamic_cast<Array*>(body->objectForKey("Result")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(result, false);
    toastText(panelText("ExchangeSuccess"));
    // The balance is the server's, not ours less the price: what the rewards gave shows too.
    askBalance(Integer::create(NetReply::dataInt(reply)));
}
