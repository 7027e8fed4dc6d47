// HonorStoreController: the exchange store a host window shows (the rank-fight window's third page,
// honour, full screen; the hero tower window's, diamonds; view 172 from the city hub): the store view
// (HonorStore) and its two requests, 15113 (the balance of the store's currency) and 15114 (an
// exchange). Made with new (one reference, the caller's).
//
// Rules:
// - Honour (5) loads "MainUI.plist" and sells the "Honour" section; diamonds (7) "heroTower.plist" and
//   "Diamond"; a sheet that cannot be loaded, or any other kind, leaves the controller empty.
// - refreshCoinValue (a tab callback) shows the balance the player holds; callServer asks 15113 (spinner)
//   and an accepted reply's "CoinValue" becomes the player's balance and is shown.
// - An exchange with a balance below the price shows "ExchangeFiled<kind>" and sends nothing (a
//   balance equal to the price is enough); else 15114 ("IeSaleId", "CoinType") with the spinner. An
//   accepted reply applies "Result", says "ExchangeSuccess" and asks 15113 for the balance, which then
//   shows in the balance label alone (never the balance less a price of ours; the title keeps its text).
//   Should that 15113 end without a success, the price carried with the 15114 comes off the balance
//   instead. A refused exchange shows the server's message and changes nothing.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class Integer;
} // namespace engine
class HonorStore;

enum eHonorStoreType { kHonorStoreDrillGround = 5, kHonorStoreDiamond = 7 };

class HonorStoreController : public BaseView {
public:
    static constexpr int kBalanceType = 15113;
    static constexpr int kExchangeType = 15114;

    HonorStoreController(eHonorStoreType kind, bool fullScreen);
    void initView();
    void refreshCoinValue(engine::Object* sender = nullptr);
    void callServer(engine::Object* sender = nullptr);
    void getServerData(engine::Object* reply);
    void callExchange(engine::Object* params);
    void ExchangeSuccess(engine::Object* reply);

    eHonorStoreType getKind() const { return m_kind; }
    bool getFlag() const { return m_fullScreen; }
    int getCoinRefreshes() const { return m_coinRefreshes; }
    HonorStore* getStore() const { return m_pStore; }
    int getPrice() const { return m_price; }
    // The player's balance in the store's currency; 0 for another kind.
    int balance() const;

private:
    void setBalance(int value);
    // 15113; spent: the price of the exchange just accepted (asked beside it), else null.
    void askBalance(engine::Integer* spent);
    // The 15113 reply asked after an exchange: the balance stored and shown, the title left as it is.
    void onExchangedBalance(engine::Object* reply);
    // That 15113 refused, unanswered or not sent: the price the exchange carried comes off the balance.
    void onExchangedBalanceFailed(engine::Object* reply);
    // The balance label shows the player's balance.
    void showBalance();

    eHonorStoreType m_kind;
    HonorStore* m_pStore = nullptr; // a child
    int m_price = 0;
    bool m_fullScreen;
    int m_coinRefreshes = 0;
};
