// SuperMarket: the gold shop page (kind 1: the recharge page, the first tab of the recharge window).
//
// So far the page of its kind and the recharge window that holds it (showRechargeWindow, by its row
// "recharge window" under view 161, shop/ShopPanels.cpp): the page and the VIP panel in a style-1 tab window
// sized like the page, labels "addMoney" and "legionIconVip", the first tab shown with no request, the VIP
// tab asking the VIP information when chosen, opened as view 161 under the title "addMoney". The product list
// and the payment order join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class SuperMarket : public BaseView {
public:
    static constexpr int kRechargeKind = 1;

    // The caller holds the one reference.
    explicit SuperMarket(int kind);
    int getKind() const { return m_kind; }

    // The recharge window; false (logged) when it cannot be built.
    static bool showRechargeWindow();

private:
    int m_kind;
};
